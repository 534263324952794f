/*
 * Checks the current drive and the folder remembered for each drive, both as the dos calls report
 * them and as the Linux working directory of the process. TempDrive maps a letter to a temporary
 * folder for the length of a test. Since the working directory and the drive map belong to the
 * whole process, the last test makes sure that TempDrive restores both.
 */
#include "platform/dos/current_folder.h"

#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace dos;

namespace {

// Asks the system, not the dos layer, so a change that was only noted in the layer's own records
// would be found out.
std::string ProcessCwd() { return std::filesystem::current_path().string(); }

}  // namespace

TEST(CurrentFolder, ChangesKeepTheProcessWorkingDirectoryInStep) {
  TempDrive c('C');
  c.WriteFile("Data/Sub/x", "");
  EXPECT_EQ(CurrentDir(), "C:\\");
  EXPECT_EQ(ProcessCwd(), c.Root());
  struct Step {
    const char* change;
    int code;
    const char* dir;
    const char* linux;
  } steps[] = {
      {"data", NO_ERROR, "C:\\Data", "Data"},          // the name as it is on disk
      {"SUB", NO_ERROR, "C:\\Data\\Sub", "Data/Sub"},
      {"..", NO_ERROR, "C:\\Data", "Data"},
      {"none", ERROR_PATH_NOT_FOUND, "C:\\Data", "Data"},
      {"Sub\\x", ERROR_PATH_NOT_FOUND, "C:\\Data", "Data"},  // a file is no folder
      {"\\", NO_ERROR, "C:\\", ""},
      {"..", NO_ERROR, "C:\\", ""},                    // never above the root
      {"C:\\DATA\\SUB\\", NO_ERROR, "C:\\Data\\Sub", "Data/Sub"},
  };
  // The steps build on each other: each starts in the folder the one before it left. After a
  // failed change both the dos folder and the working directory must be where they were.
  for (const Step& s : steps) {
    EXPECT_EQ(ChangeDir(s.change), s.code) << s.change;
    EXPECT_EQ(CurrentDir(), s.dir) << s.change;
    EXPECT_EQ(ProcessCwd(), c.Linux(s.linux)) << s.change;
  }
}

TEST(CurrentFolder, EachDriveKeepsItsOwnFolder) {
  TempDrive c('C');
  TempDrive d('D');
  c.WriteFile("cdir/x", "");
  d.WriteFile("ddir/x", "");
  ASSERT_EQ(ChangeDir("D:\\ddir"), NO_ERROR);
  ASSERT_EQ(ChangeDir("C:\\cdir"), NO_ERROR);  // a drive in the path changes the drive too
  EXPECT_EQ(CurrentDrive(), 'C');
  EXPECT_EQ(CurrentDirOf('D'), "D:\\ddir");
  // A drive without a backslash means that drive's own current folder, even while C is current. A
  // path that begins with a backslash starts at the root of the current drive.
  EXPECT_EQ(ExpandPath("D:x"), "D:\\ddir\\x");
  EXPECT_EQ(ExpandPath("x\\..\\y"), "C:\\cdir\\y");
  EXPECT_EQ(ExpandPath("\\top"), "C:\\top");
  EXPECT_EQ(ExpandPath(""), "C:\\cdir");
  // A bare drive letter switches to the folder that drive remembers, not to its root.
  ASSERT_EQ(ChangeDir("d:"), NO_ERROR);
  EXPECT_EQ(CurrentDir(), "D:\\ddir");
  EXPECT_EQ(ProcessCwd(), d.Linux("ddir"));
  std::string dir;
  // Asks about C while D is current; the letter may be lower case.
  EXPECT_EQ(QueryCurrentDir('c', dir), NO_ERROR);
  EXPECT_EQ(dir, "C:\\cdir");
  EXPECT_EQ(QueryCurrentDir('Q', dir), ERROR_INVALID_DRIVE);
}

TEST(CurrentFolder, ADriveWhoseFolderWentComesBackAtItsRoot) {
  TempDrive c('C');
  TempDrive d('D');
  d.WriteFile("gone/x", "");
  ASSERT_EQ(ChangeDir("D:\\gone"), NO_ERROR);
  ASSERT_EQ(ChangeDir("C:\\"), NO_ERROR);
  // D is not the current drive at this point, so its remembered folder vanishes unnoticed until
  // the switch below tries to enter it.
  std::filesystem::remove_all(d.Linux("gone"));
  EXPECT_EQ(SetCurrentDrive('D'), NO_ERROR);
  EXPECT_EQ(CurrentDir(), "D:\\");
  EXPECT_EQ(ProcessCwd(), d.Root());
}

TEST(CurrentFolder, RelativeFileOperationsUseTheCurrentFolder) {
  TempDrive c('C');
  c.WriteFile("Lists/LIST.SFV", "content");
  // The names differ in case from those on disk, so the lookup has to ignore case before Linux
  // sees the path.
  ASSERT_EQ(ChangeDir("lists"), NO_ERROR);
  File f;
  ASSERT_EQ(f.Open("list.sfv"), NO_ERROR);
  ASSERT_EQ(f.Close(), NO_ERROR);
  ASSERT_EQ(f.Create("new.sfv"), NO_ERROR);
  EXPECT_TRUE(c.Exists("Lists/new.sfv"));
}

TEST(CurrentFolder, TempDrivePutsBackThePreviousState) {
  std::string before = ProcessCwd();
  const DriveMap* mapBefore = &CurrentDriveMap();
  // The target is copied now because the map may change while the TempDrive is alive.
  std::string targetBefore = mapBefore->Find('C') ? mapBefore->Find('C')->Target : "";
  {
    TempDrive c('C');
    EXPECT_EQ(CurrentDriveMap().Find('C')->Target, c.Root());
  }
  EXPECT_EQ(ProcessCwd(), before);
  ASSERT_NE(CurrentDriveMap().Find('C'), nullptr);
  EXPECT_EQ(CurrentDriveMap().Find('C')->Target, targetBefore);
}
