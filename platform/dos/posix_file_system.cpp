#include "platform/dos/posix_file_system.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/folder_tree.h"
#include "platform/dos/letter_case.h"
#include "platform/dos/mount_point.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/posix_internals.h"
#include "platform/dos/rename_batch.h"
#include "platform/dos/result_codes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace dos {
namespace {

int LastError() { return ResultFromErrno(errno); }

bool InOurGroups(gid_t gid) {
  if (gid == getegid()) return true;
  int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  count = getgroups(count, groups.data());
  return count > 0 && std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count;
}

// Read-only, for a file and for a folder alike, is the write bit of the class
// we belong to, so the answer does not change when we run with rights that
// ignore it (root).
bool IsReadOnly(const struct stat& st) {
  static const uid_t us = geteuid();  // the program never changes its user
  if (st.st_uid == us) return (st.st_mode & S_IWUSR) == 0;
  if (InOurGroups(st.st_gid)) return (st.st_mode & S_IWGRP) == 0;
  return (st.st_mode & S_IWOTH) == 0;
}

bool IsHiddenName(const std::string& name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

// The entry a search gives for a name; nothing for FIFOs, sockets and devices.
// The "." and ".." entries are never mount points (mountCheck off). The path
// is taken in the folder of dirFd, as in IsMountRoot.
std::optional<SearchRec> EntryOf(int dirFd, const std::string& linuxPath, const std::string& name, bool mountCheck) {
  struct stat link {}, st {};
  if (fstatat(dirFd, linuxPath.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  SearchRec rec;
  rec.Name = name;
  rec.SymLink = S_ISLNK(link.st_mode);
  if (rec.SymLink && fstatat(dirFd, linuxPath.c_str(), &st, 0) != 0) {
    rec.Attr = IsHiddenName(name) ? faHidden : 0;  // a dangling link is a plain file
    rec.Time = link.st_mtime;
    return rec;
  }
  if (!rec.SymLink) st = link;
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return std::nullopt;
  bool folder = S_ISDIR(st.st_mode);
  rec.Attr = static_cast<std::uint8_t>((folder ? faDirectory : (IsReadOnly(st) ? faReadOnly : 0)) |
                                       (IsHiddenName(name) ? faHidden : 0));
  rec.Size = folder ? 0 : static_cast<std::int64_t>(st.st_size);
  rec.Time = st.st_mtime;
  rec.MountPoint = folder && mountCheck && IsMountRoot(dirFd, linuxPath.c_str(), true);
  return rec;
}

std::optional<SearchRec> EntryOf(const std::string& linuxPath, const std::string& name, bool mountCheck) {
  return EntryOf(AT_FDCWD, linuxPath, name, mountCheck);
}

std::string ParentOf(const std::string& linuxPath) {
  std::size_t slash = linuxPath.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : linuxPath.substr(0, slash);
}

// Plain entries always qualify; hidden, system and folder entries only with their bit in the mask.
bool QualifiesFor(std::uint8_t attr, std::uint8_t mask) {
  return (attr & ~mask & (faHidden | faSysFile | faDirectory)) == 0;
}

bool NameSearchOrder(const std::string& a, const std::string& b) {
  auto rank = [](const std::string& n) { return n == "." ? 0 : n == ".." ? 1 : 2; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  const bool less = LessIgnoringCase(a, b);
  const bool greater = LessIgnoringCase(b, a);
  return less || (!greater && a < b);
}

bool SearchOrder(const SearchRec& a, const SearchRec& b) { return NameSearchOrder(a.Name, b.Name); }

bool IsRegularOrMissing(const std::string& linuxPath, bool& readOnly) {
  struct stat st {};
  if (stat(linuxPath.c_str(), &st) != 0) return true;
  readOnly = IsReadOnly(st);
  return S_ISREG(st.st_mode);
}

bool SameEntry(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return lstat(a.c_str(), &sa) == 0 && lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int TakenBesides(const std::string& folder, const std::string& name, const std::string& self) {
  struct stat own {};
  if (lstat(self.c_str(), &own) != 0) return LastError();
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return LastError();
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir.get());
    if (!entry) break;
    if (!SameNameIgnoringCase(entry->d_name, name)) continue;
    struct stat st {};
    if (fstatat(dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      return LastError();
    }
    if (st.st_dev != own.st_dev || st.st_ino != own.st_ino) return ERROR_ACCESS_DENIED;
  }
  return errno != 0 ? LastError() : NO_ERROR;
}

namespace {

// Renames without ever replacing a target; file systems without the kernel's
// no-replace flag get a test first.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return NO_ERROR;
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) return ERROR_ACCESS_DENIED;
  return std::rename(from.c_str(), to.c_str()) == 0 ? NO_ERROR : LastError();
}

// Both ends of a move: an existing source and a reachable target, neither a root.
int FindMove(const std::string& from, const std::string& to, FoundPath& source, FoundPath& target, NameMatch match) {
  source = FindPath(from, match);
  if (source.Code != NO_ERROR) return source.Code;
  if (!source.Exists) return ERROR_FILE_NOT_FOUND;
  target = FindPath(to, match);
  if (target.Code != NO_ERROR) return target.Code;
  return source.IsRoot || target.IsRoot ? ERROR_ACCESS_DENIED : NO_ERROR;
}

// The drive path of a resolved Linux path, by the drive whose resolved folder
// holds it most closely; nothing when no drive holds it or a name on the way
// holds a "\", which a drive path cannot carry.
std::optional<std::string> Os2PathOfLinux(const std::string& real) {
  std::optional<std::string> best;
  std::size_t bestLength = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::optional<Drive> drive = MappedDrive(letter);
    if (!drive) continue;
    std::unique_ptr<char, void (*)(void*)> root(realpath(drive->Target.c_str(), nullptr), std::free);
    if (!root) continue;
    std::string prefix = root.get();
    if (prefix.back() != '/') prefix += '/';
    if ((real + '/').rfind(prefix, 0) != 0 || (best && prefix.size() <= bestLength)) continue;
    std::string rest = real.size() >= prefix.size() ? real.substr(prefix.size()) : std::string();
    if (rest.find('\\') != std::string::npos) continue;
    std::replace(rest.begin(), rest.end(), '/', '\\');
    best = std::string(1, letter) + ":\\" + rest;
    bestLength = prefix.size();
  }
  return best;
}

// Only plain files are opened. The open was non-blocking, so that a FIFO put
// in place meanwhile could not hang us; for a plain file that flag changes
// nothing (open(2)), so it stays.
int KeepIfPlainFile(int fd, int& handle) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ERROR_ACCESS_DENIED;
  }
  handle = fd;
  return NO_ERROR;
}

// A file to read named as it is on disk (the common case, a run's every file)
// takes one open and one fstat. A link, or anything not there as spelt, goes
// the whole way, so that its answer stays that of the look-up.
std::optional<int> OpenAsSpelt(const std::string& path, int& handle) {
  std::optional<SpeltPath> spelt = PathAsSpelt(path);
  if (!spelt) return std::nullopt;
  const int fd = open(spelt->Linux.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  return KeepIfPlainFile(fd, handle);
}

// The file that match finds, opened; create makes or empties it.
int OpenFound(const std::string& path, Access access, bool create, NameMatch match, int& handle) {
  handle = -1;
  if (access == Access::Read && !create)
    if (std::optional<int> code = OpenAsSpelt(path, handle)) return *code;
  FoundPath found = FindPath(path, match);
  if (found.Code != NO_ERROR) return found.Code;
  if (found.IsRoot) return ERROR_ACCESS_DENIED;
  if (!found.Exists && !create) return ERROR_FILE_NOT_FOUND;
  bool readOnly = false;
  if (!IsRegularOrMissing(found.Linux, readOnly)) return ERROR_ACCESS_DENIED;
  if (readOnly && (create || access != Access::Read)) return ERROR_ACCESS_DENIED;
  int flags = access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR;
  if (create) flags = O_RDWR | O_CREAT | O_TRUNC;
  // Non-blocking only while opening, so that a FIFO put in place meanwhile cannot hang us.
  const int fd = open(found.Linux.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return LastError();
  return KeepIfPlainFile(fd, handle);
}

}  // namespace

int PosixFileSystem::Open(const std::string& path, Access access, bool create, int& handle) {
  return OpenFound(path, access, create, NameMatch::CaseFallback, handle);
}

int PosixFileSystem::OpenExact(const std::string& path, int& handle) {
  return OpenFound(path, Access::Read, false, NameMatch::Exact, handle);
}

int PosixFileSystem::CreateNew(const std::string& path, int& handle) {
  handle = -1;
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  if (found.IsRoot) return ERROR_ACCESS_DENIED;
  if (found.Exists) return ERROR_FILE_EXISTS;
  const int fd = open(found.Linux.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? ERROR_FILE_EXISTS : LastError();
  handle = fd;
  return NO_ERROR;
}

int PosixFileSystem::Read(int handle, void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  if (handle < 0) return ERROR_INVALID_HANDLE;
  auto* bytes = static_cast<char*>(buffer);
  while (got < count) {
    ssize_t n = read(handle, bytes + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return NO_ERROR;
}

int PosixFileSystem::Write(int handle, const void* buffer, std::size_t count) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = write(handle, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return ERROR_DISK_FULL;
    done += static_cast<std::size_t>(n);
  }
  return NO_ERROR;
}

int PosixFileSystem::Seek(int handle, std::int64_t position) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  if (position < 0) return ERROR_INVALID_PARAMETER;
  return lseek(handle, static_cast<off_t>(position), SEEK_SET) < 0 ? LastError() : NO_ERROR;
}

int PosixFileSystem::Tell(int handle, std::int64_t& position) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  off_t at = lseek(handle, 0, SEEK_CUR);
  if (at < 0) return LastError();
  position = at;
  return NO_ERROR;
}

int PosixFileSystem::FileSize(int handle, std::int64_t& size) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  struct stat st {};
  if (fstat(handle, &st) != 0) return LastError();
  size = st.st_size;
  return NO_ERROR;
}

int PosixFileSystem::Flush(int handle) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  if (fsync(handle) == 0 || errno == EINVAL) return NO_ERROR;  // EINVAL: nothing to sync on this kind of file
  return LastError();
}

