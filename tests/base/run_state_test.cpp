/*
 * Checks the start values that GlobalsUnitInit sets and how the program's folder is found. The
 * folder has to be the one holding the running executable, end in exactly one backslash and stay
 * the same when the current folder changes. A table then tries ProgramDirOf on plain texts.
 */
#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

namespace {

class RunStateInit : public ProgramTest {};

TEST_F(RunStateInit, SetsStartValuesAndTheRealProgramFolder) {
  // Each variable starts at the opposite of its expected value, so one that is left alone fails
  // the test.
  VerifyMode = 0;
  CreateMode = 1;
  CheckFileSize = 0;
  GlobalsUnitInit();
  EXPECT_EQ(VerifyMode, 1);
  EXPECT_EQ(CreateMode, 0);
  EXPECT_EQ(CheckFileSize, 1);

  ASSERT_FALSE(ProgramDir.empty());
  EXPECT_EQ(ProgramDir.back(), '\\');
  EXPECT_NE(ProgramDir.substr(0, ProgramDir.size() - 1).back(), '\\');
  const std::filesystem::path exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_TRUE(std::filesystem::equivalent(dos::LinuxPathOf(ProgramDir), exeFolder)) << ProgramDir;
}

TEST(RunState, ProgramFolderDoesNotFollowTheCurrentFolder) {
  InitProgramDir();
  const std::string before = ProgramDir;
  const std::string home = dos::CurrentDir();
  TempFolder elsewhere;
  ASSERT_EQ(dos::ChangeDir(dos::Os2PathOfArgument(elsewhere.Path())), 0);
  InitProgramDir();
  // The current folder outlives this test, so it goes back to where it was.
  dos::ChangeDir(home);
  EXPECT_EQ(ProgramDir, before);
}

TEST(RunState, ProgramFolderIsThePathUpToTheProgramsName) {
  struct Case {
    const char* program;
    const char* folder;
  } cases[] = {
      {"C:\\OPT\\TARVELO\\TARVELO", "C:\\OPT\\TARVELO\\"},
      {"C:\\OPT\\12:00\\tarvelo", "C:\\OPT\\12:00\\"},
      {"C:\\OPT\\tar:velo", "C:\\OPT\\"},  // a colon is part of the name
      {"C:TARVELO", "C:\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramDirOf(c.program), c.folder) << c.program;
}

}  // namespace
