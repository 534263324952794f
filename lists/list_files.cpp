#include "lists/list_files.h"

#include "lists/comment_memo.h"
#include "base/data_store.h"
#include "settings/option_file.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "platform/dos/clock.h"
#include "platform/dos/file_system.h"
#include "platform/dos/replacing_file.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/dos/text_reader.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr char kCommentTag[] = ";!SFV_COM";
constexpr int kMaxCommentLines = 240;  // per file read: block lines and end tags together
// No valid entry comes near this: a name of 255 bytes and a checksum.
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kWriteBlockSize = 1 << 16;
// A file that is no list has an invalid entry on nearly every line: boxes
// past these are counted into one.
constexpr int kMaxInvalidEntryBoxes = 10;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsHexText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsHexDigit); }

// Lets the windows handle their messages now and then during a long read,
// without paying for it on every line.
class TBreather {
 public:
  void Breathe() {
    if (++calls_ % 64 != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::milliseconds(5)) return;
    ui::ProcessMessages();
    last_ = std::chrono::steady_clock::now();
  }

 private:
  unsigned calls_ = 0;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// One read of a list. What it finds reaches the store only when the whole file
// has been read, so a read that fails leaves the store as it was; then it is
// moved there, not copied, so that a big list is held once.
struct TListRead {
  dos::File file;
  dos::TextReader text{file, kMaxLineLength, true};  // the byte 26 ends a line too
  TBreather breather;
  std::string line;
  int commentLineCount = 0;
  TTextList checksums;
  TTextList names;  // entry i belongs to checksum i
  TTextList sizes;
  std::vector<std::string> comments;  // lines of the blocks that ended at their tag
  int checksumMode = -1;  // of the last entry line; -1 before the first
  int invalidEntries = 0;
};

enum class ListLineFormat { Sfv, Md5 };
enum class ReadOutcome { Done, ReadFailed, CommentBlockFailed };

bool ListReadRunning = false;
const dos::StateReset kReset(dos::ResetStage::Program, [] { ListReadRunning = false; });

class TListReadGuard {
 public:
  TListReadGuard() { ListReadRunning = true; }
  ~TListReadGuard() { ListReadRunning = false; }
  TListReadGuard(const TListReadGuard&) = delete;
  TListReadGuard& operator=(const TListReadGuard&) = delete;
};

void InitListRead(TListRead& read) {
  CommentBlockRead = 0;
  read.commentLineCount = 0;
}

// An MD5 entry: 32 hex digits, a blank, a blank or "*" (the two forms md5sum
// writes), and a name of at least one character. Any other line is SFV.
ListLineFormat CheckMd5LineFormat(std::string_view line) {
  if (line.size() < 35) return ListLineFormat::Sfv;
  if (!IsHexText(line.substr(0, 32))) return ListLineFormat::Sfv;
  if (line[32] != ' ') return ListLineFormat::Sfv;
  if (line[33] != ' ' && line[33] != '*') return ListLineFormat::Sfv;
  return ListLineFormat::Md5;
}

// md5sum's escapes in the name of a line that begins with a backslash: "\\",
// "\n" and "\r". False for any other escape, as md5sum -c has it.
bool UnescapeMd5Name(std::string& name) {
  std::string plain;
  plain.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '\\') {
      plain.push_back(name[i]);
      continue;
    }
    if (++i == name.size()) return false;
    switch (name[i]) {
      case '\\': plain.push_back('\\'); break;
      case 'n': plain.push_back('\n'); break;
      case 'r': plain.push_back('\r'); break;
      default: return false;
    }
  }
  name = std::move(plain);
  return true;
}

// What ErrorMode says about the read's line, which is no valid entry: 1 an
// error box (for the first ones), 2 the box and the end of the program,
// 3 nothing. True for any other mode, which splits such a line as it stands
// where it can.
bool ReportInvalidEntry(TListRead& read) {
  const std::uint8_t mode = OptionRecord.ErrorMode;
  const bool boxed = mode == 2 || (mode == 1 && ++read.invalidEntries <= kMaxInvalidEntryBoxes);
  // No blank before "is invalid": the message reads as users have always seen
  // it and as the help describes it; do not mend it.
  if (boxed) ui::ErrorBox("Invalid Entry in SFV File found\rEntry : " + read.line + "is invalid");
  if (mode == 2) dos::Halt(0);
  return mode != 1 && mode != 3;
}

