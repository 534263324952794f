/*
 * Decides which drive letter stands for which Linux folder and translates paths both ways.
 * FromSystem gathers the mount table, the block devices and the user's drive list, and FromTexts
 * builds the map from these inputs without touching the system. MapInForce makes that map at first
 * use and shares it under a mutex until SetDriveMap puts another in its place. Replacing it also
 * resets the current folders, which are kept as names on mapped drives.
 */
#include "platform/dos/drive_map.h"
#include "platform/dos/config_folder.h"

#include "platform/dos/current_folder.h"
#include "platform/dos/file_system.h"
#include "platform/dos/mount_table.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace dos {
namespace {

namespace fs = std::filesystem;

// An empty Target means a drive without a mounted medium: it can have a letter but holds no paths.
struct FoundDrive {
  std::string Target;
  DriveKind Kind;
  std::string FsType;
  std::string Source;
};

// Where letters go: fixed disks first, other local file systems last.
int LetterRank(DriveKind kind) {
  switch (kind) {
    case DriveKind::Diskette: return 0;
    case DriveKind::Fixed: return 1;
    case DriveKind::Optical: return 2;
    case DriveKind::Network: return 3;
    case DriveKind::Removable: return 4;
    case DriveKind::OtherLocal: return 5;
  }
  // The sort puts lower ranks on earlier letters.
  return 6;
}

// The system's own memory file systems are no place for the user's files.
bool IsSystemFolder(const std::string& target) {
  for (const char* system : {"/dev", "/run", "/sys", "/proc"}) {
    const std::string prefix = system;
    // The added "/" keeps the match to whole names: "/run/user" is inside "/run", while "/runner"
    // is not.
    if (target == prefix || target.rfind(prefix + "/", 0) == 0) return true;
  }
  return false;
}

// Types are matched whole and in lower case. A network type not listed here is judged by its
// source instead, and a source such as "host:/share" then gets no drive at all.
bool IsNetworkFs(const std::string& type) {
  static const std::set<std::string> kTypes = {
      "nfs",   "nfs4",      "cifs",   "smb3",       "smbfs",       "ncpfs",     "afs",
      "ceph",  "glusterfs", "lustre", "fuse.sshfs", "fuse.rclone", "fuse.s3fs", "davfs"};
  return kTypes.count(type) != 0;
}

// The kind of a block device by its name ("sda1" is a partition of "sda").
DriveKind BlockKind(const std::string& device, const std::map<std::string, DriveKind>& sysBlock) {
  std::string best;
  DriveKind kind = DriveKind::Fixed;
  for (const auto& [name, k] : sysBlock) {
    // The longest matching name wins, so "sdaa1" belongs to "sdaa" even when "sda" exists too. A
    // device that matches nothing, such as one under "mapper/", counts as fixed.
    if (device.compare(0, name.size(), name) == 0 && name.size() > best.size()) {
      best = name;
      kind = k;
    }
  }
  return kind;
}

// Works on the text alone, without following links: "/mnt/x/../data/" becomes "/mnt/data". The
// root keeps its slash, and an empty path stays empty, which DriveMap::Set needs for drives
// without a medium.
std::string NormalLinuxPath(const std::string& path) {
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// Real disks and network shares; pseudo file systems, squashfs images and bind
// mounts of a sub-folder are left out, as is every mount of the same device after the first.
std::vector<FoundDrive> MountedDrives(std::string_view mountinfo, const std::map<std::string, DriveKind>& sysBlock) {
  std::vector<FoundDrive> found;
  std::set<std::string> devices, targets;
  std::istringstream in{std::string(mountinfo)};
  for (std::string line; std::getline(in, line);) {
    std::optional<Mount> m = ParseMountLine(line);
    // A root other than "/" marks a mount that shows only a sub-folder of its file system.
    if (!m || m->Root != "/" || m->Target.empty() || m->Target[0] != '/') continue;
    std::string target = NormalLinuxPath(m->Target);
    // The root file system gets C: in FromTexts and must not take a second letter.
    if (target == "/") continue;
    std::optional<DriveKind> kind;
    if (IsNetworkFs(m->FsType)) {
      kind = DriveKind::Network;
    } else if (m->Source.rfind("/dev/loop", 0) == 0) {
      if (m->FsType != "squashfs") kind = DriveKind::OtherLocal;
    } else if (m->Source.rfind("/dev/", 0) == 0 && m->FsType != "squashfs") {
      kind = BlockKind(m->Source.substr(5), sysBlock);
    } else if (m->FsType == "tmpfs" && !IsSystemFolder(target)) {
      kind = DriveKind::OtherLocal;
    }
    // insert tells whether the value was new, so this tests and records in one step. The kind is
    // tested first, so that a mount left out above does not use up its device or folder.
    if (!kind || !devices.insert(m->Device).second || !targets.insert(target).second) continue;
    found.push_back({target, *kind, m->FsType, m->Source});
  }
  return found;
}

std::string RootFsType(std::string_view mountinfo) {
  std::string type;
  std::istringstream in{std::string(mountinfo)};
  for (std::string line; std::getline(in, line);) {
    std::optional<Mount> m = ParseMountLine(line);
    // No early exit: a later mount on "/" covers the earlier ones, so the last one counts.
    if (m && m->Target == "/") type = m->FsType;
  }
  return type;
}

// Every optical drive and every diskette drive in device order, with its first
// mount, or with no folder when it holds no medium.
std::vector<FoundDrive> DevicesOfKind(DriveKind kind, const std::vector<FoundDrive>& mounted,
                                      const std::map<std::string, DriveKind>& sysBlock) {
  std::vector<FoundDrive> drives;
  for (const auto& [name, k] : sysBlock) {
    if (k != kind) continue;
    const std::string source = "/dev/" + name;
    // Compares the whole source, so only a mount of the device itself matches, not one of a
    // partition on it.
    auto mount = std::find_if(mounted.begin(), mounted.end(), [&](const FoundDrive& d) { return d.Source == source; });
    drives.push_back(mount != mounted.end() ? *mount : FoundDrive{"", kind, "", source});
  }
  return drives;
}

// The drives that get letters of their own, in letter order.
std::vector<FoundDrive> DrivesInLetterOrder(std::string_view mountinfo,
                                            const std::map<std::string, DriveKind>& sysBlock) {
  std::vector<FoundDrive> mounted = MountedDrives(mountinfo, sysBlock);
  std::vector<FoundDrive> drives;
  // Optical drives are taken out here and come back from DevicesOfKind, which also lists those
  // without a medium. Diskettes stay out, as FromTexts gives them A: and B: separately.
  for (const FoundDrive& d : mounted)
    if (d.Kind != DriveKind::Optical && d.Kind != DriveKind::Diskette) drives.push_back(d);
  for (DriveKind kind : {DriveKind::Optical}) {
    std::vector<FoundDrive> devices = DevicesOfKind(kind, mounted, sysBlock);
    drives.insert(drives.end(), devices.begin(), devices.end());
  }
  std::stable_sort(drives.begin(), drives.end(), [](const FoundDrive& a, const FoundDrive& b) {
    if (a.Kind != b.Kind) return LetterRank(a.Kind) < LetterRank(b.Kind);
    // Two optical drives compare as equal, and the stable sort then leaves them in the order of
    // their device names.
    return a.Kind != DriveKind::Optical && a.Target < b.Target;  // optical drives keep device order
  });
  return drives;
}

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Lines "D: /mnt/data"; a later line for the same letter wins. Relative targets are ignored.
std::map<char, std::string> ParseDriveConfig(std::string_view text) {
  std::map<char, std::string> named;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    std::string trimmed = Trim(line);
    std::optional<char> letter = DriveOfPath(trimmed);
    // A blank has to follow the colon, so "D:/mnt/data" is passed over and "D: /mnt/data" is
    // taken.
    if (!letter || trimmed.size() < 3 || (trimmed[2] != ' ' && trimmed[2] != '\t')) continue;
    std::string target = Trim(std::string_view(trimmed).substr(2));
    if (target.empty() || target[0] != '/') continue;
    // Normalised so that it compares equal to the mount targets, which go through the same
    // function.
    named[*letter] = NormalLinuxPath(target);
  }
  return named;
}

std::map<std::string, DriveKind> SystemBlockDevices() {
  std::map<std::string, DriveKind> devices;
  std::error_code ec;
  // With an error code given, an unreadable folder yields an empty loop rather than an exception.
  // The map is then empty: BlockKind calls every device fixed, and no optical or diskette drive is
  // listed.
  for (const fs::directory_entry& entry : fs::directory_iterator("/sys/block", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("sr", 0) == 0) {
      devices[name] = DriveKind::Optical;
    } else if (name.rfind("fd", 0) == 0) {
      devices[name] = DriveKind::Diskette;
    } else {
      devices[name] = Trim(ReadWholeFile(entry.path() / "removable")) == "1" ? DriveKind::Removable : DriveKind::Fixed;
    }
  }
  return devices;
}

std::string DriveConfigPath() {
  const std::string folder = UserConfigFolder();
  // An empty path tells FromSystem that there is no drive list to read.
  return folder.empty() ? folder : folder + "/drives";
}

// The absolute path of what the kernel opens for a path: its folder with
// every link followed on disk (so "lnk/.." is the parent of lnk's target),
// its last name as given, so that a link there stays the entry named.
std::optional<std::string> KernelPathOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // These are not names of entries, so the whole path is resolved as a folder.
  if (name.empty() || name == "." || name == "..") {
    folder = path;
    name.clear();
  }
  std::error_code ec;
  const fs::path real = fs::canonical(folder, ec);
  // The folder has to exist, but the last name need not, so a file yet to be made can be given.
  // With lnk pointing to /data, "lnk/new.txt" becomes "/data/new.txt".
  if (ec) return std::nullopt;
  return name.empty() ? real.string() : JoinLinuxPath(real.string(), name);
}

