/*
 * Answers the disk, CD-ROM and attachment queries from the drive map alone. A drive number becomes
 * a letter, MappedDrive gives the entry behind it, and the kind in that entry decides the device
 * type, the removable bit and the attachment type. Whether a medium is present is found by looking
 * up the drive's root. Callers reach these answers through CurrentDriveDevices, which prefers a
 * replacement when one is set.
 */
#include "platform/dos/drive_devices.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/letter_case.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"

#include <algorithm>
#include <optional>

namespace dos {
namespace {

std::optional<Drive> DriveOfNumber(int drive) {
  // Must come before DriveLetter, which does not check its range: 0 would give '@' and 27 would
  // give '['.
  if (drive < 1 || drive > 26) return std::nullopt;
  return MappedDrive(DriveLetter(drive));
}

DeviceParameters ParametersOf(DriveKind kind) {
  switch (kind) {
    case DriveKind::Fixed: return {dvFixedDisk, kNotRemovable};
    case DriveKind::OtherLocal: return {dvOther, kNotRemovable};
    case DriveKind::Network: return {dvOther, kNotRemovable};
    // A removable disk has the type of a fixed disk and differs only in the attribute bit, so a
    // caller has to look at both.
    case DriveKind::Removable: return {dvFixedDisk, 0};
    case DriveKind::Optical: return {dvOther, 0};
    case DriveKind::Diskette: return {dvOther, 0};
  }
  return {};
}

// 0 when the drive's folder can be reached, 21 when it cannot (no medium, gone).
int ReadyCode(int drive) {
  const int code = FindPath(std::string{DriveLetter(drive), ':', '\\'}).Code;
  if (code == NO_ERROR) return 0;
  // Any other code of FindPath is passed on unchanged.
  return code == ERROR_NOT_READY ? kDriveNotReady : code;
}

class MapDevices final : public DriveDevices {
 public:
  int QueryDeviceParameters(int drive, DeviceParameters& params) override {
    std::optional<Drive> found = DriveOfNumber(drive);
    if (!found) return ERROR_INVALID_DRIVE;
    params = ParametersOf(found->Kind);
    return NO_ERROR;
  }

  int DisketteDriveCount() override { return CurrentDriveMap().DisketteCount(); }

  // One CD-ROM driver answers for every optical drive of the map; they sit on consecutive letters.
  int QueryCDROMDrives(const std::string& deviceName, unsigned& count, unsigned& firstZeroBased) override {
    if (deviceName != "CD-ROM1$") return ERROR_FILE_NOT_FOUND;
    count = 0;
    firstZeroBased = 0;
    for (const auto& [letter, drive] : CurrentDriveMap().Drives()) {
      if (drive.Kind != DriveKind::Optical) continue;
      // The drives come in letter order, so the first hit is the lowest letter. Optical drives on
      // E: and F: give count 2 and firstZeroBased 4.
      if (count++ == 0) firstZeroBased = static_cast<unsigned>(letter - 'A');
    }
    return count == 0 ? ERROR_FILE_NOT_FOUND : NO_ERROR;
  }

  int OpenDrive(int drive) override {
    if (!DriveOfNumber(drive)) return ERROR_INVALID_DRIVE;
    return ReadyCode(drive);
  }

  int QueryLockStatus(int drive, std::uint32_t& status) override {
    if (!DriveOfNumber(drive)) return ERROR_INVALID_DRIVE;
    // An unreachable drive is still a successful query, with the bit clear; only a number without
    // a drive is an error.
    status = ReadyCode(drive) == 0 ? kMediumPresent : 0;
    return NO_ERROR;
  }

  int QueryFSAttach(int drive, FSAttachment& attachment) override {
    std::optional<Drive> found = DriveOfNumber(drive);
    if (!found) return ERROR_INVALID_DRIVE;
    attachment.Type = found->Kind == DriveKind::Network ? fsatRemote : fsatLocal;
    attachment.DeviceName = std::string{DriveLetter(drive), ':'};
    attachment.FSDName = UpcaseAZ(found->FsType);
    attachment.AttachData = found->Source;
    return NO_ERROR;
  }
};

// Not owned; the object has to outlive its time in force.
DriveDevices* replacement = nullptr;
const StateReset kReset(ResetStage::Services, [] { replacement = nullptr; });

}  // namespace

char DriveLetter(int drive) { return static_cast<char>('A' + drive - 1); }

// Reachable even while a replacement is set, as it does not look at that pointer.
DriveDevices& MapDriveDevices() {
  static MapDevices devices;
  return devices;
}

DriveDevices& CurrentDriveDevices() { return replacement ? *replacement : MapDriveDevices(); }

void SetDriveDevices(DriveDevices* devices) { replacement = devices; }

}  // namespace dos
