#include "platform/dos/replacing_file.h"

#include "platform/dos/result_codes.h"

#include <utility>

namespace dos {

ReplacingFile::ReplacingFile(std::string path) : path_(ExpandPath(path)), temporary_(TemporaryPathOf(path_)) {}

ReplacingFile::~ReplacingFile() {
  if (!created_) return;
  file_.Close();
  Erase(temporary_);
}

int ReplacingFile::Create() {
  PathInfo target;
  if (QueryPath(path_, target) == NO_ERROR && target.Exists &&
      (target.Entry.Attr & (faReadOnly | faDirectory)) != 0)
    return ERROR_ACCESS_DENIED;
  const int rc = file_.Create(temporary_);
  created_ = rc == NO_ERROR;
  return rc;
}

int ReplacingFile::Commit(Stage& failedAt) {
  failedAt = Stage::Write;
  int rc = file_.Flush();
  if (rc != NO_ERROR) return rc;
  failedAt = Stage::Close;
  rc = file_.Close();
  if (rc != NO_ERROR) return rc;
  failedAt = Stage::Replace;
  rc = Replace(temporary_, path_);
  if (rc == NO_ERROR) created_ = false;
  return rc;
}

}  // namespace dos
