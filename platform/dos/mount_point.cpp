#include "platform/dos/mount_point.h"

#include "platform/dos/mount_table.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace dos {
namespace {

bool StatxOf(int dirFd, const char* name, int flags, struct statx& stx) {
  return statx(dirFd, name, flags | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO | STATX_MNT_ID, &stx) == 0;
}

// What statfs answers for the kernel's own file systems; the four without a
// name in linux/magic.h are written out.
constexpr std::array<std::uint32_t, 25> kKernelMagics = {
    PROC_SUPER_MAGIC,   SYSFS_MAGIC,        DEVPTS_SUPER_MAGIC,    CGROUP_SUPER_MAGIC,    CGROUP2_SUPER_MAGIC,
    DEBUGFS_MAGIC,      TRACEFS_MAGIC,      SECURITYFS_MAGIC,      BPF_FS_MAGIC,          PSTOREFS_MAGIC,
    HUGETLBFS_MAGIC,    BINFMTFS_MAGIC,     AUTOFS_SUPER_MAGIC,    EFIVARFS_MAGIC,        NSFS_MAGIC,
    SELINUX_MAGIC,      SMACK_MAGIC,        BINDERFS_SUPER_MAGIC,  USBDEVICE_SUPER_MAGIC, OPENPROM_SUPER_MAGIC,
    XENFS_SUPER_MAGIC,  0x62656570 /* configfs */, 0x19800202 /* mqueue */, 0x65735543 /* fusectl */,
    0x67596969 /* rpc_pipefs */,
};

// The type the mount table gives the mount fd's folder is on; empty when it
// cannot tell.
std::string MountTypeOf(int fd) {
  struct statx stx {};
  if (statx(fd, "", AT_EMPTY_PATH | AT_NO_AUTOMOUNT, STATX_MNT_ID, &stx) != 0 || !(stx.stx_mask & STATX_MNT_ID))
    return {};
  const std::string id = std::to_string(stx.stx_mnt_id);
  std::istringstream table(ReadWholeFile("/proc/self/mountinfo"));
  for (std::string line; std::getline(table, line);) {
    const std::optional<Mount> mount = ParseMountLine(line);
    if (mount && mount->Id == id) return mount->FsType;
  }
  return {};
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

bool IsKernelFileSystem(int fd) {
  struct statfs fs {};
  if (fstatfs(fd, &fs) != 0) return false;
  const auto magic = static_cast<std::uint32_t>(fs.f_type);
  if (std::find(kKernelMagics.begin(), kKernelMagics.end(), magic) != kKernelMagics.end()) return true;
  // devtmpfs answers as a tmpfs does; only the mount table tells them apart.
  return magic == TMPFS_MAGIC && MountTypeOf(fd) == "devtmpfs";
}

}  // namespace dos
