#pragma once
// The user's own folder for the program's files, and whether a folder can
// take new files: an installed program cannot write its own folder.

#include <string>

namespace dos {

// $XDG_CONFIG_HOME/tarvelo, else ~/.config/tarvelo, as a Linux path; empty
// when neither variable holds an absolute path.
std::string UserConfigFolder();
// The same as a drive path, made with the folders above it when missing;
// empty when it cannot be made or no drive holds it.
std::string MakeUserConfigFolder();
// New files can be made in the folder (a drive path).
bool FolderWritable(const std::string& folder);
// A program in this folder (a drive path) is installed rather than run where
// it was built: installing puts it in a folder named bin. Root can write
// /usr/bin, so whether the folder is writable cannot tell.
bool InstalledProgramFolder(const std::string& folder);

}  // namespace dos
