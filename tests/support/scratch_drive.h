#pragma once
// A fresh temporary folder mapped to a drive letter for one test. Restores the
// drive map and the current drive and folder, and removes the folder, at the end.

#include "platform/dos/drive_map.h"

#include <filesystem>
#include <string>

class ScratchDrive {
 public:
  explicit ScratchDrive(char letter = 'T');
  ~ScratchDrive();
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;

  // The Linux path of a name below the folder ("sub/a.txt"), and its drive path ("T:\sub\a.txt").
  std::filesystem::path Linux(const std::string& relative = {}) const;
  std::string Drive(const std::string& relative = {}) const;

  // Creates a file (and its folders) holding the bytes.
  void WriteFile(const std::string& relative, const std::string& bytes = "x") const;
  void MakeFolder(const std::string& relative) const;

 private:
  char letter_;
  std::filesystem::path root_;
  dos::DriveMap savedMap_;
  std::string savedDir_;
};
