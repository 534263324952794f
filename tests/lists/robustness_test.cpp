// How the core stands up to lists from elsewhere and to a disk that fails:
// names that point out of the list's folder, opens that fail with each code,
// reads that break off anywhere in a file.

#include "lists/comment_memo.h"
#include "base/data_store.h"
#include "base/error_text.h"
#include "lists/list_files.h"
#include "base/utilities.h"
#include "checking/md5_file_digest.h"
#include "settings/option_file.h"
#include "base/run_state.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/replacing_file.h"
#include "platform/dos/result_codes.h"
#include "support/beep_counter.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// 32 hex digits, the length of an MD5 digest, with both letter cases in it.
const std::string kHash = "0123456789ABCDEF0123456789abcdef";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// ---- names from lists ----

struct NameCase {
  const char* what;
  std::string name;
  bool plain;     // an entry of the folder itself
  bool inFolder;  // leads to somewhere inside the folder
};

// GoogleTest finds this by the argument's type and prints the short label. Without it a failing
// case would be shown as the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }

// The empty name must stay last, because the suite of list entries drops the final element. A
// colon counts as a drive only in second place: "12:30 log.txt" is plain, "d:file.txt" is refused.
// A ".." part is refused even where the path would end inside the folder, as in "sub/../file.txt".
// The name with a NUL gives its length, 5, since the string would otherwise end at "nul".
const NameCase kNames[] = {
    {"Plain", "a.txt", true, true},
    {"Blanks", " my file .txt ", true, true},
    {"ThreeDots", "...", true, true},
    {"ColonInside", "12:30 log.txt", true, true},
    {"InvalidUtf8", "\xFF\xFE\x80name", true, true},
    {"CodePage850", "\x8E" "rger.txt", true, true},
    {"Markup", "<b>bold<i>&amp;", true, true},
    {"Name255", std::string(255, 'n'), true, true},
    {"Name256", std::string(256, 'n'), true, true},
    {"Name1000", std::string(1000, 'n'), true, true},
    {"SubfolderBackslash", "sub\\file.txt", false, true},
    {"SubfolderSlash", "sub/file.txt", false, true},
    {"DotSlash", "./file.txt", false, true},
    {"FolderOnly", "sub\\", false, true},
    {"Dot", ".", false, false},
    {"DotDot", "..", false, false},
    {"Up", "../up.txt", false, false},
    {"UpBackslash", "..\\up.txt", false, false},
    {"DownAndUp", "sub\\..\\..\\up.txt", false, false},
    {"UpInsideSubfolder", "sub/../file.txt", false, false},
    {"DotSlashOnly", "./", false, false},
    {"Rooted", "/etc/passwd", false, false},
    {"RootedBackslash", "\\CONFIG.SYS", false, false},
    {"DoubleSlash", "//server/share", false, false},
    {"Drive", "C:\\CONFIG.SYS", false, false},
    {"DriveRelative", "d:file.txt", false, false},
    {"DriveOnly", "C:", false, false},
    {"Tab", "tab\there", false, false},
    {"Nul", std::string("nul\0x", 5), false, false},
    {"Escape", "\x1B[31mred", false, false},
    {"Delete", "del\x7F", false, false},
    {"ControlInSubfolder", "sub\\\x01", false, false},
    {"Empty", "", false, false},
};

class ListNames : public testing::TestWithParam<NameCase> {};

TEST_P(ListNames, AreTakenApartByWhereTheyLead) {
  // No drive is set up for these cases, so both answers have to come from the text of the name,
  // not from what exists on disk.
  EXPECT_EQ(IsPlainFileName(GetParam().name), GetParam().plain);
  EXPECT_EQ(StaysInListFolder(GetParam().name), GetParam().inFolder);
}

