#pragma once
// Whether a folder is where a file system is mounted: another file system, or
// a bind mount of the same one, which a device number alone does not show.

namespace dos {

// The entry name in the folder of dirFd (AT_FDCWD for the working directory;
// an absolute name ignores it). A symbolic link is followed only when
// followLink is set; an empty name asks about dirFd itself.
bool IsMountRoot(int dirFd, const char* name, bool followLink);

}  // namespace dos