// Once, at the end of a read, for the invalid entries that got no box.
void ReportUnboxedInvalidEntries(const TListRead& read) {
  if (read.invalidEntries <= kMaxInvalidEntryBoxes) return;
  ui::ErrorBox(NumberToString(read.invalidEntries - kMaxInvalidEntryBoxes) +
               " more Invalid Entries in SFV File found\rThey have been skipped without a message");
}

// Every name is kept, also one that leads out of the list's folder: it must
// count as an entry that is not found. Only the places that open or create a
// file refuse such names.
void AddEntry(TListRead& read, std::string checksum, std::string name) {
  read.checksums.Add(std::move(checksum));
  read.names.Add(std::move(name));
}

struct TListEntry {
  std::string checksum;
  std::string name;
};

// The entry of an MD5 line; none for a line of another shape. md5sum writes a
// line for a name holding a backslash or a line break with a backslash in
// front and the name escaped; such a name, unescaped, cannot be found in a
// folder here (a backslash separates folders), so its entry counts as not found.
std::optional<TListEntry> Md5EntryOf(std::string_view line) {
  const bool escaped = StartsWith(line, "\\");
  const std::string_view entry = line.substr(escaped ? 1 : 0);
  if (CheckMd5LineFormat(entry) != ListLineFormat::Md5) return std::nullopt;
  std::string name(entry.substr(34));
  if (escaped && !UnescapeMd5Name(name)) return std::nullopt;
  return TListEntry{std::string(entry.substr(0, 32)), std::move(name)};
}

// True when the line is an MD5 entry, which it adds.
bool ParseMd5Line(TListRead& read) {
  std::optional<TListEntry> entry = Md5EntryOf(read.line);
  if (!entry) return false;
  AddEntry(read, std::move(entry->checksum), std::move(entry->name));
  return true;
}

// The name, one blank, and the checksum as the last eight characters. True
// when the line gave an entry.
bool ParseSfvLine(TListRead& read) {
  const std::string& line = read.line;
  const bool tooShort = line.size() < 9;
  if ((tooShort || line[line.size() - 9] != ' ') && (!ReportInvalidEntry(read) || tooShort)) return false;
  AddEntry(read, line.substr(line.size() - 8), line.substr(0, line.size() - 9));
  return true;
}

// The size among columns 2 to 15 of a comment line: blanks and letters are
// passed over, the digits collected until a blank follows one. A size too long
// for those columns runs on past column 15.
std::string SizeTextOf(const std::string& line) {
  constexpr std::size_t kLastColumn = 15;
  std::string size;
  std::size_t i = 1;
  for (; i < line.size() && i < kLastColumn; ++i) {
    const char c = line[i];
    if (c == ' ' || IsLetter(c)) continue;
    if (!IsDigit(c)) return {};
    size.push_back(c);
    if (i + 1 < line.size() && line[i + 1] == ' ') return size;
  }
  if (i == kLastColumn && IsDigit(line[i - 1]))
    for (; i < line.size() && IsDigit(line[i]); ++i) size.push_back(line[i]);
  return size;
}

// The lines up to the next tag line. They are kept for the memo only when the
// block ends at its tag.
bool ReadCommentBlock(TListRead& read) {
  CommentBlockRead = 1;
  std::vector<std::string> lines;
  bool ended = false;
  for (;;) {
    ++read.commentLineCount;
    read.line = read.text.ReadLine();
    if (read.text.Error() != 0) break;
    read.breather.Breathe();
    if (read.commentLineCount > kMaxCommentLines) break;
    if (StartsWith(read.line, kCommentTag)) {
      ended = true;
      break;
    }
    lines.push_back(read.line);
  }
  CommentMemo.SetReadOnly();
  if (ended) {
    read.comments.insert(read.comments.end(), lines.begin(), lines.end());
    return true;
  }
  if (read.text.Error() == 0) {  // a read error is the caller's to report
    ShowListFileError("", 0, lfeCorruptComment);
    OptionRecord.IgnoreSfvComments = true;
  }
  CommentBlockRead = 0;
  return false;
}

// Only a line that gives an entry decides the list's type: a stray line, such
// as a blank one under a list md5sum wrote, must not make an MD5 list an SFV
// list and its good files bad.
void ReadEntryLine(TListRead& read) {
  if (ParseMd5Line(read))
    read.checksumMode = 0;
  else if (ParseSfvLine(read))
    read.checksumMode = 1;
}

