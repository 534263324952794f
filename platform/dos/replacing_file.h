#pragma once
// A new version of a file, written beside it ("NAME.new") and put in its place
// only once every byte is on the disk: a failed or interrupted write never
// leaves a short file, and the old file keeps its bytes until the new one is
// complete. A temporary file that was not put in place is removed again.

#include "platform/dos/file_system.h"

#include <string>

namespace dos {

class ReplacingFile {
 public:
  enum class Stage { Create, Write, Close, Replace };

  explicit ReplacingFile(std::string path);
  // Where the new version of path is written until it takes path's place.
  static std::string TemporaryPathOf(const std::string& path) { return path + ".new"; }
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
  std::string path_;
  std::string temporary_;
  File file_;
  bool created_ = false;
};

}  // namespace dos
