/*
 * Runs DeleteDirectoryTree on real temporary folders and checks what is gone, what stays and which
 * message boxes appear. The temporary drive gives a place two names: Os2 makes the drive path
 * handed to the code under test, Linux the path used to set permissions, links and mounts. Three
 * results recur: an entry goes silently, an entry stays and a box names its folder, or the whole
 * request is refused without a box.
 */
#include "base/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/ui/modal.h"
#include "platform/dos/folder_tree.h"
#include "platform/dos/result_codes.h"
#include "support/bind_mount.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test framework builds a new fixture for each test, so the drive starts fresh and the
// recorded boxes are those of that test alone.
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

  // The trailing backslash is accepted for an ordinary folder, and the path in the box comes out
  // without a doubled one.
  DeleteDirectoryTree(drive_.Os2("top\\"));

  // One box for one file: deep, sub and top stay as well because they are not empty, but they get
  // no box of their own. The walk also goes on after the failure, since z.txt, which sorts behind
  // ro.txt, is gone.
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes_.shown[0].text, "File can not be deleted\r" + drive_.Os2("top\\sub\\deep"));
  EXPECT_TRUE(Exists("top/sub/deep/ro.txt"));
  for (const char* gone : {"top/a.txt", "top/sub/b.txt", "top/sub/deep/c.txt", "top/sub/deep/z.txt", "top/other"})
    EXPECT_FALSE(Exists(gone)) << gone;
}

// Read-only goes by the write bits, so root, whom they do not stop, gets the
// same answer as anyone: the files a read-only folder holds stay, each named
// by that folder; a subfolder in it is emptied and stays without a message.
TEST_F(DeleteTreeTest, AReadOnlyFolderKeepsWhatItHoldsWhoeverDeletes) {
  for (const char* file : {"top/a.txt", "top/ro/x.txt", "top/ro/sub/y.txt", "locked/inner/z.txt"})
    drive_.WriteFile(file, "x");
  fs::create_symlink(drive_.Linux("top/a.txt"), drive_.Linux("top/ro/link"));
  // Without the write bit the folder can still be listed and entered, so the walk reaches sub and
  // y.txt, but its entries cannot be removed.
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  fs::permissions(drive_.Linux("top/ro"), readOnly);
  fs::permissions(drive_.Linux("locked"), readOnly);

  DeleteDirectoryTree(drive_.Os2("top"));
  // Here the read-only folder is the parent of the one given: inner loses its file and stays,
  // without adding a box to the two expected below.
  DeleteDirectoryTree(drive_.Os2("locked\\inner"));
  std::error_code missing;  // when top/ro went after all
  // The form with an error code does not throw if the folder is gone, so the expectations below
  // still get to report it. The write bit must come back before anyone but root can clear these
  // folders.
  fs::permissions(drive_.Linux("top/ro"), fs::perms::owner_all, missing);
  fs::permissions(drive_.Linux("locked"), fs::perms::owner_all);

  const std::string kept = "File can not be deleted\r" + drive_.Os2("top\\ro");
  EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{kept, kept}));  // link, x.txt
  // The link points to top/a.txt, which has been deleted, so a test that follows links would call
  // it missing; is_symlink looks at the link itself.
  for (const char* stays : {"top/ro/x.txt", "top/ro/link", "top/ro/sub", "locked/inner"})
    EXPECT_TRUE(Exists(stays) || fs::is_symlink(drive_.Linux(stays))) << stays;
  for (const char* gone : {"top/a.txt", "top/ro/sub/y.txt", "locked/inner/z.txt"}) EXPECT_FALSE(Exists(gone)) << gone;
}