ReadOutcome ReadListLines(TListRead& read) {
  while (!read.text.AtEnd()) {
    read.breather.Breathe();
    read.line = read.text.ReadLine();
    if (read.text.Error() != 0) break;
    if (read.line.empty()) continue;
    if (read.line[0] != ';') {
      ReadEntryLine(read);
      continue;
    }
    std::string size = SizeTextOf(read.line);
    if (!size.empty()) read.sizes.Add(std::move(size));
    if (StartsWith(read.line, kCommentTag) && !OptionRecord.IgnoreSfvComments && !ReadCommentBlock(read))
      return read.text.Error() != 0 ? ReadOutcome::ReadFailed : ReadOutcome::CommentBlockFailed;
  }
  return read.text.Error() != 0 ? ReadOutcome::ReadFailed : ReadOutcome::Done;
}

// The blocks that ended go to the memo also when a later block failed and
// the file was read again without blocks (held), but only once the whole read
// has succeeded.
void StoreListRead(TListRead& read, const std::vector<std::string>& held) {
  for (const std::string& line : held) CommentMemo.Add(line);
  for (const std::string& line : read.comments) CommentMemo.Add(line);
  TTextList& names = InfoData.lbPreStoredFilename;
  InfoData.lbPreStoredChecksum.AddAll(std::move(read.checksums));
  names.AddAll(std::move(read.names));
  InfoData.lbPreStoredFilesize.AddAll(std::move(read.sizes));
  if (read.checksumMode >= 0) ChecksumMode = static_cast<std::uint8_t>(read.checksumMode);
}

// The list's entry as its folder lists it; nothing when it is not there.
std::optional<dos::SearchRec> ListEntryOf(const std::string& name) {
  dos::PathInfo info;
  if (dos::QueryPath(name, info) != dos::NO_ERROR || !info.Exists) return std::nullopt;
  return info.Entry;
}

// One pass over the file; a failed comment block asks for another, and the
// lines of the blocks that ended before it wait in held for its outcome.
ReadOutcome ReadListPass(const std::string& name, bool& result, std::vector<std::string>& held) {
  TListRead read;
  InitListRead(read);
  const TFileInfo file = GetFileInfo(name);
  FileInfo = file;
  result = false;
  const std::optional<dos::SearchRec> entry = ListEntryOf(name);
  if (entry && (entry->Attr & dos::faDirectory) != 0) {
    ShowListFileError(name, dos::ERROR_ACCESS_DENIED, lfeReadFailed);
    return ReadOutcome::ReadFailed;
  }
  // A link tells its target's size, and a dangling one 0: it is opened first,
  // so that one leading nowhere is told as a missing list is.
  const bool empty = file.Found != 0 && file.Size == 0;
  const bool link = entry && entry->SymLink;
  if (empty && !link) return ReadOutcome::Done;
  const int rc = read.file.Open(name, dos::Access::Read);
  if (rc != dos::NO_ERROR) {
    ShowListFileError(name, rc, lfeOpenList);
    return ReadOutcome::ReadFailed;
  }
  if (empty) {
    read.file.Close();
    return ReadOutcome::Done;
  }
  const ReadOutcome outcome = ReadListLines(read);
  if (outcome == ReadOutcome::ReadFailed) {
    ShowListFileError(name, read.text.Error(), lfeReadFailed);
    CommentBlockRead = 0;
    return outcome;
  }
  if (outcome == ReadOutcome::CommentBlockFailed) {
    held.insert(held.end(), read.comments.begin(), read.comments.end());
    const int closed = read.file.Close();
    if (closed != dos::NO_ERROR) ShowListFileError("", closed, lfeCloseList);
    return outcome;
  }
  read.file.Close();
  ReportUnboxedInvalidEntries(read);
  StoreListRead(read, held);
  result = true;
  return outcome;
}

