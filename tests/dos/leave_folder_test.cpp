#include "platform/dos/current_folder.h"
#include "platform/dos/file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

// Removing a drive's current folder, or a folder that holds it, moves that
// drive's current folder to the parent first.
TEST(LeaveFolder, RemovingTheCurrentFolderMovesToItsParent) {
  TempDrive c('C');
  TempDrive d('D');
  c.WriteFile("A/B/f", "");
  d.WriteFile("X/Y/g", "");
  ASSERT_EQ(dos::ChangeDir("D:\\X\\Y"), 0);
  ASSERT_EQ(dos::ChangeDir("C:\\A\\B"), 0);
  std::filesystem::remove(c.Linux("A/B/f"));
  EXPECT_EQ(dos::RemoveDir("C:\\a\\b"), 0);
  EXPECT_EQ(dos::CurrentDir(), "C:\\A");
  EXPECT_EQ(std::filesystem::current_path().string(), c.Linux("A"));

  // Another drive's folder below the one removed goes up too; the working directory stays.
  std::filesystem::remove(d.Linux("X/Y/g"));
  std::filesystem::remove(d.Linux("X/Y"));
  dos::LeaveFolder("D:\\X");
  EXPECT_EQ(dos::CurrentDirOf('D'), "D:\\");
  EXPECT_EQ(std::filesystem::current_path().string(), c.Linux("A"));

  // A folder beside the current one changes nothing.
  c.WriteFile("A2/h", "");
  dos::LeaveFolder("C:\\A2");
  EXPECT_EQ(dos::CurrentDir(), "C:\\A");
}
