#pragma once
// What the real file system's own sources share; program code goes through
// file_system.h.

#include <unistd.h>

#include <functional>
#include <string>

namespace dos {

// Owns a file descriptor; -1 holds nothing.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() {
    if (fd_ >= 0) close(fd_);
  }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Calls take(name) for every name in the folder dirFd has open, "." and ".."
// left out; false when the folder cannot be read whole.
bool ForEachNameIn(int dirFd, const std::function<void(const char*)>& take);

// ERROR_ACCESS_DENIED when the folder holds an entry of the name in any case
// of its letters other than self: a rename never makes a second spelling of a
// name taken, yet a name may change the case of its own letters.
int TakenBesides(const std::string& folder, const std::string& name, const std::string& self);

// Rename, with takenBesides(folder, name, self) answering as TakenBesides
// does whether an entry other than self takes the new name in any case.
using TakenCheck = std::function<int(const std::string& folder, const std::string& name, const std::string& self)>;
int RenameUnlessTaken(const std::string& from, const std::string& to, const TakenCheck& takenBesides);

}  // namespace dos
