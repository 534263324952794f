#include "checking/timer_mode.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "lists/list_files.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/application.h"
#include "settings/option_file.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kMinMinutes = 1;
constexpr std::int32_t kMaxMinutes = 1000;
constexpr int kPassEndPause = 600;  // ms the last path stays readable

// folder + "\" + name, without doubling the backslash of a root.
void AppendName(std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  folder += name;
}

std::string Join(std::string folder, const std::string& name) {
  AppendName(folder, name);
  return folder;
}

constexpr std::uint8_t kScanMask = dos::faHidden | dos::faDirectory | dos::faArchive;
// Folder handles a scan keeps open below its top folder at most; far below
// the process's limit.
constexpr std::size_t kOpenLevels = 32;

// One folder of a scan: what it holds and how far the scan has gone in it.
struct ScanLevel {
  std::string name;        // below the folder above; empty for the top folder
  std::size_t pathLength;  // of the scan's path while it is in this folder
  std::vector<dos::SearchRec> entries;
  std::size_t next = 0;
  int handle = -1;  // -1 once closed for a folder high above the walk
  dos::FolderId id;
};

void CloseLevel(dos::FileSystem& files, ScanLevel& level) {
  if (level.handle >= 0) files.Close(level.handle);
  level.handle = -1;
}

// Opens the lowest folder of the walk again, from the top folder by the names
// on the way. When it is no longer the folder first listed (something on the
// way was moved or swapped for a link), the rest of it waits for the next pass.
void ReopenLowest(dos::FileSystem& files, std::vector<ScanLevel>& levels) {
  ScanLevel& level = levels.back();
  if (level.handle >= 0 || level.next == level.entries.size()) return;
  std::vector<std::string> names;
  for (std::size_t i = 1; i < levels.size(); ++i) names.push_back(levels[i].name);
  if (files.ReopenSubfolder(levels.front().handle, names, level.id, level.handle) != dos::NO_ERROR)
    level.next = level.entries.size();
}

