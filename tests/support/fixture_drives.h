#pragma once
// A drive map of several kinds of drives, each a fresh temporary folder,
// made current for the lifetime of the object (C: current at its root):
//   A: diskette   C: fixed disk   D: optical drive without a disc
//   E: removable (can be switched between ready and not ready)
//   F: network share   G: other local file system
// The destructor puts back the previous map and working directory.

#include "platform/dos/drive_map.h"
#include "support/temp_drive.h"

#include <string>

class FixtureDrives {
 public:
  FixtureDrives();
  ~FixtureDrives();
  FixtureDrives(const FixtureDrives&) = delete;
  FixtureDrives& operator=(const FixtureDrives&) = delete;

  // The Linux folder of a drive's root ("" for D:).
  std::string Root(char letter) const;
  std::string Linux(char letter, const std::string& relative) const;
  void WriteFile(char letter, const std::string& relative, const std::string& bytes) const;
  void MakeFolder(char letter, const std::string& relative) const;
  bool Exists(char letter, const std::string& relative) const;

  // Takes the medium out of a drive (its folder goes away) or puts it back.
  void SetReady(char letter, bool ready) const;

 private:
  TempFolder folder_;
  dos::DriveMap previousMap_;
  std::string previousCwd_;
};
