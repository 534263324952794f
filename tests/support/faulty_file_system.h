#pragma once
// A file system that passes every call to the real one unless a test told it
// to fail. It puts itself in force for its lifetime (dos::SetFileSystem) and
// puts back the one before it afterwards.
//
//   FaultyFileSystem faults;
//   faults.Fail(FaultyFileSystem::Op::Open, "C:\\LIST.SFV", dos::ERROR_ACCESS_DENIED);
//   faults.LimitWrites("C:\\NEW.SFV", 100);   // ERROR_DISK_FULL after 100 bytes
//   faults.LimitReads("C:\\BIG.BIN", 4096, dos::ERROR_READ_FAULT);
//
// Paths are drive paths, relative ones taken against the current folder when
// the fault is set; they are compared without regard to the case of letters.
// An empty path stands for every path.

#include "platform/dos/file_system.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FaultyFileSystem : public dos::FileSystem {
 public:
  enum class Op { Open, Read, Write, Flush, Close, Erase, Rename, Replace, MakeDir, RemoveDir, List, QueryPath };

  FaultyFileSystem();
  ~FaultyFileSystem() override;
  FaultyFileSystem(const FaultyFileSystem&) = delete;
  FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

  // The operation on the path answers code without doing anything. Rename and
  // Replace match their source or their target; handle operations the path the
  // file was opened under. A failed Close still closes the real file.
  void Fail(Op op, const std::string& path, int code);
  // Writes to the file succeed for this many bytes in all, then fail with
  // ERROR_DISK_FULL; the write that crosses the limit puts its first part on disk.
  void LimitWrites(const std::string& path, std::int64_t bytes);
  // Reads of the file give this many bytes in all, then fail with code.
  void LimitReads(const std::string& path, std::int64_t bytes, int code);
  // Runs action on the reading thread before every read of the file, as a
  // handler that comes between two reads would.
  void BeforeRead(const std::string& path, std::function<void()> action);
  void Clear();

  // How many times the operation ran (or was refused) on the path; "" counts every path.
  int Calls(Op op, const std::string& path = {}) const;
  // Files opened through this file system and not closed yet.
  int OpenHandles() const;

  int Open(const std::string& path, dos::Access access, bool create, int& handle) override;
  int OpenExact(const std::string& path, int& handle) override;  // an Open to its faults
  int CreateNew(const std::string& path, int& handle) override;  // an Open to its faults
  int Read(int handle, void* buffer, std::size_t count, std::size_t& got) override;
  int Write(int handle, const void* buffer, std::size_t count) override;
  int Seek(int handle, std::int64_t position) override;
  int Tell(int handle, std::int64_t& position) override;
  int FileSize(int handle, std::int64_t& size) override;
  int Flush(int handle) override;
  int Close(int handle) override;
  int Erase(const std::string& path) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Replace(const std::string& from, const std::string& to) override;
  int MakeDir(const std::string& path) override;
  int RemoveDir(const std::string& path) override;
  int List(const std::string& pattern, std::uint8_t attrMask, std::vector<dos::SearchRec>& entries) override;
  // A folder's listing counts as a List of "folder\*.*".
  int OpenFolder(const std::string& path, int& folder) override;
  int OpenSubfolder(int folder, const std::string& name, int& subfolder) override;
  int ListFolder(int folder, std::uint8_t attrMask, std::vector<dos::SearchRec>& entries) override;
  int QueryPath(const std::string& path, dos::PathInfo& info) override;
  int FinalPath(const std::string& path, std::string& final) override;

 private:
  struct Fault {
    Op op;
    std::string path;  // upper-cased full path; empty for every path
    int code;
  };
  struct Limit {
    std::string path;
    std::int64_t bytes;
    int code;
  };
  struct OpenFile {
    std::string path;
    std::int64_t read = 0, written = 0;
  };

  // An opening of path through open: the code of a matching Open fault, or
  // what open answers; a file it opens is kept track of.
  int Opening(const std::string& path, int& handle, const std::function<int()>& open);
  // Records the call and answers the code of a matching fault.
  std::optional<int> Injected(Op op, const std::string& path, const std::string& otherPath = {});
  std::optional<Limit> LimitFor(const std::vector<Limit>& limits, const std::string& key) const;
  std::string PathOf(int handle) const;
  // How much of a read or write of count bytes may pass, and the code once the limit is met.
  struct Budget {
    std::size_t allowed;
    std::optional<int> limitCode;
  };
  Budget BudgetOf(int handle, std::size_t count, const std::vector<Limit>& limits, std::int64_t OpenFile::*done) const;
  void Count(int handle, std::int64_t OpenFile::*done, std::size_t bytes);

  dos::FileSystem& real_;
  dos::FileSystem* previous_;
  mutable std::mutex mutex_;
  std::vector<Fault> faults_;
  std::vector<Limit> readLimits_, writeLimits_;
  std::vector<std::pair<std::string, std::function<void()>>> beforeReads_;
  std::map<int, OpenFile> open_;
  std::vector<std::pair<Op, std::string>> calls_;
};