INSTANTIATE_TEST_SUITE_P(Hostile, ListNames, testing::ValuesIn(kNames),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// A list in C:\LISTS, read with that folder current, as the main window does.
class HostileListTest : public ProgramTest {
 protected:
  HostileListTest() {
    ChecksumMode = 7;
    OptionRecord.ErrorMode = 1;
    // The file is there to bring the folder into being, so it has to come before the ChangeDir.
    drive_.WriteFile("LISTS/keep", "");
    // EXPECT, because the ASSERT macros contain a return and do not compile in a constructor. The
    // tests depend on this folder being current, as they pass bare names such as LIST.SFV.
    EXPECT_EQ(dos::ChangeDir(drive_.Os2("LISTS")), dos::NO_ERROR);
  }

  // Overwrites the same list file on each call but leaves InfoData alone. A test that reads more
  // than once clears the store in between.
  bool Read(const std::string& bytes) {
    drive_.WriteFile("LISTS/LIST.SFV", bytes);
    return ReadChecksumFile("LIST.SFV");
  }
  static Texts Names() { return InfoData.lbPreStoredFilename.Items(); }
  static std::string Refused(const std::string& line) {
    return "Invalid Entry in SFV File found\rEntry : " + line + "is invalid";
  }

  TempDrive drive_;
  BoxRecorder boxes_;
  BeepCounter beeps_;
};

class HostileListEntries : public HostileListTest, public testing::WithParamInterface<NameCase> {};

// Every name stays in the store, whatever it points at: one that leads out of
// the folder must show as not found and count against "all good". Only the
// places that open or create a file refuse it.
TEST_P(HostileListEntries, AreKeptInTheStoreLikeAnyOtherName) {
  const NameCase& c = GetParam();
  // Each name is tried in both notations, before a CRC and after a digest. For ".." the lines are
  // ".. 1234ABCD" and the hash followed by " *..".
  for (const std::string& line : {c.name + " 1234ABCD", kHash + " *" + c.name}) {
    InfoData.ClearData();
    boxes_.shown.clear();
    // The ordinary entries on either side show that the odd line neither stops the reader nor
    // swallows its neighbour.
    ASSERT_TRUE(Read("a.txt 1234ABCD\r\n" + line + "\r\nb.txt 5678ABCD\r\n")) << line;
    EXPECT_EQ(Names(), (Texts{"a.txt", c.name, "b.txt"}));
    EXPECT_TRUE(boxes_.shown.empty());
    // Name and checksum belong together by index, so the counts must not drift apart.
    EXPECT_EQ(InfoData.lbPreStoredChecksum.Count(), InfoData.lbPreStoredFilename.Count());
  }
}

// Names with line ends in them cannot stand in a list line; the empty name is the reader's own case.
INSTANTIATE_TEST_SUITE_P(Hostile, HostileListEntries,
                         testing::ValuesIn(std::begin(kNames), std::end(kNames) - 1),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// The guard of the places that open files: what it lets through stays in the folder.
TEST_F(HostileListTest, NoNameTheGuardLetsThroughReachesAFileOutsideTheListsFolder) {
  std::string list;
  for (const NameCase& c : kNames) list += c.name + " 1234ABCD\r\n" + kHash + " *" + c.name + "\r\n";
  // The list includes the lines of the empty name, which carry no file name. Under this mode the
  // read must still succeed, and without a box.
  OptionRecord.ErrorMode = 3;
  ASSERT_TRUE(Read(list));
  ASSERT_FALSE(Names().empty());
  // The separator at the end matters: without it a neighbour such as LISTS2 would also pass the
  // prefix checks below.
  const std::string folder = drive_.Os2("LISTS") + "\\";
  const std::string linuxFolder = drive_.Linux("LISTS") + "/";
  int guarded = 0;
  for (const std::string& name : Names()) {
    if (StaysInListFolder(name)) {
      // rfind with position 0 is a test for "starts with". The name is checked both as a drive
      // path and as the Linux path really opened, since the two are worked out by separate calls.
      EXPECT_EQ(dos::ExpandPath(name).rfind(folder, 0), 0u) << name;
      EXPECT_EQ(dos::LinuxPathOf(name).rfind(linuxFolder, 0), 0u) << name;
    } else {
      ++guarded;
    }
  }
  // Makes sure that names the guard refuses did reach the store. Otherwise the loop could pass
  // without having met one.
  EXPECT_GT(guarded, 0);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(HostileListTest, NamesLeadingOutCountAsEntriesUnderEveryErrorMode) {
  const std::string list = "../up.txt 1234ABCD\r\nC:\\x 1234ABCD\r\na.txt 1234ABCD\r\n";
  // Turns a halt of the program into an exception, which ASSERT_NO_THROW then reports along with
  // the mode.
  RecordingHalt halt;
  for (int mode : {0, 1, 2, 3, 9}) {
    InfoData.ClearData();
    OptionRecord.ErrorMode = static_cast<std::uint8_t>(mode);
    ASSERT_NO_THROW(ASSERT_TRUE(Read(list))) << mode;
    EXPECT_EQ(Names(), (Texts{"../up.txt", "C:\\x", "a.txt"})) << mode;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(HostileListTest, TheWriterLeavesOutNamesTheRunsWouldRefuseAndSaysSo) {
  InfoData.EditChecksum_File_Filename = drive_.Os2("LISTS\\NEW.SFV");
  ChecksumMode = 1;
  FixedClock clock;
  // One good name and four that must be left out: three with a control character and the parent
  // folder. All get the same checksum, so only the name can decide.
  for (const std::string& name : {std::string("ok.txt"), std::string("tab\there"), std::string("esc\x1B[31m"),
                                  std::string("del\x7F"), std::string("..")}) {
    InfoData.lbSelectedFiles.Add(name);
    InfoData.lbFilesChecksum.Add("1234ABCD");
  }
  ASSERT_TRUE(WriteChecksumFile());
  // One box covers all four names. Control characters appear as "?", so the tab gives "tab?here",
  // while ".." is shown unchanged.
  EXPECT_EQ(boxes_.Texts(), Texts{"These files were left out of the list, because their names cannot stand in a "
                                  "list file:\rtab?here\resc?[31m\rdel?\r.."});
  InfoData.ClearData();
  // Reading the list back shows that the good entry is usable and that no part of a refused name
  // got into the file.
  ASSERT_TRUE(ReadChecksumFile("NEW.SFV"));
  EXPECT_EQ(Names(), Texts{"ok.txt"});
}

// ---- opens that fail ----

class FailedOpens : public HostileListTest, public testing::WithParamInterface<int> {};

TEST_P(FailedOpens, ShowTheirCodeAndDamageNothing) {
  const int code = GetParam();
  const std::string list = "a.txt 1234ABCD\r\n";
  drive_.WriteFile("LISTS/LIST.SFV", list);
  drive_.WriteFile("LISTS/DATA.BIN", "data");
  drive_.WriteFile("LISTS/NEW.SFV", "old list");
  // An entry from an earlier list. If a failed open cleared the store, the check of Names() below
  // would notice.
  InfoData.lbPreStoredFilename.Add("earlier.txt");
  InfoData.lbPreStoredChecksum.Add("1234ABCD");
  InfoData.EditChecksum_File_Filename = "NEW.SFV";
  InfoData.lbSelectedFiles.Add("DATA.BIN");
  InfoData.lbFilesChecksum.Add("1234ABCD");
  ChecksumMode = 1;

  // Set up only after the files have been written, and given faults by name, so just the three
  // opens under test fail.
  FaultyFileSystem faults;
  // The writer's fault is put on its temporary file, not on NEW.SFV. The new list is built beside
  // the old one, which is why the old bytes must survive the failure.
  for (const std::string& name : {std::string("LIST.SFV"), std::string("DATA.BIN"),
                                   dos::ReplacingFile::TemporaryPathOf("NEW.SFV")})
    faults.Fail(FaultyFileSystem::Op::Open, name, code);
  EXPECT_FALSE(ReadChecksumFile("LIST.SFV"));
  EXPECT_EQ(MD5OfFile("DATA.BIN"), "ERROR");
  EXPECT_FALSE(WriteChecksumFile());

  const std::string c = std::to_string(code);
  // The boxes follow the order of the three calls. The writer names the list the user chose, not
  // the temporary file that failed.
  EXPECT_EQ(boxes_.Texts(), (Texts{"Cannot Open SFV File\rError Code :" + c + "\rFilename :LIST.SFV",
                                   ErrorCodeText(code) + "\rDATA.BIN", "File creation faild\r" + c + "\rNEW.SFV"}));
  EXPECT_EQ(Names(), Texts{"earlier.txt"});
  EXPECT_EQ(ChecksumMode, 1);
  EXPECT_EQ(drive_.ReadFile("LISTS/LIST.SFV"), list);
  EXPECT_EQ(drive_.ReadFile("LISTS/DATA.BIN"), "data");
  EXPECT_EQ(drive_.ReadFile("LISTS/NEW.SFV"), "old list");
  // A failed open must not leave a handle behind on any of the three paths.
  EXPECT_EQ(faults.OpenHandles(), 0);
}

TEST_P(FailedOpens, OfTheOptionFileKeepItsBytes) {
  const int code = GetParam();
  RecordingHalt halt;
  ProgramDir = drive_.Os2("LISTS\\");
  TOptionRecord mine;
  // A text of its own, so that a file rewritten with default options would differ from these
  // bytes.
  mine.DirMessage = "MINE";
  const TOptionBytes bytes = EncodeOptionRecord(mine);
  const std::string file(bytes.begin(), bytes.end());
  drive_.WriteFile("LISTS/OptionFile.OPT", file);
  {
    FaultyFileSystem faults;
    faults.Fail(FaultyFileSystem::Op::Open, OptionFilePath(), code);
    // Reading and saving both meet the fault, yet just one box may appear and the program must not
    // halt. The saved bytes are compared after the inner block, when the faults are gone.
    ReadOptionFile();
    SaveOptionFile();
  }
  EXPECT_EQ(boxes_.Texts(), Texts{"Unable to open Option File\rError Code : " + std::to_string(code)});
  EXPECT_EQ(halt.calls, 0);
  EXPECT_EQ(drive_.ReadFile("LISTS/OptionFile.OPT"), file);
}

INSTANTIATE_TEST_SUITE_P(Codes, FailedOpens,
                         testing::Values(dos::ERROR_FILE_NOT_FOUND, dos::ERROR_PATH_NOT_FOUND,
                                         dos::ERROR_TOO_MANY_OPEN_FILES, dos::ERROR_ACCESS_DENIED,
                                         dos::ERROR_NOT_READY, dos::ERROR_READ_FAULT));

// A pipe would block the open until someone writes to it.
TEST_F(HostileListTest, SpecialFilesAreRefusedWithoutWaiting) {
  // ASSERT, because without the pipe the calls below would fail for a different reason. An open
  // that waited would show as a hanging test, not as a failed check.
  ASSERT_EQ(mkfifo(drive_.Linux("LISTS/PIPE.SFV").c_str(), 0600), 0);
  EXPECT_FALSE(ReadChecksumFile("PIPE.SFV"));
  EXPECT_EQ(MD5OfFile("PIPE.SFV"), "ERROR");
  // Both readers report access denied, which is code 5.
  EXPECT_EQ(boxes_.Texts(), (Texts{"Cannot Open SFV File\rError Code :5\rFilename :PIPE.SFV",
                                   ErrorCodeText(dos::ERROR_ACCESS_DENIED) + "\rPIPE.SFV"}));
}

// ---- reads that break off ----

TEST_F(HostileListTest, AListReadBreakingOffAnywhereChangesNothing) {
  // A comment block, 40 CRC entries and one MD5 entry, 1051 bytes in all, so a break can fall in
  // each kind of line.
  const std::string list = "; header\r\n;!SFV_COMMENT_START\r\n" + Repeat(";  650 comment\r\n", 20) +
                           ";!SFV_COMMENT_END\r\n" + Repeat("a.txt 1234ABCD\r\n", 40) + kHash + " *b.bin\r\n";
  drive_.WriteFile("LISTS/LIST.SFV", list);
  CommentMemo.SetLines({";before"});
  // The limits run from 0 to 1036, all short of the end. The repeated lines are 16 bytes long and
  // 37 is no multiple of that, so the breaks fall at changing places within a line.
  for (std::size_t limit = 0; limit < list.size(); limit += 37) {
    boxes_.shown.clear();
    FaultyFileSystem faults;
    faults.LimitReads("LIST.SFV", static_cast<std::int64_t>(limit), dos::ERROR_READ_FAULT);
    EXPECT_FALSE(ReadChecksumFile("LIST.SFV")) << limit;
    EXPECT_EQ(boxes_.Texts(), Texts{"Error during reading SFV/MD5 File,Error Code :158"}) << limit;
    // Entries read before the break must not stay behind. For a late limit dozens of good lines
    // have gone by, so the reader may hand over its results only once the whole list is in.
    EXPECT_EQ(InfoData.lbPreStoredFilename.Count() + InfoData.lbPreStoredFilesize.Count(), 0) << limit;
    // The same goes for the comments: the old memo stays, even when the break comes after the
    // complete comment block.
    EXPECT_EQ(CommentMemo.Lines(), Texts{";before"}) << limit;
    EXPECT_EQ(CommentBlockRead, 0) << limit;
    // Still the constructor's value, though the CRC lines already read would have settled the
    // mode.
    EXPECT_EQ(ChecksumMode, 7) << limit;
    EXPECT_EQ(faults.OpenHandles(), 0) << limit;
  }
  EXPECT_FALSE(OptionRecord.IgnoreSfvComments);
}

TEST_F(HostileListTest, ADigestBreakingOffAnywhereIsAnError) {
  drive_.WriteFile("LISTS/DATA.BIN", std::string(3 * 8192 + 5, 'd'));
  // The file has 24581 bytes. The limits lie at the start, on and around multiples of 8192, and at
  // 24580, where a single byte is missing.
  for (std::int64_t limit : {0, 1, 8191, 8193, 2 * 8192, 3 * 8192 + 4}) {
    boxes_.shown.clear();
    FaultyFileSystem faults;
    faults.LimitReads("DATA.BIN", limit, dos::ERROR_CRC);
    // The digest of the bytes that did arrive must never be passed off as the file's own.
    EXPECT_EQ(MD5OfFile("DATA.BIN"), "ERROR") << limit;
    EXPECT_EQ(boxes_.Texts(), Texts{ErrorCodeText(dos::ERROR_CRC) + "\rDATA.BIN"}) << limit;
    EXPECT_EQ(faults.OpenHandles(), 0) << limit;
  }
}

}  // namespace
