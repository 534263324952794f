#pragma once
// The outcome of one file of a run and the row that shows it: the status
// pictures, the legend, and what each outcome does to the working data store,
// the counters and the sounds. Both run windows add their rows through here.
// GUI thread only, like the store, the counters and the lists it fills.

#include "base/utilities.h"
#include "platform/ui/bitmap_list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/pictures.h"

#include <cstdint>
#include <string>

enum CheckStatus : std::uint8_t {
  csBad = 0,        // the computed checksum differs from the stored one
  csGood = 1,       // the computed checksum equals the stored one
  csSkipped = 2,    // the user skipped the file
  csNotFound = 3,   // the file is not there
  csWrongSize = 4,  // the file's size differs from the stored size
  csNewCRC = 5,     // a checksum was computed in a create run
  csWrongFile = 6,  // the selected file is not among the stored names
  csIOError = 7,    // opening or reading failed otherwise
};

// What a row stands in lbFilesChecksum when no checksum was computed.
inline constexpr const char* kNoChecksum = "INVALID";

// The name a run window asks for, and the legend text, of each status.
const char* StatusPictureName(CheckStatus status);
const char* StatusLegend(CheckStatus status);

// The table of the eight status pictures, as each result window's unit registers it.
void RegisterStatusPictures();

// The two presentations of a run window's rows and the values they share.
struct TStatusViews {
  ui::TListView* symbols = nullptr;        // ListView1
  TBitmapListBox* details = nullptr;       // BitmapListBox1
  ui::TBitmap* bitmap = nullptr;           // StatusBitmap / MD5StatusBitmap
  std::int32_t* resultRow = nullptr;       // ResultRow / MD5ResultRow
};

// The CRC-32 window brackets each row in an update of the detail list and
// shows a bad file's size; the MD5 window does neither and sounds after the row.
enum class TRowStyle { Crc, Md5 };

// Adds one row for the file: FileInfo refilled for name, the placeholder where
// the status has no checksum of its own, the picture, the node, the detail
// row, the bad-files list, the counter and the sound, as the status says.
// known: what GetExactFileInfo answered for name during this file's turn;
// the row takes it instead of asking again (nullptr: the row asks).
void AddStatusRow(const TStatusViews& views, CheckStatus status, const std::string& name, TRowStyle style,
                  const TFileInfo* known = nullptr);

// DetailView shows the detail list, SymbolView the symbol list; SymbolView
// wins when both are set, and with neither the description's choice stands.
void ApplyRowPresentation(ui::TListView& symbols, TBitmapListBox& details);
