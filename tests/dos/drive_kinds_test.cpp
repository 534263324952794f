/*
 * Checks how mounts and block devices are given drive letters and kinds, and what the drive calls
 * then answer. The first tests build a DriveMap from fixed texts, so the machine's own drives play
 * no part. The later ones install FixtureDrives, whose drives can be made ready or not, and ask
 * through the file calls and MapDriveDevices.
 */
#include "platform/dos/drive_devices.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "support/fixture_drives.h"

#include <gtest/gtest.h>

#include <string>

using dos::DriveKind;
using dos::DriveMap;

namespace {

// Lines in the format of /proc/self/mountinfo: the fifth field is the mount folder, and after the
// dash come type and source. The mounts under /dev, /run and /snap are there to be passed over.
const char kMountinfo[] =
    "23 27 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
    "25 23 0:23 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
    "26 27 0:24 / /run rw - tmpfs tmpfs rw\n"
    "27 1 8:2 / / rw,relatime - ext4 /dev/sda2 rw\n"
    "40 27 11:1 / /media/disc ro - iso9660 /dev/sr1 ro\n"
    "41 27 0:40 / /scratch rw - tmpfs tmpfs rw\n"
    "42 27 7:1 / /mnt/image rw - ext2 /dev/loop1 rw\n"
    "43 27 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "44 27 8:17 / /media/stick rw - vfat /dev/sdb1 rw\n"
    "45 27 0:50 / /net/share rw - cifs //server/share rw\n"
    "46 27 2:0 / /media/floppy rw - vfat /dev/fd0 rw\n";

// Keyed by whole devices, while mounts name partitions: /dev/sdb1 takes its kind from sdb. The
// drives sr0 and sr2 have no mount above, which makes them drives without a disc.
const std::map<std::string, DriveKind> kSysBlock = {
    {"sda", DriveKind::Fixed},   {"sdb", DriveKind::Removable}, {"sr0", DriveKind::Optical},
    {"sr1", DriveKind::Optical}, {"sr2", DriveKind::Optical},   {"fd0", DriveKind::Diskette},
};

}  // namespace

// The letters follow the kind, not the order of the mounts: the root gets C, then come optical,
// network, removable and other local drives. Optical drives go by device number, so sr0, sr1 and
// sr2 become D, E and F although only sr1 is mounted.
TEST(DriveKinds, EveryKindGetsItsLetters) {
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock, "");
  struct Case {
    char letter;
    const char* target;
    DriveKind kind;
  } cases[] = {
      {'A', "/media/floppy", DriveKind::Diskette},
      {'C', "/", DriveKind::Fixed},
      {'D', "", DriveKind::Optical},  // no disc in sr0, yet it has its letter
      {'E', "/media/disc", DriveKind::Optical},
      {'F', "", DriveKind::Optical},
      {'G', "/net/share", DriveKind::Network},
      {'H', "/media/stick", DriveKind::Removable},
      {'I', "/mnt/image", DriveKind::OtherLocal},  // a loop device
      {'J', "/scratch", DriveKind::OtherLocal},    // tmpfs outside the system's folders
  };
  for (const Case& c : cases) {
    ASSERT_NE(map.Find(c.letter), nullptr) << c.letter;
    EXPECT_EQ(map.Find(c.letter)->Target, c.target) << c.letter;
    EXPECT_EQ(map.Find(c.letter)->Kind, c.kind) << c.letter;
  }
  // Proves that nothing beyond the table has a letter, so the system's own mounts were left out.
  EXPECT_EQ(map.Drives().size(), std::size(cases));
  EXPECT_EQ(map.DisketteCount(), 1);
  EXPECT_EQ(map.Find('G')->FsType, "cifs");
  EXPECT_EQ(map.Find('D')->Source, "/dev/sr0");
}

TEST(DriveKinds, NamedFoldersAreOtherLocalDrives) {
  // K names a plain folder inside the root file system, L one that is itself a mount.
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock, "K: /srv/archive\nL: /media/stick\n");
  EXPECT_EQ(map.Find('K')->Kind, DriveKind::OtherLocal);
  EXPECT_EQ(map.Find('L')->Kind, DriveKind::Removable);  // a named mount keeps its own kind
}

