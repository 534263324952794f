#include "settings/option_file.h"

#include "base/run_state.h"
#include "base/utilities.h"
#include "platform/dos/clock.h"
#include "platform/dos/config_folder.h"
#include "platform/dos/file_system.h"
#include "platform/dos/replacing_file.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/dos/text_cut.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal.h"

#include <algorithm>
#include <optional>
#include <type_traits>

TOptionRecord OptionRecord;
ui::TWaveAudio AudioDevice;

namespace {

constexpr const char* kDefaultDirMessage = "Tarvelo All Files checked 100% OK";
constexpr const char* kOptionFileName = "OptionFile.OPT";
constexpr std::size_t kStringField = 256;  // length byte and 255 bytes of text
constexpr std::size_t kMaxText = kStringField - 1;

// Calls visit(offset, field) for every field of the record at its file offset.
// The one description of the layout, used both ways.
template <class Record, class Visitor>
void VisitFields(Record& r, Visitor&& visit) {
  visit(0x000, r.CreateDirMessage);
  visit(0x001, r.SaveWindowPos);
  visit(0x002, r.PopupNotFound);
  visit(0x003, r.ShowStatistic);
  visit(0x004, r.DirMessage);
  visit(0x104, r.IconCX);
  visit(0x105, r.IconCY);
  visit(0x106, r.SoundEnabled);
  visit(0x107, r.IgnoreSfvComments);
  visit(0x108, r.SoundPathIndex);
  visit(0x109, r.ProgressHeight);
  visit(0x10B, r.ProgressWidth);
  visit(0x10D, r.WaveBadFile);
  visit(0x20D, r.WaveNotFound);
  visit(0x30D, r.WaveWrongSize);
  visit(0x40D, r.WaveIoError);
  for (std::size_t i = 0; i < r.SoundPaths.size(); ++i) visit(0x50D + i * kStringField, r.SoundPaths[i]);
  visit(0x90D, r.AutoDeleteConfirm);
  visit(0x90E, r.AutoDeleteNoConfirm);
  visit(0x90F, r.AutoRename);
  visit(0x910, r.AutoFunctions);
  visit(0x911, r.TimerPath);
  visit(0xA11, r.TimerEnabled);
  visit(0xA12, r.TimerMinutes);
  visit(0xA16, r.ProgramFontName);
  visit(0xB16, r.ProgramFontSize);
  visit(0xB1A, r.ProgramFontAttributes);
  visit(0xB1E, r.SymbolView);
  visit(0xB1F, r.DetailView);
  visit(0xB20, r.ErrorMode);
  visit(0xB21, r.DisableStopTimer);
}
static_assert(0xB21 + 1 == OptionRecordSize);

template <class T>
using Plain = std::remove_cvref_t<T>;

void PutNumber(TOptionBytes& bytes, std::size_t offset, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetNumber(const TOptionBytes& bytes, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

}  // namespace

std::string CutToStringField(const std::string& text) { return dos::CutToBytes(text, kMaxText); }

TOptionBytes EncodeOptionRecord(const TOptionRecord& record) {
  TOptionBytes bytes{};
  VisitFields(record, [&bytes](std::size_t offset, const auto& field) {
    using T = Plain<decltype(field)>;
    if constexpr (std::is_same_v<T, std::string>) {
      const std::string text = CutToStringField(field);
      bytes[offset] = static_cast<std::uint8_t>(text.size());
      std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    } else if constexpr (std::is_same_v<T, bool>) {
      bytes[offset] = field ? 1 : 0;
    } else {
      PutNumber(bytes, offset, static_cast<std::uint32_t>(field), sizeof(T));
    }
  });
  return bytes;
}

TOptionRecord DecodeOptionRecord(const TOptionBytes& bytes) {
  TOptionRecord record;
  VisitFields(record, [&bytes](std::size_t offset, auto& field) {
    using T = Plain<decltype(field)>;
    if constexpr (std::is_same_v<T, std::string>) {
      const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1);
      field.assign(begin, begin + bytes[offset]);
    } else if constexpr (std::is_same_v<T, bool>) {
      field = bytes[offset] != 0;
    } else {
      field = static_cast<T>(GetNumber(bytes, offset, sizeof(T)));
    }
  });
  return record;
}

void SetDefaultOptions() {
  TOptionRecord& r = OptionRecord;
  r.CreateDirMessage = false;
  r.SaveWindowPos = false;
  r.PopupNotFound = true;
  r.ShowStatistic = false;
  r.DirMessage = kDefaultDirMessage;
  r.IconCX = 0;
  r.IconCY = 0;
  r.SoundEnabled = false;
  r.IgnoreSfvComments = false;
  r.SoundPathIndex = 1;
  r.ProgressHeight = 394;
  r.ProgressWidth = 598;
  for (std::string* text : {&r.WaveBadFile, &r.WaveNotFound, &r.WaveWrongSize, &r.WaveIoError}) text->clear();
  for (std::string& path : r.SoundPaths) path.clear();
  r.AutoDeleteConfirm = true;
  r.AutoDeleteNoConfirm = false;
  r.AutoRename = false;
  r.AutoFunctions = true;
  r.TimerPath.clear();
  r.TimerEnabled = false;
  r.TimerMinutes = 30;
  r.SymbolView = true;
  r.DetailView = false;
  r.ErrorMode = 1;
  r.DisableStopTimer = false;
  const ui::TFont font = ui::CurrentFontCatalog().DefaultFont();
  r.ProgramFontName = font.FaceName;
  r.ProgramFontSize = font.PointSize;
  r.ProgramFontAttributes = font.Attributes;
}

std::string MarkerFolderName() {
  return IsPlainFileName(OptionRecord.DirMessage) ? OptionRecord.DirMessage : kDefaultDirMessage;
}

namespace {

// Set while the file on disk could not be read, so that it is never replaced.
bool keepFileOnDisk = false;

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  OptionRecord = TOptionRecord{};
  AudioDevice.SetFileName({});
  keepFileOnDisk = false;
});