struct MapState {
  std::mutex mutex;
  std::shared_ptr<const DriveMap> map;
};

MapState& State() {
  static MapState state;
  return state;
}

// The shared pointer keeps a map alive for its holder even when SetDriveMap replaces it meanwhile.
// The first build happens under the lock, so threads that arrive together get the same map.
std::shared_ptr<const DriveMap> MapInForce() {
  MapState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.map) state.map = std::make_shared<const DriveMap>(DriveMap::FromSystem());
  return state.map;
}

}  // namespace

DriveMap DriveMap::FromSystem() {
  std::string configPath = DriveConfigPath();
  return FromTexts(ReadWholeFile("/proc/self/mountinfo"), SystemBlockDevices(),
                   configPath.empty() ? std::string() : ReadWholeFile(configPath));
}

// Letters are given in layers: C: for the root, A: and B: for diskettes, then D: onwards for the
// rest, and the user's named drives last, so that they override. With "E: /mnt/data" named and
// fixed disks on /mnt/data, /mnt/zeta and /srv, zeta gets D:, the named E: is skipped and /srv
// gets F:.
DriveMap DriveMap::FromTexts(std::string_view mountinfo, const std::map<std::string, DriveKind>& sysBlock,
                             std::string_view configText) {
  std::vector<FoundDrive> mounted = MountedDrives(mountinfo, sysBlock);
  std::vector<FoundDrive> drives = DrivesInLetterOrder(mountinfo, sysBlock);
  std::map<char, std::string> named = ParseDriveConfig(configText);
  std::set<std::string> namedTargets;
  for (const auto& [letter, target] : named) namedTargets.insert(target);

  DriveMap map;
  map.Set('C', {"/", DriveKind::Fixed, RootFsType(mountinfo), ""});
  char nextDiskette = 'A';
  for (const FoundDrive& d : DevicesOfKind(DriveKind::Diskette, mounted, sysBlock)) {
    // Diskette drives beyond the second get no letter.
    if (nextDiskette > 'B') break;
    map.Set(nextDiskette++, {d.Target, d.Kind, d.FsType, d.Source});
  }
  char next = 'D';
  for (const FoundDrive& drive : drives) {
    // A folder that the user has named gets only the named letter. Drives without a medium have no
    // folder to compare and always go on to the next free letter.
    if (!drive.Target.empty() && namedTargets.count(drive.Target)) continue;
    while (next <= 'Z' && named.count(next)) ++next;
    // Drives left over after Z: stay out of the map; they can still be reached through the drive
    // that holds their mount folder.
    if (next > 'Z') break;
    map.Set(next++, {drive.Target, drive.Kind, drive.FsType, drive.Source});
  }
  for (const auto& [letter, target] : named) {
    const std::string& wanted = target;  // clang 14 cannot capture a structured binding
    // A named folder that is a listed mount keeps that mount's kind, type and source; any other
    // folder counts as a local drive with no details.
    auto same = std::find_if(mounted.begin(), mounted.end(), [&](const FoundDrive& d) { return d.Target == wanted; });
    if (same == mounted.end())
      map.Set(letter, {target, DriveKind::OtherLocal, "", ""});
    else
      map.Set(letter, {target, same->Kind, same->FsType, same->Source});
  }
  return map;
}

