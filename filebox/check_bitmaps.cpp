/*
 * Draws the three check-box states as text, has BitmapFromArt turn them into bitmaps and registers
 * the resulting table under their names at start-up. The table is built on the first call of
 * CheckBitmapTable and kept for later calls.
 */
#include "filebox/check_bitmaps.h"

#include "filebox/button_bitmaps.h"
#include "platform/ui/pictures.h"

#include <vector>

namespace {

const std::vector<std::string> kGreyed = {
    "...............", ".ggggggggggggg.", ".g###########g.", ".g#..........g.", ".g#........g.g.",
    ".g#.......gg.g.", ".g#......gg..g.", ".g#.g...gg...g.", ".g#.gg.gg....g.", ".g#..ggg.....g.",
    ".g#...g......g.", ".g#..........g.", ".g#..........g.", ".ggggggggggggg.", "...............",
};

const std::vector<std::string> kUnchecked = {
    "...............", ".ggggggggggggg.", ".g###########g.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.",
    ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.",
    ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".ggggggggggggg.", "...............",
};

const std::vector<std::string> kChecked = {
    "...............", ".ggggggggggggg.", ".g###########g.", ".g#wwwwwwwwwwg.", ".g#wwwwwwww#wg.",
    ".g#wwwwwww##wg.", ".g#wwwwww##wwg.", ".g#w#www##wwwg.", ".g#w##w##wwwwg.", ".g#ww###wwwwwg.",
    ".g#www#wwwwwwg.", ".g#wwwwwwwwwwg.", ".g#wwwwwwwwwwg.", ".ggggggggggggg.", "...............",
};

}  // namespace

const std::string& CheckBitmapTable() {
  // No greyed glyph is asked for, so each picture stays as wide as its drawing, 15 pixels; the
  // greyed state has a drawing of its own.
  static const std::string table = ui::EncodePictureTable({
      {"CHK_GRAYED", BitmapFromArt(kGreyed, false)},
      {"CHK_UNCHECKED", BitmapFromArt(kUnchecked, false)},
      {"CHK_CHECKED", BitmapFromArt(kChecked, false)},
  });
  return table;
}

void CheckBitmapUnitInit() { ui::RegisterLinkedPictureTable(CheckBitmapTable()); }

namespace {
// Must stay below the drawings, which have to be made before this initialiser reads them.
const bool kRegistered = (CheckBitmapUnitInit(), true);
}  // namespace