TEST_F(DeleteTreeTest, LinksAreRemovedAndTheirTargetsKept) {
  drive_.WriteFile("outside/target.txt", "x");
  drive_.WriteFile("outside/folder/inner.txt", "x");
  // A read-only target must not make its link count as read-only: the link goes without a box.
  fs::permissions(drive_.Linux("outside/target.txt"), fs::perms::owner_read);
  drive_.WriteFile("top/a.txt", "x");
  fs::create_directories(drive_.Linux("top/sub"));
  fs::create_symlink(drive_.Linux("outside/target.txt"), drive_.Linux("top/file-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("top/sub/folder-link"));
  fs::create_symlink(drive_.Linux("outside/folder"), drive_.Linux("folder-link"));

  DeleteDirectoryTree(drive_.Os2("top"));
  // A link given as the folder to delete is itself removed, and the folder behind it keeps its
  // file.
  DeleteDirectoryTree(drive_.Os2("folder-link"));

  EXPECT_TRUE(boxes_.shown.empty());
  // The targets still exist, so a link left behind would be seen here.
  for (const char* gone : {"top", "folder-link"}) EXPECT_FALSE(Exists(gone)) << gone;
  for (const char* kept : {"outside/target.txt", "outside/folder/inner.txt"}) EXPECT_TRUE(Exists(kept)) << kept;
}

// A bind mount of the same file system has the device of its folder; only
// the mount itself shows it.
TEST_F(DeleteTreeTest, BindMountsInsideStayUntouchedAndTheFolderHoldingThemIsNamed) {
  drive_.WriteFile("outside/src/data.bin", "x");
  drive_.WriteFile("top/a.txt", "x");
  drive_.WriteFile("top/sub/b.txt", "x");
  std::filesystem::create_directories(drive_.Linux("top/sub/mnt"));
  BindMount mount(drive_.Linux("outside/src"), drive_.Linux("top/sub/mnt"));
  // Mounting usually needs special rights, so the test is skipped where it fails; without the
  // mount, mnt would be an ordinary empty folder and the expectations would not apply.
  if (!mount.Made()) GTEST_SKIP() << "no bind mounts here";

  DeleteDirectoryTree(drive_.Os2("top"));

  // The box names sub, which holds the mount, not the mount point and not top. The file b.txt
  // beside the mount goes all the same.
  EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{"File can not be deleted\r" + drive_.Os2("top\\sub")});
  EXPECT_TRUE(Exists("outside/src/data.bin"));
  EXPECT_FALSE(Exists("top/a.txt"));
  EXPECT_FALSE(Exists("top/sub/b.txt"));
}

// Inside a tree a mount leads to a box; as the starting folder it is turned down silently, with
// the mounted files untouched.
TEST_F(DeleteTreeTest, ABindMountGivenAsTheFolderIsRefused) {
  drive_.WriteFile("outside/src/data.bin", "x");
  std::filesystem::create_directories(drive_.Linux("bound"));
  BindMount mount(drive_.Linux("outside/src"), drive_.Linux("bound"));
  if (!mount.Made()) GTEST_SKIP() << "no bind mounts here";

  DeleteDirectoryTree(drive_.Os2("bound"));

  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(Exists("outside/src/data.bin"));
}

TEST_F(DeleteTreeTest, SearchesMarkBindMountsAsMountPoints) {
  std::filesystem::create_directories(drive_.Linux("outside/src"));
  std::filesystem::create_directories(drive_.Linux("top/mnt"));
  BindMount mount(drive_.Linux("outside/src"), drive_.Linux("top/mnt"));
  if (!mount.Made()) GTEST_SKIP() << "no bind mounts here";
  dos::PathInfo info;
  ASSERT_EQ(dos::QueryPath(drive_.Os2("top\\mnt"), info), dos::NO_ERROR);
  EXPECT_TRUE(info.Entry.MountPoint);
  std::vector<dos::SearchRec> entries;
  ASSERT_EQ(dos::CurrentFileSystem().List(drive_.Os2("top\\*.*"), dos::faAnyFile, entries), dos::NO_ERROR);
  // The folder holds mnt alone, so the search gives ".", ".." and then mnt at index 2.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].Name, "mnt");
  EXPECT_TRUE(entries[2].MountPoint);
  EXPECT_FALSE(entries[0].MountPoint);  // "."
}

// A folder swapped for a link to elsewhere after the walk took it for a folder.
TEST_F(DeleteTreeTest, AFolderSwappedForALinkDuringTheWalkIsNotFollowed) {
  drive_.WriteFile("outside/keep.txt", "x");
  drive_.WriteFile("top/a/one.txt", "x");
  drive_.WriteFile("top/b/two.txt", "x");
  int swaps = 0;
  // Acts on the one path top/b: the real folder moves away and a link to outside takes its name,
  // so a walk that opened the name again would reach keep.txt.
  dos::SetFolderTreeHook([&](const std::string& linuxPath) {
    if (linuxPath != drive_.Linux("top/b")) return;
    std::filesystem::rename(linuxPath, drive_.Linux("moved-b"));
    std::filesystem::create_directory_symlink(drive_.Linux("outside"), linuxPath);
    ++swaps;
  });
  DeleteDirectoryTree(drive_.Os2("top"));
  // The hook refers to local variables of this test and must be gone before they are.
  dos::SetFolderTreeHook(nullptr);

  // Proves that the swap took place, and once only; without it the other expectations would say
  // nothing about following links.
  EXPECT_EQ(swaps, 1);
  EXPECT_TRUE(Exists("outside/keep.txt"));
  EXPECT_FALSE(Exists("top/a"));
  // The swapped-in link is left where it is, unlike a link met as such, and the box names the
  // folder that holds it.
  EXPECT_TRUE(std::filesystem::is_symlink(drive_.Linux("top/b")));
  EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{"File can not be deleted\r" + drive_.Os2("top")});
}

