#pragma once
// A bind mount, or a file system of its own, for the lifetime of the object,
// made with the system call itself; where mounts cannot be made (no
// privilege, no mount namespace), Made() is false and the test skips.

#include <sys/mount.h>

#include <string>

// Takes away in its destructor what was mounted at target.
class Mounted {
 public:
  ~Mounted() {
    if (made_) umount2(target_.c_str(), MNT_DETACH);
  }
  Mounted(const Mounted&) = delete;
  Mounted& operator=(const Mounted&) = delete;

  bool Made() const { return made_; }

 protected:
  Mounted(const std::string& target, bool made) : target_(target), made_(made) {}

 private:
  std::string target_;
  bool made_;
};

class BindMount : public Mounted {
 public:
  BindMount(const std::string& source, const std::string& target, bool readOnly = false)
      : Mounted(target, Bind(source, target, readOnly)) {}

 private:
  static bool Bind(const std::string& source, const std::string& target, bool readOnly) {
    if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    if (!readOnly || mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
      return true;
    umount2(target.c_str(), MNT_DETACH);
    return false;
  }
};

// A file system of the type ("tmpfs", "proc", "devtmpfs") mounted at target.
// Read-only unless asked: a kernel file system mounted again is the system's
// own, and a test must not change it through its mount.
class FileSystemMount : public Mounted {
 public:
  FileSystemMount(const std::string& type, const std::string& target, bool readOnly = true)
      : Mounted(target, mount(type.c_str(), target.c_str(), type.c_str(),
                              MS_NOSUID | MS_NODEV | MS_NOEXEC | (readOnly ? MS_RDONLY : 0), nullptr) == 0) {}
};
