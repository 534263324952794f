#pragma once
// A new version of a file, written beside it under a name that was free
// ("NAME.new" when it is, another when not; a long NAME is cut to fit) and put in its place only once
// every byte is on the disk: a failed or interrupted write never leaves a
// short file, and the old file keeps its bytes until the new one is complete.
// A file that is a symbolic link is replaced at its target, and the link
// stays; the new version keeps the old one's permission bits. A temporary
// file that was not put in place is removed again.

#include "platform/dos/file_system.h"

#include <string>

namespace dos {

class ReplacingFile {
 public:
  enum class Stage { Create, Write, Close, Replace };

  explicit ReplacingFile(std::string path);
  // The first name tried for the new version of path: "NAME.new", with NAME
  // cut where that would pass the longest name a folder takes. Taken names
  // are never touched, and another free name beside it serves instead.
  static std::string TemporaryPathOf(const std::string& path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Starts the new version. A target that could not be emptied and written in
  // place (a read-only file, a folder) is refused with ERROR_ACCESS_DENIED.
  int Create();
  int Write(const void* buffer, std::size_t count) { return file_.Write(buffer, count); }
  int Write(const std::string& bytes) { return file_.Write(bytes); }
  // Flushes and closes the new version and puts it in the target's place. On
  // failure, failedAt says which step failed and the old file is untouched.
  int Commit(Stage& failedAt);

 private:
  int CreateTemporary();

  std::string path_;  // the file to replace: the final target of a link
  std::string temporary_;
  File file_;
  bool created_ = false;
};

}  // namespace dos
