#include "platform/dos/rename_batch.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/posix_internals.h"
#include "platform/dos/result_codes.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dos {
namespace {

// Rename, but the folder is read once for the batch, at its first rename, and
// kept as the hashes of its names without case: a new name none of them has
// is taken by no entry, so such a rename costs the same in a folder of any
// size. A name one of them has (another spelling, the entry itself, or a hash
// shared by chance) is looked for in the folder as Rename does it. The kernel's
// notices of the folder (inotify, asked for before the reading) keep the
// hashes current: they bring every name made in it since, the batch's own
// new names and those of other programs. Without notices the folder is read
// for every rename.
class PosixRenameBatch final : public RenameBatch {
 public:
  explicit PosixRenameBatch(std::string folder) : os2_(std::move(folder)) {}
  ~PosixRenameBatch() override { StopNotices(); }
  PosixRenameBatch(const PosixRenameBatch&) = delete;
  PosixRenameBatch& operator=(const PosixRenameBatch&) = delete;

  int Rename(const std::string& from, const std::string& to) override {
    auto takenBesides = [this](const std::string& folder, const std::string& name, const std::string& self) -> int {
      if (CatchUp() && folder == linux_ && !MayHold(name)) return NO_ERROR;
      return TakenBesides(folder, name, self);
    };
    return RenameUnlessTaken(PathInFolder(os2_, from), PathInFolder(os2_, to), takenBesides);
  }

 private:
  bool MayHold(const std::string& name) const {
    const std::uint64_t hash = HashIgnoringCase(name);
    return std::binary_search(read_.begin(), read_.end(), hash) || added_.count(hash) != 0;
  }

  // The names brought up to date; false when the folder cannot be read.
  bool CatchUp() {
    if (!started_) {
      started_ = true;
      Watch();
      known_ = ReadNames();
    } else if (!TakeNotices()) {
      known_ = ReadNames();
    }
    return known_;
  }

  // Asks for the notices before the folder is read, so that no name made
  // meanwhile is missed.
  void Watch() {
    const FoundPath folder = FindPath(os2_);
    if (folder.Code != NO_ERROR || !folder.Exists) return;
    linux_ = folder.Linux;
    notices_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notices_ >= 0 && inotify_add_watch(notices_, linux_.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR) < 0)
      StopNotices();
  }

  void StopNotices() {
    if (notices_ >= 0) close(notices_);
    notices_ = -1;
  }

  bool ReadNames() {
    read_.clear();
    added_.clear();
    if (linux_.empty()) return false;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(linux_.c_str()), closedir);
    if (!dir) return false;
    for (;;) {
      errno = 0;
      const dirent* entry = readdir(dir.get());
      if (!entry) break;
      read_.push_back(HashIgnoringCase(entry->d_name));
    }
    const bool whole = errno == 0;
    std::sort(read_.begin(), read_.end());
    return whole;
  }

  // Adds the names made since the last call; false when one may be missing:
  // notices were lost, or there are none (any more, once the folder went).
  bool TakeNotices() {
    bool complete = notices_ >= 0;
    alignas(inotify_event) char buffer[4096];
    while (notices_ >= 0) {
      const ssize_t got = read(notices_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) break;
      if (got <= 0) {
        StopNotices();
        return false;
      }
      for (ssize_t at = 0; at < got;) {
        const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((notice->mask & IN_IGNORED) != 0) StopNotices();
        if ((notice->mask & (IN_Q_OVERFLOW | IN_IGNORED)) != 0) complete = false;
        if (notice->len > 0) added_.insert(HashIgnoringCase(notice->name));
        at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
      }
    }
    return complete;
  }

  std::string os2_;
  bool started_ = false, known_ = false;
  std::string linux_;  // empty when the folder was not found
  int notices_ = -1;
  std::vector<std::uint64_t> read_;  // sorted
  std::unordered_set<std::uint64_t> added_;  // from the notices
};

}  // namespace

std::unique_ptr<RenameBatch> PosixRenamesIn(const std::string& folder) {
  return std::make_unique<PosixRenameBatch>(folder);
}

}  // namespace dos
