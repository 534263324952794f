#pragma once
// What the disk driver, the CD-ROM driver and the file-system attachment
// query tell about a drive, answered from the drive map; no raw device is
// ever opened. Drive numbers count from 1 (A:) to 26 (Z:). Tests put a double
// in front of the map's answers to reach every case.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace dos {

// Device types of the disk driver's device parameters.
enum DeviceType : int {
  dvFixedDisk = 5,
  dvTape = 6,
  dvOther = 7,
  dvOpticalRW = 8,
};

// The device-attribute word: bit 0 set means the medium is not removable.
constexpr std::uint16_t kNotRemovable = 0x0001;
// The lock status: bit 2 set means a medium is in the drive.
constexpr std::uint32_t kMediumPresent = 0x0004;

// Raw codes of the drive calls (the runtime shifts some of them for file operations).
constexpr int kDriveNotReady = 21;
constexpr int kDiskChange = 107;

// File-system attachment types.
enum AttachType : int { fsatLocal = 3, fsatRemote = 4 };

struct DeviceParameters {
  int DeviceType = 0;
  std::uint16_t DeviceAttributes = 0;
};

struct FSAttachment {
  int Type = 0;
  std::string DeviceName;  // "D:"
  std::string FSDName;     // the file-system driver: "EXT4", "NFS4"
  std::string AttachData;  // what is mounted
};

// The class library's silent abort: ends an operation without a message.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("operation aborted") {}
};

class DriveDevices {
 public:
  virtual ~DriveDevices() = default;
  // 0, or ERROR_INVALID_DRIVE (15) when no drive is behind the number.
  virtual int QueryDeviceParameters(int drive, DeviceParameters& params) = 0;
  virtual int DisketteDriveCount() = 0;
  // The CD-ROM driver device ("CD-ROM1$", "CD-ROM2$"): 0 when it opened and
  // answered, with the count of CD-ROM drives and the zero-based number of the first.
  virtual int QueryCDROMDrives(const std::string& deviceName, unsigned& count, unsigned& firstZeroBased) = 0;
  // Opens the drive for direct access and closes it again: 0, 2 or 21 (no
  // medium), 107 (disk change) or another code.
  virtual int OpenDrive(int drive) = 0;
  // The lock status of an opened removable drive.
  virtual int QueryLockStatus(int drive, std::uint32_t& status) = 0;
  virtual int QueryFSAttach(int drive, FSAttachment& attachment) = 0;
};

// The answers of the drive map in force.
DriveDevices& MapDriveDevices();
// The one in force: the map's unless a test set another.
DriveDevices& CurrentDriveDevices();
void SetDriveDevices(DriveDevices* devices);  // nullptr: the map's again; caller keeps ownership

// The letter of a drive number, "A" + drive - 1.
char DriveLetter(int drive);

}  // namespace dos
