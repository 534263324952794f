/*
 * Asks the device layer about drives 1 to 26 and sorts each answer into one kind code.
 * QueryDriveInfo tries the parameters, then opening, then the attached file system, and leaves the
 * rest to Classify. Each stage can settle the kind early, so their order matters. BuildDriveTable
 * stores the results as a snapshot until the next build or program reset.
 */
#include "filebox/drive_table.h"

#include "platform/dos/drive_devices.h"
#include "platform/dos/state_reset.h"

#include <cstdlib>

std::array<TDriveTableEntry, 27> DriveTable{};

namespace {

const dos::StateReset kReset(dos::ResetStage::Program, [] { DriveTable = {}; });

// A text as a fixed field holds it: at most 255 characters.
std::string Field255(const std::string& text) { return text.substr(0, 255); }

// The attach data is read as a zero-terminated text.
std::string UpToZero(const std::string& text) { return Field255(text.substr(0, text.find('\0'))); }

void TakeAttachment(TDriveInfo& Info) {
  dos::FSAttachment attachment;
  if (dos::CurrentDriveDevices().QueryFSAttach(Info.Drive, attachment) != 0) return;
  Info.DeviceName = Field255(attachment.DeviceName);
  Info.FSDName = Field255(attachment.FSDName);
  // The length counts all the data while the text stops at the first zero: five bytes a, b, zero,
  // c, d give length 5 and text "ab".
  Info.AttachDataLength = static_cast<std::uint16_t>(attachment.AttachData.size());
  Info.AttachData = UpToZero(attachment.AttachData);
  Info.FSInfoPresent = true;
  if (attachment.Type == dos::fsatRemote) Info.DriveType = dtRemote;
}

void Classify(TDriveInfo& Info, int deviceType) {
  if (Info.Removable) {
    // A diskette drive was recognised by its number already and keeps that kind whatever its
    // device type.
    if (Info.DriveType <= dtDiskette) return;
    if (deviceType == dos::dvTape) {
      Info.DriveType = dtTape;
    } else if (deviceType == dos::dvOpticalRW) {
      Info.DriveType = dtOptical;
    } else {
      std::uint32_t count = 0, first = 0;
      QueryCDROMDrives(count, first);
      // The first number is 1-based like Drive: with count 2 and first 5, drives 5 and 6 are
      // dtCDROM and drive 7 is dtRemovable.
      const bool inRange = count > 0 && first >= 1 && first <= 26 && first <= static_cast<std::uint32_t>(Info.Drive) &&
                           static_cast<std::uint32_t>(Info.Drive) < first + count;
      Info.DriveType = inRange ? dtCDROM : dtRemovable;
    }
  } else {
    Info.DriveType = deviceType == dos::dvOther ? dtFixedOther : dtFixed;
  }
}

bool QueryDriveInfoBody(std::int16_t Drive, TDriveInfo& Info) {
  dos::DriveDevices& devices = dos::CurrentDriveDevices();
  Info = TDriveInfo{};
  Info.Drive = Drive;
  Info.Letter = static_cast<char>('A' + Drive - 1);

  dos::DeviceParameters params;
  // A drive without parameters still counts as answered: Valid stays false and the kind dtNone.
  if (devices.QueryDeviceParameters(Drive, params) != 0) return true;
  Info.Valid = true;
  Info.DeviceAttributes = params.DeviceAttributes;
  if (params.DeviceAttributes & dos::kNotRemovable) {
    Info.Removable = false;
    Info.MediaPresent = true;
  } else {
    Info.Removable = true;
    Info.DriveType = IsFloppyDrive(Drive) ? dtDiskette : dtRemovable;
  }

  const int open = devices.OpenDrive(Drive);
  // Result 2 and kDriveNotReady go on as a drive without a medium, so it is still classified
  // below.
  if (open != 0 && open != 2 && open != dos::kDriveNotReady) {
    Info.DriveType = open == dos::kDiskChange ? dtDiskChange : dtOpenFailed;
    return true;
  }
  if (open != 0) {
    Info.MediaPresent = false;
  } else {
    if (Info.Removable) {
      std::uint32_t status = 0;
      Info.MediaPresent = devices.QueryLockStatus(Drive, status) == 0 ? (status & dos::kMediumPresent) != 0 : true;
    }
    if (Info.MediaPresent) TakeAttachment(Info);
    // Classify would overwrite dtRemote, so a remote drive leaves before it.
    if (Info.DriveType == dtRemote) return true;
  }
  Classify(Info, params.DeviceType);
  return true;
}

}  // namespace

bool IsFloppyDrive(std::int16_t Drive) { return std::abs(Drive) <= dos::CurrentDriveDevices().DisketteDriveCount(); }

void QueryCDROMDrives(std::uint32_t& Count, std::uint32_t& First) {
  Count = 0;
  First = 0;
  // When both drivers answer, the second one's values remain.
  for (const char* device : {"CD-ROM1$", "CD-ROM2$"}) {
    unsigned count = 0, first = 0;
    if (dos::CurrentDriveDevices().QueryCDROMDrives(device, count, first) != 0) continue;
    Count = count;
    // Shifted to numbering from 1: an answer of 4 becomes 5, drive E:.
    First = first + 1;
  }
}

bool QueryDriveInfo(std::int16_t Drive, TDriveInfo& Info) {
  try {
    return QueryDriveInfoBody(Drive, Info);
  } catch (const dos::EAbort&) {
    return false;
  }
}

void BuildDriveTable() {
  for (std::int16_t drive = 1; drive <= 26; ++drive) {
    TDriveInfo info;
    // After an abort the entry gets Drive -1, the signed reading of 0xFFFF, so no half-filled info
    // reaches the table.
    if (QueryDriveInfo(drive, info))
      DriveTable[static_cast<std::size_t>(drive)] = {info.Drive, info.Letter, info.Valid, info.DriveType};
    else
      DriveTable[static_cast<std::size_t>(drive)] = {static_cast<std::int16_t>(0xFFFF), 0, false, dtQueryFailed};
  }
}
