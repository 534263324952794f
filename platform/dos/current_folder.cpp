/*
 * Gives each drive a current folder of its own, on top of a process that has a single working
 * directory. The state is filled from the working directory at first use through ReadyState, which
 * also takes the lock. Moves to another folder go through EnterFolder, which changes the working
 * directory first and then records the folder with Remember. The mutex is not recursive, so a
 * function has to let go of it before it calls another one that locks.
 */
#include "platform/dos/current_folder.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace dos {
namespace {

struct FolderState {
  std::mutex mutex;
  bool ready = false;
  char drive = 'C';
  // A drive without an entry here is at its root.
  std::map<char, std::vector<std::string>> folders;  // names below each drive's root
};

FolderState& State() {
  static FolderState state;
  return state;
}

// Brings a letter to the form that DriveOfPath gives, so that it matches the keys of the state; a
// character it refuses comes back unchanged.
char UpperLetter(char letter) { return DriveOfPath(std::string{letter, ':'}).value_or(letter); }

// Takes the current drive and folder from the process's working directory;
// where no drive holds it, the first drive's root becomes current and the
// working directory follows it.
void TakeFromWorkingDirectory(FolderState& state) {
  // The caller holds the state's lock. Folders remembered for all drives are dropped first, so
  // only the drive that holds the working directory can end up away from its root.
  state.folders.clear();
  state.ready = true;
  std::error_code ec;
  std::string cwd = std::filesystem::current_path(ec).string();
  const DriveMap& map = CurrentDriveMap();
  std::optional<Os2Path> here;
  if (!ec) {
    if (std::optional<std::string> os2 = map.ToOs2(cwd)) here = ParseFullPath(*os2);
  }
  if (here) {
    state.drive = here->Drive;
    state.folders[here->Drive] = here->Names;
    return;
  }
  // C: is taken when it is mapped or when the map is empty; otherwise the lowest mapped letter, as
  // the map is sorted.
  state.drive = map.Find('C') || map.Drives().empty() ? 'C' : map.Drives().begin()->first;
  if (const Drive* drive = map.Find(state.drive)) {
    if (chdir(drive->Target.c_str()) != 0) { /* a drive that is not ready stays current by name */ }
  }
}

// The lock is handed to the caller, because the returned reference is protected only for as long
// as the caller holds it.
FolderState& ReadyState(std::unique_lock<std::mutex>& lock) {
  FolderState& state = State();
  lock = std::unique_lock(state.mutex);
  if (!state.ready) TakeFromWorkingDirectory(state);
  return state;
}

void Remember(const Os2Path& folder) {
  std::unique_lock<std::mutex> lock;
  FolderState& state = ReadyState(lock);
  state.drive = folder.Drive;
  state.folders[folder.Drive] = folder.Names;
}

bool IsFolder(const std::string& linuxPath) {
  struct stat st {};
  return stat(linuxPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes an existing folder current on its drive, the drive current, and the
// process's working directory that folder.
int EnterFolder(const FoundPath& found) {
  if (found.Code != NO_ERROR) return found.Code;
  if (!found.Exists || !IsFolder(found.Linux)) return ERROR_PATH_NOT_FOUND;
  // The state is changed only after chdir has worked, so a failure leaves both the remembered
  // folder and the working directory as they were.
  if (chdir(found.Linux.c_str()) != 0) return ResultFromErrno(errno);
  Remember(found.Os2);
  return NO_ERROR;
}

}  // namespace

void ResetCurrentFolders() {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  // Reads the working directory again even when the state is ready, which ReadyState would not do.
  TakeFromWorkingDirectory(state);
}

char CurrentDrive() {
  std::unique_lock<std::mutex> lock;
  return ReadyState(lock).drive;
}

std::string CurrentDirOf(char drive) {
  drive = UpperLetter(drive);
  std::unique_lock<std::mutex> lock;
  FolderState& state = ReadyState(lock);
  auto it = state.folders.find(drive);
  return JoinOs2Path({drive, it == state.folders.end() ? std::vector<std::string>{} : it->second});
}

std::string CurrentDir() { return CurrentDirOf(CurrentDrive()); }

// A path without a drive uses the current one, and a path not starting with a separator begins at
// that drive's folder. With C: current and D: in \DATA, "D:X" gives D:\DATA\X, "D:\X" gives D:\X
// and "\X" gives C:\X.
std::string ExpandPath(const std::string& path) {
  std::optional<char> named = DriveOfPath(path);
  std::string_view rest = named ? std::string_view(path).substr(2) : std::string_view(path);
  std::unique_lock<std::mutex> lock;
  FolderState& state = ReadyState(lock);
  char drive = named.value_or(state.drive);
  std::vector<std::string> base;
  bool rooted = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  if (auto it = state.folders.find(drive); !rooted && it != state.folders.end()) base = it->second;
  return JoinOs2Path({drive, ResolveNames(std::move(base), rest)});
}

int SetCurrentDrive(char letter) {
  letter = UpperLetter(letter);
  if (!MappedDrive(letter)) return ERROR_INVALID_DRIVE;
  // A drive whose current folder has gone comes back at its root.
  FoundPath found = FindPath(CurrentDirOf(letter));
  if (found.Code == ERROR_PATH_NOT_FOUND || !found.Exists || !IsFolder(found.Linux))
    found = FindPath(std::string{letter, ':', '\\'});
  return EnterFolder(found);
}

int ChangeDir(const std::string& path) {
  // A bare "D:" goes back to the folder remembered for D:. A longer path such as "D:\X" sets that
  // folder and makes D: current as well.
  if (path.size() == 2 && DriveOfPath(path)) return SetCurrentDrive(path[0]);
  return EnterFolder(FindPath(ExpandPath(path)));
}

void LeaveFolder(const std::string& fullPath) {
  std::optional<Os2Path> gone = ParseFullPath(fullPath);
  // A root has no parent to move to.
  if (!gone || gone->Names.empty()) return;
  Os2Path parent = *gone;
  parent.Names.pop_back();
  bool current = false;
  {
    std::unique_lock<std::mutex> lock;
    FolderState& state = ReadyState(lock);
    auto it = state.folders.find(gone->Drive);
    // A folder with fewer names than the one to be removed cannot lie in it. Otherwise the leading
    // names are compared: with D: in \A\B\C, leaving D:\A\B moves D: to \A.
    if (it == state.folders.end() || it->second.size() < gone->Names.size()) return;
    for (std::size_t i = 0; i < gone->Names.size(); ++i)
      if (!SameNameIgnoringCase(it->second[i], gone->Names[i])) return;
    it->second = parent.Names;
    current = state.drive == gone->Drive;
  }
  // Runs after the block has released the lock, since EnterFolder locks again through Remember.
  // Only the current drive has a working directory to move.
  if (current) EnterFolder(FindPath(JoinOs2Path(parent)));
}

// The identity is the pair of device and inode, taken from the folder on disk. When PathAsSpelt
// has no answer, only a drive's root is still tried, by way of its mapped target. On failure id is
// left zeroed, never with an earlier value.
int FolderIdOf(const std::string& path, FolderId& id) {
  id = FolderId{};
  const std::string full = ExpandPath(path);
  std::optional<std::string> onDisk;
  if (std::optional<SpeltPath> spelt = PathAsSpelt(full)) {
    onDisk = spelt->Linux;
  } else if (std::optional<Os2Path> root = ParseFullPath(full); root && root->Names.empty()) {
    if (std::optional<Drive> drive = MappedDrive(root->Drive); drive && !drive->Target.empty()) onDisk = drive->Target;
  }
  struct stat st {};
  if (!onDisk || stat(onDisk->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  id = FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return NO_ERROR;
}

// The path is made full here, so a later change of the current folder does not alter which folder
// is meant. If the folder cannot be identified, id_ stays empty and StillThere answers false.
HeldFolder::HeldFolder(const std::string& path) : path_(ExpandPath(path)) {
  FolderId id;
  if (FolderIdOf(path_, id) == NO_ERROR) id_ = id;
}

bool HeldFolder::StillThere() const {
  FolderId now;
  // Comparing identities, not just names, tells the held folder from another one that has since
  // been moved to the same path.
  return id_ && FolderIdOf(path_, now) == NO_ERROR && now == *id_;
}

int QueryCurrentDir(char drive, std::string& dir) {
  drive = UpperLetter(drive);
  dir = CurrentDirOf(drive);
  if (!MappedDrive(drive)) return ERROR_INVALID_DRIVE;
  return FindPath(std::string{drive, ':', '\\'}).Code;
}

}  // namespace dos
