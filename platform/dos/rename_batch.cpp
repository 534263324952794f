#include "platform/dos/rename_batch.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/posix_internals.h"
#include "platform/dos/result_codes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dos {
namespace {

// Local disks and memory: every change to them passes through this kernel.
constexpr std::uint32_t kLocalTypes[] = {
    EXT4_SUPER_MAGIC,  // ext2 and ext3 too
    XFS_SUPER_MAGIC,
    BTRFS_SUPER_MAGIC,
    F2FS_SUPER_MAGIC,
    REISERFS_SUPER_MAGIC,
    NILFS_SUPER_MAGIC,
    0x3153464A,         // JFS
    0x2FC12FC1,         // ZFS
    0xCA451A4E,         // bcachefs
    MSDOS_SUPER_MAGIC,  // FAT and VFAT
    EXFAT_SUPER_MAGIC,
    0x5346544E,  // NTFS (the kernel's driver)
    0x4244,      // HFS
    0x482B,      // HFS+
    ISOFS_SUPER_MAGIC,
    UDF_SUPER_MAGIC,
    SQUASHFS_MAGIC,
    EROFS_SUPER_MAGIC_V1,
    TMPFS_MAGIC,
    RAMFS_MAGIC,
    OVERLAYFS_SUPER_MAGIC,
};

// The notices of the folder itself going: moved, deleted, its file system
// unmounted, the watch ended.
constexpr std::uint32_t kFolderGone = IN_MOVE_SELF | IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED;

// The names of one folder as hashes without case: read once through a handle
// of the folder and kept current by the kernel's notices of it (inotify, set
// on that handle before the reading), which bring every name made in it
// since, the batch's own and those of other programs. They answer for a path
// only while it leads to that very folder, never once the folder itself went,
// and never on a file system whose changes the kernel may not hear of.
class WatchedNames {
 public:
  explicit WatchedNames(std::string linuxFolder)
      : path_(std::move(linuxFolder)),
        folder_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    live_ = Identify() && Watch() && ReadNames();
  }

  // True when no entry of the folder has the name in any case of its letters
  // and the path still leads to it; false also when that cannot be told
  // without reading the folder.
  bool SureFree(const std::string& folder, const std::string& name) {
    live_ = live_ && TakeNotices();
    return live_ && folder == path_ && StillAtPath() && !MayHold(name);
  }

 private:
  bool Identify() {
    struct stat st {};
    struct statfs kind {};
    if (folder_.get() < 0 || fstat(folder_.get(), &st) != 0 || fstatfs(folder_.get(), &kind) != 0) return false;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return ReportsChangesLocally(static_cast<long>(kind.f_type));
  }

  // Through the handle, so that the notices are of the folder read, wherever
  // its path leads meanwhile.
  bool Watch() const {
    const std::string handle = "/proc/self/fd/" + std::to_string(folder_.get());
    return notices_.get() >= 0 &&
           inotify_add_watch(notices_.get(), handle.c_str(),
                             IN_CREATE | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR) >= 0;
  }

  // stat follows links, as a rename through the path does; another folder
  // mounted over this one gives another pair.
  bool StillAtPath() const {
    struct stat st {};
    return stat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
  }

  bool ReadNames() {
    read_.clear();
    added_.clear();
    const bool whole =
        ForEachNameIn(folder_.get(), [this](const char* name) { read_.push_back(HashIgnoringCase(name)); });
    std::sort(read_.begin(), read_.end());
    return whole;
  }

  bool MayHold(const std::string& name) const {
    const std::uint64_t hash = HashIgnoringCase(name);
    return std::binary_search(read_.begin(), read_.end(), hash) || added_.count(hash) != 0;
  }

  // Adds the names made since the last call, and reads the folder again when
  // notices were lost; false once the folder itself went or the notices ended.
  bool TakeNotices() {
    alignas(inotify_event) char buffer[4096];
    bool lost = false;
    for (;;) {
      const ssize_t got = read(notices_.get(), buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) break;
      if (got <= 0) return false;
      for (ssize_t at = 0; at < got;) {
        const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((notice->mask & kFolderGone) != 0) return false;
        lost = lost || (notice->mask & IN_Q_OVERFLOW) != 0;
        if (notice->len > 0) added_.insert(HashIgnoringCase(notice->name));
        at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
      }
    }
    return !lost || ReadNames();
  }

  std::string path_;
  FdCloser folder_;
  FdCloser notices_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool live_ = false;
  std::vector<std::uint64_t> read_;          // sorted
  std::unordered_set<std::uint64_t> added_;  // from the notices
};

// Rename, but with the folder's names read once for the batch, at its first
// rename: a new name none of them has is taken by no entry, so such a rename
// costs the same in a folder of any size. A name one of them has (another
// spelling, the entry itself, or a hash shared by chance), and every name
// while they cannot answer, is looked for in the folder as Rename does it.
class PosixRenameBatch final : public RenameBatch {
 public:
  explicit PosixRenameBatch(std::string folder) : os2_(std::move(folder)) {}

  int Rename(const std::string& from, const std::string& to) override {
    return RenameUnlessTaken(PathInFolder(os2_, from), PathInFolder(os2_, to),
                             [this](const std::string& folder, const std::string& name, const std::string& self) {
                               return Names().SureFree(folder, name) ? NO_ERROR : TakenBesides(folder, name, self);
                             });
  }

 private:
  WatchedNames& Names() {
    if (!names_) {
      const FoundPath folder = FindPath(os2_);
      names_.emplace(folder.Code == NO_ERROR && folder.Exists ? folder.Linux : std::string());
    }
    return *names_;
  }

  std::string os2_;
  std::optional<WatchedNames> names_;  // from the first rename on
};

}  // namespace

std::unique_ptr<RenameBatch> PosixRenamesIn(const std::string& folder) {
  return std::make_unique<PosixRenameBatch>(folder);
}

bool ReportsChangesLocally(long type) {
  // f_type is a signed word; the magic numbers are its low 32 bits.
  const auto magic = static_cast<std::uint32_t>(type);
  return std::find(std::begin(kLocalTypes), std::end(kLocalTypes), magic) != std::end(kLocalTypes);
}

}  // namespace dos
