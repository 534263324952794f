/*
 * Gathers independent helpers for date texts, file lookups, percentages, paths and folder
 * deletion. Several come in pairs, where one reads the clock, lets window messages run or picks a
 * lookup, and the other does the plain work on given values. Failed lookups and wrong modes give
 * empty records or texts. Folder deletion has two steps: the constructor decides whether the
 * folder may go and takes hold of it, and Delete then acts on that hold.
 */
#include "base/utilities.h"

#include "base/run_state.h"
#include "platform/dos/clock.h"
#include "platform/dos/file_system.h"
#include "platform/dos/folder_tree.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"

#include <algorithm>
#include <limits>
#include <optional>

TDateTimeText DateTimeText;
TFileInfo FileInfo;

namespace {

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  DateTimeText = TDateTimeText{};
  FileInfo = TFileInfo{};
});

// A number as a text field: cut to the field's width, one digit padded with "0".
std::string FieldText(std::uint16_t value, std::size_t width) {
  // The cut keeps the leading digits: 12345 at width 4 gives "1234". A single digit is padded to
  // two places whatever the width, so 7 gives "07".
  std::string text = std::to_string(value).substr(0, width);
  if (text.size() == 1) text.insert(0, 1, '0');
  return text;
}

void FillTexts(TDateTimeText& t, char separator, bool dayFirst) {
  t.YearOrHourText = FieldText(t.YearOrHour, 4);
  t.MonthOrMinuteText = FieldText(t.MonthOrMinute, 2);
  t.DayOrSecondText = FieldText(t.DayOrSecond, 2);
  t.WeekdayOrHundredthsText = FieldText(t.WeekdayOrHundredths, 2);
  // A date is joined day first, a time hour first: 5 March 2024 gives "05/03/2024", and 9:05:07
  // gives "09:05:07".
  const std::string& first = dayFirst ? t.DayOrSecondText : t.YearOrHourText;
  const std::string& last = dayFirst ? t.YearOrHourText : t.DayOrSecondText;
  t.JoinedText = (first + separator + t.MonthOrMinuteText + separator + last).substr(0, 10);
}

std::uint16_t U16(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace

TDateTimeText GetCurrentDateTime(std::uint8_t mode) {
  TDateTimeText t;
  if (mode != 1 && mode != 2) {
    // The program's own wording, misspelt as users have always seen it; keep it.
    ui::ErrorBox("Wrong Paramter for GetCurrentDateTime Call");
    return t;
  }
  // The clock is read once, so all fields belong to the same moment.
  return DateTimeTextOf(dos::CurrentClock().Now(), mode);
}

TDateTimeText DateTimeTextOf(const dos::DateTime& now, std::uint8_t mode) {
  TDateTimeText t;
  // A wrong mode gives the empty record without an error box, unlike GetCurrentDateTime.
  if (mode != 1 && mode != 2) return t;
  if (mode == 1) {
    t.YearOrHour = U16(now.year);
    t.MonthOrMinute = U16(now.month);
    t.DayOrSecond = U16(now.day);
    t.WeekdayOrHundredths = U16(now.weekday);
  } else {
    t.YearOrHour = U16(now.hour);
    t.MonthOrMinute = U16(now.minute);
    t.DayOrSecond = U16(now.second);
    t.WeekdayOrHundredths = U16(now.hundredths);
  }
  FillTexts(t, mode == 1 ? '/' : ':', mode == 1);
  return t;
}

namespace {

// The query decides how strictly the last name must match. Found becomes 1 only after the path is
// known to exist, so each early return hands back the untouched record.
TFileInfo InfoOf(const std::string& path, int (*query)(const std::string&, dos::PathInfo&)) {
  TFileInfo info;
  dos::PathInfo found;
  if (path.empty() || query(path, found) != dos::NO_ERROR || !found.Exists) return info;
  info.Size = found.Entry.Size;
  info.SizeText = std::to_string(info.Size);
  info.Found = 1;
  const dos::DateTime stamp = dos::FromUnixTime(found.Entry.Time);
  info.DateText = dos::FormatShortDate(stamp).substr(0, 10);
  info.TimeText = dos::FormatLongTime(stamp).substr(0, 8);
  return info;
}

}  // namespace

TFileInfo GetFileInfo(const std::string& path) { return InfoOf(path, dos::QueryPath); }

TFileInfo GetExactFileInfo(const std::string& path) { return InfoOf(path, dos::QueryExactPath); }

std::string UpperCase850(const std::string& s) {
  std::string result = UpcaseString(s);
  for (char& c : result) {
    // Where char is signed, these bytes are negative and would match no case label without the
    // cast.
    switch (static_cast<unsigned char>(c)) {
      case 0x84: c = static_cast<char>(0x8E); break;
      case 0x81: c = static_cast<char>(0x9A); break;
      case 0x94: c = static_cast<char>(0x99); break;
      default: break;
    }
  }
  return result;
}

std::int32_t PercentOf(std::int64_t current, std::int64_t total) {
  // Window handlers may run inside this call and change shared state, so a caller must not rely on
  // globals read before it. PercentOfTotal does the sum alone.
  ui::ProcessMessages();
  return PercentOfTotal(current, total);
}

bool TTimedTurn::Due() {
  const auto now = std::chrono::steady_clock::now();
  // last_ moves only when a turn is granted. Calls at 0, 30 and 45 ms give true, false, true, and
  // the next turn is due from 85 ms on.
  if (last_ && now - *last_ < kEvery) return false;
  last_ = now;
  return true;
}

std::int32_t PercentOfTotal(std::int64_t current, std::int64_t total) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t percent = 0;
  if (total >= 100) {
    // Dividing the total first avoids a product that could overflow. For 250 of 250 the divisor is
    // 2 and the result 125, so a caller must allow for values above 100.
    percent = current / (total / 100);
  } else if (total > 0) {
    // Bounded first so that the multiplication cannot overflow; the result is clamped anyway.
    percent = std::clamp(current, kMin, kMax) * 100 / total;
  }
  // Keeps the narrowing cast in range, for negative input too.
  return static_cast<std::int32_t>(std::clamp(percent, kMin, kMax));
}