struct WriteTexts {
  const char* create;
  const char* write;
  const char* close;
};

constexpr WriteTexts kCreateTexts{"Unable to create OPTIONFILE", "Unable to write into OPTIONFILE",
                                  "Error on closing OPTIONFILE"};
constexpr WriteTexts kSaveTexts{"Error on creating Option File", "Error during SAVING Option File",
                                "Error during closing for SAVING of Option File"};

void ShowFailure(const std::string& text, int code, const char* codeLabel = "Error Code : ") {
  ui::ErrorBox(text + '\r' + codeLabel + NumberToString(code));
}

// Writes the bytes beside the file, then puts them in the file's place, so a
// failed or interrupted write never leaves a short file behind.
bool WriteOptionBytes(const TOptionBytes& bytes, const WriteTexts& texts) {
  dos::ReplacingFile file(OptionFilePath());
  int rc = file.Create();
  if (rc != dos::NO_ERROR) {
    ShowFailure(texts.create, rc);
    return false;
  }
  dos::ReplacingFile::Stage failedAt = dos::ReplacingFile::Stage::Write;
  rc = file.Write(bytes.data(), bytes.size());
  if (rc == dos::NO_ERROR) rc = file.Commit(failedAt);
  if (rc == dos::NO_ERROR) return true;
  ShowFailure(failedAt == dos::ReplacingFile::Stage::Close ? texts.close : texts.write, rc);
  return false;
}

bool WriteOptionFile(const WriteTexts& texts) { return WriteOptionBytes(EncodeOptionRecord(OptionRecord), texts); }

// The first record of an open file; a file too short for it gives ERROR_HANDLE_EOF.
int ReadRecord(dos::File& file, TOptionBytes& bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    std::size_t got = 0;
    const int rc = file.Read(bytes.data() + filled, bytes.size() - filled, got);
    if (rc != dos::NO_ERROR) return rc;
    if (got == 0) return dos::ERROR_HANDLE_EOF;
    filled += got;
  }
  return dos::NO_ERROR;
}

// Above this the captions and menus no longer fit their windows, and the
// user could not reach the settings to mend the size.
constexpr std::int32_t kMaxProgramFontSize = 72;

// The record's font. A face this system lacks (a record from another machine)
// gives the default face, and a size the windows cannot show the default size.
ui::TFont RecordFont(const TOptionRecord& record) {
  const ui::TFont standard = ui::CurrentFontCatalog().DefaultFont();
  const bool usable = record.ProgramFontSize > 0 && record.ProgramFontSize <= kMaxProgramFontSize;
  const std::int32_t size = usable ? record.ProgramFontSize : standard.PointSize;
  ui::TFont font = ui::FindFont(record.ProgramFontName, size).value_or(standard);
  font.PointSize = size;
  font.Attributes = record.ProgramFontAttributes;
  return font;
}

// The whole record of the file, when it can be read.
std::optional<TOptionBytes> RecordOfFile(const std::string& path) {
  dos::File file;
  TOptionBytes bytes{};
  if (file.Open(path, dos::Access::Read) != dos::NO_ERROR || ReadRecord(file, bytes) != dos::NO_ERROR) return {};
  return bytes;
}

