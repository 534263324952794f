#pragma once
// The kind of every drive letter, for the drive tabs of the file-open dialog.
// Built from the device answers of the layer; main thread only.

#include <array>
#include <cstdint>
#include <string>

enum TDriveTypeCode : std::uint32_t {
  dtNone = 0,
  dtOpenFailed = 1,
  dtDiskChange = 2,
  dtDiskette = 3,
  dtFixed = 4,
  dtFixedOther = 5,
  dtRemote = 7,
  dtRemovable = 8,
  dtCDROM = 9,
  dtOptical = 10,
  dtTape = 11,
  dtQueryFailed = 12,
};

struct TDriveInfo {
  std::int16_t Drive = 0;
  char Letter = 0;
  bool Valid = false;
  std::uint32_t DriveType = dtNone;
  bool Removable = false;
  bool MediaPresent = false;
  bool FSInfoPresent = false;
  std::string DeviceName;
  std::string FSDName;
  std::uint16_t AttachDataLength = 0;
  std::string AttachData;
  std::uint16_t DeviceAttributes = 0;
};

struct TDriveTableEntry {
  std::int16_t Drive = 0;
  char Letter = 0;
  bool Valid = false;
  std::uint32_t DriveType = dtNone;
};

// Entry 1 is drive A:, entry 26 drive Z:; entry 0 is not used.
extern std::array<TDriveTableEntry, 27> DriveTable;

bool IsFloppyDrive(std::int16_t Drive);
void QueryCDROMDrives(std::uint32_t& Count, std::uint32_t& First);
// True whenever it runs to its end; false only after a silent abort.
bool QueryDriveInfo(std::int16_t Drive, TDriveInfo& Info);
void BuildDriveTable();
