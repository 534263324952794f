#pragma once
// Files and folders under OS/2 paths ("C:\DATA\LIST.SFV", "LIST.SFV", "D:").
// Every operation answers with a result code (result_codes.h), 0 on success;
// none of them throws. Relative paths are taken against the current drive and
// its current folder. How each takes the case of a name's letters: see
// FileSystem. "*" and "?" in a name are plain characters except in the
// pattern of a directory search.
//
// All operations go through the FileSystem in force, so that tests can put a
// double in front of the real one and make any operation fail.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dos {

enum Attribute : std::uint8_t {
  faReadOnly = 0x01,
  faHidden = 0x02,  // a name that starts with a dot
  faSysFile = 0x04,  // never set on Linux
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,  // never set on Linux
  faAnyFile = 0x3F,
};

struct SearchRec {
  std::string Name;         // the name as it is on disk, without folder
  std::int64_t Size = 0;    // 64-bit: sizes over 4 GiB are real
  std::uint8_t Attr = 0;    // synthesised attribute bits
  std::int64_t Time = 0;    // last write, seconds since the epoch
  bool SymLink = false;     // the entry itself is a symbolic link (Attr is the target's)
  bool MountPoint = false;  // a folder on another file system than its parent
};

struct PathInfo {
  bool Exists = false;
  SearchRec Entry;  // as a directory search would give it
};

enum class Access { Read, Write, ReadWrite };

// Which folder a folder handle has open, so that a walk can tell whether a
// name still leads to the folder it saw.
struct FolderId {
  std::uint64_t Device = 0, Inode = 0;
  bool operator==(const FolderId&) const = default;
};

// Renames within one folder, one after the other, each as FileSystem::Rename
// does it with the folder's path before the two names (names, not paths).
class RenameBatch {
 public:
  virtual ~RenameBatch() = default;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
};

// The operations below the program's file calls. Paths reaching a FileSystem
// are full OS/2 paths (drive, colon, backslashes) already.
//
// Letter case, the one rule. The folders on the way are looked up exactly
// first, then in any case of their letters. The last name:
// - in any case, the exact name first: Open (a file to read; a file created
//   or emptied over the file of that name), Replace, QueryPath, FinalPath,
//   RemoveDir and OpenFolder;
// - only the exact name: OpenExact, QueryExactPath, Erase, Rename's source,
//   and OpenSubfolder (a name as its folder lists it);
// - refused when taken in any case, so that no name ever gets a second
//   spelling: CreateNew (ERROR_FILE_EXISTS), MakeDir and Rename's target
//   (ERROR_ACCESS_DENIED); a Rename may change the case of an entry's own name.
// Searches (List, ListFolder) match their patterns without case.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing file, or creates (and empties) one when create is set.
  virtual int Open(const std::string& path, Access access, bool create, int& handle) = 0;
  // Opens for reading the file of exactly that name, never another spelling
  // of it (ERROR_FILE_NOT_FOUND).
  virtual int OpenExact(const std::string& path, int& handle) = 0;
  // Creates a file that is not there yet, for reading and writing, never
  // through a symbolic link: ERROR_FILE_EXISTS when the name is taken (in any
  // case of its letters).
  virtual int CreateNew(const std::string& path, int& handle) = 0;
  // got < count only at the end of the file; 0 means the end.
  virtual int Read(int handle, void* buffer, std::size_t count, std::size_t& got) = 0;
  // Writes all count bytes or fails (a full disk gives ERROR_DISK_FULL).
  virtual int Write(int handle, const void* buffer, std::size_t count) = 0;
  virtual int Seek(int handle, std::int64_t position) = 0;
  virtual int Tell(int handle, std::int64_t& position) = 0;
  virtual int FileSize(int handle, std::int64_t& size) = 0;
  virtual int Flush(int handle) = 0;  // data on the disk (fsync)
  virtual int Close(int handle) = 0;

  // The entry of exactly that name, never another spelling of it
  // (ERROR_FILE_NOT_FOUND). A read-only file or a folder gives
  // ERROR_ACCESS_DENIED; a symbolic link is removed itself, never its target.
  virtual int Erase(const std::string& path) = 0;
  // Never replaces a target, nor makes another spelling of one
  // (ERROR_ACCESS_DENIED).
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // Renames within a folder (a full path): the real file system reads the
  // folder's names once for the whole batch, not once per rename, and keeps
  // them current, as long as the path leads to that very folder and the
  // kernel hears of its changes; this one makes each by Rename.
  virtual std::unique_ptr<RenameBatch> RenamesIn(const std::string& folder);
  // Atomically puts from in place of an existing (or missing) target; for safe
  // saves. The new file takes the permission bits of the one it replaces.
  virtual int Replace(const std::string& from, const std::string& to) = 0;
  virtual int MakeDir(const std::string& path) = 0;
  virtual int RemoveDir(const std::string& path) = 0;

  // The entries that match a pattern ("C:\DATA\*.SFV"): DOS wildcards, letters
  // without case, "*.*" also matching names without a dot. Plain files always
  // qualify; hidden, system and folder entries only when their bit is in
  // attrMask. "." and ".." come for a folder that is not a root. FIFOs,
  // sockets, devices and names with a backslash in them never come. Sorted
  // by name, letters without case, "." and ".." first. No match is success
  // with no entries.
  virtual int List(const std::string& pattern, std::uint8_t attrMask, std::vector<SearchRec>& entries) = 0;
  // The names of what List(pattern, faHidden) gives that are no folders, in
  // no set order (FileNames puts them in its own). The real file system asks
  // for no entry's status where the folder's listing already says it is a
  // plain file.
  virtual int ListFileNames(const std::string& pattern, std::vector<std::string>& names);
  // A walk over a folder tree by handles, so that a folder costs the same at
  // any depth. OpenFolder opens the folder a path names; OpenSubfolder opens
  // a folder by its name as its open parent lists it, never through a
  // symbolic link and never into one of the kernel's own file systems (proc,
  // sysfs, devtmpfs, devpts, cgroup and their kin; ERROR_ACCESS_DENIED), while
  // any other file system mounted there is entered like a folder;
  // ListFolder gives what List gives for "folder\*.*", without "." and "..".
  // IdentifyFolder tells which folder a handle has open. Close closes a
  // folder handle.
  virtual int OpenFolder(const std::string& path, int& folder) = 0;
  virtual int OpenSubfolder(int folder, const std::string& name, int& subfolder) = 0;
  virtual int ListFolder(int folder, std::uint8_t attrMask, std::vector<SearchRec>& entries) = 0;
  virtual int IdentifyFolder(int folder, FolderId& id) = 0;
  // Opens again a folder of a walk whose handle was closed: from an open
  // folder above it by the names on the way down, each as OpenSubfolder takes
  // it, and only while it is still the folder id names (ERROR_PATH_NOT_FOUND
  // when not). A path would follow a folder swapped for a link meanwhile.
  int ReopenSubfolder(int folder, const std::vector<std::string>& names, const FolderId& id, int& subfolder);
  // What a search for exactly this path would find (no wildcards; a root is
  // no entry): ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND when nothing.
  virtual int QueryPath(const std::string& path, PathInfo& info) = 0;
  // The file a path names once symbolic links are followed, as a drive path;
  // the path itself when it is no link or not there. A dangling link gives
  // ERROR_PATH_NOT_FOUND, one that leads off every drive ERROR_ACCESS_DENIED.
  virtual int FinalPath(const std::string& path, std::string& final) = 0;
};

