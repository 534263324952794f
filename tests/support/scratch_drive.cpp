/*
 * Maps one letter to a new temporary folder on top of the drives already in force, and undoes that
 * in the destructor. The old map and current drive path are read before anything changes. Linux()
 * and Drive() name the same file in the two notations, and the file helpers use the Linux one.
 */
#include "support/scratch_drive.h"

#include "platform/dos/file_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

ScratchDrive::ScratchDrive(char letter)
    : letter_(letter), savedMap_(dos::CurrentDriveMap()), savedDir_(dos::CurrentDir()) {
  std::string pattern = testing::TempDir() + "tarvelo-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so pattern holds the real folder from here on.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = std::filesystem::canonical(pattern);
  dos::DriveMap map = savedMap_;
  map.Set(letter_, dos::Drive{root_.string(), dos::DriveKind::Fixed});
  dos::SetDriveMap(map);
}

ScratchDrive::~ScratchDrive() {
  dos::ChangeDir(savedDir_);
  dos::SetDriveMap(savedMap_);
  std::error_code error;
  // Entries get owner rights first, since a folder without them would stop the removal. Links are
  // passed over because the change would reach their target, which may lie outside the folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, error))
    if (!entry.is_symlink()) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                                          std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(root_, error);
}

std::filesystem::path ScratchDrive::Linux(const std::string& relative) const {
  return relative.empty() ? root_ : root_ / relative;
}

std::string ScratchDrive::Drive(const std::string& relative) const {
  std::string path = std::string(1, letter_) + ":\\" + relative;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void ScratchDrive::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::filesystem::create_directories(Linux(relative).parent_path());
  std::ofstream(Linux(relative), std::ios::binary) << bytes;
}

void ScratchDrive::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(Linux(relative));
}
