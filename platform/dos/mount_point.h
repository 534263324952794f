#pragma once
// Whether a folder is where a file system is mounted: another file system, or
// a bind mount of the same one, which a device number alone does not show.
// And whether a file system is one of the kernel's own.

namespace dos {

// The entry name in the folder of dirFd (AT_FDCWD for the working directory;
// an absolute name ignores it). A symbolic link is followed only when
// followLink is set; an empty name asks about dirFd itself.
bool IsMountRoot(int dirFd, const char* name, bool followLink);

// The folder fd has open (an O_PATH handle will do) is on one of the file
// systems through which the kernel shows itself (proc, sysfs, devtmpfs,
// devpts, cgroup, debugfs, ...), which hold no user's files. A tmpfs costs a
// read of the mount table: ask at mount roots, which are few.
bool IsKernelFileSystem(int fd);

}  // namespace dos