int PosixFileSystem::Close(int handle) {
  if (handle < 0) return ERROR_INVALID_HANDLE;
  // After EINTR the descriptor is gone all the same.
  if (close(handle) == 0 || errno == EINTR) return NO_ERROR;
  return LastError();
}

int PosixFileSystem::Erase(const std::string& path) {
  FoundPath found = FindPath(path, NameMatch::Exact);
  if (found.Code != NO_ERROR) return found.Code;
  if (found.IsRoot) return ERROR_ACCESS_DENIED;
  if (!found.Exists) return ERROR_FILE_NOT_FOUND;
  struct stat st {};
  if (lstat(found.Linux.c_str(), &st) != 0) return LastError();
  // A symbolic link goes itself, whatever it points to; its target stays.
  if (!S_ISLNK(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return ERROR_ACCESS_DENIED;
    if (!S_ISREG(st.st_mode)) return ERROR_FILE_NOT_FOUND;
    if (IsReadOnly(st)) return ERROR_ACCESS_DENIED;
  }
  return unlink(found.Linux.c_str()) == 0 ? NO_ERROR : LastError();
}

int RenameUnlessTaken(const std::string& from, const std::string& to, const TakenCheck& takenBesides) {
  FoundPath source, target;
  if (int code = FindMove(from, to, source, target, NameMatch::Exact); code != NO_ERROR) return code;
  const std::string newName = ParseFullPath(to)->Names.back();
  if (int code = takenBesides(ParentOf(target.Linux), newName, source.Linux); code != NO_ERROR) return code;
  if (target.Exists) {
    // Only a change of the letters' case on a file system that ignores it may
    // meet the entry itself.
    if (!SameEntry(source.Linux, target.Linux)) return ERROR_ACCESS_DENIED;
    std::string literal = JoinLinuxPath(ParentOf(target.Linux), newName);
    if (literal == source.Linux) return NO_ERROR;
    return std::rename(source.Linux.c_str(), literal.c_str()) == 0 ? NO_ERROR : LastError();
  }
  return RenameNoReplace(source.Linux, target.Linux);
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return RenameUnlessTaken(from, to, TakenBesides);
}

std::unique_ptr<RenameBatch> PosixFileSystem::RenamesIn(const std::string& folder) { return PosixRenamesIn(folder); }

int PosixFileSystem::Replace(const std::string& from, const std::string& to) {
  FoundPath source, target;
  if (int code = FindMove(from, to, source, target, NameMatch::CaseFallback); code != NO_ERROR) return code;
  struct stat old {};
  if (target.Exists && stat(target.Linux.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      chmod(source.Linux.c_str(), old.st_mode & 07777) != 0)
    return LastError();
  return std::rename(source.Linux.c_str(), target.Linux.c_str()) == 0 ? NO_ERROR : LastError();
}

int PosixFileSystem::MakeDir(const std::string& path) {
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  if (found.Exists) return ERROR_ACCESS_DENIED;
  return mkdir(found.Linux.c_str(), 0777) == 0 ? NO_ERROR : LastError();
}

int PosixFileSystem::RemoveDir(const std::string& path) {
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  if (found.IsRoot) return ERROR_ACCESS_DENIED;
  if (!found.Exists) return ERROR_PATH_NOT_FOUND;
  return rmdir(found.Linux.c_str()) == 0 ? NO_ERROR : LastError();
}

namespace {

// Calls consider(dirFd, name, path, kind, mountCheck) for each entry of the
// folder a pattern searches whose name matches it: path is the name within
// dirFd (no walk along the folder's path for every entry), kind the type the
// listing tells (DT_UNKNOWN when it does not). "." and ".." come last, by
// their whole paths, for a folder that is no root.
template <class Consider>
int ForEachMatch(const std::string& pattern, Consider consider) {
  std::size_t slash = pattern.find_last_of('\\');
  if (slash == std::string::npos || !ParseFullPath(pattern)) return ERROR_PATH_NOT_FOUND;
  std::string namePattern = pattern.substr(slash + 1);
  FoundPath folder = FindPath(pattern.substr(0, std::max<std::size_t>(slash, 3)));
  if (folder.Code != NO_ERROR) return folder.Code;
  struct stat here {};
  if (!folder.Exists || stat(folder.Linux.c_str(), &here) != 0 || !S_ISDIR(here.st_mode)) return ERROR_PATH_NOT_FOUND;

  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.Linux.c_str()), closedir);
  if (!dir) return LastError();
  const int dirFd = dirfd(dir.get());
  for (;;) {
    errno = 0;
    dirent* entry = readdir(dir.get());
    if (!entry) break;
    std::string name = entry->d_name;
    // A name with a backslash in it cannot be written as a drive path; it would name another file.
    if (name != "." && name != ".." && name.find('\\') == std::string::npos && NameMatchesPattern(namePattern, name))
      consider(dirFd, name, name, entry->d_type, true);
  }
  if (errno != 0) return LastError();
  if (!folder.IsRoot) {
    if (NameMatchesPattern(namePattern, ".")) consider(AT_FDCWD, ".", folder.Linux, DT_DIR, false);
    if (NameMatchesPattern(namePattern, "..")) consider(AT_FDCWD, "..", ParentOf(folder.Linux), DT_DIR, false);
  }
  return NO_ERROR;
}

}  // namespace

