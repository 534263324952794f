/*
 * Each fixture letter except D: gets a subfolder of one temporary folder, and a drive map over
 * them replaces the one in force. The constructor keeps the old map and working directory, and the
 * destructor restores from those copies. In between, the helpers turn a letter and a relative name
 * into a Linux path and work on the file system directly, without going through the drive map.
 */
#include "support/fixture_drives.h"

#include "platform/dos/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct FixtureDrive {
  char letter;
  dos::DriveKind kind;
  const char* fsType;
};

constexpr FixtureDrive kDrives[] = {
    {'A', dos::DriveKind::Diskette, "vfat"},  {'C', dos::DriveKind::Fixed, "ext4"},
    {'E', dos::DriveKind::Removable, "vfat"}, {'F', dos::DriveKind::Network, "nfs4"},
    {'G', dos::DriveKind::OtherLocal, "tmpfs"},
};

}  // namespace

FixtureDrives::FixtureDrives() : previousMap_(dos::CurrentDriveMap()), previousCwd_(fs::current_path().string()) {
  dos::DriveMap map;
  for (const FixtureDrive& d : kDrives) {
    const std::string root = folder_.Path() + "/" + d.letter;
    fs::create_directory(root);
    map.Set(d.letter, {root, d.kind, d.fsType, std::string("/dev/fixture-") + d.letter});
  }
  map.Set('D', {"", dos::DriveKind::Optical, "", "/dev/sr0"});
  dos::SetDriveMap(map);
  if (dos::ChangeDir("C:\\") != 0) ADD_FAILURE() << "cannot make C: current";
}

FixtureDrives::~FixtureDrives() {
  std::error_code ec;
  // This body runs before folder_ is destroyed, so the process has left the temporary folder by
  // the time it is removed.
  fs::current_path(previousCwd_, ec);
  dos::SetDriveMap(previousMap_);
}

std::string FixtureDrives::Root(char letter) const {
  return letter == 'D' ? std::string() : folder_.Path() + "/" + letter;
}

std::string FixtureDrives::Linux(char letter, const std::string& relative) const {
  return relative.empty() ? Root(letter) : Root(letter) + "/" + relative;
}

void FixtureDrives::WriteFile(char letter, const std::string& relative, const std::string& bytes) const {
  fs::path path = Linux(letter, relative);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

void FixtureDrives::MakeFolder(char letter, const std::string& relative) const {
  fs::create_directories(Linux(letter, relative));
}

bool FixtureDrives::Exists(char letter, const std::string& relative) const {
  // lstat looks at the name itself, so a link whose target is gone still counts as existing.
  struct stat st {};
  return lstat(Linux(letter, relative).c_str(), &st) == 0;
}

void FixtureDrives::SetReady(char letter, bool ready) const {
  const std::string root = Root(letter);
  // Renaming keeps the contents, so a drive comes back with its files: E becomes E.away and then E
  // again. A second call in the same direction finds no source folder and is reported as a
  // failure.
  const std::string away = root + ".away";
  std::error_code ec;
  if (ready)
    fs::rename(away, root, ec);
  else
    fs::rename(root, away, ec);
  if (ec) ADD_FAILURE() << "cannot switch " << letter << ": " << ec.message();
}
