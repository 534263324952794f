/*
 * Carries texts, fonts and colours across the border to Qt. Byte strings enter through ToDisplay,
 * which captions and unknown font names use as well, and FromDisplay turns Qt's text back into
 * bytes. Fonts and colours are converted in one direction only. No state is kept between calls;
 * SetPaletteColor changes just the widget it is given.
 */
#include "platform/ui/qt_convert.h"

#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStringDecoder>
#include <QWidget>

#include <cmath>

namespace ui {
namespace {

// Code page 850, bytes 0x80 to 0xFF.
constexpr char16_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Each byte becomes exactly one character. Values below 0x80 are ASCII and pass unchanged; a
// higher one is an index into the table, so 0x81 reads entry 1, 0x00FC.
QString FromCp850(const std::string& bytes) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    s.append(c < 0x80 ? QChar(c) : QChar(kCp850High[c - 0x80]));
  }
  return s;
}

}  // namespace

QString ToDisplay(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end of the bytes an error. Otherwise the decoder
  // would hold it back for a next call and the fallback would not be taken.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // One invalid sequence sends the whole text through code page 850; the two readings are never
  // mixed within a text.
  return utf8.hasError() ? FromCp850(bytes) : s;
}

std::string FromDisplay(const QString& text) { return text.toUtf8().toStdString(); }

QString MnemonicCaption(const std::string& caption) {
  QString s = ToDisplay(caption);
  // Ampersands are doubled before the tilde is replaced, or the new mark would be doubled too:
  // "~Save & Exit" becomes "&Save && Exit".
  s.replace(QLatin1Char('&'), QStringLiteral("&&"));
  s.replace(QLatin1Char('~'), QLatin1Char('&'));
  return s;
}

QFont ToQFont(const TFont& font) {
  QString family;
  QString style;
  const bool systemFace = QtFamilyOfFace(font.FaceName, family, style);
  QFont q(systemFace ? family : ToDisplay(font.FaceName));
  if (systemFace && !style.isEmpty()) q.setStyleName(style);
  // QFont accepts only sizes above 0; with none given, its default size stays.
  if (font.PointSize > 0) q.setPointSize(font.PointSize);
  // A styled face is bold or italic itself; the attribute bits add to it.
  const bool italicFace = style.contains(QLatin1String("Italic")) || style.contains(QLatin1String("Oblique"));
  if ((font.Attributes & FontItalic) || italicFace) q.setItalic(true);
  if ((font.Attributes & FontBold) || style.contains(QLatin1String("Bold"))) q.setBold(true);
  q.setUnderline((font.Attributes & FontUnderscore) != 0);
  q.setStrikeOut((font.Attributes & FontStrikeOut) != 0);
  return q;
}

int TextWidthIn(const QWidget& widget, const QString& text) {
  const QFontMetricsF metrics(widget.font());
  // Rounded up, so that a width of 40.2 reserves 41 pixels and the last letter is not cut.
  return static_cast<int>(std::ceil(metrics.size(Qt::TextShowMnemonic, text).width()));
}

QColor ToQColor(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SetPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, int rgb, ColorWhenDisabled disabled) {
  QPalette palette = widget.palette();
  const QPalette standard = QApplication::palette(&widget);
  for (QPalette::ColorRole role : roles) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // A negative rgb takes the standard colour for all three groups, which undoes a colour set
      // earlier.
      const bool own = rgb >= 0 && (group != QPalette::Disabled || disabled == ColorWhenDisabled::Same);
      palette.setColor(group, role, own ? ToQColor(rgb) : standard.color(group, role));
    }
  }
  widget.setPalette(palette);
}

}  // namespace ui
