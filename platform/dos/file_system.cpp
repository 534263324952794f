/*
 * Carries file operations on OS/2 paths to the file system in force, the real one unless another
 * is installed. Paths given to File, DirSearch and the free functions are made full with
 * ExpandPath before they are passed on, except the folder of FileNames, which must be full
 * already. File keeps an open handle between calls, and DirSearch a finished listing with a
 * position in it. The file system is looked up anew at each call, so the one that opened a File
 * must stay in force until that File is closed.
 */
#include "platform/dos/file_system.h"

#include "platform/dos/current_folder.h"
#include "platform/dos/os2_path.h"

#include "platform/dos/posix_file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <optional>
#include <utility>

namespace dos {
namespace {

// Null stands for the real file system, so clearing the pointer is all it takes to restore it.
std::atomic<FileSystem*> installed{nullptr};
const StateReset kReset(ResetStage::Services, [] { installed.store(nullptr); });

// Cuts a mask at its semicolons and drops empty pieces, so an empty mask gives no patterns.
// "*.SFV;*.MD5" has 11 characters: the first piece ends at 5, the second runs from 6 to 11, and
// start = 12 ends the loop.
std::vector<std::string> SplitPatterns(const std::string& mask) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  while (start <= mask.size()) {
    // Without a further semicolon find gives npos; the min turns that into the end of the mask,
    // which also keeps end + 1 from wrapping round to 0.
    const std::size_t end = std::min(mask.find(';', start), mask.size());
    if (end > start) patterns.push_back(mask.substr(start, end - start));
    start = end + 1;
  }
  return patterns;
}

// Orders characters as A, a, B, b: case counts only between two forms of the same letter. Names
// tie only when they are identical, so a sort brings duplicates next to each other.
struct NameOrder {
  bool operator()(const std::string& a, const std::string& b) const {
    auto fold = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return fold(x) < fold(y) || (fold(x) == fold(y) && x < y); });
  }
};

// Each rename of the batch a Rename of the file system, with the folder's path.
class OneByOne final : public RenameBatch {
 public:
  OneByOne(FileSystem& fs, std::string folder) : fs_(fs), folder_(std::move(folder)) {}
  int Rename(const std::string& from, const std::string& to) override {
    return fs_.Rename(PathInFolder(folder_, from), PathInFolder(folder_, to));
  }

 private:
  // Held by reference, so the file system must outlive the batch.
  FileSystem& fs_;
  std::string folder_;
};

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem real;
  return real;
}

FileSystem& CurrentFileSystem() {
  // Loaded once, so that the test and the use see the same pointer even if another thread changes
  // it in between.
  FileSystem* fs = installed.load();
  return fs ? *fs : RealFileSystem();
}

void SetFileSystem(FileSystem* fs) { installed.store(fs); }

// Walks down one name at a time, then compares the identity of the folder reached. The caller's
// own handle is never closed here, and subfolder stays -1 unless the walk succeeds. An empty list
// of names gives ERROR_PATH_NOT_FOUND.
int FileSystem::ReopenSubfolder(int folder, const std::vector<std::string>& names, const FolderId& id, int& subfolder) {
  subfolder = -1;
  int at = folder;
  for (const std::string& name : names) {
    int next = -1;
    const int rc = OpenSubfolder(at, name, next);
    // The parent is closed before rc is looked at, so a failed step leaves no handle of the walk
    // open.
    if (at != folder) Close(at);
    if (rc != NO_ERROR) return rc;
    at = next;
  }
  FolderId now;
  const bool same = at != folder && IdentifyFolder(at, now) == NO_ERROR && now == id;
  if (!same) {
    if (at != folder) Close(at);
    return ERROR_PATH_NOT_FOUND;
  }
  subfolder = at;
  return NO_ERROR;
}

File::~File() { Close(); }

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test a move onto itself would close the file and lose its handle.
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

int File::Open(const std::string& path, Access access) {
  // The file held before is closed first, and stays closed even if the new open fails.
  Close();
  return CurrentFileSystem().Open(ExpandPath(path), access, false, handle_);
}

int File::OpenExact(const std::string& path) {
  Close();
  return CurrentFileSystem().OpenExact(ExpandPath(path), handle_);
}

int File::Create(const std::string& path) {
  Close();
  return CurrentFileSystem().Open(ExpandPath(path), Access::ReadWrite, true, handle_);
}

int File::CreateNew(const std::string& path) {
  Close();
  return CurrentFileSystem().CreateNew(ExpandPath(path), handle_);
}

int File::Read(void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  return IsOpen() ? CurrentFileSystem().Read(handle_, buffer, count, got) : ERROR_INVALID_HANDLE;
}

int File::Write(const void* buffer, std::size_t count) {
  return IsOpen() ? CurrentFileSystem().Write(handle_, buffer, count) : ERROR_INVALID_HANDLE;
}

int File::Seek(std::int64_t position) {
  return IsOpen() ? CurrentFileSystem().Seek(handle_, position) : ERROR_INVALID_HANDLE;
}

