#pragma once
// The kernel's table of mounts (/proc/self/mountinfo), as the layer reads it.

#include <optional>
#include <string>

namespace dos {

struct Mount {
  std::string Id;      // the mount's number, as statx tells it
  std::string Device;  // major:minor
  std::string Root;
  std::string Target;
  std::string FsType;
  std::string Source;
};

// "36 35 98:0 / /mnt/a rw,noatime master:1 - ext4 /dev/sda1 rw"; nothing for a
// line that is not of that form.
std::optional<Mount> ParseMountLine(const std::string& line);

// The whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace dos