TEST(DriveKinds, AnEmptyDriveNamesNoLinuxPath) {
  DriveMap map = DriveMap::FromTexts(kMountinfo, kSysBlock, "");
  // D has an empty target. Simply putting the rest of the path behind it would give /etc/passwd, a
  // file of drive C.
  EXPECT_FALSE(map.ToLinux("D:\\etc\\passwd"));
  EXPECT_EQ(map.ToOs2("/etc/passwd").value_or("?"), "C:\\etc\\passwd");
}

TEST(DriveKinds, ADriveWithoutMediumIsNotReady) {
  FixtureDrives drives;
  dos::PathInfo info;
  EXPECT_EQ(dos::QueryPath("D:\\etc", info), dos::ERROR_NOT_READY);
  EXPECT_EQ(dos::ChangeDir("D:"), dos::ERROR_NOT_READY);
  drives.SetReady('E', false);
  EXPECT_EQ(dos::ChangeDir("E:"), dos::ERROR_NOT_READY);
  drives.SetReady('E', true);
  EXPECT_EQ(dos::ChangeDir("E:"), 0);
  EXPECT_EQ(dos::CurrentDir(), "E:\\");
}

// What the drive calls answer for each kind of the map.
TEST(DriveDevices, MapAnswersEachKind) {
  FixtureDrives drives;
  dos::DriveDevices& devices = dos::MapDriveDevices();
  struct Case {
    char letter;
    int deviceType;
    std::uint16_t attributes;
    int open;
  } cases[] = {
      {'A', dos::dvOther, 0, 0},
      {'C', dos::dvFixedDisk, dos::kNotRemovable, 0},
      {'D', dos::dvOther, 0, dos::kDriveNotReady},
      {'E', dos::dvFixedDisk, 0, 0},
      {'F', dos::dvOther, dos::kNotRemovable, 0},
      {'G', dos::dvOther, dos::kNotRemovable, 0},
  };
  for (const Case& c : cases) {
    // These calls count drives from 1, so A is 1 and C is 3.
    const int drive = c.letter - 'A' + 1;
    dos::DeviceParameters params;
    ASSERT_EQ(devices.QueryDeviceParameters(drive, params), 0) << c.letter;
    EXPECT_EQ(params.DeviceType, c.deviceType) << c.letter;
    EXPECT_EQ(params.DeviceAttributes, c.attributes) << c.letter;
    EXPECT_EQ(devices.OpenDrive(drive), c.open) << c.letter;
  }
  dos::DeviceParameters params;
  // Number 2 is B, which the map lacks, and 27 lies beyond Z.
  EXPECT_EQ(devices.QueryDeviceParameters(2, params), dos::ERROR_INVALID_DRIVE);
  EXPECT_EQ(devices.QueryDeviceParameters(27, params), dos::ERROR_INVALID_DRIVE);
  EXPECT_EQ(devices.DisketteDriveCount(), 1);

  // Both start at a wrong value, so a call that succeeded without filling them in would be
  // noticed.
  unsigned count = 9, first = 9;
  EXPECT_EQ(devices.QueryCDROMDrives("CD-ROM1$", count, first), 0);
  EXPECT_EQ(count, 1u);
  // This number counts from 0, unlike the drive numbers above: A is 0 and D is 3.
  EXPECT_EQ(first, 3u);  // D:
  EXPECT_NE(devices.QueryCDROMDrives("CD-ROM2$", count, first), 0);

  dos::FSAttachment share, disk;
  ASSERT_EQ(devices.QueryFSAttach(6, share), 0);
  EXPECT_EQ(share.Type, dos::fsatRemote);
  EXPECT_EQ(share.FSDName, "NFS4");
  EXPECT_EQ(share.DeviceName, "F:");
  ASSERT_EQ(devices.QueryFSAttach(3, disk), 0);
  EXPECT_EQ(disk.Type, dos::fsatLocal);

  std::uint32_t status = 0;
  EXPECT_EQ(devices.QueryLockStatus(5, status), 0);
  EXPECT_EQ(status, dos::kMediumPresent);
  drives.SetReady('E', false);
  EXPECT_EQ(devices.OpenDrive(5), dos::kDriveNotReady);
  // Without a medium the status query still succeeds and reports 0, whereas opening the drive
  // gives an error.
  EXPECT_EQ(devices.QueryLockStatus(5, status), 0);
  EXPECT_EQ(status, 0u);
}
