#include "platform/dos/name_lookup.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/result_codes.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dos {
namespace {

struct NameOnDisk {
  int Err = 0;  // 0 found, ENOENT not there, or the error met
  std::string Name;
};

// The exact name when it is there, otherwise (unless only the exact name
// will do) the first name in byte order that differs from it only in the
// case of its letters.
NameOnDisk FindName(const std::string& dir, const std::string& name, NameMatch match) {
  struct stat st {};
  if (lstat(JoinLinuxPath(dir, name).c_str(), &st) == 0) return {0, name};
  if (errno != ENOENT || match == NameMatch::Exact) return {errno, name};
  std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(dir.c_str()), closedir);
  if (!folder) return {errno, name};
  std::optional<std::string> best;
  while (dirent* entry = readdir(folder.get())) {
    std::string candidate = entry->d_name;
    if (SameNameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
  }
  return best ? NameOnDisk{0, *best} : NameOnDisk{ENOENT, name};
}

bool IsFolder(const std::string& linuxPath) {
  struct stat st {};
  return stat(linuxPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where the drive's folder cannot be reached, the drive counts as not ready.
int DriveRootCode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? ERROR_NOT_READY : ResultFromErrno(errno);
  return S_ISDIR(st.st_mode) ? NO_ERROR : ERROR_NOT_READY;
}

// Most paths name what is on disk exactly: then one look-up of the whole path
// answers for every folder on the way, as the walk by names would, where a
// run of many files spent most of its time.
std::string JoinNames(const std::string& target, const std::vector<std::string>& names) {
  std::string joined = target;
  for (const std::string& name : names) joined = JoinLinuxPath(joined, name);
  return joined;
}

std::optional<std::string> ExactPath(const std::string& target, const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  std::string joined = JoinNames(target, names);
  struct stat st {};
  if (lstat(joined.c_str(), &st) != 0) return std::nullopt;
  return joined;
}

}  // namespace

std::string JoinLinuxPath(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() != '/' ? dir + '/' + name : dir + name;
}

std::optional<SpeltPath> PathAsSpelt(std::string_view fullOs2Path) {
  if (fullOs2Path.find('\0') != std::string_view::npos) return std::nullopt;
  std::optional<Os2Path> path = ParseFullPath(fullOs2Path);
  if (!path || path->Names.empty()) return std::nullopt;
  std::optional<Drive> drive = MappedDrive(path->Drive);
  if (!drive || drive->Target.empty()) return std::nullopt;
  return SpeltPath{JoinNames(drive->Target, path->Names), path->Names.back()};
}

FoundPath FindPath(std::string_view fullOs2Path, NameMatch match) {
  FoundPath found;
  std::optional<Os2Path> path = ParseFullPath(fullOs2Path);
  found.Code = !path ? ERROR_PATH_NOT_FOUND
               : fullOs2Path.find('\0') != std::string_view::npos ? ERROR_INVALID_NAME
                                                                    : NO_ERROR;
  if (found.Code != NO_ERROR) return found;
  found.Os2.Drive = path->Drive;
  std::optional<Drive> drive = MappedDrive(path->Drive);
  if (!drive) {
    found.Code = ERROR_INVALID_DRIVE;
    return found;
  }
  if (drive->Target.empty()) {  // a drive without a medium: no Linux path at all
    found.Code = ERROR_NOT_READY;
    return found;
  }
  if (std::optional<std::string> exact = ExactPath(drive->Target, path->Names)) {
    found.Linux = std::move(*exact);
    found.Os2.Names = path->Names;
    found.Exists = true;
    return found;
  }
  found.Linux = drive->Target;
  found.Code = DriveRootCode(drive->Target);
  found.IsRoot = path->Names.empty();
  found.Exists = found.IsRoot && found.Code == NO_ERROR;
  for (std::size_t i = 0; i < path->Names.size(); ++i) {
    const std::string& given = path->Names[i];
    bool last = i + 1 == path->Names.size();
    const NameMatch here = last ? match : NameMatch::CaseFallback;
    NameOnDisk name = found.Code == NO_ERROR ? FindName(found.Linux, given, here) : NameOnDisk{ENOENT, given};
    found.Linux = JoinLinuxPath(found.Linux, name.Name);
    found.Os2.Names.push_back(name.Name);
    if (found.Code != NO_ERROR) continue;
    if (name.Err != 0 && name.Err != ENOENT) {
      found.Code = ResultFromErrno(name.Err);
    } else if (last) {
      found.Exists = name.Err == 0;
    } else if (name.Err == ENOENT || !IsFolder(found.Linux)) {
      found.Code = ERROR_PATH_NOT_FOUND;
    }
  }
  return found;
}

}  // namespace dos
