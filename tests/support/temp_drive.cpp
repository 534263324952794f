/*
 * TempFolder makes and removes a uniquely named folder; TempDrive owns one, maps its letter to it
 * and changes into it. A count of live drives decides whether the new map starts empty or from the
 * current one. Because each drive restores the map it found, overlapping drives need to end in the
 * reverse order of their making.
 */
#include "temp_drive.h"

#include "platform/dos/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

int liveDrives = 0;

std::string Slashed(std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

// Read-only folders inside would stop the removal.
void MakeWritable(const fs::path& root) {
  std::error_code ec;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // A folder gets its rights before the iterator steps into it, so nested locked folders open up
    // level by level. Links are left out, as the change would hit their target.
    if (it->is_directory(ec) && !it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
}

}  // namespace

TempFolder::TempFolder() {
  std::string base = testing::TempDir();
  if (base.empty() || base.back() != '/') base += '/';
  // mkdtemp changes its argument in place, so the template is built in a writable buffer with its
  // own closing null.
  std::vector<char> name(base.begin(), base.end());
  const std::string pattern = "tarvelo-XXXXXX";
  name.insert(name.end(), pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed under " + base);
  path_ = fs::canonical(name.data()).string();
}

TempFolder::~TempFolder() {
  MakeWritable(path_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

TempDrive::TempDrive(char letter)
    : letter_(letter), previousMap_(dos::CurrentDriveMap()), previousCwd_(fs::current_path().string()) {
  // With C: live, a second drive D: gives a map of both; a first drive starts from a default map,
  // so letters mapped earlier do not show through.
  dos::DriveMap map = liveDrives > 0 ? previousMap_ : dos::DriveMap();
  map.Set(letter_, {Root(), dos::DriveKind::Fixed});
  dos::SetDriveMap(map);
  ++liveDrives;
  if (dos::ChangeDir(std::string{letter_, ':', '\\'}) != 0) ADD_FAILURE() << "cannot make " << letter_ << ": current";
}

TempDrive::~TempDrive() {
  --liveDrives;
  std::error_code ec;
  // folder_ is destroyed only after this body, so the working directory is out of it before the
  // removal.
  fs::current_path(previousCwd_, ec);
  dos::SetDriveMap(previousMap_);
}

std::string TempDrive::Linux(const std::string& relative) const {
  std::string rest = Slashed(relative);
  return rest.empty() ? Root() : Root() + "/" + rest;
}

std::string TempDrive::Os2(const std::string& relative) const {
  std::string rest = relative;
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string{letter_, ':', '\\'} + rest;
}

void TempDrive::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::path path = Linux(relative);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string TempDrive::ReadFile(const std::string& relative) const {
  std::ifstream in(Linux(relative), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempDrive::Exists(const std::string& relative) const {
  struct stat st {};
  return lstat(Linux(relative).c_str(), &st) == 0;
}
