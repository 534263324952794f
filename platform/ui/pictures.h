#pragma once
// Pictures: the bitmap object the program loads pictures into, and the
// registry of named pictures. Tables of named pictures are registered at
// start-up; a name is looked up with the letters a to z taken without case,
// the most recently registered table first.

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace ui {

// A picture. Copies are cheap and independent; usable from any thread.
class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  TBitmap(TBitmap&&) noexcept;
  TBitmap& operator=(TBitmap&&) noexcept;

  bool Empty() const;
  int Width() const;
  int Height() const;
  void Clear();
  // Picture file data (BMP, OS/2 1.x BMP included, ICO, PNG, XPM); false when unreadable.
  bool LoadFromData(const std::string& bytes);
  // A file of the program's resources (":/bitmaps/GOOD.bmp"); false when missing.
  bool LoadFromResource(const std::string& path);
  // A picture of the registry; false, and the bitmap unchanged, when no table has the name.
  bool LoadFromResourceName(const std::string& name);

  const QImage& Image() const;  // for the layer's controls
  void SetImage(const QImage& image);

 private:
  std::unique_ptr<QImage> image_;
};

struct NamedPicture {
  std::string name;      // as stored in the table
  std::string resource;  // the picture's file in the resources (":/bitmaps/...")
};

void RegisterPictureTable(std::vector<NamedPicture> table);
// The resource of the named picture, or "" when no table has it.
std::string FindPicture(const std::string& name);
// Drops every table (tests).
void ClearPictureTables();

}  // namespace ui