// The real file system, and the one in force (the real one unless a test set another).
FileSystem& RealFileSystem();
FileSystem& CurrentFileSystem();
void SetFileSystem(FileSystem* fs);  // nullptr restores the real one; caller keeps ownership

// An open file; closes itself when it goes out of scope.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  int Open(const std::string& path, Access access = Access::Read);
  int OpenExact(const std::string& path);  // for reading; see FileSystem::OpenExact
  int Create(const std::string& path);  // create or empty, read/write
  int CreateNew(const std::string& path);  // see FileSystem::CreateNew
  int Read(void* buffer, std::size_t count, std::size_t& got);
  int Write(const void* buffer, std::size_t count);
  int Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
  int Seek(std::int64_t position);
  int Tell(std::int64_t& position);
  int Size(std::int64_t& size);
  int Flush();
  int Close();
  bool IsOpen() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
};

// A directory search: FindFirst, FindNext until ERROR_NO_MORE_FILES, Close.
// FindFirst answers ERROR_FILE_NOT_FOUND when nothing matches.
class DirSearch {
 public:
  int FindFirst(const std::string& pattern, std::uint8_t attrMask, SearchRec& rec);
  int FindNext(SearchRec& rec);
  void Close();

 private:
  std::vector<SearchRec> entries_;
  std::size_t next_ = 0;
};

// The plain files of a folder (a full drive path) under a mask of one or more
// patterns ("*.*", "*.SFV;*.MD5"): read-only and dot-named ones too, no
// folders, each once, in name order; none when the folder cannot be read.
std::vector<std::string> FileNames(const std::string& folder, const std::string& mask);

// Free forms of the operations, through the file system in force.
int Erase(const std::string& path);
int Rename(const std::string& from, const std::string& to);
std::unique_ptr<RenameBatch> RenamesIn(const std::string& folder);
int Replace(const std::string& from, const std::string& to);
int MakeDir(const std::string& path);
int RemoveDir(const std::string& path);
int QueryPath(const std::string& path, PathInfo& info);
// What QueryPath finds, only when it is the entry of exactly that name.
int QueryExactPath(const std::string& path, PathInfo& info);
int FinalPath(const std::string& path, std::string& final);

// Current drive and folder. The process's real working directory follows them.
char CurrentDrive();                          // 'C'
int SetCurrentDrive(char letter);             // ERROR_INVALID_DRIVE for an unmapped letter
int ChangeDir(const std::string& path);       // may name a drive: changes the drive too
std::string CurrentDir();                     // "C:\DATA", a root as "C:\"
std::string CurrentDirOf(char drive);         // that drive's current folder
// A path made full: drive, colon, backslash, folders; "." and ".." resolved.
std::string ExpandPath(const std::string& path);

// The folder a path leads to as the kernel resolves it (links followed),
// every name exactly as spelt: never another case of a name, which the
// operations above take where the exact one is missing, so that a gone
// folder's twin of another case answers to its path. ERROR_PATH_NOT_FOUND
// where that is no folder.
int FolderIdOf(const std::string& path, FolderId& id);

// A folder kept across a wait (a listing on screen, a list's folder between
// loading and the run): its full path and the folder it led to when taken.
class HeldFolder {
 public:
  HeldFolder() = default;
  explicit HeldFolder(const std::string& path);
  const std::string& Path() const { return path_; }
  // The path still leads to that very folder: not gone, not replaced, and
  // not answered by a twin of another case.
  bool StillThere() const;

 private:
  std::string path_;
  std::optional<FolderId> id_;
};

}  // namespace dos
