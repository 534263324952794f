/*
 * Implements FileSystem without fields of its own, so what must last between calls, such as an
 * open file or folder, is named by the int the caller passes back. Results leave through reference
 * parameters, beside the returned code.
 */
#pragma once
// The file system of this machine behind OS/2 paths.

#include "platform/dos/file_system.h"

namespace dos {

class PosixFileSystem : public FileSystem {
 public:
  int Open(const std::string& path, Access access, bool create, int& handle) override;
  int OpenExact(const std::string& path, int& handle) override;
  // ReplacingFile counts on ERROR_FILE_EXISTS for a taken name: it then tries another temporary
  // name.
  int CreateNew(const std::string& path, int& handle) override;
  int Read(int handle, void* buffer, std::size_t count, std::size_t& got) override;
  int Write(int handle, const void* buffer, std::size_t count) override;
  int Seek(int handle, std::int64_t position) override;
  int Tell(int handle, std::int64_t& position) override;
  int FileSize(int handle, std::int64_t& size) override;
  int Flush(int handle) override;
  int Close(int handle) override;

  int Erase(const std::string& path) override;
  // Letter case alone may change, a.txt to A.TXT, but b.txt is refused while another entry is
  // B.TXT.
  int Rename(const std::string& from, const std::string& to) override;
  // The caller owns the batch, which reads the folder's names at its first rename, so many renames
  // cost less than separate Rename calls.
  std::unique_ptr<RenameBatch> RenamesIn(const std::string& folder) override;
  int Replace(const std::string& from, const std::string& to) override;
  int MakeDir(const std::string& path) override;
  int RemoveDir(const std::string& path) override;

  int List(const std::string& pattern, std::uint8_t attrMask, std::vector<SearchRec>& entries) override;
  int ListFileNames(const std::string& pattern, std::vector<std::string>& names) override;
  int OpenFolder(const std::string& path, int& folder) override;
  int OpenSubfolder(int folder, const std::string& name, int& subfolder) override;
  int ListFolder(int folder, std::uint8_t attrMask, std::vector<SearchRec>& entries) override;
  int IdentifyFolder(int folder, FolderId& id) override;
  int QueryPath(const std::string& path, PathInfo& info) override;
  int FinalPath(const std::string& path, std::string& final) override;
};

}  // namespace dos
