/*
 * Follows the kernel's link to the running executable, then turns that Linux path into a drive
 * path.
 */
#include "platform/dos/program_path.h"

#include "platform/dos/drive_map.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace dos {

std::string ProgramPath() {
  std::error_code error;
  // With the error_code argument a failed read does not throw.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  const std::optional<std::string> path = CurrentDriveMap().ToOs2(exe.string());
  return path ? *path : std::string();
}

}  // namespace dos
