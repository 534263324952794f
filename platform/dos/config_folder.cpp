/*
 * Finds or makes the user's own configuration folder and judges other folders by access rights and
 * by name. The configuration folder is built as a Linux path and turned into a drive path on
 * return, while the two checks take drive paths.
 */
#include "platform/dos/config_folder.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/letter_case.h"
#include "platform/dos/os2_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dos {

std::string UserConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/tarvelo";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/tarvelo";
  return {};
}

std::string MakeUserConfigFolder() {
  const std::string folder = UserConfigFolder();
  if (folder.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The second test also catches a path that exists but is no folder.
  if (error || !std::filesystem::is_directory(folder, error)) return {};
  return Os2PathOfArgument(folder);
}

bool FolderWritable(const std::string& folder) {
  // Making an entry in a folder needs both write and search permission on it.
  const std::string path = LinuxPathOf(folder);
  return !path.empty() && access(path.c_str(), W_OK | X_OK) == 0;
}

bool InstalledProgramFolder(const std::string& folder) {
  std::string name = folder;
  while (!name.empty() && name.back() == '\\') name.pop_back();
  name = name.substr(LastNameStart(name));
  return SameNameIgnoringCase(name, "bin");
}

}  // namespace dos