int PosixFileSystem::List(const std::string& pattern, std::uint8_t attrMask, std::vector<SearchRec>& entries) {
  entries.clear();
  const int code = ForEachMatch(pattern, [&](int dirFd, const std::string& name, const std::string& path,
                                             unsigned char, bool mountCheck) {
    std::optional<SearchRec> rec = EntryOf(dirFd, path, name, mountCheck);
    if (rec && QualifiesFor(rec->Attr, attrMask)) entries.push_back(std::move(*rec));
  });
  if (code != NO_ERROR) {
    entries.clear();
    return code;
  }
  std::sort(entries.begin(), entries.end(), SearchOrder);
  return NO_ERROR;
}

// A plain file or a folder is known from the listing; links and anything the
// listing does not tell take a status query, as List makes them.
int PosixFileSystem::ListFileNames(const std::string& pattern, std::vector<std::string>& names) {
  names.clear();
  const int code = ForEachMatch(pattern, [&](int dirFd, const std::string& name, const std::string& path,
                                             unsigned char kind, bool mountCheck) {
    if (kind == DT_DIR) return;
    if (kind == DT_REG) {
      names.push_back(name);
      return;
    }
    std::optional<SearchRec> rec = EntryOf(dirFd, path, name, mountCheck);
    if (rec && (rec->Attr & faDirectory) == 0) names.push_back(name);
  });
  if (code != NO_ERROR) names.clear();
  return code;
}

