#pragma once
// A bind mount for the lifetime of the object, made with the system call
// itself; where mounts cannot be made (no privilege, no mount namespace),
// Made() is false and the test skips.

#include <sys/mount.h>

#include <string>

class BindMount {
 public:
  BindMount(const std::string& source, const std::string& target, bool readOnly = false)
      : target_(target), made_(mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0) {
    if (made_ && readOnly) made_ = mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0 || (umount2(target.c_str(), MNT_DETACH), false);
  }
  ~BindMount() {
    if (made_) umount2(target_.c_str(), MNT_DETACH);
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;

  bool Made() const { return made_; }

 private:
  std::string target_;
  bool made_;
};
