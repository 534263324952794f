/*
 * Checks how a drive number becomes a table entry with type, letter, medium and file system
 * fields. Most tests replace the device calls with ScriptedDevices, whose maps hold the answer for
 * each drive, and then call QueryDriveInfo for one drive or BuildDriveTable for the whole table.
 * Drives are numbered from one, while the CD-ROM driver's first drive counts from zero. The last
 * test runs the same code over the FixtureDrives map and takes media away after the table is
 * built.
 */
#include "filebox/drive_table.h"

#include "platform/dos/drive_devices.h"
#include "platform/dos/result_codes.h"
#include "support/fixture_drives.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Scripted answers of the drive calls, per drive number.
struct DeviceAnswer {
  int deviceType = dos::dvFixedDisk;
  std::uint16_t attributes = dos::kNotRemovable;
  int open = 0;
  int lockResult = 0;
  std::uint32_t lockStatus = dos::kMediumPresent;
  int attachType = dos::fsatLocal;
  bool abort = false;  // the open ends in the silent abort
};

class ScriptedDevices final : public dos::DriveDevices {
 public:
  // Constructing the object installs it as the global device layer and destroying it passes
  // nullptr. It must therefore be declared before the first query, and two of them must not
  // overlap, since the first one destroyed would unhook the other.
  ScriptedDevices() { dos::SetDriveDevices(this); }
  ~ScriptedDevices() override { dos::SetDriveDevices(nullptr); }

  int QueryDeviceParameters(int drive, dos::DeviceParameters& params) override {
    auto it = answers.find(drive);
    // A drive without an entry reports ERROR_INVALID_DRIVE, which is how a test gets an unmapped
    // letter. The methods below use at(), which throws std::out_of_range, so they may be reached
    // only for scripted drives.
    if (it == answers.end()) return dos::ERROR_INVALID_DRIVE;
    params = {it->second.deviceType, it->second.attributes};
    return 0;
  }
  int DisketteDriveCount() override { return diskettes; }
  int QueryCDROMDrives(const std::string& device, unsigned& count, unsigned& first) override {
    ++cdromQueries;
    auto it = cdrom.find(device);
    if (it == cdrom.end()) return dos::ERROR_FILE_NOT_FOUND;
    count = it->second.first;
    first = it->second.second;
    return 0;
  }
  int OpenDrive(int drive) override {
    // The exception leaves in the middle of a query, after the device parameters were already
    // delivered.
    if (answers.at(drive).abort) throw dos::EAbort();
    return answers.at(drive).open;
  }
  int QueryLockStatus(int drive, std::uint32_t& status) override {
    status = answers.at(drive).lockStatus;
    return answers.at(drive).lockResult;
  }
  int QueryFSAttach(int drive, dos::FSAttachment& attachment) override {
    attachment.Type = answers.at(drive).attachType;
    attachment.DeviceName = std::string{dos::DriveLetter(drive), ':'};
    attachment.FSDName = "HPFS";
    // The explicit length of 9 keeps the zero byte and the four letters after it; without it the
    // string would end at "data".
    attachment.AttachData = std::string("data\0more", 9);
    return 0;
  }

  std::map<int, DeviceAnswer> answers;
  std::map<std::string, std::pair<unsigned, unsigned>> cdrom;  // count, zero-based first
  int diskettes = 1;
  int cdromQueries = 0;
};

constexpr std::uint16_t kRemovable = 0;

struct TableCase {
  const char* name;
  int drive;
  DeviceAnswer answer;
  std::uint32_t type;
  bool mediaPresent;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class DriveTableCodes : public testing::TestWithParam<TableCase> {};

TEST_P(DriveTableCodes, ClassifiesTheDrive) {
  const TableCase& c = GetParam();
  ScriptedDevices devices;
  devices.answers[c.drive] = c.answer;
  // Count 2 from zero-based 3 covers the one-based drives 4 and 5. The CD-ROM rows below use these
  // two numbers, and the other rows stay outside the range or have another device type.
  devices.cdrom["CD-ROM1$"] = {2, 3};  // D: and E:
  TDriveInfo info;
  ASSERT_TRUE(QueryDriveInfo(static_cast<std::int16_t>(c.drive), info));
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.DriveType, c.type);
  EXPECT_EQ(info.MediaPresent, c.mediaPresent);
  EXPECT_EQ(info.Letter, 'A' + c.drive - 1);
  EXPECT_EQ(info.DeviceAttributes, c.answer.attributes);
}