std::string ListFileErrorText(const std::string& name, int code, ListFileErrorKind kind) {
  const std::string c = NumberToString(code);
  switch (kind) {
    case lfeOpenList: return "Cannot Open SFV File\rError Code :" + c + "\rFilename :" + name;
    case lfeCreateList: return "Cannot Create SFV File , Error Code " + c;
    case lfeDeleteBadFile: return "Cannot Delete BAD File";
    case lfeOpenInput: return "Cannot Open Input File , Error Code " + c;
    case lfeFileAge: return "The FileAge Call Returned -1";
    case lfeSpaceCount: return "Value \"SpaceCount\" too smal";
    case lfeWriteFailed: return "Failed to write Data on drive (Disk Full ?) , ErrorCode " + c;
    case lfeReopenList: return "Failed to RE-Open the SFV File , ErrorCode " + c;
    case lfeSeekEof: return "SeekEOF(F) faild , ErrorCode " + c;
    case lfeCorruptComment:
      return "Corrupt SFV File found :  Missing TAG \"SFV_COMMENT_END\"\r\r"
             "Therforce the CheckBox \"Ignore SFV Comments\" in the Programs Settings Notebook must have been "
             "cheked";
    case lfeCloseList: return "Error Closing SFV File, Error Code " + c;
    case lfeReadFailed: return "Error during reading SFV/MD5 File,Error Code :" + c;
  }
  return {};
}

// Writes whole lines, CR LF behind each, in large blocks; after the first
// failure it writes nothing more and keeps that failure's code.
class TListWriter {
 public:
  explicit TListWriter(dos::ReplacingFile& file) : file_(file) {}

  void Line(std::string_view text) {
    if (error_ != 0) return;
    buffer_.append(text);
    buffer_.append("\r\n");
    if (buffer_.size() >= kWriteBlockSize) WriteBuffer();
  }

  // Everything on the disk and the list in its place; the first failure's code.
  int Finish() {
    WriteBuffer();
    dos::ReplacingFile::Stage failedAt = dos::ReplacingFile::Stage::Write;
    if (error_ == 0) error_ = file_.Commit(failedAt);
    return error_;
  }

 private:
  void WriteBuffer() {
    if (error_ == 0 && !buffer_.empty()) error_ = file_.Write(buffer_);
    buffer_.clear();
  }

  dos::ReplacingFile& file_;
  std::string buffer_;
  int error_ = 0;
};

// A file whose run gave no checksum: the placeholder of an unreadable file, or
// one the run did not reach.
bool HasChecksum(int index, std::size_t checksumLength) {
  if (index >= InfoData.lbFilesChecksum.Count()) return false;
  const std::string& checksum = InfoData.lbFilesChecksum[index];
  return checksum.size() == checksumLength && IsHexText(checksum);
}

std::string SfvEntryLine(const std::string& name, const std::string& checksum) { return name + " " + checksum; }

// A name the list can hold so that it reads back as this file: one that would
// break the line, read as a comment (";" first in an SFV line), make an SFV
// line read as an MD5 entry or name another file cannot stand in it.
bool CanStandInList(const std::string& name, const std::string& checksum, bool sfv) {
  if (!IsPlainFileName(name)) return false;
  return !sfv || (name[0] != ';' && !Md5EntryOf(SfvEntryLine(name, checksum)));
}

// The files of the run that go into the list, and the names left out.
struct TListSelection {
  std::vector<int> indexes;
  std::vector<std::string> leftOut;  // names that cannot stand in the list
  std::vector<std::string> unread;   // files the run could not read
};

// What a row of a run holds in lbFilesChecksum for a file it could not read.
constexpr const char* kUnreadPlaceholder = "INVALID";

TListSelection SelectListFiles(std::size_t checksumLength, bool sfv) {
  TListSelection selection;
  const int count = InfoData.lbSelectedFiles.Count();
  for (int i = 0; i < count; ++i) {
    const std::string& name = InfoData.lbSelectedFiles[i];
    if (!HasChecksum(i, checksumLength)) {
      if (i < InfoData.lbFilesChecksum.Count() && InfoData.lbFilesChecksum[i] == kUnreadPlaceholder)
        selection.unread.push_back(name);
      continue;
    }
    if (CanStandInList(name, InfoData.lbFilesChecksum[i], sfv))
      selection.indexes.push_back(i);
    else
      selection.leftOut.push_back(name);
  }
  return selection;
}

// A name as a line of a box: control bytes would break or hide it.
std::string ShownName(std::string name) {
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return name;
}

void AddNames(std::string& text, const std::string& reason, const std::vector<std::string>& names) {
  constexpr std::size_t kNamesShown = 20;
  if (names.empty()) return;
  if (!text.empty()) text += "\r\r";
  text += "These files were left out of the list, because " + reason + ":";
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += "\r" + ShownName(names[i]);
  if (names.size() > kNamesShown) text += "\rand " + std::to_string(names.size() - kNamesShown) + " more";
}