int File::Tell(std::int64_t& position) {
  return IsOpen() ? CurrentFileSystem().Tell(handle_, position) : ERROR_INVALID_HANDLE;
}

int File::Size(std::int64_t& size) {
  return IsOpen() ? CurrentFileSystem().FileSize(handle_, size) : ERROR_INVALID_HANDLE;
}

int File::Flush() { return IsOpen() ? CurrentFileSystem().Flush(handle_) : ERROR_INVALID_HANDLE; }

int File::Close() {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  // The handle is forgotten before the result is known, so a failing close is not tried again by
  // the destructor.
  return CurrentFileSystem().Close(std::exchange(handle_, -1));
}

// Takes the whole listing at once; FindNext only steps through that copy. A listing that succeeds
// with no entries becomes ERROR_FILE_NOT_FOUND here.
int DirSearch::FindFirst(const std::string& pattern, std::uint8_t attrMask, SearchRec& rec) {
  Close();
  int code = CurrentFileSystem().List(ExpandPath(pattern), attrMask, entries_);
  if (code == NO_ERROR && entries_.empty()) code = ERROR_FILE_NOT_FOUND;
  if (code != NO_ERROR) {
    Close();
    return code;
  }
  return FindNext(rec);
}

int DirSearch::FindNext(SearchRec& rec) {
  if (next_ >= entries_.size()) return ERROR_NO_MORE_FILES;
  rec = entries_[next_++];
  return NO_ERROR;
}

void DirSearch::Close() {
  entries_.clear();
  next_ = 0;
}

int FileSystem::ListFileNames(const std::string& pattern, std::vector<std::string>& names) {
  names.clear();
  std::vector<SearchRec> entries;
  const int code = List(pattern, faHidden, entries);
  for (const SearchRec& entry : entries)
    if ((entry.Attr & faDirectory) == 0) names.push_back(entry.Name);
  return code;
}

std::unique_ptr<RenameBatch> FileSystem::RenamesIn(const std::string& folder) {
  return std::make_unique<OneByOne>(*this, folder);
}

std::vector<std::string> FileNames(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names;
  std::vector<std::string> matching;
  for (const std::string& pattern : SplitPatterns(mask)) {
    // A pattern that cannot be listed is passed over, and the names from the others still count.
    if (CurrentFileSystem().ListFileNames(PathInFolder(folder, pattern), matching) != NO_ERROR) continue;
    names.insert(names.end(), std::make_move_iterator(matching.begin()), std::make_move_iterator(matching.end()));
  }
  // The one sort of the listing. A name that several patterns match is
  // listed once.
  if (!std::is_sorted(names.begin(), names.end(), NameOrder{})) std::sort(names.begin(), names.end(), NameOrder{});
  // Removes only equal neighbours, hence after the sort. With "*.*;*.SFV" a LIST.SFV found twice
  // stays once, while List.sfv beside it is a name of its own.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

int Erase(const std::string& path) { return CurrentFileSystem().Erase(ExpandPath(path)); }

int Rename(const std::string& from, const std::string& to) {
  return CurrentFileSystem().Rename(ExpandPath(from), ExpandPath(to));
}

std::unique_ptr<RenameBatch> RenamesIn(const std::string& folder) {
  // The folder is made full once, when the batch is made, so a later change of the current folder
  // does not redirect its renames.
  return CurrentFileSystem().RenamesIn(ExpandPath(folder));
}

int Replace(const std::string& from, const std::string& to) {
  return CurrentFileSystem().Replace(ExpandPath(from), ExpandPath(to));
}

int MakeDir(const std::string& path) { return CurrentFileSystem().MakeDir(ExpandPath(path)); }

int RemoveDir(const std::string& path) {
  // Made full once, before LeaveFolder, so that both calls get the same path even when the given
  // one is relative to the current folder.
  const std::string full = ExpandPath(path);
  LeaveFolder(full);
  return CurrentFileSystem().RemoveDir(full);
}

int QueryPath(const std::string& path, PathInfo& info) {
  info = PathInfo{};
  return CurrentFileSystem().QueryPath(ExpandPath(path), info);
}

// Only the last name must match in case: with LIST.SFV on disk, "C:\DATA\list.sfv" gives
// ERROR_FILE_NOT_FOUND. A path without names, such as a root, gives it too.
int QueryExactPath(const std::string& path, PathInfo& info) {
  info = PathInfo{};
  const std::string full = ExpandPath(path);
  if (const int code = CurrentFileSystem().QueryPath(full, info); code != NO_ERROR) return code;
  // The look-up answers with the name as it is on disk: another spelling
  // means the exact name is not there.
  const std::optional<Os2Path> given = ParseFullPath(full);
  if (info.Exists && given && !given->Names.empty() && info.Entry.Name == given->Names.back()) return NO_ERROR;
  // Clears what the look-up filled in, so the caller does not get the entry of another spelling
  // along with the error.
  info = PathInfo{};
  return ERROR_FILE_NOT_FOUND;
}

int FinalPath(const std::string& path, std::string& final) {
  final.clear();
  return CurrentFileSystem().FinalPath(ExpandPath(path), final);
}

}  // namespace dos