// The entry of that name, whatever its attributes (a folder counts too).
bool FoundEntry(const std::string& path, dos::PathInfo& info) {
  return dos::QueryPath(path, info) == dos::NO_ERROR && info.Exists;
}

// A file of another size is offered for replacement; the program ends when
// the user declines.
void AskAboutSize(const dos::PathInfo& info) {
  if (info.Entry.Size == static_cast<std::int64_t>(OptionRecordSize)) return;
  // "diffrent" stays as users have always read it in this question.
  const int answer = ui::MessageBox(
      "The size of the option file is invalid, maybe it belongs to a diffrent version of TARVELO.\r"
      "Delete the old and create a new one ?",
      ui::BoxKind::Confirmation, ui::mbYes | ui::mbNo);
  if (answer == ui::cmYes) {
    if (!CreateOptionFile()) dos::Halt(0);
  } else if (answer == ui::cmNo) {
    ui::MessageBox("Program cannot continue without a valid option file.", ui::BoxKind::Information, ui::mbOK);
    dos::Halt(0);
  }
}

// The settings kept beside a program whose folder cannot take the saves (a
// read-only share, say) become the user's own file, so that none of them is
// lost to the defaults. False when that file cannot be read.
bool TakeOverFileBesideProgram(const std::string& beside) {
  const std::optional<TOptionBytes> bytes = RecordOfFile(beside);
  if (!bytes) return false;
  if (!WriteOptionBytes(*bytes, kCreateTexts)) dos::Halt(0);
  return true;
}

// The file is there and a save can put a new one in its place (a read-only
// file or a folder ReplacingFile would refuse).
bool WritableFileIn(const std::string& folder, const std::string& name) {
  dos::PathInfo info;
  return dos::QueryPath(folder + name, info) == dos::NO_ERROR && info.Exists &&
         (info.Entry.Attr & (dos::faReadOnly | dos::faDirectory)) == 0 && dos::FolderWritable(folder);
}

}  // namespace

// Beside the program when a writable one is there, installed or not (a
// program kept in ~/bin); else beside it unless the program is installed or
// its folder cannot be written.
std::string OptionFilePath() {
  std::string folder = ProgramDir;
  if (!WritableFileIn(folder, kOptionFileName) &&
      (dos::InstalledProgramFolder(folder) || !dos::FolderWritable(folder))) {
    const std::string config = dos::MakeUserConfigFolder();
    if (!config.empty()) folder = config.back() == '\\' ? config : config + '\\';
  }
  return folder + kOptionFileName;
}

bool OptionFileKept() { return keepFileOnDisk; }

bool CreateOptionFile() {
  SetDefaultOptions();
  if (!WriteOptionFile(kCreateTexts)) return false;
  keepFileOnDisk = false;
  ui::MessageBox("New Option File created successfuly", ui::BoxKind::Information, ui::mbOK);
  return true;
}

bool CheckOptionFile() {
  const std::string path = OptionFilePath();
  dos::PathInfo info;
  if (!FoundEntry(path, info)) {
    // Moved to the user's folder and none there yet: the file beside the program comes along.
    const std::string beside = ProgramDir + kOptionFileName;
    if (beside == path || !FoundEntry(beside, info)) return false;
    if (info.Entry.Size == static_cast<std::int64_t>(OptionRecordSize)) return TakeOverFileBesideProgram(beside);
  }
  AskAboutSize(info);
  return true;
}

void ReadOptionFile() {
  if (!CheckOptionFile() && !CreateOptionFile()) dos::Halt(0);
  dos::File file;
  int rc = file.Open(OptionFilePath(), dos::Access::Read);
  if (rc != dos::NO_ERROR) {
    ShowFailure("Unable to open Option File", rc);
    SetDefaultOptions();
    keepFileOnDisk = true;
    return;
  }
  TOptionBytes bytes{};
  rc = ReadRecord(file, bytes);
  if (rc != dos::NO_ERROR) {
    ShowFailure("Error during Reading Option File", rc);
    file.Close();
    keepFileOnDisk = true;
    dos::Halt(0);
  }
  OptionRecord = DecodeOptionRecord(bytes);
  rc = file.Close();
  if (rc != dos::NO_ERROR) {
    ShowFailure("Error on closing Option File ", rc, "Errorcode : ");
    dos::Halt(0);
  }
  keepFileOnDisk = false;
  ProgramFont = RecordFont(OptionRecord);
}

void SaveOptionFile() {
  if (keepFileOnDisk) return;
  if (!WriteOptionFile(kSaveTexts)) dos::Halt(0);
}
