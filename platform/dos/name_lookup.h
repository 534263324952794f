#pragma once
// Finds the Linux entry behind a full OS/2 path: each name exactly first, then
// without regard to the case of its letters. "*" and "?" are plain characters here.

#include "platform/dos/os2_path.h"

#include <optional>
#include <string>
#include <string_view>

namespace dos {

struct FoundPath {
  // NO_ERROR, or why the path cannot be reached: ERROR_INVALID_DRIVE (no such
  // letter), ERROR_NOT_READY (the drive's folder is missing), ERROR_PATH_NOT_FOUND
  // (a folder on the way is missing), ERROR_INVALID_NAME, or the code of a
  // system error met on the way.
  int Code = 0;
  std::string Linux;  // the Linux path; names not found keep their given spelling
  Os2Path Os2;        // the full path with the names as they are on disk
  bool Exists = false;  // the last name is an entry (a root always exists)
  bool IsRoot = false;
};

// A file to read may be named in another case of its letters; what is deleted
// or renamed is only ever the entry of exactly the last name given (the
// folders on the way are looked up as always).
enum class NameMatch { CaseFallback, Exact };

FoundPath FindPath(std::string_view fullOs2Path, NameMatch match = NameMatch::CaseFallback);

// The Linux path a full OS/2 path has when every name is spelt as on disk,
// without looking anything up: a caller's own call on it tells whether it is
// there, and only what is not there needs FindPath. Nothing for a root, a
// drive without a folder or a path that does not parse. Name is the last name.
struct SpeltPath {
  std::string Linux;
  std::string Name;
};
std::optional<SpeltPath> PathAsSpelt(std::string_view fullOs2Path);

// "dir" + "/" + "name", with no doubled slash after the root.
std::string JoinLinuxPath(const std::string& dir, const std::string& name);

}  // namespace dos
