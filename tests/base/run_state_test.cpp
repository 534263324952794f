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

TEST(StoredNames, TakesEachNameOnceWithOnlyAToZFolded) {
  struct Case {
    std::vector<std::string> added;
    int count;
  } cases[] = {
      {{"FILE.TXT", "file.txt", "File.Txt"}, 1},
      {{"\x8Erger", "\x84rger"}, 2},  // code page 850: capital and small a-umlaut differ
      {{"A.SFV", "A.SFV"}, 1},
      {{"a", "ab", "b"}, 3},
      {{}, 0},
  };
  for (const Case& c : cases) {
    TStoredNames names;
    for (const std::string& name : c.added) names.Add(name);
    EXPECT_EQ(names.Count(), c.count) << "first name " << (c.added.empty() ? "" : c.added[0]);
  }
}

TEST(StoredNames, KeepsSortedWithAPrefixFirst) {
  TStoredNames names;
  for (const char* name : {"b", "AB", "a", "\x84", "Z"}) names.Add(name);
  const std::vector<std::string> sorted = names.Names();
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "AB", "b", "Z", "\x84"}));
  EXPECT_TRUE(names.Contains("ab"));
  EXPECT_FALSE(names.Contains("\x8E"));
}

// Names of the list looked at are stored names without being added; a name
// added by hand that the list takes in later still counts once.
TEST(StoredNames, CountTheNamesOfTheListTheyLookAtOnce) {
  TTextList list;
  TStoredNames names(list);
  names.Add("c.txt");
  for (const char* name : {"b.txt", "A.TXT", "B.TXT", "C.TXT"}) list.Add(name);
  EXPECT_EQ(names.Count(), 3);
  EXPECT_TRUE(names.Contains("a.txt"));
  EXPECT_FALSE(names.Contains("d.txt"));
  EXPECT_EQ(names.Names(), (std::vector<std::string>{"A.TXT", "b.txt", "C.TXT"}));  // as the list first holds them
  names.Add("a.txt");  // held by the list already
  names.Add("d.txt");
  EXPECT_EQ(names.Count(), 4);
  names.Clear();
  EXPECT_EQ(names.Count(), 3);  // the list's names go only with the list
  list.Clear();
  EXPECT_EQ(names.Count(), 0);
  EXPECT_TRUE(names.Names().empty());
}

TEST(RunState, NumberToStringGivesPlainDecimalText) {
  struct Case {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-1, "-1"},
      {2850, "2850"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberToString(c.value), c.text);
}

TEST(RunState, UpcaseStringChangesOnlyAToZ) {
  EXPECT_EQ(UpcaseString("gr\x81n\x84z{@"), "GR\x81N\x84Z{@");
}

TEST(RunState, ProgramDirIsTheFolderPartEndingInOneBackslash) {
  struct Case {
    const char* program;
    const char* folder;
  } cases[] = {
      {"C:\\CHECK.EXE", "C:\\"},
      {"TOOLS\\CHECK", "TOOLS\\"},
      {"C:\\TOOLS\\CHECK.EXE", "C:\\TOOLS\\"},
      {"C:/TOOLS/CHECK", "C:/TOOLS\\"},
      {"C:CHECK.EXE", "C:\\"},
      {"D:\\A.B\\C", "D:\\A.B\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramDirOf(c.program), c.folder) << c.program;
}

class RunStateInit : public ProgramTest {};

TEST_F(RunStateInit, SetsStartValuesAndTheRealProgramFolder) {
  VerifyMode = 0;
  CreateMode = 1;
  CheckFileSize = 0;
  StoredNames.Add("LEFT.OVER");
  GlobalsUnitInit();
  EXPECT_EQ(VerifyMode, 1);
  EXPECT_EQ(CreateMode, 0);
  EXPECT_EQ(CheckFileSize, 1);
  EXPECT_EQ(StoredNames.Count(), 0);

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
  dos::ChangeDir(home);
  EXPECT_EQ(ProgramDir, before);
}

}  // namespace
