#pragma once
// The current drive and one current folder per drive. The operations that
// program code calls are declared in file_system.h; these are the additions.

#include <string>

namespace dos {

// The current folder of a drive ("D:\DATA") with a result code: 0, or
// ERROR_INVALID_DRIVE for a letter without a drive, or ERROR_NOT_READY when
// the drive's folder cannot be reached (dir is filled even then).
int QueryCurrentDir(char drive, std::string& dir);

// Every drive back to its root; the current drive and folder taken from the
// process's working directory (see SetDriveMap).
void ResetCurrentFolders();

}  // namespace dos