// What stays is never silent: a name no drive path can carry, a pipe.
TEST_F(DeleteTreeTest, EntriesThatCannotGoAreNamedByTheirFolder) {
  drive_.WriteFile("top/a.txt", "x");
  // In a drive path the backslash would separate folders, making this a file "slash" in a folder
  // "back".
  const std::string backslashName = drive_.Root() + "/top/slash/back\\slash";  // raw: WriteFile would split it
  std::filesystem::create_directories(drive_.Root() + "/top/slash");
  std::ofstream(backslashName) << "x";
  std::filesystem::create_directories(drive_.Linux("top/pipe"));
  ASSERT_EQ(mkfifo(drive_.Linux("top/pipe/fifo").c_str(), 0600), 0);

  DeleteDirectoryTree(drive_.Os2("top"));

  // The order of the boxes is compared too, pipe before slash. The folder top stays because of
  // them but is not named.
  EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"File can not be deleted\r" + drive_.Os2("top\\pipe"),
                                                       "File can not be deleted\r" + drive_.Os2("top\\slash")}));
  EXPECT_FALSE(Exists("top/a.txt"));
  EXPECT_TRUE(std::filesystem::exists(backslashName));
  EXPECT_TRUE(Exists("top/pipe/fifo"));
}

// The exact name or nothing: "TREE" is not "tree".
TEST_F(DeleteTreeTest, AFolderOfAnotherCaseIsNotDeleted) {
  drive_.WriteFile("tree/keep.txt", "x");
  const dos::FolderTree tree(drive_.Os2("TREE"));
  // The failed lookup is kept from construction on, and Delete answers with the same code.
  EXPECT_EQ(tree.Code(), dos::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(tree.Delete([](const std::string&) {}), dos::ERROR_FILE_NOT_FOUND);
  DeleteDirectoryTree(drive_.Os2("TREE"));
  EXPECT_TRUE(Exists("tree/keep.txt"));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(DeleteTreeTest, RefusesRootsAndDotNames) {
  drive_.WriteFile("keep.txt", "x");
  drive_.WriteFile("cur/keep.txt", "x");
  // Gives the dot names a known meaning: "." is cur and ".." is the root of the temporary drive,
  // so obeying either would delete a keep.txt.
  ASSERT_EQ(dos::ChangeDir(drive_.Os2("cur")), 0);
  const std::string drive = drive_.Os2("").substr(0, 2);  // "C:"
  // Covers both separators, names relative to the drive such as "C:..", and paths whose last part
  // is a dot name. "cur\" is refused as the current folder, although a trailing backslash alone is
  // no obstacle, as "top\" in the first test shows. "cur\sub\..\" leads back to cur through a
  // folder that does not exist.
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string(".\\"), std::string("./"),
        std::string("..\\"), std::string("../"), std::string("..\\.."), std::string("\\"), std::string("/"),
        drive, drive + "\\", drive + "/", drive + "..", drive + ".\\", drive + "..\\", drive_.Os2("cur\\."),
        drive_.Os2("cur\\.."), drive_.Os2("cur\\"), drive_.Os2("CUR"), drive_.Os2("cur\\sub\\..\\"),
        drive_.Os2("cur/./")}) {
    DeleteDirectoryTree(name);
    // Checked after every name, so the first failure tells which one did the damage.
    EXPECT_TRUE(Exists("keep.txt") && Exists("cur/keep.txt")) << "after \"" << name << "\"";
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace
