#include "base/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/ui/modal.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every folder of a given name is reported as a file system mounted there.
class MountedFolderFileSystem : public FaultyFileSystem {
 public:
  explicit MountedFolderFileSystem(std::string name) : name_(std::move(name)) {}

  int List(const std::string& pattern, std::uint8_t mask, std::vector<dos::SearchRec>& entries) override {
    const int rc = FaultyFileSystem::List(pattern, mask, entries);
    for (dos::SearchRec& e : entries) e.MountPoint = e.MountPoint || e.Name == name_;
    return rc;
  }
  int QueryPath(const std::string& path, dos::PathInfo& info) override {
    const int rc = FaultyFileSystem::QueryPath(path, info);
    info.Entry.MountPoint = info.Entry.MountPoint || path.ends_with("\\" + name_);
    return rc;
  }

 private:
  std::string name_;
};

class DeleteTreeTest : public testing::Test {
 protected:
  bool Exists(const std::string& relative) const { return drive_.Exists(relative); }

  TempDrive drive_;
  BoxRecorder boxes_;
};

TEST_F(DeleteTreeTest, ReadOnlyFileStaysWithOneBoxNamingItsFolder) {
  for (const char* file : {"top/a.txt", "top/sub/b.txt", "top/sub/deep/c.txt", "top/sub/deep/ro.txt",
                           "top/sub/deep/z.txt", "top/other/d.txt"})
    drive_.WriteFile(file, "x");
  fs::permissions(drive_.Linux("top/sub/deep/ro.txt"), fs::perms::owner_read);

  DeleteDirectoryTree(drive_.Os2("top\\"));

  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes_.shown[0].text, "File can not be deleted\r" + drive_.Os2("top\\sub\\deep"));
  EXPECT_TRUE(Exists("top/sub/deep/ro.txt"));
  for (const char* gone : {"top/a.txt", "top/sub/b.txt", "top/sub/deep/c.txt", "top/sub/deep/z.txt", "top/other"})
    EXPECT_FALSE(Exists(gone)) << gone;
}

TEST_F(DeleteTreeTest, LinksAreRemovedAndTheirTargetsKept) {
  drive_.WriteFile("outside/target.txt", "x");
  drive_.WriteFile("outside/folder/inner.txt", "x");
  fs::permissions(drive_.Linux("outside/target.txt"), fs::perms::owner_read);
  drive_.WriteFile("top/a.txt", "x");
  fs::create_directories(drive_.Linux("top/sub"));
  fs::create_symlink(drive_.Linux("outside/target.txt"), drive_.Linux("top/file-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("top/sub/folder-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("folder-link"));

  DeleteDirectoryTree(drive_.Os2("top"));
  DeleteDirectoryTree(drive_.Os2("folder-link"));

  EXPECT_TRUE(boxes_.shown.empty());
  for (const char* gone : {"top", "folder-link"}) EXPECT_FALSE(Exists(gone)) << gone;
  for (const char* kept : {"outside/target.txt", "outside/folder/inner.txt"}) EXPECT_TRUE(Exists(kept)) << kept;
}

TEST_F(DeleteTreeTest, MountedFileSystemsStayUntouched) {
  drive_.WriteFile("top/mnt/data.bin", "x");
  drive_.WriteFile("top/a.txt", "x");
  drive_.WriteFile("mnt/data.bin", "x");
  MountedFolderFileSystem mounted("mnt");

  DeleteDirectoryTree(drive_.Os2("top"));
  DeleteDirectoryTree(drive_.Os2("mnt"));

  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(Exists("top/a.txt"));
  EXPECT_TRUE(Exists("top/mnt/data.bin"));
  EXPECT_TRUE(Exists("mnt/data.bin"));
}

TEST_F(DeleteTreeTest, RefusesRootsAndDotNames) {
  drive_.WriteFile("keep.txt", "x");
  drive_.WriteFile("cur/keep.txt", "x");
  ASSERT_EQ(dos::ChangeDir(drive_.Os2("cur")), 0);
  const std::string drive = drive_.Os2("").substr(0, 2);  // "C:"
  for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string(".\\"),
                                  std::string("\\"), std::string("/"), drive, drive + "\\", drive + "/",
                                  drive + "..", drive_.Os2("cur\\."), drive_.Os2("cur\\..")}) {
    DeleteDirectoryTree(name);
    EXPECT_TRUE(Exists("keep.txt") && Exists("cur/keep.txt")) << "after \"" << name << "\"";
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace
