/*
 * Checks how a drive map is built from the text of a mount table, a table of block device kinds
 * and a config text, and how paths pass through it in both directions. Most tests give these texts
 * straight to DriveMap::FromTexts, so the mounts of the machine running them don't matter. The
 * last two put a TempDrive at C: and call free functions that take no map, so those depend on the
 * drives and the current folder set for the whole program.
 */
#include "platform/dos/drive_map.h"

#include "platform/dos/file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using dos::DriveKind;
using dos::DriveMap;

namespace {

// A mount table as a Linux machine writes it, pseudo file systems included.
const char kMountinfo[] =
    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
    "22 27 0:21 / /sys rw,relatime - sysfs sysfs rw\n"
    "23 27 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
    "25 23 0:23 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
    "27 1 8:2 / / rw,relatime - ext4 /dev/sda2 rw\n"
    "31 22 0:28 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw\n"
    "40 27 11:0 / /media/cd\\040rom ro shared:7 - iso9660 /dev/sr0 ro\n"
    "41 27 8:17 / /media/stick rw shared:8 - vfat /dev/sdb1 rw\n"
    "42 27 0:50 / /net/share rw - nfs4 server:/export rw\n"
    "43 27 8:3 / /home rw - ext4 /dev/sda3 rw\n"
    "44 27 259:1 / /data/big rw - xfs /dev/nvme0n1p1 rw\n"
    "45 27 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "46 27 8:3 /user/etc /etc/hosts rw - ext4 /dev/sda3 rw\n"
    "47 27 0:60 / /merged rw - overlay overlay rw\n"
    "48 27 8:3 / /home2 rw - ext4 /dev/sda3 rw\n";

// The keys name whole disks while the mount table names partitions, so sda2 has to be traced back
// to sda and nvme0n1p1 to nvme0n1.
const std::map<std::string, DriveKind> kSysBlock = {
    {"sda", DriveKind::Fixed},
    {"sdb", DriveKind::Removable},
    {"sr0", DriveKind::Optical},
    {"nvme0n1", DriveKind::Fixed},
};

// Gives a text for a letter without a drive too, so a failed expectation prints "(none)" instead
// of following a null pointer.
std::string TargetOf(const DriveMap& map, char letter) {
  const dos::Drive* drive = map.Find(letter);
  return drive ? drive->Target : "(none)";
}

}  // namespace

TEST(DriveMap, LettersGoByKindThenMountPoint) {
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock, "");
  // Fixed drives come first, then optical, network and removable ones, and mount points are sorted
  // within a kind. So /data/big gets D and /home gets E, although /home stands earlier in the
  // table. The optical row also needs the table's \040 turned back into a blank.
  struct Case {
    char letter;
    const char* target;
    DriveKind kind;
  } cases[] = {
      {'C', "/", DriveKind::Fixed},
      {'D', "/data/big", DriveKind::Fixed},
      {'E', "/home", DriveKind::Fixed},
      {'F', "/media/cd rom", DriveKind::Optical},
      {'G', "/net/share", DriveKind::Network},
      {'H', "/media/stick", DriveKind::Removable},
  };
  for (const Case& c : cases) {
    // Must stop the test here, as the next two lines follow the pointer.
    ASSERT_NE(map.Find(c.letter), nullptr) << c.letter;
    EXPECT_EQ(map.Find(c.letter)->Target, c.target) << c.letter;
    EXPECT_EQ(map.Find(c.letter)->Kind, c.kind) << c.letter;
  }
  // Pseudo file systems, images, bind mounts and a second mount of /home's device stay out.
  EXPECT_EQ(map.Drives().size(), std::size(cases));
}

TEST(DriveMap, ConfigNamesLettersAndTheRestMoveOn) {
  // A lower-case letter, a tab after the colon and a slash at the end are accepted; blanks and a
  // carriage return at the end are dropped, but a blank inside the path stays. A relative path or
  // a missing blank after the colon makes the line void.
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock,
                                     "# my drives\n"
                                     "D: /srv/archive\n"
                                     "e:\t/home/\n"
                                     "X: relative/path\n"
                                     "Y:/no/blank\n"
                                     "Q: /mnt/with space  \r\n");
  EXPECT_EQ(TargetOf(map, 'D'), "/srv/archive");
  EXPECT_EQ(TargetOf(map, 'E'), "/home");
  EXPECT_EQ(TargetOf(map, 'F'), "/data/big");  // found mounts skip the named letters
  EXPECT_EQ(TargetOf(map, 'G'), "/media/cd rom");
  EXPECT_EQ(TargetOf(map, 'Q'), "/mnt/with space");
  EXPECT_EQ(map.Find('X'), nullptr);
  EXPECT_EQ(map.Find('Y'), nullptr);
  EXPECT_EQ(map.Find('E')->Kind, DriveKind::Fixed);
  // /home has its letter from the config, so the mount table must not give it a second one.
  int homes = 0;
  for (const auto& [letter, drive] : map.Drives()) homes += drive.Target == "/home";
  EXPECT_EQ(homes, 1);
}

TEST(DriveMap, ConfigMayMoveC) {
  DriveMap map = DriveMap::FromTexts("", {}, "C: /home/user\n");
  EXPECT_EQ(TargetOf(map, 'C'), "/home/user");
  EXPECT_EQ(map.Drives().size(), 1u);
}

// Each row is checked in both directions, so the two conversions must undo each other.
// /data/big/Sub Dir lies below both C: ("/") and D: ("/data/big"), and the longer mount point
// wins.
TEST(DriveMap, PathsConvertBothWays) {
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock, "");
  struct Case {
    const char* os2;
    const char* linux;
  } cases[] = {
      {"C:\\", "/"},
      {"C:\\etc\\fstab", "/etc/fstab"},
      {"D:\\", "/data/big"},
      {"D:\\Sub Dir\\a*b?.sfv", "/data/big/Sub Dir/a*b?.sfv"},
      {"F:\\x", "/media/cd rom/x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.ToLinux(c.os2).value_or("?"), c.linux) << c.os2;
    EXPECT_EQ(map.ToOs2(c.linux).value_or("?"), c.os2) << c.linux;
  }
  EXPECT_EQ(map.ToLinux("d:\\x").value_or("?"), "/data/big/x");
  EXPECT_EQ(map.ToOs2("/data/bigger/x").value_or("?"), "C:\\data\\bigger\\x");  // no match inside a name
  // Dots, doubled slashes and the slash at the end are resolved: the path becomes /data/big/y/z,
  // which is y\z on D:.
  EXPECT_EQ(map.ToOs2("/data/big/../big/./y//z/").value_or("?"), "D:\\y\\z");
  // A letter without a drive, a name without a letter and a relative Linux path give no value
  // rather than a guess.
  EXPECT_FALSE(map.ToLinux("Z:\\x"));
  EXPECT_FALSE(map.ToLinux("LIST.SFV"));
  EXPECT_FALSE(map.ToOs2("relative/x"));
}

TEST(DriveMap, ArgumentsBecomeDrivePaths) {
  TempDrive c('C');
  c.WriteFile("data/list.sfv", "");
  // The folder is entered as DATA, but the paths below come back with data, the spelling on disk.
  ASSERT_EQ(dos::ChangeDir("C:\\DATA"), 0);
  EXPECT_EQ(dos::Os2PathOfArgument("list.sfv"), "C:\\data\\list.sfv");
  EXPECT_EQ(dos::Os2PathOfArgument("../data/./list.sfv"), "C:\\data\\list.sfv");
  EXPECT_EQ(dos::Os2PathOfArgument(c.Linux("data/list.sfv")), "C:\\data\\list.sfv");
  // Linux paths, whatever their first letters: a name, and a path no drive path can name.
  EXPECT_EQ(dos::Os2PathOfArgument("d:list.sfv"), "C:\\data\\d:list.sfv");
  EXPECT_EQ(dos::Os2PathOfArgument("D:\\ANY\\PATH"), "");
  EXPECT_EQ(dos::Os2PathOfArgument("/"), "");  // outside every drive
}

TEST(DriveMap, LinuxPathOfLooksNamesUpWithoutCase) {
  TempDrive c('C');
  c.WriteFile("Data/List.SFV", "");
  EXPECT_EQ(dos::LinuxPathOf("C:\\DATA\\LIST.SFV"), c.Linux("Data/List.SFV"));
  // The last name need not exist: DATA is looked up on disk and new.sfv is kept as written, so the
  // result also suits a file still to be made.
  EXPECT_EQ(dos::LinuxPathOf("data\\new.sfv"), c.Linux("Data/new.sfv"));
  EXPECT_EQ(dos::LinuxPathOf("Q:\\X"), "");
}