std::string RemoveTrailingBackslash(const std::string& s) {
  // Only one backslash goes, and a root is no exception: "C:\" becomes "C:".
  if (!s.empty() && s.back() == '\\') return s.substr(0, s.size() - 1);
  return s;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || dos::DriveOfPath(name)) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    return c == '\\' || c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

std::string InCurrentFolder(const std::string& name) { return dos::PathInFolder(dos::CurrentDir(), name); }

std::string SplitFileName(const std::string& path, std::uint8_t mode) {
  std::string folder = path.substr(0, dos::LastNameStart(path));
  const std::string name = path.substr(folder.size());
  if (!folder.empty() && folder.back() == '/') folder.back() = '\\';
  // Searched in the name alone, so a dot in a folder name is no extension. "a.tar.gz" gives ".gz",
  // which mode 3 returns as ".GZ".
  const std::size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  switch (mode) {
    // Three characters are a root such as "C:\", which needs its backslash; "C:\DATA\" loses it.
    case 1: return folder.size() == 3 || folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    case 2: return name;
    case 3: return UpperCase850(extension);
    default: return {};
  }
}

namespace {

// The expanded folder is at or above the drive's current folder: deleting it
// would take the current folder with it.
bool HoldsCurrentFolder(const dos::Os2Path& folder) {
  const std::optional<dos::Os2Path> current = dos::ParseFullPath(dos::CurrentDirOf(folder.Drive));
  // A current folder with fewer names lies above this folder or elsewhere. For current "C:\A\B",
  // the folder "C:\A" gives true and "C:\A\B\C" gives false.
  if (!current || current->Names.size() < folder.Names.size()) return false;
  for (std::size_t i = 0; i < folder.Names.size(); ++i)
    if (!dos::SameNameIgnoringCase(folder.Names[i], current->Names[i])) return false;
  return true;
}

}  // namespace

TDirectoryTree::TDirectoryTree(const std::string& folder) {
  // Decided on the expanded path, so that "..\", "./" or "C:" name what they lead to.
  const std::string f = RemoveTrailingBackslash(folder);
  // A lone "\" has become empty here and is refused as well.
  if (f.empty()) return;
  const std::string full = dos::ExpandPath(f);
  const std::optional<dos::Os2Path> path = dos::ParseFullPath(full);
  // No names means a drive root. A refusal leaves tree_ null, which is what makes Delete do
  // nothing.
  if (!path || path->Names.empty() || HoldsCurrentFolder(*path)) return;
  dos::PathInfo info;
  if (dos::QueryPath(full, info) != dos::NO_ERROR || !info.Exists || info.Entry.MountPoint) return;
  tree_ = std::make_unique<dos::FolderTree>(full);
}

// Defined here because FolderTree is only declared in the header, and unique_ptr needs the
// complete type to destroy it.
TDirectoryTree::~TDirectoryTree() = default;

void TDirectoryTree::Delete() const {
  // The callback reports each path that stays; tree_ was set up by the constructor, so no path is
  // looked up again here.
  if (tree_) tree_->Delete([](const std::string& stays) { ui::ErrorBox("File can not be deleted\r" + stays); });
}

// The temporary lives until the end of the statement, so the folder stays held while Delete runs.
void DeleteDirectoryTree(const std::string& folder) { TDirectoryTree(folder).Delete(); }
