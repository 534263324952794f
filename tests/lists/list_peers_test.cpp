// Our lists against the tools everyone uses: what we write, cksfv and md5sum
// verify; what cksfv, rhash and md5sum write, we read.

#include "lists/comment_memo.h"
#include "engines/crc32_engine.h"
#include "base/data_store.h"
#include "lists/list_files.h"
#include "engines/md5_engine.h"
#include "settings/option_file.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "support/box_recorder.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct PeerFile {
  std::string name;
  std::string bytes;
};

const std::vector<PeerFile>& Fixture() {
  // The order matters: RunToList names the files in it, so the tools write their lines in it, and
  // the tests compare whole vectors against it. Adding an entry is enough to put it on the drive
  // and into the expected values.
  static const std::vector<PeerFile> files = {
      {"a.txt", "hello"},
      {"Data File.bin", std::string(650, 'x')},
      {"x", "1"},  // an MD5 line of 35 characters
      {"_under.dat", "u"},
      {"0123456789abcdef0123456789abcdef", "named like a digest"},
  };
  return files;
}

std::string Crc(const std::string& bytes) {
  // The running register is inverted at the end, as the CRC-32 of SFV lists requires. The tests
  // raise only the checksums they read to upper case, so this text has to be upper case already.
  return CRCToHex(UpdateCRCBlock(CRCStartValue, bytes.data(), bytes.size()) ^ 0xFFFFFFFFu);
}

std::string Md5(const std::string& bytes) {
  TCustomMD5 engine;
  engine.MD5Update(bytes.data(), bytes.size());
  return engine.DigestText();
}

// Keeps blanks, backslashes and line breaks from the shell. The text must not hold a single quote
// itself, since nothing is escaped.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The tools work in the drive's root as a Linux folder and use bare names, while our code reaches
// the same files through the paths Os2() gives. Both sides therefore see one set of files.
class ListPeersTest : public ProgramTest {
 protected:
  ListPeersTest() {
    OptionRecord.ErrorMode = 1;  // a line we cannot read shows up as a box, and fails the test
    for (const PeerFile& f : Fixture()) drive_.WriteFile(f.name, f.bytes);
  }

  // Runs a command in the fixture folder; its exit status.
  int Run(const std::string& command) const {
    // This is the raw result of std::system, so only zero against non-zero is meaningful. A failed
    // cd also gives non-zero, because && then skips the command.
    return std::system(("cd " + Quoted(drive_.Root()) + " && " + command + " >/dev/null 2>&1").c_str());
  }
  int RunToList(const std::string& command, const std::string& list) const {
    std::string names;
    for (const PeerFile& f : Fixture()) names += " " + Quoted(f.name);
    // The redirection comes after the cd, so the list lands in the drive's root beside the files.
    // Its name is not quoted and must be a plain word.
    return std::system(("cd " + Quoted(drive_.Root()) + " && " + command + names + " > " + list).c_str());
  }

  // Fills the two parallel stores, name and checksum at the same index, and lets the program write
  // the list. Mode 1 takes CRCs, other modes MD5. A failed ASSERT leaves only this helper, and the
  // calling test runs on.
  void WriteOurList(std::uint8_t mode, const std::string& list) {
    InfoData.ClearData();
    for (const PeerFile& f : Fixture()) {
      InfoData.lbSelectedFiles.Add(f.name);
      InfoData.lbFilesChecksum.Add(mode == 1 ? Crc(f.bytes) : Md5(f.bytes));
    }
    InfoData.EditChecksum_File_Filename = drive_.Os2(list);
    ChecksumMode = mode;
    ASSERT_TRUE(WriteChecksumFile());
  }

  TempDrive drive_;
  BoxRecorder boxes_;
};

TEST_F(ListPeersTest, CksfvVerifiesOurSfvList) {
  CommentMemo.Add(";  a comment line");
  WriteOurList(1, "OURS.SFV");
  EXPECT_EQ(Run("cksfv -q -f OURS.SFV"), 0);
  // As long as "hello", so the size gives nothing away and only the CRC can reveal the change.
  drive_.WriteFile("a.txt", "jello");
  EXPECT_NE(Run("cksfv -q -f OURS.SFV"), 0);
}

TEST_F(ListPeersTest, Md5sumVerifiesOurMd5List) {
  WriteOurList(0, "OURS.MD5");
  EXPECT_EQ(Run("md5sum -c OURS.MD5"), 0);
  drive_.WriteFile("x", "2");
  EXPECT_NE(Run("md5sum -c OURS.MD5"), 0);
}

// md5sum escapes a name that holds a backslash or a line break; the list stays
// an MD5 list, and such names, which no drive path can carry, are kept as they are.
TEST_F(ListPeersTest, Md5sumsEscapedNamesKeepItsListAnMd5List) {
  const Texts names = {"a.txt", "back\\slash", "line\nfeed"};
  std::string quoted;
  for (const std::string& name : names) {
    if (name != "a.txt") std::ofstream(drive_.Root() + "/" + name) << name;  // WriteFile would take "\\" for "/"
    quoted += " " + Quoted(name);
  }
  ASSERT_EQ(std::system(("cd " + Quoted(drive_.Root()) + " && md5sum" + quoted + " > PEER.MD5").c_str()), 0);
  const std::string list = drive_.ReadFile("PEER.MD5");
  // The line for back\slash holds three, the mark at its start and the doubled one in the name.
  // The line for the name with a line break holds two, the mark and the one in "\n". That makes
  // five and proves md5sum did escape.
  ASSERT_EQ(std::count(list.begin(), list.end(), '\\'), 1 + 2 + 1 + 1);  // two lines escaped, "\\" and "\n"
  // Neither 0 nor 1, so the check for 0 below passes only if the reader recognised the kind of
  // list and set the mode.
  ChecksumMode = 7;
  ASSERT_TRUE(ReadChecksumFile(drive_.Os2("PEER.MD5")));
  EXPECT_EQ(InfoData.lbPreStoredFilename.Items(), names);
  Texts checksums;
  // md5sum writes lower-case digits, Md5() gives upper case.
  for (const std::string& checksum : InfoData.lbPreStoredChecksum.Items()) checksums.push_back(UpcaseString(checksum));
  EXPECT_EQ(checksums, (Texts{Md5("hello"), Md5(names[1]), Md5(names[2])}));
  EXPECT_EQ(ChecksumMode, 0);
  EXPECT_TRUE(boxes_.shown.empty());
}

struct PeerCase {
  const char* what;
  const char* command;
  // The ChecksumMode expected after reading, 1 for CRC lists and 0 for MD5 lists.
  int mode;
  bool sizes;  // the tool writes size comment lines
  bool crlf;
};

class ListsOfPeers : public ListPeersTest, public testing::WithParamInterface<PeerCase> {};

TEST_P(ListsOfPeers, ReadWithEveryNameAndChecksum) {
  const PeerCase& c = GetParam();
  ASSERT_EQ(RunToList(c.command, "PEER.LST"), 0);
  if (c.crlf) {
    std::string crlf;
    // The tools end their lines with a bare line feed here, so this turns the same list into one
    // with DOS line ends. Names and checksums must come out without a stray carriage return.
    for (char ch : drive_.ReadFile("PEER.LST")) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    drive_.WriteFile("PEER.LST", crlf);
  }
  ChecksumMode = 7;
  ASSERT_TRUE(ReadChecksumFile(drive_.Os2("PEER.LST")));

  Texts names, checksums, sizes;
  for (const PeerFile& f : Fixture()) {
    names.push_back(f.name);
    checksums.push_back(c.mode == 1 ? Crc(f.bytes) : Md5(f.bytes));
    // For a tool without size comments the vector stays empty, so the comparison also fails if the
    // reader makes up sizes.
    if (c.sizes) sizes.push_back(std::to_string(f.bytes.size()));
  }
  Texts stored;
  for (const std::string& checksum : InfoData.lbPreStoredChecksum.Items()) stored.push_back(UpcaseString(checksum));
  EXPECT_EQ(InfoData.lbPreStoredFilename.Items(), names);
  EXPECT_EQ(stored, checksums);
  EXPECT_EQ(InfoData.lbPreStoredFilesize.Items(), sizes);
  EXPECT_EQ(ChecksumMode, c.mode);
  EXPECT_TRUE(boxes_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Peers, ListsOfPeers,
                         testing::Values(PeerCase{"Cksfv", "cksfv", 1, true, false},
                                         PeerCase{"CksfvCrLf", "cksfv", 1, true, true},
                                         PeerCase{"RhashSfv", "rhash --sfv", 1, true, false},
                                         PeerCase{"RhashSfvCrLf", "rhash --sfv", 1, true, true},
                                         PeerCase{"RhashMd5", "rhash --md5", 0, false, false},
                                         PeerCase{"RhashMd5CrLf", "rhash --md5", 0, false, true},
                                         PeerCase{"Md5sumText", "md5sum", 0, false, false},
                                         PeerCase{"Md5sumTextCrLf", "md5sum", 0, false, true},
                                         PeerCase{"Md5sumBinary", "md5sum -b", 0, false, false},
                                         PeerCase{"Md5sumBinaryCrLf", "md5sum -b", 0, false, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace
