#include "checking/status_rows.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "settings/option_file.h"

#include <array>

namespace {

struct TStatusInfo {
  const char* pictureName;  // as the windows ask for it; the look-up ignores the case of a to z
  const char* legend;
  bool placeholder;         // no checksum of its own: "INVALID" keeps one entry per row
  bool badList;             // joins lbBadFiles
  std::int32_t* counter;
  std::string TOptionRecord::*sound;
};

// "Skiped" is the stored name of the picture and the legend users know.
const std::array<TStatusInfo, 8> kStatus = {{
    {"BAD_BMP", "BAD File CRC", false, true, &BadCount, &TOptionRecord::WaveBadFile},
    {"GOOD_BMP", "File OK", false, false, &GoodCount, nullptr},
    {"skiped_BMP", "File Skiped", true, false, nullptr, nullptr},
    {"notfound_BMP", "File not found", true, false, nullptr, &TOptionRecord::WaveNotFound},
    // A wrong size joins the bad files for renaming and deleting, but only a
    // failed comparison counts in BadCount, which the automatics look at.
    {"wrongsize_BMP", "Wrong FileSize", true, true, nullptr, &TOptionRecord::WaveWrongSize},
    {"NewCRC_BMP", "CRC written", false, false, nullptr, nullptr},
    {"unknown_BMP", "Wrong File", true, false, nullptr, nullptr},
    {"IOError_BMP", "I/O Error", true, false, nullptr, &TOptionRecord::WaveIoError},
}};

const TStatusInfo& InfoOf(CheckStatus status) { return kStatus.at(status); }

void PlaySound(const TStatusInfo& info) {
  if (info.sound == nullptr || !OptionRecord.SoundEnabled) return;
  AudioDevice.SetFileName(OptionRecord.*info.sound);
  AudioDevice.Play();
}

std::string RowText(CheckStatus status, const std::string& name, TRowStyle style, const TFileInfo& file) {
  std::string text = name + " " + file.DateText + " " + file.TimeText;
  if (status == csBad && style == TRowStyle::Crc) text += " " + file.SizeText;
  return text;
}

}  // namespace

const char* StatusPictureName(CheckStatus status) { return InfoOf(status).pictureName; }
const char* StatusLegend(CheckStatus status) { return InfoOf(status).legend; }

void RegisterStatusPictures() {
  ui::RegisterPictureTable({
      {"NOTFOUND_BMP", ":/bitmaps/notfound_bmp.xpm"},
      {"IOERROR_BMP", ":/bitmaps/ioerror_bmp.xpm"},
      {"UNKNOWN_BMP", ":/bitmaps/unknown_bmp.xpm"},
      {"NEWCRC_BMP", ":/bitmaps/newcrc_bmp.xpm"},
      {"WRONGSIZE_BMP", ":/bitmaps/wrongsize_bmp.xpm"},
      {"SKIPED_BMP", ":/bitmaps/skiped_bmp.xpm"},
      {"GOOD_BMP", ":/bitmaps/good_bmp.xpm"},
      {"BAD_BMP", ":/bitmaps/bad_bmp.xpm"},
  });
}

void AddStatusRow(const TStatusViews& views, CheckStatus status, const std::string& name, TRowStyle style,
                  const TFileInfo* known) {
  const TStatusInfo& info = InfoOf(status);
  const bool bracket = style == TRowStyle::Crc;
  if (bracket) views.details->BeginUpdate();
  const TFileInfo file = known != nullptr ? *known : GetExactFileInfo(InCurrentFolder(name));
  FileInfo = file;
  ++*views.resultRow;
  if (info.placeholder) InfoData.lbFilesChecksum.Add(kNoChecksum);
  views.bitmap->LoadFromResourceName(info.pictureName);
  views.symbols->AddNode(name, views.bitmap);
  if (info.badList) InfoData.lbBadFiles.Add(name);
  // Missing like the names the folder did not hold when the list was loaded.
  if (status == csNotFound) InfoData.lbFileNotFound.Add(name);
  if (info.counter != nullptr) ++*info.counter;
  if (style == TRowStyle::Crc) PlaySound(info);
  views.details->InsertBitmapItem(*views.resultRow, RowText(status, name, style, file), views.bitmap);
  if (style == TRowStyle::Md5) PlaySound(info);
  if (bracket) views.details->EndUpdate();
}

void ApplyRowPresentation(ui::TListView& symbols, TBitmapListBox& details) {
  if (OptionRecord.DetailView) {
    symbols.Hide();
    details.Show();
  }
  if (OptionRecord.SymbolView) {
    details.Hide();
    symbols.Show();
  }
}
