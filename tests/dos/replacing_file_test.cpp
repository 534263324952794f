/*
 * Checks that saving over a file swaps in the new bytes as a whole, or leaves the old file as it
 * was, without dropping a temporary in the folder. Each test lays out files or links on a
 * temporary drive, runs Create, Write and Commit in that order through Save, then reads the folder
 * back. Injected write faults cover the failing path, and the remaining cases cover links,
 * permission bits and very long names.
 */
#include "platform/dos/replacing_file.h"

#include "platform/dos/result_codes.h"
#include "support/faulty_file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class ReplacingFileTest : public testing::Test {
 protected:
  // Writes a new version of the file; the result code of the first step that failed.
  int Save(const std::string& relative, const std::string& bytes) {
    // The object lives only inside Save, so by the time a test looks at the folder its destructor
    // has run on every return path, early ones included.
    dos::ReplacingFile file(c.Os2(relative));
    int rc = file.Create();
    if (rc != dos::NO_ERROR) return rc;
    rc = file.Write(bytes);
    dos::ReplacingFile::Stage failedAt = dos::ReplacingFile::Stage::Write;
    // Commit is reached only after a write that succeeded; the stage it is handed is not looked at
    // here, just the result code.
    return rc != dos::NO_ERROR ? rc : file.Commit(failedAt);
  }
  bool IsLink(const std::string& relative) const { return fs::is_symlink(c.Linux(relative)); }
  mode_t ModeOf(const std::string& relative) const {
    struct stat st {};
    // lstat does not follow a link, so the bits are those of the entry itself and not of its
    // target.
    EXPECT_EQ(lstat(c.Linux(relative).c_str(), &st), 0) << relative;
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    return st.st_mode & 07777;
  }
  // Everything in a folder but the given names.
  int OtherEntries(const std::string& folder, std::initializer_list<std::string> known) const {
    int others = 0;
    for (const auto& entry : fs::directory_iterator(c.Linux(folder))) {
      const std::string name = entry.path().filename().string();
      // The comparison adds 1 for a name that is not in the known list and 0 otherwise.
      others += std::find(known.begin(), known.end(), name) == known.end();
    }
    return others;
  }

  TempDrive c;
};

TEST_F(ReplacingFileTest, AFileOfTheTemporaryNameIsNeverTouched) {
  c.WriteFile("D/LIST.SFV", "old list");
  c.WriteFile("D/LIST.SFV.new", "the user's own file");
  ASSERT_EQ(Save("D\\LIST.SFV", "new list"), dos::NO_ERROR);
  EXPECT_EQ(c.ReadFile("D/LIST.SFV"), "new list");
  EXPECT_EQ(c.ReadFile("D/LIST.SFV.new"), "the user's own file");
  EXPECT_EQ(OtherEntries("D", {"LIST.SFV", "LIST.SFV.new"}), 0);  // no temporary left behind
}

TEST_F(ReplacingFileTest, ALinkOfTheTemporaryNameIsNeverWrittenThroughNorPutInPlace) {
  c.WriteFile("OUT/victim.txt", "elsewhere");
  c.WriteFile("D/LIST.SFV", "old list");
  // Opening this name with a plain create would follow the link and overwrite victim.txt, and
  // renaming it over the list would turn LIST.SFV into a link. The checks below catch both.
  fs::create_symlink(c.Linux("OUT/victim.txt"), c.Linux("D/LIST.SFV.new"));
  ASSERT_EQ(Save("D\\LIST.SFV", "new list"), dos::NO_ERROR);
  EXPECT_EQ(c.ReadFile("OUT/victim.txt"), "elsewhere");
  EXPECT_FALSE(IsLink("D/LIST.SFV"));
  EXPECT_EQ(c.ReadFile("D/LIST.SFV"), "new list");
  EXPECT_TRUE(IsLink("D/LIST.SFV.new"));
}

TEST_F(ReplacingFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  c.WriteFile("D/LIST.SFV", "old list");
  c.WriteFile("D/LIST.SFV.new", "the user's own file");
  {
    // The inner block ends the faults before the folder is read back.
    FaultyFileSystem faults;
    faults.LimitWrites("", 3);
    EXPECT_EQ(Save("D\\LIST.SFV", "new list"), dos::ERROR_DISK_FULL);
  }
  EXPECT_EQ(c.ReadFile("D/LIST.SFV"), "old list");
  EXPECT_EQ(c.ReadFile("D/LIST.SFV.new"), "the user's own file");
  EXPECT_EQ(OtherEntries("D", {"LIST.SFV", "LIST.SFV.new"}), 0);
}

