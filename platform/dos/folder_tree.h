#pragma once
// Deleting a folder with everything below it, safely. The folder is opened
// once, by its exact name and without following a link, together with the
// folder that holds it; everything after that goes through these handles:
// the walk opens every subfolder relative to its parent without following
// links, lists it through that handle and deletes relative to it. So neither
// a folder swapped for a link during the walk nor a parent swapped for one
// between opening and deleting leads the delete anywhere else.

#include <cstdint>
#include <functional>
#include <string>

namespace dos {

class FolderTree {
 public:
  // Opens the folder (a full drive path) by its exact name. A symbolic link is
  // taken as itself: deleting removes the link, never what it points to.
  explicit FolderTree(const std::string& fullPath);
  ~FolderTree();
  FolderTree(const FolderTree&) = delete;
  FolderTree& operator=(const FolderTree&) = delete;

  // NO_ERROR once opened; ERROR_FILE_NOT_FOUND when no entry has exactly the
  // name, ERROR_ACCESS_DENIED for a root, a plain file or a mount point, or
  // the code met on the way.
  int Code() const { return code_; }

  // Deletes what was opened and answers Code(). What cannot go stays, and
  // stays(folder) names the folder that keeps it: a read-only file, a file or
  // link in a read-only folder, a pipe or device, a name holding "\", a file
  // system mounted inside, a folder that cannot be listed. A subfolder of a
  // read-only folder is emptied and stays without a message. Read-only goes
  // by the write bits, whoever runs us. The folder itself is removed when it
  // ended up empty and its parent is not read-only.
  // The caller has ruled out the current folder.
  int Delete(const std::function<void(const std::string&)>& stays) const;

 private:
  int code_ = 0;
  int parent_ = -1;  // the folder that holds it
  int folder_ = -1;  // the folder itself; -1 for a link or a folder that could not be opened
  bool link_ = false;
  bool unopened_ = false;  // a folder that could not be opened: it stays, and says so
  std::uint64_t device_ = 0, inode_ = 0;  // of the entry as it was opened
  std::string name_;
  std::string os2_;    // for the messages
  std::string linux_;  // for the test hook
};

// For tests: runs with the Linux path of each subfolder after the walk has
// taken it for a folder and before it opens it.
void SetFolderTreeHook(std::function<void(const std::string& linuxPath)> beforeOpen);

}  // namespace dos
