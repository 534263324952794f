#pragma once
// Drive letters and the Linux folders behind them. C: is "/" by default;
// diskette drives take A: and B:; further letters go to fixed disks, then
// optical drives (every one, with a disc or without, on consecutive letters),
// then network mounts, then removable media, then other local file systems
// (tmpfs, loop devices). A drive map file ("~/.config/tarvelo/drives", lines
// "D: /mnt/data") may name letters itself; a named folder that is no mount of
// its own is another local drive.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

enum class DriveKind { Fixed, Optical, Network, Removable, OtherLocal, Diskette };

struct Drive {
  std::string Target;  // absolute Linux folder; empty for a drive without a medium
  DriveKind Kind = DriveKind::Fixed;
  std::string FsType = {};  // "ext4", "nfs4"; empty when unknown
  std::string Source = {};  // what is mounted: "/dev/sda2", "server:/export"
};

class DriveMap {
 public:
  // The map of this machine: /proc/self/mountinfo, /sys/block and the drive map file.
  static DriveMap FromSystem();
  // The same from given texts, for tests. sysBlock names each block device
  // with its kind ("sr0" optical, "fd0" diskette, a removable disk ...);
  // configText is the drive map file.
  static DriveMap FromTexts(std::string_view mountinfo, const std::map<std::string, DriveKind>& sysBlock,
                            std::string_view configText);

  void Set(char letter, Drive drive);
  const std::map<char, Drive>& Drives() const { return drives_; }
  const Drive* Find(char letter) const;
  // The number of diskette drives; they are A: and, with two, B:.
  int DisketteCount() const;

  // "C:\DATA\x" -> "/DATA/x" (no case lookup); nullopt for an unmapped drive or a relative path.
  std::optional<std::string> ToLinux(std::string_view fullOs2Path) const;
  // "/mnt/data/x" -> "D:\x" by the longest matching target; nullopt when no
  // drive holds the path or a name below the drive's folder holds a "\",
  // which a drive path would take for a separator.
  std::optional<std::string> ToOs2(std::string_view absoluteLinuxPath) const;

 private:
  std::map<char, Drive> drives_;
};

// The map in force (built from the system at first use). The reference stays
// good until the next SetDriveMap.
const DriveMap& CurrentDriveMap();
// Puts a map in force. Every drive's current folder goes back to its root;
// the current drive and folder are taken from the process's working
// directory when a drive holds it, otherwise C: (or the lowest letter) at its
// root, and the working directory follows.
void SetDriveMap(DriveMap map);
// A copy of one drive of the map in force; safe from any thread.
std::optional<Drive> MappedDrive(char letter);

// The Linux path of an OS/2 path, made full and with each name looked up
// exactly, then without case. Empty for an unmapped drive.
std::string LinuxPathOf(const std::string& os2Path);
// The drive path of a Linux path from the command line, relative to the
// working folder or absolute, whatever its first letters ("c:list.sfv" is a
// name). Its folder is taken as the kernel finds it, links followed; its last
// name stays as given. Empty when the folder is not there, when it holds a
// "\", or when no drive holds it (see ToOs2).
std::string Os2PathOfArgument(const std::string& argument);

}  // namespace dos