// Clears the flag however the pass ends.
class PassFlag {
 public:
  explicit PassFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~PassFlag() { flag_ = false; }
  PassFlag(const PassFlag&) = delete;
  PassFlag& operator=(const PassFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::uint32_t TimerIntervalOf(std::int32_t minutes) {
  const auto m = static_cast<std::uint32_t>(std::clamp(minutes, kMinMinutes, kMaxMinutes));
  return m * 1000u * 60u;
}

std::string TimerSearchRoot(const std::string& timerPath) {
  if (timerPath.empty()) return std::string(1, dos::CurrentDrive()) + ":\\";
  return dos::ExpandPath(timerPath);
}

void AddListFile(const std::string& path) {
  const std::string extension = SplitFileName(path, 3);
  if (UpcaseString(extension) == ".SFV" || UpcaseString(extension) == ".MD5") InfoData.lbTimerDirs.Add(path);
}

// The walk goes down by folder handles and builds the path as it goes, so
// that a folder costs the same at any depth. Only the handles of the top
// folder and of the lowest folders stay open; a folder in between is opened
// again when the walk comes back to it with something still to search.
void ScanFolder(const std::string& folder) {
  dos::FileSystem& files = dos::CurrentFileSystem();
  std::vector<ScanLevel> levels;
  std::string path = folder;  // of the lowest folder of the walk
  const auto enter = [&](int handle, const std::string& name) {
    ScanLevel level{name, path.size(), {}, 0, handle, {}};
    // A folder that cannot be read finds nothing and is passed over.
    if (files.ListFolder(handle, kScanMask, level.entries) != dos::NO_ERROR ||
        files.IdentifyFolder(handle, level.id) != dos::NO_ERROR)
      level.entries.clear();
    levels.push_back(std::move(level));
    if (levels.size() > kOpenLevels + 1) CloseLevel(files, levels[levels.size() - 1 - kOpenLevels]);
    ui::ProcessMessages();  // the windows stay alive however large the tree
  };
  int handle = -1;
  if (files.OpenFolder(folder, handle) != dos::NO_ERROR) return;
  enter(handle, {});
  while (!levels.empty()) {
    ScanLevel& level = levels.back();
    if (level.next == level.entries.size()) {
      CloseLevel(files, level);
      levels.pop_back();
      if (levels.empty()) break;
      path.resize(levels.back().pathLength);
      ReopenLowest(files, levels);
      continue;
    }
    const dos::SearchRec& entry = level.entries[level.next++];
    if ((entry.Attr & dos::faDirectory) != 0 && entry.SymLink) continue;
    if (entry.Attr != dos::faDirectory) {
      AddListFile(Join(path, entry.Name));
      continue;
    }
    // Refused also for the kernel's own file systems, which hold no lists.
    if (files.OpenSubfolder(level.handle, entry.Name, handle) != dos::NO_ERROR) continue;
    AppendName(path, entry.Name);
    enter(handle, entry.Name);
  }
}

bool IsProcessed(const std::string& listPath) {
  std::string folder = SplitFileName(listPath, 1);
  if (folder.size() != 3) folder += '\\';
  const TFileInfo marker = GetFileInfo(folder + MarkerFolderName());
  FileInfo = marker;
  return marker.Found != 0;
}

void TTimerMode::Start() {
  host_.SetVerifyMode();
  host_.DisableInputControls();
  host_.SetCaption(kWaitingCaption);
  host_.SetTimerInterval(TimerIntervalOf(OptionRecord.TimerMinutes));
  host_.StartTimer();
  host_.SetWaitPointer(true);
  on_ = true;
}

void TTimerMode::Stop() {
  host_.EnableInputControls();
  host_.SetCaption(kProgramCaption);
  host_.StopTimer();
  host_.SetWaitPointer(false);
  on_ = false;
}

TTimerMode::State TTimerMode::CurrentState() const {
  if (passRunning_) return State::Pass;
  return on_ ? State::Waiting : State::Off;
}

void TTimerMode::Timer1OnTimer() {
  // Passes share the store and the main window: one never runs inside another.
  if (passRunning_) return;
  const PassFlag running(passRunning_);
  closesBeforePass_ = host_.CloseCommands();
  if (!OptionRecord.DisableStopTimer) host_.StopTimer();
  InfoData.LastTimerTime.Add(GetCurrentDateTime(2).JoinedText);
  InfoData.lbTimerDirs.Clear();
  host_.ShowTimerWindow();
  // Absolute, because each list's run changes the current folder.
  ScanFolder(TimerSearchRoot(OptionRecord.TimerPath));
  // The lists found are copied: a run may not change what the pass goes through.
  const std::vector<std::string> lists = InfoData.lbTimerDirs.Items();
  for (const std::string& path : lists) {
    if (ClosedDuringPass()) break;  // the list under way was the last
    CheckList(path);
  }
  host_.Pause(kPassEndPause);
  host_.CloseTimerWindow();
  host_.StartTimer();
  host_.DisableInputControls();
  host_.DisableActionButtons();
  // A close that a window of the pass held back is taken now.
  if (ClosedDuringPass()) host_.CloseMainWindow();
}

bool TTimerMode::ClosedDuringPass() { return host_.CloseCommands() != closesBeforePass_; }

void TTimerMode::CheckList(const std::string& path) {
  host_.ShowTimerPath(path);
  if (IsProcessed(path)) return;
  InfoData.ClearData();
  host_.UnselectFiles();
  // A list that cannot be read, or whose folder cannot be entered, has been
  // reported; the other lists of the tree are still checked.
  if (ReadChecksumFile(path) && host_.PrepareList(path)) {
    CheckFileSize = 0;
    if (InfoData.lbFileNotFound.Count() == 0 && InfoData.lbSelectedFiles.Count() > 0) {
      CurrentFolder = path;
      host_.RunCheck();
      // As after a run started by hand, bad files are touched only when the
      // automatic functions are enabled; and no more once the program was closed.
      if (BadCount != -1 && OptionRecord.AutoFunctions && !ClosedDuringPass()) {
        if (OptionRecord.AutoDeleteNoConfirm) host_.DeleteBadFiles();
        if (OptionRecord.AutoRename) host_.RenameBadFiles();
      }
    }
  }
  InfoData.ClearData();
}
