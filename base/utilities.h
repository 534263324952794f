#pragma once
// Small routines the whole program shares: date and time texts, what a
// directory search says about a path, code page 850 upper-casing, progress
// percentages, path helpers and the deletion of a folder tree.
//
// The routines answer through their results, touch no global and may run on
// any thread. The two global records declared here, DateTimeText and
// FileInfo, are filled by their callers and belong to the GUI thread; the
// CRC-32 worker keeps what GetFileInfo answers in its own record and hands
// results over through ui::RunOnGuiThread.

#include "platform/dos/clock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The current date (mode 1) or time (mode 2) as numbers and as texts.
struct TDateTimeText {
  std::uint16_t YearOrHour = 0;
  std::uint16_t MonthOrMinute = 0;
  std::uint16_t DayOrSecond = 0;
  std::uint16_t WeekdayOrHundredths = 0;
  std::string YearOrHourText;           // at most 4 characters
  std::string MonthOrMinuteText;        // at most 2
  std::string DayOrSecondText;          // at most 2
  std::string WeekdayOrHundredthsText;  // at most 2
  std::string JoinedText;               // "dd/mm/yyyy" or "hh:mm:ss"
};

// What a lookup says about one path. For a path that is not found only Found
// (0) is set; the other fields stay empty.
struct TFileInfo {
  std::string SizeText;   // the size in decimal, whole
  std::int64_t Size = 0;  // sizes over 4 GiB are real
  std::uint8_t Found = 0;
  std::string DateText;  // last write, national short date, at most 10 characters
  std::string TimeText;  // last write, national long time, at most 8 characters
};

extern TDateTimeText DateTimeText;  // the list writer's date and time
// The file last looked at. Only a record: a routine that needs a file's data
// for its own work keeps what GetFileInfo answered in a local record, since a
// handler that runs while it lets the windows run may look at another file.
extern TFileInfo FileInfo;

// Mode 1 date, mode 2 time; an error box and an empty record for any other mode.
TDateTimeText GetCurrentDateTime(std::uint8_t mode);
// The same for a moment already read from the clock, so that a date and a time
// can come from one reading.
TDateTimeText DateTimeTextOf(const dos::DateTime& moment, std::uint8_t mode);

// Looks the path up exactly: wildcards in it are plain characters.
TFileInfo GetFileInfo(const std::string& path);
// The same, but another spelling of the last name is not found: what a run
// reads is exactly the file its row names.
TFileInfo GetExactFileInfo(const std::string& path);

// a..z and the umlauts of code page 850 (0x84, 0x81, 0x94) to upper case.
std::string UpperCase850(const std::string& s);

// Current as a percentage of Total for a progress bar. Totals of 100 and more
// divide by Total div 100, so a total that is not a multiple of 100 ends above
// 100; smaller totals divide exactly; a total of 0 or less gives 0.
std::int32_t PercentOfTotal(std::int64_t current, std::int64_t total);
// The same after letting pending window messages run.
std::int32_t PercentOf(std::int64_t current, std::int64_t total);

// Says when a long loop should give the windows their turn: at its first step
// and then at most 25 times a second. A turn at every step cost a loop over a
// million entries most of its time.
class TTimedTurn {
 public:
  bool Due();  // true at most once in kEvery; counts the turn as taken
  void Reset() { last_.reset(); }  // the next Due is true

 private:
  static constexpr std::chrono::milliseconds kEvery{40};
  std::optional<std::chrono::steady_clock::time_point> last_;
};

// S without one final "\".
std::string RemoveTrailingBackslash(const std::string& s);

// A name of an entry of the folder itself: not empty, no "\" or "/", not "."
// or "..", no drive letter with its colon in front, no control character.
// Only such a name may be opened or created in a list's folder (or be the
// marker folder's name).
bool IsPlainFileName(std::string_view name);

// A name of the current folder by its full path: handed on bare, a name such
// as "c:x" would be read as x in drive C's current folder.
std::string InCurrentFolder(const std::string& name);

// Mode 1: the folder ("C:\DATA", a root keeps its backslash); mode 2: name with
// extension; mode 3: the extension upper-cased, dot included. The name starts
// after the last "\" or "/", or after a drive "X:" at the start: a colon
// elsewhere belongs to the name.
std::string SplitFileName(const std::string& path, std::uint8_t mode);

namespace dos {
class FolderTree;
}

// A folder taken for DeleteDirectoryTree: opened by its exact name before the
// user is asked, so that what is deleted afterwards is the folder that was
// asked about, whatever link has been put in place of it or of a folder
// above it meanwhile. Refuses, on the expanded path, an empty name, a drive
// root, the drive's current folder and everything above it, and a mount
// point; a refused folder deletes nothing.
class TDirectoryTree {
 public:
  explicit TDirectoryTree(const std::string& folder);
  ~TDirectoryTree();
  TDirectoryTree(const TDirectoryTree&) = delete;
  TDirectoryTree& operator=(const TDirectoryTree&) = delete;

  // Deletes the folder with everything below it. Symbolic links are removed,
  // never followed, also when a folder is swapped for one during the walk;
  // file systems mounted below, bind mounts too, stay untouched. Whatever
  // stays (a file that cannot be deleted, a mount, a folder that cannot be
  // listed) gives an error box naming the folder that keeps it, and the walk
  // goes on.
  void Delete() const;

 private:
  std::unique_ptr<dos::FolderTree> tree_;
};

// Opens the folder and deletes it at once.
void DeleteDirectoryTree(const std::string& folder);
