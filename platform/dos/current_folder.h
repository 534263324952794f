#pragma once
// The current drive and one current folder per drive. The operations that
// program code calls are declared in file_system.h; these are the additions.

#include <string>

namespace dos {

// The current folder of a drive ("D:\DATA") with a result code: 0, or
// ERROR_INVALID_DRIVE for a letter without a drive, or ERROR_NOT_READY when
// the drive's folder cannot be reached (dir is filled even then).
int QueryCurrentDir(char drive, std::string& dir);

// A folder about to be removed: where it is its drive's current folder, or
// holds it, that drive's current folder moves to the folder's parent first
// (the working directory with it when the drive is current), so that nothing
// works in a folder that is gone. fullPath is a full OS/2 path.
void LeaveFolder(const std::string& fullPath);

// Every drive back to its root; the current drive and folder taken from the
// process's working directory (see SetDriveMap).
void ResetCurrentFolders();

}  // namespace dos
