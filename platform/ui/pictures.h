#pragma once
// Pictures: the bitmap object the program loads pictures into, and the
// registry of named pictures. Tables of named pictures are registered at
// start-up; a name is looked up with the letters a to z taken without case,
// the most recently registered table first.

#include <cstddef>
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
// Tests: the tables registered while a scope lives are dropped when it ends,
// so the program's own tables stay for the tests that run after it.
class TPictureTableScope {
 public:
  TPictureTableScope();
  ~TPictureTableScope();
  TPictureTableScope(const TPictureTableScope&) = delete;
  TPictureTableScope& operator=(const TPictureTableScope&) = delete;

 private:
  std::size_t tablesBefore_;
};

// --- linked-in tables
// A table is a run of entries, each a 32-bit little-endian length n, the
// name as a length-prefixed text and n bytes of picture file; a length of 0
// ends it.
struct LinkedPicture {
  std::string name;
  std::string data;  // the picture file
  bool operator==(const LinkedPicture&) const = default;
};
// Names of at most 255 bytes, no empty picture (std::invalid_argument).
std::string EncodePictureTable(const std::vector<LinkedPicture>& pictures);
// The entries of a table; false when it is cut short.
bool DecodePictureTable(const std::string& table, std::vector<LinkedPicture>& pictures);
// Registers the pictures of a table; false, and nothing registered, when it is malformed.
bool RegisterLinkedPictureTable(const std::string& table);

// A 16-colour OS/2 1.x bitmap file: file header "BM" (header size 26, the
// picture's centre as hotspot), a 12-byte information header, 16 palette
// entries and 4 bits a pixel, rows bottom-up, each padded to 4 bytes.
// palette holds 0xRRGGBB values; pixels are palette indices, row by row from
// the top.
std::string EncodeOs2Bitmap(int width, int height, const std::vector<int>& palette, const std::vector<int>& pixels);

}  // namespace ui
