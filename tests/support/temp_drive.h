#pragma once
// A fresh temporary folder mapped as a drive letter and made current, for the
// lifetime of the object. The first live TempDrive starts from a map with no
// other drive; further ones add their letter to it. The destructor puts back
// the previous map and working directory and removes the folder.

#include "platform/dos/drive_map.h"

#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }  // Linux path, no closing slash

 private:
  std::string path_;
};

class TempDrive {
 public:
  explicit TempDrive(char letter = 'C');
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  char Letter() const { return letter_; }
  const std::string& Root() const { return folder_.Path(); }
  // "DATA/LIST.SFV" (or with backslashes) below the root, as a Linux path and as a drive path.
  std::string Linux(const std::string& relative) const;
  std::string Os2(const std::string& relative) const;

  // Writes a file (folders on the way are made) and reads one back, below the root.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  TempFolder folder_;
  char letter_;
  dos::DriveMap previousMap_;
  std::string previousCwd_;
};