// The inner braces fill DeviceAnswer in field order: device type, attributes, open result, lock
// result, lock status, attach type. Fields left out keep their defaults, a readable medium on a
// local drive. A lock status of 0 means no medium for the removable drive in
// CDROMEmptyByLockStatus, but not for the fixed one in Remote.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, DriveTableCodes,
    testing::Values(
        TableCase{"OpenFailed", 3, {dos::dvFixedDisk, dos::kNotRemovable, 32}, dtOpenFailed, true},
        TableCase{"DisketteOpenFailedIsOverwritten", 1, {dos::dvOther, kRemovable, 32}, dtOpenFailed, false},
        TableCase{"DiskChange", 2, {dos::dvOther, kRemovable, dos::kDiskChange}, dtDiskChange, false},
        TableCase{"Diskette", 1, {dos::dvOpticalRW, kRemovable, 0}, dtDiskette, true},
        TableCase{"DisketteWithoutMedium", 1, {dos::dvOther, kRemovable, dos::kDriveNotReady}, dtDiskette, false},
        TableCase{"Fixed", 3, {dos::dvFixedDisk, dos::kNotRemovable, 0}, dtFixed, true},
        TableCase{"FixedNotReadyStaysFixed", 3, {dos::dvFixedDisk, dos::kNotRemovable, 2}, dtFixed, false},
        TableCase{"FixedOther", 7, {dos::dvOther, dos::kNotRemovable, 0}, dtFixedOther, true},
        TableCase{"Remote", 6, {dos::dvOther, dos::kNotRemovable, 0, 0, 0, dos::fsatRemote}, dtRemote, true},
        TableCase{"RemoteWithoutMediumIsNotRemote",
                  6,
                  {dos::dvOther, dos::kNotRemovable, dos::kDriveNotReady, 0, 0, dos::fsatRemote},
                  dtFixedOther,
                  false},
        TableCase{"Removable", 8, {dos::dvFixedDisk, kRemovable, 0}, dtRemovable, true},
        TableCase{"LockStatusFailedCountsAsMedium",
                  8,
                  {dos::dvFixedDisk, kRemovable, 0, 1, 0, dos::fsatRemote},
                  dtRemote,
                  true},
        TableCase{"CDROMWithDisc", 4, {dos::dvOther, kRemovable, 0}, dtCDROM, true},
        TableCase{"CDROMWithoutDisc", 5, {dos::dvOther, kRemovable, dos::kDriveNotReady}, dtCDROM, false},
        TableCase{"CDROMEmptyByLockStatus", 5, {dos::dvOther, kRemovable, 0, 0, 0}, dtCDROM, false},
        TableCase{"OpticalRW", 4, {dos::dvOpticalRW, kRemovable, 0}, dtOptical, true},
        TableCase{"Tape", 4, {dos::dvTape, kRemovable, 0}, dtTape, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DriveTable, UnmappedLetterIsInvalid) {
  ScriptedDevices devices;
  TDriveInfo info;
  // A value no query should leave behind, so dtNone below proves that the entry is reset and not
  // just left alone.
  info.DriveType = 99;
  // An unmapped drive still counts as a successful query: the result is true and Valid is false.
  // The false result belongs to the silent abort tested further down.
  ASSERT_TRUE(QueryDriveInfo(17, info));
  EXPECT_FALSE(info.Valid);
  EXPECT_EQ(info.DriveType, dtNone);
  EXPECT_EQ(info.Letter, 'Q');
}

TEST(DriveTable, FileSystemFieldsAreFilledForAMedium) {
  ScriptedDevices devices;
  devices.answers[3] = {};
  TDriveInfo info;
  ASSERT_TRUE(QueryDriveInfo(3, info));
  EXPECT_TRUE(info.FSInfoPresent);
  EXPECT_EQ(info.DeviceName, "C:");
  EXPECT_EQ(info.FSDName, "HPFS");
  EXPECT_EQ(info.AttachDataLength, 9);
  EXPECT_EQ(info.AttachData, "data");  // read up to its first zero byte
  // The same info is queried again, so the names from the first query have to be cleared when the
  // drive is no longer ready.
  devices.answers[3].open = dos::kDriveNotReady;
  ASSERT_TRUE(QueryDriveInfo(3, info));
  EXPECT_FALSE(info.FSInfoPresent);
  EXPECT_EQ(info.FSDName, "");
}

TEST(DriveTable, CDROMRangeComesFromTheDriverEveryTime) {
  ScriptedDevices devices;
  devices.answers[4] = {dos::dvOther, kRemovable, 0};
  TDriveInfo info;
  // No driver: an ordinary removable drive.
  ASSERT_TRUE(QueryDriveInfo(4, info));
  EXPECT_EQ(info.DriveType, dtRemovable);
  // The second device's answer wins.
  devices.cdrom["CD-ROM1$"] = {1, 3};
  // Zero-based first 4 is drive 5, so drive 4 falls outside the range although CD-ROM1$ alone
  // would include it.
  devices.cdrom["CD-ROM2$"] = {1, 4};
  ASSERT_TRUE(QueryDriveInfo(4, info));
  EXPECT_EQ(info.DriveType, dtRemovable);
  devices.cdrom["CD-ROM2$"] = {0, 3};  // a count of 0 means no CD-ROM drive
  ASSERT_TRUE(QueryDriveInfo(4, info));
  EXPECT_EQ(info.DriveType, dtRemovable);
  devices.cdrom.erase("CD-ROM2$");
  ASSERT_TRUE(QueryDriveInfo(4, info));
  EXPECT_EQ(info.DriveType, dtCDROM);
  EXPECT_EQ(devices.cdromQueries, 8);  // two devices asked for each drive, nothing cached
  // Both start at 7 so that the zeros below must have been written by the call.
  std::uint32_t count = 7, first = 7;
  devices.cdrom.clear();
  QueryCDROMDrives(count, first);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(first, 0u);
}

TEST(DriveTable, BTakesItsTypeFromItsTestsWithOneDisketteDrive) {
  ScriptedDevices devices;
  devices.diskettes = 1;
  EXPECT_TRUE(IsFloppyDrive(1));
  EXPECT_TRUE(IsFloppyDrive(-1));
  EXPECT_FALSE(IsFloppyDrive(2));
  // The same answers on drive 1 would give a diskette; with one diskette drive, drive 2 is
  // classified by its device answers.
  devices.answers[2] = {dos::dvOther, kRemovable, 0};
  TDriveInfo info;
  ASSERT_TRUE(QueryDriveInfo(2, info));
  EXPECT_EQ(info.DriveType, dtRemovable);
}

TEST(DriveTable, SilentAbortGivesTheFailureEntry) {
  ScriptedDevices devices;
  devices.answers[3] = {};
  devices.answers[4] = {};
  // The abort at drive 4 must not end the scan: drive 3 keeps its entry and drive 5 is still
  // asked.
  devices.answers[4].abort = true;
  BuildDriveTable();
  EXPECT_EQ(DriveTable[3].DriveType, dtFixed);
  EXPECT_EQ(DriveTable[3].Letter, 'C');
  EXPECT_EQ(DriveTable[4].DriveType, dtQueryFailed);
  // As a signed 16-bit number this is -1, which no real drive has.
  EXPECT_EQ(DriveTable[4].Drive, static_cast<std::int16_t>(0xFFFF));
  EXPECT_EQ(DriveTable[4].Letter, 0);
  EXPECT_FALSE(DriveTable[4].Valid);
  EXPECT_EQ(DriveTable[5].DriveType, dtNone);
  TDriveInfo info;
  EXPECT_FALSE(QueryDriveInfo(4, info));
}

TEST(DriveTable, FixtureMapGivesEachKindItsCode) {
  FixtureDrives drives;
  BuildDriveTable();
  struct Case {
    char letter;
    std::uint32_t type;
    bool valid;
  } cases[] = {
      {'A', dtDiskette, true}, {'B', dtNone, false},  {'C', dtFixed, true},      {'D', dtCDROM, true},
      {'E', dtRemovable, true}, {'F', dtRemote, true}, {'G', dtFixedOther, true}, {'Z', dtNone, false},
  };
  for (const Case& c : cases) {
    // The table is indexed by drive number, so 'A' is entry 1 and 'Z' is entry 26. Entries without
    // a drive still carry their letter and number, as the rows for B and Z expect.
    const TDriveTableEntry& entry = DriveTable[static_cast<std::size_t>(c.letter - 'A' + 1)];
    EXPECT_EQ(entry.DriveType, c.type) << c.letter;
    EXPECT_EQ(entry.Valid, c.valid) << c.letter;
    EXPECT_EQ(entry.Letter, c.letter) << c.letter;
    EXPECT_EQ(entry.Drive, c.letter - 'A' + 1) << c.letter;
  }
  // Taking the medium out of the removable drive keeps its type.
  drives.SetReady('E', false);
  TDriveInfo info;
  // Asks the device layer again; the entry in DriveTable dates from before the medium was taken
  // out.
  ASSERT_TRUE(QueryDriveInfo(5, info));
  EXPECT_EQ(info.DriveType, dtRemovable);
  EXPECT_FALSE(info.MediaPresent);
  // A network share that cannot be reached is no longer seen as remote.
  drives.SetReady('F', false);
  ASSERT_TRUE(QueryDriveInfo(6, info));
  EXPECT_EQ(info.DriveType, dtFixedOther);
}

}  // namespace
