/*
 * Runs DeleteDirectoryTree on real folders of a scratch drive and checks what is left on disk and
 * which message boxes were shown. The fixture silences the sound output and answers each box with
 * OK, keeping a copy, so no test waits for a user. One test also puts a file system in between
 * that reports chosen folders as mount points, since a real mount would need privileges.
 */
#include "core/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/ui/modal.h"
#include "platform/ui/sound.h"
#include "support/scratch_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Registers itself as the sound output for as long as it lives, then hands the setting back with a
// null pointer. Two of these alive at once would not nest: the end of the inner one would also
// drop the outer.
class QuietSound : public ui::SoundOutput {
 public:
  QuietSound() { ui::SetSoundOutput(this); }
  ~QuietSound() override { ui::SetSoundOutput(nullptr); }
  void Beep(int, int) override {}
  void Alarm(ui::Alarm) override {}
};

// The real file system, except that every folder of a given name is reported
// as a file system mounted there.
class MountedFolderFileSystem : public dos::FileSystem {
 public:
  // From here on the dos calls come to this object, so it must outlive every call under test; the
  // destructor takes it out again.
  explicit MountedFolderFileSystem(std::string name) : name_(std::move(name)) { dos::SetFileSystem(this); }
  ~MountedFolderFileSystem() override { dos::SetFileSystem(nullptr); }

  int Open(const std::string& p, dos::Access a, bool c, int& h) override { return real().Open(p, a, c, h); }
  int Read(int h, void* b, std::size_t n, std::size_t& got) override { return real().Read(h, b, n, got); }
  int Write(int h, const void* b, std::size_t n) override { return real().Write(h, b, n); }
  int Seek(int h, std::int64_t p) override { return real().Seek(h, p); }
  int Tell(int h, std::int64_t& p) override { return real().Tell(h, p); }
  int FileSize(int h, std::int64_t& s) override { return real().FileSize(h, s); }
  int Flush(int h) override { return real().Flush(h); }
  int Close(int h) override { return real().Close(h); }
  int Erase(const std::string& p) override { return real().Erase(p); }
  int Rename(const std::string& f, const std::string& t) override { return real().Rename(f, t); }
  int Replace(const std::string& f, const std::string& t) override { return real().Replace(f, t); }
  int MakeDir(const std::string& p) override { return real().MakeDir(p); }
  int RemoveDir(const std::string& p) override { return real().RemoveDir(p); }
  // The flag is added after the real listing and joined with "or", so a real mount point keeps its
  // mark. QueryPath does the same for a single path, which makes both ways of learning about a
  // folder agree.
  int List(const std::string& pattern, std::uint8_t mask, std::vector<dos::SearchRec>& entries) override {
    const int rc = real().List(pattern, mask, entries);
    for (dos::SearchRec& e : entries) e.MountPoint = e.MountPoint || e.Name == name_;
    return rc;
  }
  int QueryPath(const std::string& path, dos::PathInfo& info) override {
    const int rc = real().QueryPath(path, info);
    // The backslash makes the whole last name count: "X:\top\mnt" matches the name "mnt",
    // "X:\top\oldmnt" does not.
    info.Entry.MountPoint = info.Entry.MountPoint || path.ends_with("\\" + name_);
    return rc;
  }

 private:
  // Asks for the real file system by name. Going through the installed one would lead back into
  // this object and recurse without end.
  static dos::FileSystem& real() { return dos::RealFileSystem(); }
  std::string name_;
};

class DeleteTreeTest : public testing::Test {
 protected:
  // The driver's function writes to boxes_, so boxes_ is declared before driver_: members are
  // destroyed in reverse order, and the driver goes first.
  DeleteTreeTest()
      : driver_([this](ui::ModalShowing& showing) {
          boxes_.push_back(showing);
          return static_cast<int>(ui::cmOK);
        }) {}

  // Looks at the entry itself and does not follow links. A link whose target is gone would
  // otherwise count as missing, and a test could take a link left behind for a removed one.
  bool Exists(const std::string& relative) const {
    std::error_code error;
    return fs::exists(fs::symlink_status(drive_.Linux(relative), error));
  }

  ScratchDrive drive_;
  QuietSound sound_;
  std::vector<ui::ModalShowing> boxes_;
  ui::ScopedModalDriver driver_;
};

