/*
 * Drives the checksum-list reader, writer and error messages against real files on a temporary
 * drive. Reader tests write bytes to LIST.SFV, call ReadChecksumFile and look at what reached the
 * global InfoData, CommentMemo, ChecksumMode and OptionRecord. Writer tests fill the selected
 * names and checksums, call WriteChecksumFile and compare the bytes of NEW.SFV or read them back.
 * Since the reader adds to the global lists, a test that reads again must clear InfoData first or
 * expect the older entries in front. Message boxes and beeps are recorded, so that their text and
 * number can be checked.
 */
#include "lists/list_files.h"

#include "lists/comment_memo.h"
#include "base/data_store.h"
#include "settings/option_file.h"
#include "base/run_state.h"
#include "base/utilities.h"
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

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// 32 hex digits in mixed case: an exact comparison then also shows that the letter case of a
// digest is kept.
const std::string kHash = "0123456789ABCDEF0123456789abcdef";

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

class ListFilesTest : public ProgramTest {
 protected:
  ListFilesTest() {
    ChecksumMode = 7;  // neither list kind, so a test sees who set it
    // Mode 3 skips invalid entries without a box, so a test that wants messages or a halt must set
    // another mode before it reads.
    OptionRecord.ErrorMode = 3;
  }

  // A second call writes LIST.SFV anew, but the entries of the first call stay in InfoData until
  // ClearData.
  bool Read(const std::string& bytes) {
    drive_.WriteFile("LIST.SFV", bytes);
    return ReadChecksumFile(drive_.Os2("LIST.SFV"));
  }
  static Texts Names() { return InfoData.lbPreStoredFilename.Items(); }
  static Texts Checksums() { return InfoData.lbPreStoredChecksum.Items(); }
  // Sizes come from comment lines, names and checksums from entry lines, so this list can be
  // shorter or longer than the other two and its indexes need not match theirs.
  static Texts Sizes() { return InfoData.lbPreStoredFilesize.Items(); }

  TempDrive drive_;
  BoxRecorder boxes_;
  BeepCounter beeps_;
};

// ---- line ends ----

struct LineEndCase {
  const char* what;
  std::string bytes;
  Texts names;
  Texts checksums;
};

class ListLineEnds : public ListFilesTest, public testing::WithParamInterface<LineEndCase> {};

// The cases hold valid SFV entries only, so whatever bytes end the lines, the mode must become 1
// and no box may appear.
TEST_P(ListLineEnds, SplitLinesAsTheListFormatSays) {
  EXPECT_TRUE(Read(GetParam().bytes));
  EXPECT_EQ(Names(), GetParam().names);
  EXPECT_EQ(Checksums(), GetParam().checksums);
  EXPECT_EQ(ChecksumMode, 1);
  EXPECT_TRUE(boxes_.shown.empty());
}

// In BareCr the CR swallows the first b of "bb.txt", which leaves "b.txt". Byte 0x1A ends a line
// but not the file: in EndMarkBetweenEntries the entry behind it still counts. That literal is
// split in two because a "b" straight after \x1A would be taken as a further hex digit of the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Reader, ListLineEnds,
    testing::Values(
        LineEndCase{"CrLf", "a.txt 1234ABCD\r\nb.txt 5678ABCD\r\n", {"a.txt", "b.txt"}, {"1234ABCD", "5678ABCD"}},
        LineEndCase{"Lf", "a.txt 1234ABCD\nb.txt 5678ABCD\n", {"a.txt", "b.txt"}, {"1234ABCD", "5678ABCD"}},
        // A bare CR takes the next byte along as if it were the LF of a pair.
        LineEndCase{"BareCr", "a.txt 1234ABCD\rbb.txt 5678ABCD\rcc.txt 9ABCDEF0",
                    {"a.txt", "b.txt", "c.txt"}, {"1234ABCD", "5678ABCD", "9ABCDEF0"}},
        LineEndCase{"LastLineWithoutEnd", "a.txt 1234ABCD\r\nb.txt 5678ABCD", {"a.txt", "b.txt"},
                    {"1234ABCD", "5678ABCD"}},
        LineEndCase{"CrAtTheVeryEnd", "a.txt 1234ABCD\r", {"a.txt"}, {"1234ABCD"}},
        LineEndCase{"EndMarkAfterLastLine", "a.txt 1234ABCD\r\n\x1A", {"a.txt"}, {"1234ABCD"}},
        LineEndCase{"EndMarkRightAfterEntry", "a.txt 1234ABCD\x1A", {"a.txt"}, {"1234ABCD"}},
        LineEndCase{"EndMarkBetweenEntries", "a.txt 1234ABCD\x1A" "b.txt 5678ABCD", {"a.txt", "b.txt"},
                    {"1234ABCD", "5678ABCD"}},
        LineEndCase{"EmptyLinesSkipped", "\r\n\na.txt 1234ABCD\r\n\r\n", {"a.txt"}, {"1234ABCD"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// The limit must lie above 264 bytes, as the first line (255 of name, a blank, 8 digits) comes
// through whole. The rest of the overlong line has to be read and dropped up to its line end;
// otherwise the tail " 1234ABCD" would turn up as part of another entry.
TEST_F(ListFilesTest, ALineOverTheLimitKeepsItsBeginningAndTheNextLineIsWhole) {
  const std::string longName(255, 'n');
  const std::string overlong = std::string(5000, 'x') + " 1234ABCD";
  ASSERT_TRUE(Read(longName + " 1234ABCD\r\n" + overlong + "\r\nb.txt 5678ABCD\r\n"));
  // The overlong line lost its checksum to the cut, so it is an invalid entry (skipped silently here).
  EXPECT_EQ(Names(), (Texts{longName, "b.txt"}));
}

// ---- SFV and MD5 entry shapes ----

struct EntryCase {
  const char* what;
  std::string line;
  std::optional<std::string> name;  // none: an invalid entry
  std::string checksum;
  int mode;
};

constexpr int kUnchanged = 7;  // the test's ChecksumMode before the read

class ListEntryShapes : public ListFilesTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(ListEntryShapes, GiveNameChecksumAndMode) {
  const EntryCase& c = GetParam();
  ASSERT_TRUE(Read(c.line + "\r\n"));
  // An empty name is not the same as no name: SfvEmptyName expects one entry with the name "", an
  // invalid line expects both lists empty. Name and checksum are thus stored together or not at
  // all.
  EXPECT_EQ(Names(), c.name ? Texts{*c.name} : Texts{});
  EXPECT_EQ(Checksums(), c.name ? Texts{c.checksum} : Texts{});
  EXPECT_EQ(ChecksumMode, c.mode);
}

// An MD5 entry is 32 hex digits, a blank, a "*" or second blank, then at least one character of
// name. A line of another shape is tried as SFV: the last eight characters are the checksum, the
// one before must be a blank, and the rest is the name. So "two  1234ABCD" gives "two " with one
// blank left, while the line starting with G fails because a "*" stands before its last eight
// characters.
INSTANTIATE_TEST_SUITE_P(
    Reader, ListEntryShapes,
    testing::Values(
        EntryCase{"Sfv", "a.txt 1234ABCD", "a.txt", "1234ABCD", 1},
        EntryCase{"SfvNameWithBlankCaseKept", "my file.txt 1234abcd", "my file.txt", "1234abcd", 1},
        EntryCase{"SfvTwoBlanksKeepOne", "two  1234ABCD", "two ", "1234ABCD", 1},
        EntryCase{"SfvEmptyName", " 1234ABCD", "", "1234ABCD", 1},
        EntryCase{"SfvTooShort", "x 123", std::nullopt, "", kUnchanged},
        EntryCase{"SfvNoBlankBeforeChecksum", "abcdefgh1234ABCD", std::nullopt, "", kUnchanged},
        EntryCase{"SfvName32Characters", std::string(32, 'N') + " 1234ABCD", std::string(32, 'N'), "1234ABCD", 1},
        EntryCase{"SfvName32HexDigits", kHash + " 1234ABCD", kHash, "1234ABCD", 1},
        EntryCase{"SfvName255Bytes", std::string(255, 'n') + " 1234ABCD", std::string(255, 'n'), "1234ABCD", 1},
        EntryCase{"Md5Binary", kHash + " *name.bin", "name.bin", kHash, 0},
        EntryCase{"Md5Text", kHash + "  name.bin", "name.bin", kHash, 0},
        EntryCase{"Md5OneCharacterName", kHash + " *x", "x", kHash, 0},
        EntryCase{"Md5NameStartsWithUnderscore", kHash + " *_x.txt", "_x.txt", kHash, 0},
        EntryCase{"Md5NameWithBlanks", kHash + " * a b ", " a b ", kHash, 0},
        EntryCase{"Md5ShapeWithoutName", kHash + " *", std::nullopt, "", kUnchanged},
        EntryCase{"NotHexIsSfv", "G123456789ABCDEF0123456789abcdef *name.bin", std::nullopt, "", kUnchanged},
        EntryCase{"Column34OtherIsSfv", kHash + " xname.bin", std::nullopt, "", kUnchanged},
        EntryCase{"Column33NotBlankIsSfv", kHash + "**name.bin 1234ABCD", kHash + "**name.bin", "1234ABCD", 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// The last entry line wins: SFV then MD5 ends in 0, the reverse in 1. The 0x1A behind the first
// list is no entry and must not change the mode. Names are not compared after the second read,
// because they land behind those of the first.
TEST_F(ListFilesTest, MixedListEndsInTheModeOfItsLastEntryLine) {
  ASSERT_TRUE(Read("a.txt 1234ABCD\r\n" + kHash + " *b.bin\r\n\x1A"));
  EXPECT_EQ(Names(), (Texts{"a.txt", "b.bin"}));
  EXPECT_EQ(ChecksumMode, 0);
  ASSERT_TRUE(Read(kHash + " *b.bin\r\na.txt 1234ABCD\r\n"));
  EXPECT_EQ(ChecksumMode, 1);
}

// Only a line that gives an entry decides the type: a stray line under a list
// that md5sum wrote, which md5sum -c passes over, must not make its digests
// CRC-32 values. Each list is read with boxes for invalid entries (ErrorMode 1)
// and without (3).
TEST_F(ListFilesTest, OnlyAnEntryDecidesTheListsType) {
  const std::string md5 = kHash + "  a.bin\n" + kHash + " *b.bin\n" + kHash + "  c.bin\n";
  const std::string sfv = "a.bin 1234ABCD\nb.bin 1234ABCD\nc.bin 1234ABCD\n";
  const Texts abc = {"a.bin", "b.bin", "c.bin"};
  struct Case {
    const char* what;
    std::string list;
    int mode;
    Texts names;
    std::size_t invalid;  // lines that are no entry
  };
  const Case cases[] = {
      {"MD5, a last line of one blank", md5 + " \n", 0, abc, 1},
      {"MD5, a last line of letters", md5 + "abc", 0, abc, 1},
      {"MD5, a stray line first", "stray\n" + md5, 0, abc, 1},
      {"MD5, md5sum's escaped names", md5 + "\\" + kHash + "  back\\\\slash\n\\" + kHash + " *line\\nfeed\n\\" +
           kHash + "  car\\rriage\n",
       0, {"a.bin", "b.bin", "c.bin", "back\\slash", "line\nfeed", "car\rriage"}, 0},
      {"MD5, an escape md5sum does not write", md5 + "\\" + kHash + "  odd\\qname\n", 0, abc, 1},
      {"SFV, a last line of one blank", sfv + " \n", 1, abc, 1},
      {"SFV, a last line of letters", sfv + "abc\n", 1, abc, 1},
      {"SFV then MD5, a stray line last", "x.bin 1234ABCD\n" + kHash + " *y.bin\nabc\n", 0, {"x.bin", "y.bin"}, 1},
      {"MD5 then SFV, a stray line last", kHash + " *y.bin\nx.bin 1234ABCD\n \n", 1, {"y.bin", "x.bin"}, 1},
      {"No entry at all", " \nabc\n", kUnchanged, {}, 2},
  };
  for (const Case& c : cases) {
    for (std::uint8_t errorMode : {std::uint8_t{1}, std::uint8_t{3}}) {
      SCOPED_TRACE(std::string(c.what) + ", ErrorMode " + std::to_string(errorMode));
      // The globals are reset for each pass. Left-over names would add to the next case, and a
      // list without an entry leaves ChecksumMode alone, so the last case only proves something
      // when the mode starts at kUnchanged.
      InfoData.ClearData();
      boxes_.shown.clear();
      ChecksumMode = kUnchanged;
      OptionRecord.ErrorMode = errorMode;
      ASSERT_TRUE(Read(c.list));
      EXPECT_EQ(ChecksumMode, c.mode);
      EXPECT_EQ(Names(), c.names);
      EXPECT_EQ(Checksums().size(), c.names.size());
      EXPECT_EQ(boxes_.shown.size(), errorMode == 1 ? c.invalid : 0u);
    }
  }
}

// The reader only adds: a second list lands behind what the store holds, and
// its names count with the first list's under the same case rule.
TEST_F(ListFilesTest, ASecondReadAddsBehindTheFirstWithOneCountPerName) {
  // The size lines give 10 and 20, since the scan stops at the blank behind the first number and
  // does not run on into the time.
  ASSERT_TRUE(Read("; 10  12:00:00 01/02/2003 a.txt\r\na.txt 1111AAAA\r\nB.TXT 2222BBBB\r\n"));
  ASSERT_TRUE(Read("; 20  12:00:00 01/02/2003 b.txt\r\nb.txt 3333cccc\r\nc.txt 4444DDDD\r\nA.txt 5555EEEE\r\n"));
  EXPECT_EQ(Names(), (Texts{"a.txt", "B.TXT", "b.txt", "c.txt", "A.txt"}));
  EXPECT_EQ(Checksums(), (Texts{"1111AAAA", "2222BBBB", "3333cccc", "4444DDDD", "5555EEEE"}));
  EXPECT_EQ(Sizes(), (Texts{"10", "20"}));
  // IndexOf ignores case and returns the lowest match: "b.txt" finds B.TXT at 1 before its exact
  // spelling at 2, and "3333CCCC" finds the lower-case checksum at 2.
  EXPECT_EQ(InfoData.lbPreStoredFilename.IndexOf("b.txt"), 1);  // the first list's entry
  EXPECT_EQ(InfoData.lbPreStoredFilename.IndexOf("C.TXT"), 3);
  EXPECT_EQ(InfoData.lbPreStoredChecksum.IndexOf("3333CCCC"), 2);
}

// ---- comment lines: size scan ----

struct SizeCase {
  const char* what;
  std::string line;
  Texts sizes;
};

class ListSizeScan : public ListFilesTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(ListSizeScan, FindsTheSizeOfACommentLine) {
  ASSERT_TRUE(Read(GetParam().line + "\r\n"));
  EXPECT_EQ(Sizes(), GetParam().sizes);
  // A comment line may give a size but must not be taken as an entry, even when a file name ends
  // it.
  EXPECT_TRUE(Names().empty());
}

// Blanks before the number are passed over and a blank behind it ends it. Letters in between are
// dropped, so "12ab34" gives 1234, but a minus sign means no size. A first digit beyond column 15
// is ignored, while a number begun earlier runs on: the fourteen digits fill columns 3 to 16.
INSTANTIATE_TEST_SUITE_P(
    Reader, ListSizeScan,
    testing::Values(SizeCase{"WritersSizeLine", ";           5  9:05:03 05/03/2026 A.TXT", {"5"}},
                    SizeCase{"TenDigits", ";   1234567890  9:05:03 05/03/2026 A.TXT", {"1234567890"}},
                    SizeCase{"FourteenDigitsRunPastColumn15", "; 12345678901234  9:05:03 05/03/2026 A.TXT",
                             {"12345678901234"}},
                    SizeCase{"Header", "; Generated by Tarvelo 2.0 (Build 115)on 05/03/2026 at 09:05:03", {}},
                    SizeCase{"LettersBetweenDigits", ";12ab34 x", {"1234"}},
                    SizeCase{"SizeAtLineEnd", ";5", {"5"}},
                    SizeCase{"OtherCharacter", ";-5 x", {}},
                    SizeCase{"DigitsAfterColumn15", ";             x12", {}},
                    SizeCase{"Separator", ";", {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// ---- comment blocks ----

std::string Block(int lines, const std::string& line = "; a comment") {
  // The argument counts only the comment lines between the tags; the file gets two lines more.
  return ";!SFV_COMMENT_START\r\n" + Repeat(line + "\r\n", lines) + ";!SFV_COMMENT_END\r\n";
}

struct BlockCase {
  const char* what;
  std::vector<int> blocks;  // comment lines of each block
  bool read;
};

class ListCommentBlocks : public ListFilesTest, public testing::WithParamInterface<BlockCase> {};

// The entry behind the blocks must be stored exactly once in both outcomes, also when a block is
// refused and the file is read a second time.
TEST_P(ListCommentBlocks, HoldAtMost240LinesPerFileTagsIncluded) {
  std::string list = "; header\r\n";
  int commentLines = 0;
  for (int lines : GetParam().blocks) {
    list += Block(lines);
    commentLines += lines;
  }
  list += "a.txt 1234ABCD\r\n";
  ASSERT_TRUE(Read(list));
  EXPECT_EQ(Names(), Texts{"a.txt"});
  if (GetParam().read) {
    EXPECT_EQ(CommentMemo.Count(), commentLines);
    // CommentBlockRead is a flag and not a count: it is 1 for the case with two blocks as well.
    EXPECT_EQ(CommentBlockRead, 1);
    EXPECT_FALSE(OptionRecord.IgnoreSfvComments);
    EXPECT_TRUE(boxes_.shown.empty());
  } else {
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text,
              "Corrupt SFV File found :  Missing TAG \"SFV_COMMENT_END\"\r\rTherforce the CheckBox \"Ignore SFV "
              "Comments\" in the Programs Settings Notebook must have been cheked");
    EXPECT_EQ(CommentBlockRead, 0);
    // The refusal switches the option itself on, so it also holds for later reads until someone
    // resets it.
    EXPECT_TRUE(OptionRecord.IgnoreSfvComments);
  }
  // The memo becomes read-only in both outcomes, so a refused block locks it just as an accepted
  // one does.
  EXPECT_TRUE(CommentMemo.ReadOnly());
}

// The limit fits a count of comment lines plus one for each block, taken over the whole file: 239
// + 1 = 240 and 119 + 119 + 2 = 240 are accepted, 240 + 1 = 241 and 120 + 119 + 2 = 241 are
// refused.
INSTANTIATE_TEST_SUITE_P(Reader, ListCommentBlocks,
                         testing::Values(BlockCase{"OneBlock239", {239}, true},
                                         BlockCase{"OneBlock240", {240}, false},
                                         BlockCase{"TwoBlocks240", {119, 119}, true},
                                         BlockCase{"TwoBlocks241", {120, 119}, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(ListFilesTest, AFailedBlockLeavesTheMemoAndIsReadAgainAsCommentLines) {
  CommentMemo.Add(";before");
  // The year in the block lines looks like a size, which shows how the second pass treats them:
  // 239 lines give 239 times "2001". The lines of the first block pass by again too, but hold no
  // digits and so add nothing.
  const std::string list = Block(20, ";first") + ";!SFV_COMMENT_START\r\n" +
                           Repeat(";  2001 was a good year\r\n", 239) + "a.txt 1234ABCD\r\n";  // no end tag
  ASSERT_TRUE(Read(list));
  EXPECT_EQ(boxes_.shown.size(), 1u);
  // The first block ended at its tag and stays; the second reached the memo with none of its lines.
  Texts expected{";before"};
  expected.insert(expected.end(), 20, ";first");
  EXPECT_EQ(CommentMemo.Lines(), expected);
  // The second pass took every block line as a comment line and the entry once.
  EXPECT_EQ(Sizes(), Texts(239, "2001"));
  EXPECT_EQ(Names(), Texts{"a.txt"});
}

// The first pass stops inside the second block; the second pass reads on and
// breaks off, so nothing of the read may stay behind.
TEST_F(ListFilesTest, ASecondPassThatFailsLeavesTheMemoAsItWas) {
  CommentMemo.Add(";before");
  const std::string firstPass = Block(3, ";ended") + ";!SFV_COMMENT_START\r\n" + Repeat(";c\r\n", 240);
  const std::string list = firstPass + Repeat("a.txt 1234ABCD\r\n", 200);
  drive_.WriteFile("LIST.SFV", list);
  FaultyFileSystem faults;
  // The fault lies 100 bytes behind the second block, past the point where the first pass gives
  // up, so only the second pass meets it. By then six whole entries of 16 bytes have been read,
  // and they must not show up in the store.
  faults.LimitReads(drive_.Os2("LIST.SFV"), static_cast<std::int64_t>(firstPass.size() + 100), dos::ERROR_READ_FAULT);
  EXPECT_FALSE(ReadChecksumFile(drive_.Os2("LIST.SFV")));
  // The first box reports the refused block, the second the read error.
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "Error during reading SFV/MD5 File,Error Code :158");
  // Even the lines of the first block, which was complete, have to go again.
  EXPECT_EQ(CommentMemo.Lines(), Texts{";before"});
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(InfoData.lbPreStoredFilesize.Count(), 0);
  EXPECT_EQ(faults.OpenHandles(), 0);
}

TEST_F(ListFilesTest, IgnoredCommentBlocksAreCommentLines) {
  OptionRecord.IgnoreSfvComments = true;
  ASSERT_TRUE(Read(Block(2, ";  650 bytes") + "a.txt 1234ABCD\r\n"));
  EXPECT_EQ(CommentMemo.Count(), 0);
  EXPECT_EQ(CommentBlockRead, 0);
  // With the option set the tags have no meaning, so both block lines go through the size scan and
  // give 650 each, and no box is needed.
  EXPECT_EQ(Sizes(), (Texts{"650", "650"}));
}

TEST_F(ListFilesTest, ClosingBeforeTheSecondPassCanFail) {
  FaultyFileSystem faults;
  faults.Fail(FaultyFileSystem::Op::Close, drive_.Os2("LIST.SFV"), dos::ERROR_GEN_FAILURE);
  // 241 lines break the block limit and force the second pass, for which the file is closed first.
  // The failed close is shown as the second box, but the read goes on and still returns true with
  // the entry.
  ASSERT_TRUE(Read(Block(241) + "a.txt 1234ABCD\r\n"));
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "Error Closing SFV File, Error Code 31");
  EXPECT_EQ(Names(), Texts{"a.txt"});
}

// ---- invalid entries by ErrorMode ----

TEST_F(ListFilesTest, ErrorModeOneShowsEachInvalidEntryAndGoesOn) {
  OptionRecord.ErrorMode = 1;
  ASSERT_TRUE(Read("x 123\r\na.txt 1234ABCD\r\nbad\r\n"));
  EXPECT_EQ(boxes_.Texts(), (Texts{"Invalid Entry in SFV File found\rEntry : x 123is invalid",
                                   "Invalid Entry in SFV File found\rEntry : badis invalid"}));
  // An invalid entry beeps once with its box, unlike the error for a list that cannot be opened.
  EXPECT_EQ(beeps_.beeps, 2);
  EXPECT_EQ(Names(), Texts{"a.txt"});
}

// A file that is no list at all must not bury the user in boxes: the first
// ten invalid entries have their box, the rest are counted in one.
TEST_F(ListFilesTest, ErrorModeOneShowsTenInvalidEntriesAndCountsTheRest) {
  struct Case {
    int invalid;
    std::size_t boxes;
    const char* last;
  };
  // Ten invalid lines need no closing box, so the last box is that of bad9. With 11 the closing
  // box counts 11 - 10 = 1, with 700 it counts 690, and both end at eleven boxes.
  const Case cases[] = {
      {10, 10, "Invalid Entry in SFV File found\rEntry : bad9is invalid"},
      {11, 11, "1 more Invalid Entries in SFV File found\rThey have been skipped without a message"},
      {700, 11, "690 more Invalid Entries in SFV File found\rThey have been skipped without a message"},
  };
  OptionRecord.ErrorMode = 1;
  for (const Case& c : cases) {
    boxes_.shown.clear();
    InfoData.ClearData();
    std::string list = "a.txt 1234ABCD\r\n";
    // The entry that follows the bad lines shows that reading goes on after the boxes have
    // stopped.
    for (int i = 0; i < c.invalid; ++i) list += "bad" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Read(list + "b.txt 1234ABCD\r\n")) << c.invalid;
    ASSERT_EQ(boxes_.shown.size(), c.boxes) << c.invalid;
    EXPECT_EQ(boxes_.shown.front().text, "Invalid Entry in SFV File found\rEntry : bad0is invalid");
    EXPECT_EQ(boxes_.shown.back().text, c.last) << c.invalid;
    EXPECT_EQ(Names(), (Texts{"a.txt", "b.txt"})) << c.invalid;
  }
}

TEST_F(ListFilesTest, ErrorModeTwoShowsTheEntryThenHalts) {
  OptionRecord.ErrorMode = 2;
  // While this object lives, a halt is recorded and thrown as HaltCalled instead of ending the
  // test program.
  RecordingHalt halt;
  // The halt leaves the reader as an exception, so its mark for a running read has to be released
  // on the way out. Otherwise the later Read would be refused like a nested one.
  EXPECT_THROW(Read("a.txt 1234ABCD\r\nx 123\r\nb.txt 1234ABCD\r\n"), HaltCalled);
  EXPECT_EQ(halt.calls, 1);
  EXPECT_EQ(halt.lastExitCode, 0);
  EXPECT_EQ(boxes_.Texts(), Texts{"Invalid Entry in SFV File found\rEntry : x 123is invalid"});
  // A halted read leaves nothing behind that blocks the next one.
  OptionRecord.ErrorMode = 3;
  EXPECT_TRUE(Read("a.txt 1234ABCD\r\n"));
}

struct QuietModeCase {
  int errorMode;
  Texts names;
};

class ListQuietErrorModes : public ListFilesTest, public testing::WithParamInterface<QuietModeCase> {};

TEST_P(ListQuietErrorModes, SkipOrSplitWithoutAMessage) {
  OptionRecord.ErrorMode = static_cast<std::uint8_t>(GetParam().errorMode);
  // In modes 0 and 9 "abcdefgh1234ABCD" is cut without a look at the missing blank: the last eight
  // characters become the checksum, the "h" before them is dropped in the blank's place, and
  // "abcdefg" is left as the name.
  ASSERT_TRUE(Read("x\r\nx 123\r\nabcdefgh1234ABCD\r\na.txt 1234ABCD\r\n"));
  EXPECT_EQ(Names(), GetParam().names);
  EXPECT_TRUE(boxes_.shown.empty());
}

// Outside 1 to 3 a line long enough is split as it stands; a short one is skipped.
INSTANTIATE_TEST_SUITE_P(Reader, ListQuietErrorModes,
                         testing::Values(QuietModeCase{3, {"a.txt"}}, QuietModeCase{0, {"abcdefg", "a.txt"}},
                                         QuietModeCase{9, {"abcdefg", "a.txt"}}));

// ---- failures of the file ----

TEST_F(ListFilesTest, AnEmptyFileIsFalseWithoutAMessage) {
  // A false result does not imply that the user saw a message. A file with stray lines only is
  // different: it returns true and just adds no entry.
  EXPECT_FALSE(Read(""));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ListFilesTest, AMissingFileShowsTheOpenErrorWithoutABeep) {
  // Read would create the file first, so the reader is called directly here.
  EXPECT_FALSE(ReadChecksumFile(drive_.Os2("MISSING.SFV")));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Cannot Open SFV File\rError Code :2\rFilename :" + drive_.Os2("MISSING.SFV"));
  EXPECT_EQ(boxes_.shown[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes_.shown[0].buttons, static_cast<unsigned>(ui::mbOK));
  EXPECT_EQ(beeps_.beeps, 0);
}

TEST_F(ListFilesTest, AFolderIsRefusedAsUnreadable) {
  // Writing a file inside it creates the folder DIR.SFV. The reader refuses it with the text of a
  // read error and code 5, not with the text for a failed open.
  drive_.WriteFile("DIR.SFV/inside", "x");
  EXPECT_FALSE(ReadChecksumFile(drive_.Os2("DIR.SFV")));
  EXPECT_EQ(boxes_.Texts(), Texts{"Error during reading SFV/MD5 File,Error Code :5"});
}

TEST_F(ListFilesTest, AReadErrorEndsTheReadAndLeavesTheStoreAsItWas) {
  const std::string list = Block(2, ";kept?") + Repeat("a.txt 1234ABCD\r\n", 10000);
  drive_.WriteFile("LIST.SFV", list);
  FaultyFileSystem faults;
  // The list is more than 160000 bytes long, so the fault at 100000 comes after thousands of good
  // entries. None of them may reach the store, and ChecksumMode must keep its value from before
  // the read.
  faults.LimitReads(drive_.Os2("LIST.SFV"), 100000, dos::ERROR_READ_FAULT);
  EXPECT_FALSE(ReadChecksumFile(drive_.Os2("LIST.SFV")));
  EXPECT_EQ(boxes_.Texts(), Texts{"Error during reading SFV/MD5 File,Error Code :158"});
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(ChecksumMode, 7);
  EXPECT_EQ(faults.OpenHandles(), 0);
}

TEST_F(ListFilesTest, AReadStartedInsideARunningReadIsRefused) {
  OptionRecord.ErrorMode = 1;
  std::optional<bool> inner;
  bool asked = false;
  // The callback runs while the box for "bad" is up, that is, in the middle of the outer read. The
  // flag lets it try only once, and the optional tells a refused inner read from a callback that
  // did not run.
  boxes_.whileShown = [&](const ui::ModalShowing&) {
    if (asked) return;
    asked = true;
    inner = ReadChecksumFile(drive_.Os2("LIST.SFV"));
  };
  ASSERT_TRUE(Read("bad\r\na.txt 1234ABCD\r\n"));
  ASSERT_TRUE(inner.has_value());
  EXPECT_FALSE(*inner);
  // One a.txt shows that the outer read finished undisturbed and the inner one added nothing.
  EXPECT_EQ(Names(), Texts{"a.txt"});
}

// ---- the list-file messages ----

TEST(ShowListFileError, EveryKindHasItsTextAndNoBeep) {
  // The name and the code -3 are passed for each kind, but a text shows only what it has room for:
  // the file name appears just in lfeOpenList, and lfeFileAge says -1 whatever code it gets.
  const std::vector<std::pair<ListFileErrorKind, std::string>> kinds = {
      {lfeOpenList, "Cannot Open SFV File\rError Code :-3\rFilename :C:\\L.SFV"},
      {lfeCreateList, "Cannot Create SFV File , Error Code -3"},
      {lfeDeleteBadFile, "Cannot Delete BAD File"},
      {lfeOpenInput, "Cannot Open Input File , Error Code -3"},
      {lfeFileAge, "The FileAge Call Returned -1"},
      {lfeSpaceCount, "Value \"SpaceCount\" too smal"},
      {lfeWriteFailed, "Failed to write Data on drive (Disk Full ?) , ErrorCode -3"},
      {lfeReopenList, "Failed to RE-Open the SFV File , ErrorCode -3"},
      {lfeSeekEof, "SeekEOF(F) faild , ErrorCode -3"},
      {lfeCloseList, "Error Closing SFV File, Error Code -3"},
      {lfeReadFailed, "Error during reading SFV/MD5 File,Error Code :-3"},
  };
  BoxRecorder boxes;
  BeepCounter beeps;
  for (const auto& [kind, text] : kinds) ShowListFileError("C:\\L.SFV", -3, kind);
  ASSERT_EQ(boxes.shown.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(boxes.shown[i].text, kinds[i].second);
    EXPECT_EQ(boxes.shown[i].boxKind, ui::BoxKind::Error);
  }
  EXPECT_EQ(beeps.beeps, 0);
}

// ---- the writer ----

class ListWriterTest : public ListFilesTest {
 protected:
  ListWriterTest() {
    InfoData.EditChecksum_File_Filename = drive_.Os2("NEW.SFV");
    // The writer picks the form of the list by this value, so the neutral 7 of the base class is
    // replaced by SFV.
    ChecksumMode = 1;
  }

  // Name and checksum belong together by index, so both lists must grow in step. The file need not
  // exist on the drive: without it an SFV list still gets the entry, but no size line.
  void Select(const std::string& name, const std::string& checksum) {
    InfoData.lbSelectedFiles.Add(name);
    InfoData.lbFilesChecksum.Add(checksum);
  }
  // The size line as the writer lays it out, with the file's own date and time.
  static std::string SizeLine(const std::string& blanks, const std::string& name) {
    // The file must exist when this is called. The caller passes the blanks, so the tests fix the
    // layout: blanks and digits fill 13 places, as in 12 + 1 for 5 bytes and 10 + 3 for 650 bytes.
    const TFileInfo info = GetFileInfo(name);
    return ";" + blanks + info.SizeText + "  " + info.TimeText + " " + info.DateText + " " + name + "\r\n";
  }
  std::string Written() const { return drive_.ReadFile("NEW.SFV"); }

  FixedClock clock_{dos::DateTime{2001, 3, 5, 1, 14, 7, 9, 50}};
  // The formats are pinned so that the machine's settings cannot change the lines. The header
  // still shows its date with slashes, although "." is given here.
  ScopedNationalFormats formats_{dos::NationalFormats{dos::DateOrder::DayMonthYear, '.', ':', true, false}};
  const std::string header_ = "; Generated by Tarvelo 2.0 (Build 115)on 05/03/2001 at 14:07:09\r\n;\r\n";
};

TEST_F(ListWriterTest, SfvListWithAnUntouchedMemo) {
  drive_.WriteFile("A.TXT", "12345");
  drive_.WriteFile("B.BIN", std::string(650, 'b'));
  Select("A.TXT", "1234ABCD");
  Select("B.BIN", "5678ABCD");
  ASSERT_TRUE(WriteChecksumFile());
  // All size lines come before the first entry line. The memo has not been changed, so even the
  // comment tags are missing.
  EXPECT_EQ(Written(), header_ + SizeLine(std::string(12, ' '), "A.TXT") + SizeLine(std::string(10, ' '), "B.BIN") +
                           "A.TXT 1234ABCD\r\nB.BIN 5678ABCD\r\n");
  EXPECT_EQ(DateTimeText.JoinedText, "05/03/2001");
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ListWriterTest, SfvListCarriesTheMemoOnceItChanged) {
  drive_.WriteFile("A.TXT", "12345");
  Select("A.TXT", "1234ABCD");
  CommentMemo.Add(";from a list");
  CommentMemo.Add("typed without semicolon");
  CommentMemo.Add("");
  CommentMemo.Add("   ");
  // Four lines, four treatments: one that has its semicolon stays, plain text gets one in front,
  // the empty line stays empty, and the line of three blanks becomes ";   ".
  ASSERT_TRUE(WriteChecksumFile());
  // Peers reject a list whose comment block holds a line without ";"; an empty line they skip.
  EXPECT_EQ(Written(), header_ +
                           ";!SFV_COMMENT_START\r\n;from a list\r\n;typed without semicolon\r\n\r\n;   \r\n"
                           ";!SFV_COMMENT_END\r\n" +
                           SizeLine(std::string(12, ' '), "A.TXT") + "A.TXT 1234ABCD\r\n");
  // The semicolons go only into the file; the memo keeps what the user typed.
  EXPECT_EQ(CommentMemo.Lines(), (Texts{";from a list", "typed without semicolon", "", "   "}));
  // Setting no lines still counts as a change, so the next list carries both tags with nothing
  // between them.
  CommentMemo.SetLines({});
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), header_ + ";!SFV_COMMENT_START\r\n;!SFV_COMMENT_END\r\n" +
                           SizeLine(std::string(12, ' '), "A.TXT") + "A.TXT 1234ABCD\r\n");
}

TEST_F(ListWriterTest, Md5ListHasOnlyEntryLines) {
  ChecksumMode = 0;
  drive_.WriteFile("A.TXT", "12345");
  Select("A.TXT", kHash);
  // No file of this name exists, which does not matter here, as an MD5 list has no size lines.
  Select("B C", kHash);
  CommentMemo.Add(";not in an MD5 list");
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), kHash + " *A.TXT\r\n" + kHash + " *B C\r\n");
}

struct EmptyRunCase {
  int mode;
  bool withHeader;
};

class ListWriterEmptyRuns : public ListWriterTest, public testing::WithParamInterface<EmptyRunCase> {};

TEST_P(ListWriterEmptyRuns, WriteTheHeaderOrNothing) {
  ChecksumMode = static_cast<std::uint8_t>(GetParam().mode);
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), GetParam().withHeader ? header_ : "");
}

// Mode 2 is neither kind of list: the writer reports success and leaves an empty file, just as for
// an MD5 run without files.
INSTANTIATE_TEST_SUITE_P(Writer, ListWriterEmptyRuns,
                         testing::Values(EmptyRunCase{1, true}, EmptyRunCase{0, false}, EmptyRunCase{2, false}));

TEST_F(ListWriterTest, FilesWithoutAChecksumAreLeftOut) {
  drive_.WriteFile("A.TXT", "12345");
  drive_.WriteFile("LOST.BIN", "unreadable");
  drive_.WriteFile("B.TXT", "123");
  Select("A.TXT", "1234ABCD");
  // The word INVALID in place of a checksum keeps a file out of the size lines and the entries,
  // even though it exists on the drive.
  Select("LOST.BIN", "INVALID");
  Select("B.TXT", "5678ABCD");
  // The name list is now one longer than the checksum list, so the writer must not use an index of
  // the first on the second without a check.
  InfoData.lbSelectedFiles.Add("NO CHECKSUM.TXT");  // the run ended before this one
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), header_ + SizeLine(std::string(12, ' '), "A.TXT") + SizeLine(std::string(12, ' '), "B.TXT") +
                           "A.TXT 1234ABCD\r\nB.TXT 5678ABCD\r\n");
  // The unreadable file is named; the one the run never reached is not.
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "These files were left out of the list, because they could not be read:\rLOST.BIN");
}

TEST_F(ListWriterTest, OneBoxNamesBadNamesAndUnreadableFilesApart) {
  Select(";x", "1234ABCD");
  Select("LOST.BIN", "INVALID");
  ASSERT_TRUE(WriteChecksumFile());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  // Bad names come first, then an empty line, then the unreadable files. Both groups share one
  // box, so the user has to confirm only once.
  EXPECT_EQ(boxes_.shown[0].text,
            "These files were left out of the list, because their names cannot stand in a list file:\r;x\r\r"
            "These files were left out of the list, because they could not be read:\rLOST.BIN");
}

// Such a name would read back as a comment (in an SFV list), as two lines, or
// as another file.
TEST_F(ListWriterTest, NamesThatCannotStandInAListAreLeftOutAndNamedInOneBox) {
  const std::string box = "These files were left out of the list, because their names cannot stand in a list file:";
  // Line feed, 0x1A and carriage return are shown as "?", because a raw one could break the lines
  // of the box, which are themselves parted by \r. The backslash and the colon can be shown as
  // they are.
  const std::string others = "\rLINE?END\rEND?MARK\rRETURN?\rback\\slash\rC:x";
  for (std::uint8_t mode : {std::uint8_t{1}, std::uint8_t{0}}) {
    ChecksumMode = mode;
    const std::string checksum = mode == 1 ? "1234ABCD" : kHash;
    InfoData.ClearData();
    boxes_.shown.clear();
    drive_.WriteFile("A.TXT", "12345");
    Select("A.TXT", checksum);
    for (const char* name : {";comment.txt", "LINE\nEND", "END\x1A" "MARK", "RETURN\r", "back\\slash", "C:x"})
      Select(name, checksum);
    Select("x;y.txt", checksum);  // a ";" further on is harmless
    ASSERT_TRUE(WriteChecksumFile());
    ASSERT_EQ(boxes_.shown.size(), 1u) << int{mode};
    EXPECT_EQ(boxes_.shown[0].boxKind, ui::BoxKind::Information);
    // The selection and its results have served their purpose; from here on Names must show only
    // what the written list gives back.
    InfoData.ClearData();
    ASSERT_TRUE(ReadChecksumFile(drive_.Os2("NEW.SFV")));
    if (mode == 1) {
      EXPECT_EQ(boxes_.shown[0].text, box + "\r;comment.txt" + others);
      EXPECT_EQ(Names(), (Texts{"A.TXT", "x;y.txt"}));
    } else {  // an MD5 line begins with its digest
      EXPECT_EQ(boxes_.shown[0].text, box + others);
      EXPECT_EQ(Names(), (Texts{"A.TXT", ";comment.txt", "x;y.txt"}));
    }
  }
}

// A name whose SFV line would read as an MD5 entry would turn the whole list
// into an MD5 list; the rest of the list still reads back as SFV.
TEST_F(ListWriterTest, ANameWhoseSfvLineReadsAsAnMd5EntryIsLeftOut) {
  const std::string md5Shaped = kHash + " *x";
  // Close relatives of the MD5 shape that must stay. With the hash alone the line has "1" in
  // column 34, with " x" it has "x" there, and with "*x" column 33 is no blank, so each still
  // reads as SFV.
  const Texts kept = {"A.TXT", kHash, kHash + " x", kHash + "*x"};
  for (const std::string& name : kept) Select(name, "1234ABCD");
  // Its line would read as an MD5 entry for a file called "x 1234ABCD".
  Select(md5Shaped, "1234ABCD");
  Select(kHash + " ", "1234ABCD");  // its line is the hash, two blanks and the checksum
  ASSERT_TRUE(WriteChecksumFile());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "These files were left out of the list, because their names cannot stand in a list "
                                  "file:\r" + md5Shaped + "\r" + kHash + " ");
  InfoData.ClearData();
  ChecksumMode = kUnchanged;
  ASSERT_TRUE(ReadChecksumFile(drive_.Os2("NEW.SFV")));
  EXPECT_EQ(ChecksumMode, 1);
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(Checksums(), Texts(kept.size(), "1234ABCD"));
}

TEST_F(ListWriterTest, TheBoxNamesTwentyFilesAndCountsTheRest) {
  for (int i = 0; i < 25; ++i) Select(";" + std::to_string(i), "1234ABCD");
  ASSERT_TRUE(WriteChecksumFile());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  std::string expected = "These files were left out of the list, because their names cannot stand in a list file:";
  // The names run from ;0 to ;24, so the box lists ;0 to ;19 and leaves 25 - 20 = 5 for the last
  // line.
  for (int i = 0; i < 20; ++i) expected += "\r;" + std::to_string(i);
  EXPECT_EQ(boxes_.shown[0].text, expected + "\rand 5 more");
}

// Nor the size of another spelling of its name that the folder still holds.
TEST_F(ListWriterTest, AFileGoneBeforeWritingKeepsItsEntryButNoSizeLine) {
  drive_.WriteFile("A.TXT", "12345");
  // The twin differs only in case. A lookup that ignores case would find it and write its size
  // under GONE.TXT.
  drive_.WriteFile("gone.txt", "its twin");
  Select("GONE.TXT", "1234ABCD");
  Select("A.TXT", "5678ABCD");
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), header_ + SizeLine(std::string(12, ' '), "A.TXT") + "GONE.TXT 1234ABCD\r\nA.TXT 5678ABCD\r\n");
}

TEST_F(ListWriterTest, DateAndTimeComeFromOneReadingOfTheClock) {
  // A clock that moves on to the next day between two readings.
  class MidnightClock : public dos::Clock {
   public:
    dos::DateTime Now() override {
      // Only the first call gives 23:59:59. A writer that asked once for the date and again for
      // the time would put 00:00:00 beside the old day.
      return calls_++ == 0 ? dos::DateTime{2001, 3, 5, 1, 23, 59, 59, 99} : dos::DateTime{2001, 3, 6, 2, 0, 0, 0, 0};
    }

   private:
    int calls_ = 0;
  } midnight;
  dos::SetClock(&midnight);
  // The result is kept and checked later, because a failing ASSERT returns at once and would leave
  // the global clock pointing at this local object.
  const bool written = WriteChecksumFile();
  dos::SetClock(&clock_);
  ASSERT_TRUE(written);
  EXPECT_EQ(Written(), "; Generated by Tarvelo 2.0 (Build 115)on 05/03/2001 at 23:59:59\r\n;\r\n");
}

TEST_F(ListWriterTest, AnUncreatableTargetShowsTheCreationError) {
  InfoData.EditChecksum_File_Filename = drive_.Os2("NO\\SUCH\\NEW.SFV");
  // Code 3 stands for the missing folders. This failure beeps, while a fault during writing must
  // not.
  EXPECT_FALSE(WriteChecksumFile());
  EXPECT_EQ(boxes_.Texts(), Texts{"File creation faild\r3\r" + drive_.Os2("NO\\SUCH\\NEW.SFV")});
  EXPECT_EQ(beeps_.beeps, 1);
}

struct WriteFaultCase {
  const char* what;
  FaultyFileSystem::Op op;
  int code;
};

class ListWriterFaults : public ListWriterTest, public testing::WithParamInterface<WriteFaultCase> {};

TEST_P(ListWriterFaults, AreReportedAndNeverSuccess) {
  // Each entry takes at least 20 bytes, so the list passes 60000 bytes and is sure to run into the
  // write limit of 1000.
  for (int i = 0; i < 3000; ++i) Select("FILE" + std::to_string(i) + ".TXT", "1234ABCD");
  drive_.WriteFile("NEW.SFV", "old list");
  // The list is written beside the old one first, so that is where the disk fails.
  const std::string written = dos::ReplacingFile::TemporaryPathOf(drive_.Os2("NEW.SFV"));
  FaultyFileSystem faults;
  // LimitWrites takes no code of its own, so the case for a full disk has to expect
  // ERROR_DISK_FULL.
  if (GetParam().op == FaultyFileSystem::Op::Write)
    faults.LimitWrites(written, 1000);
  else
    faults.Fail(GetParam().op, written, GetParam().code);
  EXPECT_FALSE(WriteChecksumFile());
  EXPECT_EQ(boxes_.Texts(), Texts{"Failed to write Data on drive (Disk Full ?) , ErrorCode " +
                                  std::to_string(GetParam().code)});
  EXPECT_EQ(beeps_.beeps, 0);
  EXPECT_EQ(faults.OpenHandles(), 0);
  // The old list may be replaced only after writing, flushing and closing have all worked. A fault
  // in one of them must also remove the half-made file beside it.
  EXPECT_EQ(Written(), "old list");
  EXPECT_FALSE(drive_.Exists("NEW.SFV.new"));
}

TEST_F(ListWriterTest, AFileOfTheTemporaryNameStaysAsItIs) {
  drive_.WriteFile("NEW.SFV", "old list");
  drive_.WriteFile("NEW.SFV.new", "the user's own file");
  // The usual temporary path is taken by a foreign file here. The writer must neither overwrite
  // nor remove it and still has to replace the list.
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), header_);
  EXPECT_EQ(drive_.ReadFile("NEW.SFV.new"), "the user's own file");
}

TEST_F(ListWriterTest, AReadOnlyTargetIsNotReplaced) {
  drive_.WriteFile("NEW.SFV", "old list");
  // On Linux a rename over a read-only file succeeds if the folder is writable, so writing beside
  // the target does not protect it: the writer has to look at the target's own permission.
  ASSERT_EQ(chmod(drive_.Linux("NEW.SFV").c_str(), 0444), 0);
  Select("A.TXT", "1234ABCD");
  EXPECT_FALSE(WriteChecksumFile());
  EXPECT_EQ(boxes_.Texts(), Texts{"File creation faild\r5\r" + drive_.Os2("NEW.SFV")});
  EXPECT_EQ(Written(), "old list");
}

// Flush and close can fail after every write went through, so a writer that checked only the
// writes would report success for a list that did not reach the disk.
INSTANTIATE_TEST_SUITE_P(Writer, ListWriterFaults,
                         testing::Values(WriteFaultCase{"DiskFull", FaultyFileSystem::Op::Write, dos::ERROR_DISK_FULL},
                                         WriteFaultCase{"Flush", FaultyFileSystem::Op::Flush, dos::ERROR_WRITE_PROTECT},
                                         WriteFaultCase{"Close", FaultyFileSystem::Op::Close, dos::ERROR_GEN_FAILURE}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(ListWriterTest, SizesOfTwelveDigitsKeepOneBlank) {
  drive_.WriteFile("HUGE.BIN", "");
  // The size has twelve digits, which leaves one blank of the 13 places. It is also far beyond 32
  // bits, so it must be carried in a wider type all the way to the text.
  std::filesystem::resize_file(drive_.Linux("HUGE.BIN"), 123456789012);  // sparse
  Select("HUGE.BIN", "1234ABCD");
  ASSERT_TRUE(WriteChecksumFile());
  EXPECT_EQ(Written(), header_ + SizeLine(" ", "HUGE.BIN") + "HUGE.BIN 1234ABCD\r\n");
  EXPECT_TRUE(boxes_.shown.empty());
}

// ---- reading back what was written ----

TEST_F(ListWriterTest, AnSfvListReadsBackWhole) {
  // Among the names are the awkward lengths and shapes for an SFV line: 32 characters, 32 hex
  // digits as in a digest, and 250 bytes.
  const Texts names = {"A.TXT", "my file.bin", std::string(32, 'N'), kHash, "_x", std::string(250, 'L')};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The sizes are i * 300 + 1, from 1 up to 1501, all different, so a swapped or lost size line
    // would show.
    drive_.WriteFile(names[i], std::string(i * 300 + 1, 'x'));
    Select(names[i], "0000000" + std::to_string(i));
  }
  // The year would count as a size if block lines were scanned. Sizes must therefore hold just the
  // six values of the files.
  CommentMemo.Add(";  2001 was a good year");
  ASSERT_TRUE(WriteChecksumFile());
  const Texts written = CommentMemo.Lines();
  ASSERT_TRUE(ReadChecksumFile(drive_.Os2("NEW.SFV")));
  EXPECT_EQ(Names(), names);
  // InfoData is not cleared before the read, so the checksums given to the writer are still there
  // to compare with.
  EXPECT_EQ(Checksums(), InfoData.lbFilesChecksum.Items());
  EXPECT_EQ(Sizes(), (Texts{"1", "301", "601", "901", "1201", "1501"}));
  EXPECT_EQ(ChecksumMode, 1);
  // The memo still holds the written line when the reader appends the same line from the file, so
  // it ends up there twice.
  Texts twice = written;
  twice.insert(twice.end(), written.begin(), written.end());
  EXPECT_EQ(CommentMemo.Lines(), twice);
}

TEST_F(ListWriterTest, AnMd5ListReadsBackWhole) {
  ChecksumMode = 0;
  // " lead" shows that only the two characters behind the digest are cut off and a blank that
  // belongs to the name stays.
  const Texts names = {"A.TXT", "x", "_under", "(1) copy", " lead", std::string(250, 'L')};
  for (const std::string& name : names) Select(name, kHash);
  ASSERT_TRUE(WriteChecksumFile());
  // Without this the 0 set for the writer would still be there, and the last check would pass even
  // if the reader did not set the mode.
  ChecksumMode = 7;
  ASSERT_TRUE(ReadChecksumFile(drive_.Os2("NEW.SFV")));
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(Checksums(), Texts(names.size(), kHash));
  EXPECT_EQ(ChecksumMode, 0);
}

}  // namespace