int PosixFileSystem::QueryPath(const std::string& path, PathInfo& info) {
  info = PathInfo{};
  // As spelt on disk, the entry itself answers; FindPath would find the same.
  if (std::optional<SpeltPath> spelt = PathAsSpelt(path)) {
    if (std::optional<SearchRec> rec = EntryOf(spelt->Linux, spelt->Name, true)) {
      info.Exists = true;
      info.Entry = std::move(*rec);
      return NO_ERROR;
    }
  }
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  if (!found.Exists || found.IsRoot) return ERROR_FILE_NOT_FOUND;
  std::optional<SearchRec> rec = EntryOf(found.Linux, found.Os2.Names.back(), true);
  if (!rec) return ERROR_FILE_NOT_FOUND;
  info.Exists = true;
  info.Entry = *rec;
  return NO_ERROR;
}

int PosixFileSystem::FinalPath(const std::string& path, std::string& final) {
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  final = JoinOs2Path(found.Os2);
  struct stat st {};
  if (!found.Exists || found.IsRoot || lstat(found.Linux.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return NO_ERROR;
  std::unique_ptr<char, void (*)(void*)> real(realpath(found.Linux.c_str(), nullptr), std::free);
  if (!real) return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : LastError();
  std::optional<std::string> os2 = Os2PathOfLinux(real.get());
  if (!os2) return ERROR_ACCESS_DENIED;
  final = *os2;
  return NO_ERROR;
}

// A handle of its own for the listing, so that the folder's handle keeps its place.
bool ForEachNameIn(int dirFd, const std::function<void(const char*)>& take) {
  const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return false;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(listFd), closedir);
  if (!dir) {
    close(listFd);
    return false;
  }
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") take(entry->d_name);
  }
  return errno == 0;
}