void DriveMap::Set(char letter, Drive drive) {
  drive.Target = NormalLinuxPath(drive.Target);
  // The letter is stored in the form that Find looks up, and an existing entry for it is replaced.
  drives_[DriveOfPath(std::string{letter, ':'}).value_or(letter)] = std::move(drive);
}

// The result points into this map, so it must not be used after the map is gone.
const Drive* DriveMap::Find(char letter) const {
  std::optional<char> upper = DriveOfPath(std::string{letter, ':'});
  if (!upper) return nullptr;
  auto it = drives_.find(*upper);
  return it == drives_.end() ? nullptr : &it->second;
}

int DriveMap::DisketteCount() const {
  auto isDiskette = [this](char letter) {
    const Drive* drive = Find(letter);
    return drive && drive->Kind == DriveKind::Diskette;
  };
  // Diskettes fill A: before B:, so one at B: stands for two drives.
  return isDiskette('B') ? 2 : isDiskette('A') ? 1 : 0;
}

std::optional<std::string> DriveMap::ToLinux(std::string_view fullOs2Path) const {
  std::optional<Os2Path> path = ParseFullPath(fullOs2Path);
  const Drive* drive = path ? Find(path->Drive) : nullptr;
  // An unmapped letter and a drive without a medium both give no path.
  if (!drive || drive->Target.empty()) return std::nullopt;
  std::string linux = drive->Target;
  for (const std::string& name : path->Names) linux = JoinLinuxPath(linux, name);
  return linux;
}

