#include "platform/dos/mount_point.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace dos {
namespace {

bool StatxOf(int dirFd, const char* name, int flags, struct statx& stx) {
  return statx(dirFd, name, flags | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO | STATX_MNT_ID, &stx) == 0;
}

}  // namespace

bool IsMountRoot(int dirFd, const char* name, bool followLink) {
  const int flags = (followLink ? 0 : AT_SYMLINK_NOFOLLOW) | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
  struct statx self {};
  if (!StatxOf(dirFd, name, flags, self)) return false;
  if (self.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) return (self.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  // Older kernels: the mount id, or at least the device, of the folder above.
  const std::string above = name[0] == '\0' ? std::string("..") : std::string(name) + "/..";
  struct statx parent {};
  if (!StatxOf(dirFd, above.c_str(), 0, parent)) return false;
  if ((self.stx_mask & STATX_MNT_ID) && (parent.stx_mask & STATX_MNT_ID)) return self.stx_mnt_id != parent.stx_mnt_id;
  return self.stx_dev_major != parent.stx_dev_major || self.stx_dev_minor != parent.stx_dev_minor;
}

}  // namespace dos