namespace {

std::function<void(const std::string&)>& FolderTreeHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// Nothing in a read-only folder is removed, by the same rule as a file's.
bool IsReadOnlyFolder(int dirFd) {
  struct stat st {};
  return fstat(dirFd, &st) == 0 && IsReadOnly(st);
}

// The names in a folder, through its handle; nothing when it cannot be listed.
std::optional<std::vector<std::string>> NamesIn(int dirFd) {
  std::vector<std::string> names;
  if (!ForEachNameIn(dirFd, [&names](const char* name) { names.emplace_back(name); })) return std::nullopt;
  std::sort(names.begin(), names.end());
  return names;
}

struct TreeWalk {
  const std::function<void(const std::string&)>& stays;
  std::string linuxPath;  // for the test hook only

  // Empties the folder of dirFd; os2Folder names it in messages. A read-only
  // folder keeps its entries, as it would for a user without root's rights;
  // its subfolders are emptied all the same.
  void Empty(int dirFd, const std::string& os2Folder) {
    const std::optional<std::vector<std::string>> names = NamesIn(dirFd);
    if (!names) {
      stays(os2Folder);
      return;
    }
    const bool keeps = IsReadOnlyFolder(dirFd);
    for (const std::string& name : *names) {
      if (!Remove(dirFd, os2Folder, name, keeps)) stays(os2Folder);
    }
  }

  // False when the entry stays; keeps: the folder of dirFd is read-only.
  bool Remove(int dirFd, const std::string& os2Folder, const std::string& name, bool keeps) {
    if (name.find('\\') != std::string::npos) return false;  // no drive path names it
    struct stat st {};
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) return !keeps && unlinkat(dirFd, name.c_str(), 0) == 0;
    if (S_ISREG(st.st_mode)) return !keeps && !IsReadOnly(st) && unlinkat(dirFd, name.c_str(), 0) == 0;
    if (!S_ISDIR(st.st_mode) || IsMountRoot(dirFd, name.c_str(), false))
      return false;  // a hidden folder is a folder too
    const std::string linuxFolder = linuxPath;
    linuxPath = JoinLinuxPath(linuxFolder, name);
    if (FolderTreeHook()) FolderTreeHook()(linuxPath);
    const bool emptied = Descend(dirFd, os2Folder + "\\" + name, name, st);
    linuxPath = linuxFolder;
    // A folder that still holds something stays; what holds it was named. One
    // emptied in a read-only folder stays as a folder that cannot be removed
    // does: without a message.
    if (emptied && !keeps) unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    return emptied;
  }

  // Opens the subfolder without following a link and only when it is still
  // the folder that was looked at, then empties it.
  bool Descend(int dirFd, const std::string& os2Folder, const std::string& name, const struct stat& seen) {
    FdCloser child(openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (child.get() < 0 || fstat(child.get(), &st) != 0 || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino ||
        IsMountRoot(child.get(), "", false))
      return false;
    Empty(child.get(), os2Folder);
    return true;
  }
};

}  // namespace