// The drive with the longest folder around the path wins. With "/" on C: and "/mnt/data" on D:,
// "/mnt/data/x" becomes D:\x, while "/mnt/database" stays on C: because a match must end at a name
// boundary.
std::optional<std::string> DriveMap::ToOs2(std::string_view absoluteLinuxPath) const {
  if (absoluteLinuxPath.empty() || absoluteLinuxPath[0] != '/') return std::nullopt;
  std::string path = NormalLinuxPath(std::string(absoluteLinuxPath));
  const std::pair<const char, Drive>* best = nullptr;
  for (const auto& entry : drives_) {
    const std::string& target = entry.second.Target;
    if (target.empty()) continue;  // a drive without a medium holds nothing
    bool inside = target == "/" || path == target || path.rfind(target + "/", 0) == 0;
    if (inside && (!best || target.size() > best->second.Target.size())) best = &entry;
  }
  if (!best) return std::nullopt;
  std::string rest = best->second.Target == "/" ? path : path.substr(best->second.Target.size());
  // A Linux name with "\" in it would be split into two names on the way back, so such a path has
  // no drive form.
  if (rest.find('\\') != std::string::npos) return std::nullopt;
  return JoinOs2Path({best->first, ResolveNames({}, rest)});
}

const DriveMap& CurrentDriveMap() { return *MapInForce(); }

void SetDriveMap(DriveMap map) {
  {
    MapState& state = State();
    std::lock_guard lock(state.mutex);
    state.map = std::make_shared<const DriveMap>(std::move(map));
  }
  // Comes after the map's lock is released: resetting the folders asks for the current map and
  // would otherwise wait for a mutex this thread already holds. The order also makes the folders
  // resolve against the new map.
  ResetCurrentFolders();
}

// Returns a copy, which stays valid when the map is replaced.
std::optional<Drive> MappedDrive(char letter) {
  std::shared_ptr<const DriveMap> map = MapInForce();
  const Drive* drive = map->Find(letter);
  return drive ? std::optional<Drive>(*drive) : std::nullopt;
}

// Only an invalid drive gives an empty string by itself; after any other code the caller gets what
// FindPath put into Linux, so a path from here is no proof that the file exists.
std::string LinuxPathOf(const std::string& os2Path) {
  FoundPath found = FindPath(ExpandPath(os2Path));
  return found.Code == ERROR_INVALID_DRIVE ? std::string() : found.Linux;
}

std::string Os2PathOfArgument(const std::string& argument) {
  // A Linux name may hold a "\", which a drive path would take for a
  // separator; no Linux path holds a NUL.
  if (argument.empty() || argument.find_first_of(std::string_view("\\\0", 2)) != std::string::npos) return {};
  // Resolved on disk first, because ToOs2 takes only absolute paths. The result is empty when the
  // argument's folder does not exist or no drive can hold the path.
  const std::optional<std::string> path = KernelPathOf(argument);
  return path ? CurrentDriveMap().ToOs2(*path).value_or(std::string()) : std::string();
}

}  // namespace dos
