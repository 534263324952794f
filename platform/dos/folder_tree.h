#pragma once
// Deleting a folder with everything below it, safely: the walk holds a handle
// on each folder, opens every subfolder relative to it without following
// links, lists it through that handle and deletes relative to it, so a folder
// swapped for a link while the walk runs never leads it elsewhere.

#include <functional>
#include <string>

namespace dos {

// Deletes the folder (a full drive path) and everything below it. A symbolic
// link is removed, never followed, also when it is the folder itself. What
// cannot go stays, and stays(folder) names the folder that keeps it: a
// read-only file, a pipe or device, a name holding "\", a
// file system mounted inside, a folder that cannot be listed. The folder
// itself is removed when it ended up empty; a mount point given as the folder
// is left alone. The caller has ruled out roots and the current folder.
void DeleteFolderTree(const std::string& fullPath, const std::function<void(const std::string&)>& stays);

// For tests: runs with the Linux path of each subfolder after the walk has
// taken it for a folder and before it opens it.
void SetFolderTreeHook(std::function<void(const std::string& linuxPath)> beforeOpen);

}  // namespace dos