int PosixFileSystem::OpenFolder(const std::string& path, int& folder) {
  folder = -1;
  FoundPath found = FindPath(path);
  if (found.Code != NO_ERROR) return found.Code;
  if (!found.Exists) return ERROR_PATH_NOT_FOUND;
  const int fd = open(found.Linux.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : LastError();
  folder = fd;
  return NO_ERROR;
}

int PosixFileSystem::OpenSubfolder(int folder, const std::string& name, int& subfolder) {
  subfolder = -1;
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return ERROR_PATH_NOT_FOUND;
  // Looked at through a path handle first: it neither follows a link nor
  // sets off an automount, and the kernel's own file systems are refused
  // before anything in them is opened.
  const FdCloser at(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (at.get() < 0 || fstat(at.get(), &st) != 0) return LastError();
  if (S_ISLNK(st.st_mode)) return ERROR_ACCESS_DENIED;
  if (!S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  if (IsMountRoot(at.get(), "", false) && IsKernelFileSystem(at.get())) return ERROR_ACCESS_DENIED;
  const int fd = openat(at.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  subfolder = fd;
  return NO_ERROR;
}

int PosixFileSystem::ListFolder(int folder, std::uint8_t attrMask, std::vector<SearchRec>& entries) {
  entries.clear();
  const std::optional<std::vector<std::string>> names = NamesIn(folder);
  if (!names) return ERROR_ACCESS_DENIED;
  for (const std::string& name : *names) {
    // A name with a backslash in it cannot be written as a drive path; it would name another file.
    if (name.find('\\') != std::string::npos) continue;
    std::optional<SearchRec> rec = EntryOf(folder, name, name, true);
    if (rec && QualifiesFor(rec->Attr, attrMask)) entries.push_back(*rec);
  }
  std::sort(entries.begin(), entries.end(), SearchOrder);
  return NO_ERROR;
}

int PosixFileSystem::IdentifyFolder(int folder, FolderId& id) {
  id = FolderId{};
  struct stat st {};
  if (fstat(folder, &st) != 0) return LastError();
  id = FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return NO_ERROR;
}

void SetFolderTreeHook(std::function<void(const std::string&)> beforeOpen) { FolderTreeHook() = std::move(beforeOpen); }

FolderTree::FolderTree(const std::string& fullPath) {
  const FoundPath found = FindPath(fullPath, NameMatch::Exact);
  code_ = found.Code != NO_ERROR ? found.Code
          : found.IsRoot          ? ERROR_ACCESS_DENIED
          : !found.Exists         ? ERROR_FILE_NOT_FOUND
                                  : NO_ERROR;
  if (code_ != NO_ERROR) return;
  name_ = found.Os2.Names.back();
  os2_ = JoinOs2Path(found.Os2);
  linux_ = found.Linux;
  parent_ = open(ParentOf(found.Linux).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (parent_ < 0 || fstatat(parent_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    code_ = errno == ENOENT ? ERROR_FILE_NOT_FOUND : LastError();
    return;
  }
  device_ = st.st_dev;
  inode_ = st.st_ino;
  link_ = S_ISLNK(st.st_mode);
  if (link_) return;
  if (!S_ISDIR(st.st_mode) || IsMountRoot(parent_, name_.c_str(), false)) {
    code_ = ERROR_ACCESS_DENIED;
    return;
  }
  folder_ = openat(parent_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat opened {};
  unopened_ = folder_ < 0 || fstat(folder_, &opened) != 0 || opened.st_dev != st.st_dev ||
              opened.st_ino != st.st_ino || IsMountRoot(folder_, "", false);
}

FolderTree::~FolderTree() {
  if (folder_ >= 0) close(folder_);
  if (parent_ >= 0) close(parent_);
}

int FolderTree::Delete(const std::function<void(const std::string&)>& stays) const {
  if (code_ != NO_ERROR) return code_;
  // The name in the opened parent goes only while it is still the entry
  // opened, and never out of a read-only parent.
  auto mayGo = [this] {
    struct stat st {};
    return !IsReadOnlyFolder(parent_) && fstatat(parent_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == device_ && st.st_ino == inode_;
  };
  if (link_) {
    if (mayGo()) unlinkat(parent_, name_.c_str(), 0);
    return NO_ERROR;
  }
  if (unopened_) {
    stays(os2_);
    return NO_ERROR;
  }
  TreeWalk walk{stays, linux_};
  walk.Empty(folder_, os2_);
  // A folder that still holds something stays; what holds it was named.
  if (mayGo()) unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
  return NO_ERROR;
}

}  // namespace dos
