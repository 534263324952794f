#include "platform/dos/replacing_file.h"

#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/text_cut.h"

#include <cstdio>
#include <random>

namespace dos {
namespace {

constexpr int kTemporaryNameTries = 20;
// Linux file systems take names of up to this many bytes.
constexpr std::size_t kLongestName = 255;

// The path's name with the ending after it, the name cut so that both fit in
// one name: the temporary stays in the target's folder, so that the final
// rename replaces the target in one step.
std::string PathWithEnding(const std::string& path, const std::string& ending) {
  const std::size_t nameStart = LastNameStart(path);
  const std::string_view name = std::string_view(path).substr(nameStart);
  return path.substr(0, nameStart) + CutToBytes(name, kLongestName - ending.size()) + ending;
}

// A name beside the first choice that nobody can have guessed in advance.
std::string OtherTemporaryPathOf(const std::string& path) {
  static thread_local std::mt19937 random{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%08X", static_cast<unsigned>(random()));
  return PathWithEnding(path, std::string(".new") + suffix);
}

}  // namespace

std::string ReplacingFile::TemporaryPathOf(const std::string& path) { return PathWithEnding(path, ".new"); }

ReplacingFile::ReplacingFile(std::string path) : path_(ExpandPath(path)) {}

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
  std::string final;
  if (const int rc = FinalPath(path_, final); rc != NO_ERROR) return rc;
  path_ = final;
  return CreateTemporary();
}

// Created exclusively, so a file or link of the name, the user's or planted,
// is never emptied, written through or put in the target's place.
int ReplacingFile::CreateTemporary() {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary_ = attempt == 0 ? TemporaryPathOf(path_) : OtherTemporaryPathOf(path_);
    const int rc = file_.CreateNew(temporary_);
    if (rc == ERROR_FILE_EXISTS) continue;
    created_ = rc == NO_ERROR;
    return rc;
  }
  return ERROR_ACCESS_DENIED;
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
