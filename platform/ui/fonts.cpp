/*
 * Finds screen fonts by face name and converts between font texts and TFont. The list of Qt faces
 * is shared by the Qt catalog and QtFamilyOfFace, which leads from a face name back to Qt's family
 * and style. FindFont cuts the attribute words off the name, looks the face up in the catalog in
 * force and lets a separate bold or italic face replace the attribute. FontFromText and FontText
 * work on the text alone, without the catalog.
 */
#include "platform/ui/fonts.h"

#include "platform/dos/letter_case.h"
#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {
namespace {

// The words of a style that name the plain face of a family.
bool IsPlainStyle(const QString& style) {
  static const QStringList kPlain = {"Regular", "Normal", "Book", "Roman", "Plain", "Standard"};
  return style.isEmpty() || kPlain.contains(style, Qt::CaseInsensitive);
}

// Every face of the system as the program names it: the family, then its style
// words ("DejaVu Sans Bold"); an oblique style counts as italic, the word the
// program looks for. The Qt family and style of each face are kept beside it.
struct QtFace {
  std::string face;
  QString family;
  QString style;
};

// Qt tells a family that several foundries make by the foundry in brackets
// ("C059 [UKWN]"); people know it by its name alone, and Qt finds it so.
QString PlainFamily(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
  // For "C059 [UKWN]" the bracket is found at 4, which leaves "C059".
  return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

// The list is built at the first call and kept for the rest of the run, so that call needs a
// running Qt GUI application, and fonts installed later do not appear.
const std::vector<QtFace>& QtFaces() {
  static const std::vector<QtFace> faces = [] {
    std::vector<QtFace> list;
    QStringList families;
    for (const QString& family : QFontDatabase::families())
      if (!families.contains(PlainFamily(family))) families.append(PlainFamily(family));
    for (const QString& family : families) {
      QStringList styles = QFontDatabase::styles(family);
      // A family that reports no styles still gets one entry; the empty style counts as plain, so
      // the face is the bare family name.
      if (styles.isEmpty()) styles.append(QString());
      for (const QString& style : styles) {
        QString words = style;
        words.replace(QStringLiteral("Oblique"), QStringLiteral("Italic"), Qt::CaseInsensitive);
        const std::string face = FromDisplay(IsPlainStyle(style) ? family : family + ' ' + words);
        // Different styles can end in the same name: "Oblique" and "Italic" both become "Italic",
        // "Regular" and "Book" both become the family alone. The first is kept, so a face name
        // stands for one Qt style.
        const bool known = std::any_of(list.begin(), list.end(), [&](const QtFace& f) { return f.face == face; });
        if (!known) list.push_back({face, family, style});
      }
    }
    return list;
  }();
  return faces;
}

class QtFontCatalog final : public FontCatalog {
 public:
  std::vector<FontInfo> Fonts() override {
    std::vector<FontInfo> fonts;
    for (const QtFace& f : QtFaces()) {
      if (QFontDatabase::isScalable(f.family, f.style)) {
        // A scalable face needs a single entry for the whole range of 1 to 720 points, with 12 as
        // its nominal size; a bitmap face gets one entry for each size Qt reports.
        fonts.push_back({f.face, 1, 720, 12, true});
        continue;
      }
      for (int size : QFontDatabase::pointSizes(f.family, f.style)) fonts.push_back({f.face, size, size, size, false});
    }
    return fonts;
  }

  TFont DefaultFont() override {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    TFont result;
    // QFontInfo gives the family Qt really uses, which can differ from the one the system font
    // asks for.
    result.FaceName = FromDisplay(QFontInfo(font).family());
    // Qt answers -1 when the font's size was set in pixels; 10 points stand in then.
    result.PointSize = font.pointSize() > 0 ? font.pointSize() : 10;
    if (font.italic()) result.Attributes |= FontItalic;
    if (font.bold()) result.Attributes |= FontBold;
    result.MinPointSize = 1;
    result.MaxPointSize = 720;
    result.NominalPointSize = result.PointSize;
    result.Outline = true;
    return result;
  }
};

Replaceable<FontCatalog, QtFontCatalog> g_catalog;

struct AttributeWord {
  const char* word;
  std::uint32_t bit;
};
constexpr std::array<AttributeWord, 5> kWords = {{
    {"BOLD", FontBold},
    {"ITALIC", FontItalic},
    {"UNDERSCORE", FontUnderscore},
    {"STRIKEOUT", FontStrikeOut},
    {"OUTLINE", FontOutline},
}};

std::optional<FontInfo> FirstEntry(const std::vector<FontInfo>& fonts, const std::string& face) {
  for (const FontInfo& info : fonts)
    if (info.FaceName == face) return info;
  return std::nullopt;
}

bool Contains(const std::vector<FontInfo>& fonts, const std::string& face) {
  return FirstEntry(fonts, face).has_value();
}

// The bold or italic face of the family, when the catalog has it, takes the attribute.
void TakeStyledFace(const std::vector<FontInfo>& fonts, std::string& face, std::uint32_t& attributes) {
  // At most one face is taken, the combined one first. With both bits set and only "Helv Bold" in
  // the catalog, the face becomes "Helv Bold" and the italic bit stays in the attributes.
  const std::uint32_t styled = attributes & (FontBold | FontItalic);
  if (styled == (FontBold | FontItalic) && Contains(fonts, face + " Bold Italic")) {
    face += " Bold Italic";
    attributes &= ~styled;
    return;
  }
  if ((styled & FontBold) && Contains(fonts, face + " Bold")) {
    face += " Bold";
    attributes &= ~FontBold;
  } else if ((styled & FontItalic) && Contains(fonts, face + " Italic")) {
    face += " Italic";
    attributes &= ~FontItalic;
  }
}

}  // namespace

// Searches the Qt faces even while another catalog is installed; without a match family and style
// are left untouched.
bool QtFamilyOfFace(const std::string& face, QString& family, QString& style) {
  for (const QtFace& f : QtFaces()) {
    if (f.face != face) continue;
    family = f.family;
    style = f.style;
    return true;
  }
  return false;
}

FontCatalog& CurrentFontCatalog() { return g_catalog.Current(); }
void SetFontCatalog(FontCatalog* catalog) { g_catalog.Replace(catalog); }

std::string SplitFontAttributes(const std::string& faceWithAttributes, std::uint32_t& attributes) {
  std::string face = faceWithAttributes;
  // Works from the end, each time comparing everything after the dot: "Helv.Bold.Italic" loses
  // "Italic", then "Bold". An unknown last word stays and shields the words before it, because
  // "Bold.Foo" matches nothing. Bits are added to those the caller passed in.
  for (std::size_t i = face.size(); i-- > 0;) {
    if (face[i] != '.') continue;
    const std::string word = dos::UpcaseAZ(face.substr(i + 1));
    for (const AttributeWord& w : kWords) {
      if (word == w.word) {
        attributes |= w.bit;
        face.erase(i);
        break;
      }
    }
  }
  return face;
}

std::optional<TFont> FindFont(const std::string& faceWithAttributes, int pointSize) {
  FontCatalog& catalog = CurrentFontCatalog();
  std::uint32_t attributes = 0;
  std::string face = SplitFontAttributes(faceWithAttributes, attributes);
  if (face == kSystemDefaultFont) {
    // The asked point size is not used here: the default font brings its own, and only the
    // attribute words are added.
    TFont font = catalog.DefaultFont();
    font.Attributes |= attributes;
    return font;
  }
  const std::vector<FontInfo> fonts = catalog.Fonts();
  if (!Contains(fonts, face)) return std::nullopt;
  TakeStyledFace(fonts, face, attributes);
  // A bitmap face has an entry per size: the one of the asked size, else the first.
  std::optional<FontInfo> entry = FirstEntry(fonts, face);
  for (const FontInfo& info : fonts)
    if (info.FaceName == face && !info.Outline && info.NominalPointSize == pointSize) entry = info;
  TFont font;
  font.FaceName = face;
  font.PointSize = pointSize;
  font.Attributes = attributes;
  // The entry exists at this point, because the face was found above and TakeStyledFace changes
  // only to faces in the same list. For a bitmap face without the asked size, these metrics are
  // the first entry's while PointSize keeps the asked one.
  font.MinPointSize = entry->MinPointSize;
  font.MaxPointSize = entry->MaxPointSize;
  font.NominalPointSize = entry->NominalPointSize;
  font.Outline = entry->Outline;
  return font;
}

TFont FontFromText(const std::string& text) {
  std::string s = text.empty() ? std::string("8.Helv") : text;
  int size = 8;
  const std::size_t dot = s.find('.');
  // The first dot ends the size: "10.Helv.Bold" gives "10" and "Helv.Bold". Text without a dot is
  // all face name, at size 8.
  if (dot != std::string::npos) {
    const std::string sizeText = s.substr(0, dot);
    s = s.substr(dot + 1);
    if (s.empty()) s = "Helv";
    // At most eight digits are accepted, so std::stoi cannot overflow; other size texts leave the
    // size at 8.
    bool digits = !sizeText.empty() && sizeText.size() < 9;
    for (char c : sizeText) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) size = std::stoi(sizeText);
  }
  TFont font;
  font.FaceName = SplitFontAttributes(s, font.Attributes);
  font.PointSize = size;
  return font;
}

std::string FontText(const TFont& font) {
  std::string text = std::to_string(font.PointSize) + "." + font.FaceName;
  if (font.Attributes & FontItalic) text += ".Italic";
  if (font.Attributes & FontBold) text += ".Bold";
  // This is the attribute bit, not the Outline field, which tells that the font is scalable and is
  // not written.
  if (font.Attributes & FontOutline) text += ".Outline";
  if (font.Attributes & FontStrikeOut) text += ".Strikeout";
  if (font.Attributes & FontUnderscore) text += ".Underscore";
  return text;
}

}  // namespace ui