TEST_F(ReplacingFileTest, ALinkedFileIsReplacedAtItsTargetAndTheLinkStays) {
  c.WriteFile("REAL/list.sfv", "old list");
  fs::create_directories(c.Linux("D"));
  // A relative target is resolved from the link's own folder, so this leads from D to
  // REAL/list.sfv whatever the working directory is.
  fs::create_symlink("../REAL/list.sfv", c.Linux("D/LIST.SFV"));
  fs::create_symlink(c.Linux("D/LIST.SFV"), c.Linux("D/TWICE.SFV"));  // a link to a link
  ASSERT_EQ(Save("D\\LIST.SFV", "new list"), dos::NO_ERROR);
  EXPECT_TRUE(IsLink("D/LIST.SFV"));
  EXPECT_EQ(c.ReadFile("REAL/list.sfv"), "new list");
  // Both links have to be followed to the end: stopping after one step would replace D/LIST.SFV
  // with an ordinary file, which the IsLink check on it would show.
  ASSERT_EQ(Save("D\\TWICE.SFV", "newer list"), dos::NO_ERROR);
  EXPECT_TRUE(IsLink("D/TWICE.SFV"));
  EXPECT_TRUE(IsLink("D/LIST.SFV"));
  EXPECT_EQ(c.ReadFile("REAL/list.sfv"), "newer list");
  EXPECT_EQ(OtherEntries("REAL", {"list.sfv"}), 0);
  EXPECT_EQ(OtherEntries("D", {"LIST.SFV", "TWICE.SFV"}), 0);
}

TEST_F(ReplacingFileTest, TheNewFileKeepsTheOldPermissionBits) {
  // None of these modes is 0644, what plain creation with 0666 gives under a umask of 022, so the
  // old bits have to be carried over on purpose.
  for (const mode_t mode : {0600u, 0640u, 0664u, 0755u, 0604u}) {
    c.WriteFile("D/LIST.SFV", "old list");
    ASSERT_EQ(chmod(c.Linux("D/LIST.SFV").c_str(), mode), 0);
    ASSERT_EQ(Save("D\\LIST.SFV", "new list"), dos::NO_ERROR) << std::oct << mode;
    EXPECT_EQ(ModeOf("D/LIST.SFV"), mode) << std::oct << mode;
  }
}

// Any name a folder takes can be written over, its temporary being a name
// of that folder too.
TEST_F(ReplacingFileTest, NamesUpToTheLongestAFolderTakesAreWritten) {
  auto repeated = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  struct Row {
    std::string name;
    bool usualTemporaryTaken;
  };
  // With ".new" added, 200 and 248 bytes become 204 and 252 and still fit the limit of 255, while
  // 252 becomes 256 and does not. In the last row, cutting the name to 251 bytes to make room
  // would split a two-byte letter.
  const Row rows[] = {
      {repeated("n", 196) + ".SFV", false},
      {repeated("n", 244) + ".SFV", true},
      {repeated("n", 248) + ".SFV", false},
      {repeated("n", 251) + ".SFV", false},
      {repeated("\xc3\xa9", 127) + "a", false},  // 255 bytes of two-byte letters but one
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.name.size()) + " bytes");
    ASSERT_LE(row.name.size(), 255u);
    // Each row starts with an empty folder, as files of the row before would be counted as
    // leftovers.
    fs::remove_all(c.Linux("D"));
    c.WriteFile("D/" + row.name, "old list");
    if (row.usualTemporaryTaken) c.WriteFile("D/" + row.name + ".new", "the user's own file");
    ASSERT_EQ(Save("D\\" + row.name, "new list"), dos::NO_ERROR);
    EXPECT_EQ(c.ReadFile("D/" + row.name), "new list");
    if (row.usualTemporaryTaken) {
      EXPECT_EQ(c.ReadFile("D/" + row.name + ".new"), "the user's own file");
    }
    EXPECT_EQ(OtherEntries("D", {row.name, row.name + ".new"}), 0);  // no temporary left behind

    FaultyFileSystem faults;
    faults.LimitWrites("", 3);
    EXPECT_EQ(Save("D\\" + row.name, "newer list"), dos::ERROR_DISK_FULL);
    EXPECT_EQ(c.ReadFile("D/" + row.name), "new list");
    EXPECT_EQ(OtherEntries("D", {row.name, row.name + ".new"}), 0);
  }
}

TEST_F(ReplacingFileTest, ANewFileGetsTheUsualBits) {
  // The umask belongs to the whole process, so it is fixed for the save and put back afterwards:
  // 0666 without 022 gives the 0644 expected below.
  const mode_t mask = umask(022);
  ASSERT_EQ(Save("NEW.SFV", "new list"), dos::NO_ERROR);
  umask(mask);
  EXPECT_EQ(ModeOf("NEW.SFV"), 0644u);
  EXPECT_EQ(c.ReadFile("NEW.SFV"), "new list");
}

}  // namespace