TEST_F(DeleteTreeTest, ReadOnlyFileStaysWithOneBoxNamingItsFolder) {
  for (const char* file : {"top/a.txt", "top/sub/b.txt", "top/sub/deep/c.txt", "top/sub/deep/ro.txt",
                           "top/sub/deep/z.txt", "top/other/d.txt"})
    drive_.WriteFile(file);
  // Linux lets a file be unlinked whatever its own mode, as the folder's permissions decide. The
  // file therefore stays only because a missing write bit is treated as the read-only attribute.
  fs::permissions(drive_.Linux("top/sub/deep/ro.txt"), fs::perms::owner_read);

  DeleteDirectoryTree(drive_.Drive("top\\"));

  // The folders deep, sub and top can't go either while ro.txt is in them, yet they add no boxes
  // of their own. The files beside it and the folder "other" are still deleted, so the failure
  // does not end the walk.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes_[0].text, "File can not be deleted\r" + drive_.Drive("top\\sub\\deep"));
  EXPECT_TRUE(Exists("top/sub/deep/ro.txt"));
  for (const char* gone : {"top/a.txt", "top/sub/b.txt", "top/sub/deep/c.txt", "top/sub/deep/z.txt", "top/other"})
    EXPECT_FALSE(Exists(gone)) << gone;
}

TEST_F(DeleteTreeTest, LinksAreRemovedAndTheirTargetsKept) {
  drive_.WriteFile("outside/target.txt");
  drive_.WriteFile("outside/folder/inner.txt");
  // A read-only target shows that a link is judged by itself: removing file-link must neither fail
  // nor bring up a box because of what it points to.
  fs::permissions(drive_.Linux("outside/target.txt"), fs::perms::owner_read);
  drive_.WriteFile("top/a.txt");
  drive_.MakeFolder("top/sub");
  fs::create_symlink(drive_.Linux("outside/target.txt"), drive_.Linux("top/file-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("top/sub/folder-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("folder-link"));

  DeleteDirectoryTree(drive_.Drive("top"));
  // Here the link is the starting folder itself, not an entry met on the way down.
  DeleteDirectoryTree(drive_.Drive("folder-link"));

  EXPECT_TRUE(boxes_.empty());
  for (const char* gone : {"top", "folder-link"}) EXPECT_FALSE(Exists(gone)) << gone;
  for (const char* kept : {"outside/target.txt", "outside/folder/inner.txt"}) EXPECT_TRUE(Exists(kept)) << kept;
}

TEST_F(DeleteTreeTest, MountedFileSystemsStayUntouched) {
  drive_.WriteFile("top/mnt/data.bin");
  drive_.WriteFile("top/a.txt");
  drive_.WriteFile("mnt/data.bin");
  MountedFolderFileSystem mounted("mnt");

  // The first call meets the mount point inside the tree, the second is given one to start with.
  // The folder top has to stay too, since it still holds mnt, and no box tells of it.
  DeleteDirectoryTree(drive_.Drive("top"));
  DeleteDirectoryTree(drive_.Drive("mnt"));

  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(Exists("top/a.txt"));
  EXPECT_TRUE(Exists("top/mnt/data.bin"));
  EXPECT_TRUE(Exists("mnt/data.bin"));
}

TEST_F(DeleteTreeTest, RefusesRootsAndDotNames) {
  drive_.WriteFile("keep.txt");
  drive_.WriteFile("cur/keep.txt");
  // With cur as the current folder, "." would delete cur/keep.txt and ".." would reach keep.txt in
  // the root, so a name that slipped through would show as a lost file.
  ASSERT_EQ(dos::ChangeDir(drive_.Drive("cur")), 0);
  // The first two characters of the drive's path are its letter and colon, which gives the bare
  // drive and, with dots added, a drive-relative parent.
  for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string(".\\"),
                                  drive_.Drive(), drive_.Drive().substr(0, 2), drive_.Drive().substr(0, 2) + "..", drive_.Drive("cur\\."),
                                  drive_.Drive("cur\\..")}) {
    DeleteDirectoryTree(name);
    EXPECT_TRUE(Exists("keep.txt") && Exists("cur/keep.txt")) << "after \"" << name << "\"";
  }
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
