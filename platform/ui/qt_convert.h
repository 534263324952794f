#pragma once
// Conversions between the program's values and Qt's. Layer-internal: program
// code never sees Qt types.
//
// Program texts are byte strings; Qt wants QString. Bytes that are valid UTF-8
// are shown as UTF-8, anything else as code page 850, so lists written on OS/2
// still read well. Layer-internal: program code never sees QString.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <initializer_list>
#include <string>

class QWidget;

namespace ui {

QString ToDisplay(const std::string& bytes);
std::string FromDisplay(const QString& text);  // always UTF-8

// A caption as the program stores it ("~Ok") as Qt shows it ("&Ok"); a literal
// ampersand is doubled so Qt does not take it for a mnemonic.
QString MnemonicCaption(const std::string& caption);

struct TFont;
// A face of the system by its name ("DejaVu Sans Bold") becomes that family in
// that style; any other name is left to Qt's font matching.
QFont ToQFont(const TFont& font);
// The Qt family and style of a face of the system's font catalog.
bool QtFamilyOfFace(const std::string& face, QString& family, QString& style);
// The width in pixels of a text in the widget's font; a caption's mnemonic
// mark ("&Ok") takes no room.
int TextWidthIn(const QWidget& widget, const QString& text);
// 0xRRGGBB as the descriptions store colours.
QColor ToQColor(int rgb);
// Sets palette roles of a widget to 0xRRGGBB; a negative value (a system
// colour) restores the style's colour. A text colour keeps the style's colour
// while the control is disabled, so that it greys out like every other.
enum class ColorWhenDisabled { Same, Style };
void SetPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, int rgb,
                     ColorWhenDisabled disabled = ColorWhenDisabled::Same);

}  // namespace ui
