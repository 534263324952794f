/*
 * Turns pictures drawn as text into bitmaps and registers them as a named table while the program
 * starts. BitmapFromArt maps characters to palette indices through ColourIndex, adds the greyed
 * glyph if asked, and leaves the file format to ui::EncodeOs2Bitmap. ButtonBitmapTable builds the
 * table from the drawings, and the constant at the end of the file sets this going by calling
 * ButtonBitmapUnitInit.
 */
#include "filebox/button_bitmaps.h"

#include "platform/ui/pictures.h"

#include <array>
#include <stdexcept>

namespace {

// The system's 16 colours, in the order of its palette. A constant, so that the
// tables of other units can be made while the program starts.
constexpr std::array<int, 16> kPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                   0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int kSilver = 7;
constexpr int kGrey = 8;
constexpr int kWhite = 15;

// Gives an index into kPalette, not a colour value: 'y' gives 11, which is 0xFFFF00. The drawings
// are converted during start-up, where an exception that nobody catches ends the program, so a new
// character in a drawing needs a case here first.
int ColourIndex(char c) {
  switch (c) {
    case '.': return kSilver;
    case '#': return 0;
    case 'g': return kGrey;
    case 'w': return kWhite;
    case 'r': return 9;
    case 'B': return 4;
    case 'y': return 11;
    default: throw std::invalid_argument(std::string("no colour for '") + c + "'");
  }
}

// The drawings are made at run time, in the order they stand in the file, so they must stay above
// kRegistered, whose initialiser reads them.
const std::vector<std::string> kArrowDown = {
    "....................", "....................", ".......######.......", ".......#BBBB#.......",
    ".......#BBBB#.......", ".......#BBBB#.......", ".......#BBBB#.......", ".......#BBBB#.......",
    ".......#BBBB#.......", "..#####BBBBBB#####..", "...#BBBBBBBBBBBB#...", "....#BBBBBBBBBB#....",
    ".....#BBBBBBBB#.....", "......#BBBBBB#......", ".......#BBBB#.......", "........#BB#........",
    ".........##.........", "....................", "....................", "....................",
};

const std::vector<std::string> kArrowUp = {
    "....................", "....................", "....................", ".........##.........",
    "........#BB#........", ".......#BBBB#.......", "......#BBBBBB#......", ".....#BBBBBBBB#.....",
    "....#BBBBBBBBBB#....", "...#BBBBBBBBBBBB#...", "..#####BBBBBB#####..", ".......#BBBB#.......",
    ".......#BBBB#.......", ".......#BBBB#.......", ".......#BBBB#.......", ".......#BBBB#.......",
    ".......#BBBB#.......", ".......######.......", "....................", "....................",
};

const std::vector<std::string> kDelete = {
    "....................", "....................", "....................", "..###..........###..",
    "...#r#........#r#...", "....#r#......#r#....", ".....#r#....#r#.....", "......#r#..#r#......",
    ".......#r##r#.......", "........#rr#........", "........#rr#........", ".......#r##r#.......",
    "......#r#..#r#......", ".....#r#....#r#.....", "....#r#......#r#....", "...#r#........#r#...",
    "..###..........###..", "....................", "....................", "....................",
};

const std::vector<std::string> kNew = {
    "....................", "................y...", "..............y.y.y.", "..###########..yyy..",
    "..#wwwwwwwww#yyyyyyy", "..#wwwwwwwww#..yyy..", "..#wwwwwwwww#.y.y.y.", "..#wwwwwwwww#...y...",
    "..#wwwwwwwww#.......", "..#wwwwwwwww#.......", "..#wwwwwwwww#.......", "..#wwwwwwwww#.......",
    "..#wwwwwwwww#.......", "..#wwwwwwwww#.......", "..#wwwwwwwww#.......", "..#wwwwwwwww#.......",
    "..#wwwwwwwww#.......", "..###########.......", "....................", "....................",
};

}  // namespace

std::string BitmapFromArt(const std::vector<std::string>& rows, bool greyed) {
  const int height = static_cast<int>(rows.size());
  const int glyphWidth = height == 0 ? 0 : static_cast<int>(rows[0].size());
  const int width = greyed ? 2 * glyphWidth : glyphWidth;
  // Starting all silver gives the greyed half its background; the loops below write only the shape
  // and its edge there.
  std::vector<int> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kSilver);
  const auto at = [&](int x, int y) -> int& {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < height; ++y) {
    // Checked before the row is read, because the loop below takes glyphWidth characters from it
    // without looking at its length.
    if (static_cast<int>(rows[static_cast<std::size_t>(y)].size()) != glyphWidth)
      throw std::invalid_argument("rows of different lengths");
    for (int x = 0; x < glyphWidth; ++x) at(x, y) = ColourIndex(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  }
  if (greyed) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < glyphWidth; ++x)
        if (at(x, y) != kSilver) {
          at(glyphWidth + x, y) = kGrey;
          // White goes one pixel right and down, but only where the normal glyph is background, so
          // it never covers the grey shape. In kArrowDown the black pixel at (10, 16) makes (30,
          // 16) grey and (31, 17) white. The bounds keep the edge inside the glyph; past the last
          // column it would land in the next row.
          if (x + 1 < glyphWidth && y + 1 < height && at(x + 1, y + 1) == kSilver) at(glyphWidth + x + 1, y + 1) = kWhite;
        }
  }
  return ui::EncodeOs2Bitmap(width, height, std::vector<int>(kPalette.begin(), kPalette.end()), pixels);
}

const std::string& ButtonBitmapTable() {
  static const std::string table = ui::EncodePictureTable({
      {"BTN_ARROWDOWN", BitmapFromArt(kArrowDown, true)},
      {"BTN_ARROWUP", BitmapFromArt(kArrowUp, true)},
      {"BTN_DELETE", BitmapFromArt(kDelete, true)},
      {"BTN_NEW", BitmapFromArt(kNew, true)},
  });
  return table;
}

void ButtonBitmapUnitInit() { ui::RegisterLinkedPictureTable(ButtonBitmapTable()); }

namespace {
// The comma expression runs the registration and then yields true; the constant has no other use.
const bool kRegistered = (ButtonBitmapUnitInit(), true);
}  // namespace