// One box for every file the list does not hold.
void ShowLeftOutNames(const TListSelection& selection) {
  std::string text;
  AddNames(text, "their names cannot stand in a list file", selection.leftOut);
  AddNames(text, "they could not be read", selection.unread);
  if (!text.empty()) ui::MessageBox(text, ui::BoxKind::Information, ui::mbOK);
}

std::string SizeLine(const TFileInfo& info, const std::string& name) {
  // Right-aligned to end in column 14; a longer size keeps one blank before it.
  const std::size_t blanks = info.SizeText.size() < 13 ? 13 - info.SizeText.size() : 1;
  std::string line(1 + blanks, ' ');
  line[0] = ';';
  return line + info.SizeText + "  " + info.TimeText + " " + info.DateText + " " + name;
}

// A line typed without ";" gets one, or cksfv and rhash reject the whole list;
// an empty line they skip, and it stays as it is.
void WriteCommentBlock(TListWriter& writer) {
  writer.Line(";!SFV_COMMENT_START");
  for (const std::string& line : CommentMemo.Lines()) {
    if (line.empty() || line[0] == ';')
      writer.Line(line);
    else
      writer.Line(";" + line);
  }
  writer.Line(";!SFV_COMMENT_END");
}

void WriteSfvList(TListWriter& writer, const std::vector<int>& files, const std::string& date,
                  const std::string& time) {
  writer.Line("; Generated by Tarvelo 2.0 (Build 115)on " + date + " at " + time);
  writer.Line(";");
  if (CommentMemo.Modified()) WriteCommentBlock(writer);
  for (int i : files) {
    const std::string& name = InfoData.lbSelectedFiles[i];
    const TFileInfo info = GetExactFileInfo(name);  // the file the checksum was read from, never its twin
    if (info.Found != 0) writer.Line(SizeLine(info, name));
  }
  for (int i : files) writer.Line(SfvEntryLine(InfoData.lbSelectedFiles[i], InfoData.lbFilesChecksum[i]));
}

void WriteMd5List(TListWriter& writer, const std::vector<int>& files) {
  for (int i : files) writer.Line(InfoData.lbFilesChecksum[i] + " *" + InfoData.lbSelectedFiles[i]);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool StaysInListFolder(std::string_view name) {
  if (name.empty() || IsSeparator(name[0])) return false;
  bool named = false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (!part.empty() && part != ".") {
      if (!IsPlainFileName(part)) return false;
      named = true;
    }
    start = end + 1;
  }
  return named;
}

void ShowListFileError(const std::string& name, int code, ListFileErrorKind kind) {
  ui::MessageBox(ListFileErrorText(name, code, kind), ui::BoxKind::Error, ui::mbOK);
}

bool ReadChecksumFile(const std::string& name) {
  if (ListReadRunning) return false;  // a window message got in during a read
  TListReadGuard guard;
  bool result = false;
  std::vector<std::string> held;
  while (ReadListPass(name, result, held) == ReadOutcome::CommentBlockFailed) {
  }
  return result;
}

bool WriteChecksumFile() {
  // One reading of the clock, so that date and time cannot straddle midnight.
  const dos::DateTime now = dos::CurrentClock().Now();
  const std::string time = DateTimeTextOf(now, 2).JoinedText;
  DateTimeText = DateTimeTextOf(now, 1);
  const std::string& path = InfoData.EditChecksum_File_Filename;
  // The list is written beside an old one of the same name and takes its place
  // only when complete, so a failed write never costs the user the old list.
  dos::ReplacingFile file(path);
  const int created = file.Create();
  if (created != dos::NO_ERROR) {
    ui::ErrorBox("File creation faild\r" + NumberToString(created) + "\r" + path);
    return false;
  }
  constexpr std::size_t kCrcLength = 8;
  constexpr std::size_t kMd5Length = 32;
  TListWriter writer(file);
  TListSelection selection;
  if (ChecksumMode == 1) {
    selection = SelectListFiles(kCrcLength, true);
    WriteSfvList(writer, selection.indexes, DateTimeText.JoinedText, time);
  } else if (ChecksumMode == 0) {
    selection = SelectListFiles(kMd5Length, false);
    WriteMd5List(writer, selection.indexes);
  }
  const int rc = writer.Finish();
  if (rc != dos::NO_ERROR) {
    ShowListFileError("", rc, lfeWriteFailed);
    return false;
  }
  ShowLeftOutNames(selection);
  return true;
}
