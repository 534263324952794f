#pragma once
// Fonts: the catalog of the screen's fonts (Qt's font database, or a fixed
// catalog in tests), the default font, the font lookup by face name with
// attribute words, and the font object that forms apply.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Attribute bits of a font, as the option record stores them.
enum FontAttribute : std::uint32_t {
  FontItalic = 1,
  FontUnderscore = 2,
  FontOutline = 4,
  FontStrikeOut = 8,
  FontBold = 16,
};

// One entry of the screen's font list. A bitmap face has one entry per size.
struct FontInfo {
  std::string FaceName;
  int MinPointSize = 0;
  int MaxPointSize = 0;
  int NominalPointSize = 0;
  bool Outline = false;  // scalable
};

struct TFont {
  std::string FaceName;
  int PointSize = 0;
  std::uint32_t Attributes = 0;
  // The metrics of the catalog entry the font came from.
  int MinPointSize = 0;
  int MaxPointSize = 0;
  int NominalPointSize = 0;
  bool Outline = false;

  bool operator==(const TFont&) const = default;
};

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  virtual std::vector<FontInfo> Fonts() = 0;
  virtual TFont DefaultFont() = 0;
};

// The catalog in force: Qt's font database unless a test installed another.
FontCatalog& CurrentFontCatalog();
void SetFontCatalog(FontCatalog* catalog);  // nullptr restores the real one; caller keeps ownership

// A fixed catalog for tests.
class FixedFontCatalog final : public FontCatalog {
 public:
  FixedFontCatalog(std::vector<FontInfo> fonts, TFont defaultFont)
      : fonts_(std::move(fonts)), default_(std::move(defaultFont)) {}
  std::vector<FontInfo> Fonts() override { return fonts_; }
  TFont DefaultFont() override { return default_; }

 private:
  std::vector<FontInfo> fonts_;
  TFont default_;
};

inline constexpr const char* kSystemDefaultFont = "System Default Font";

// Cuts the attribute words (".Bold", ".Italic", ".Underscore", ".Strikeout",
// ".Outline", letters without case) off the end of a face name and gives their bits.
std::string SplitFontAttributes(const std::string& faceWithAttributes, std::uint32_t& attributes);

// The font of the catalog for a face with attribute words and a point size;
// none when the catalog has no such face. "System Default Font" gives the
// default font. Where the catalog has the bold or italic face of a family
// ("Helv Bold"), that face is taken for the attribute.
std::optional<TFont> FindFont(const std::string& faceWithAttributes, int pointSize);

// The presentation-parameter font text "10.Helv.Bold" read and written.
TFont FontFromText(const std::string& text);
std::string FontText(const TFont& font);

}  // namespace ui
