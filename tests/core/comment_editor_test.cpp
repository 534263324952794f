/*
 * Feeds files of chosen bytes to LoadCommentFile and checks the lines that CommentMemo gains. The
 * memo is shared by the tests and none of them clears it, so those that expect new lines note the
 * line count first and compare only what follows it. The test for a file that can't be opened
 * compares the whole memo before and after instead.
 */
#include "core/comment_editor.h"
#include "core/comment_memo.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/temp_drive.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The lines CommentMemo gained since the mark.
Lines LinesSince(int mark) {
  const Lines all = CommentMemo.Lines();
  return Lines(all.begin() + mark, all.end());
}

// One input and the lines it must add. Each expected line begins with a single semicolon: "Hello"
// gains one, while ";done" already has it and stays as it is.
struct LoadCase {
  const char* name;
  std::string bytes;
  Lines appended;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of dumping
// the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class CommentLoad : public testing::TestWithParam<LoadCase> {
 protected:
  TempDrive drive_;
};

TEST_P(CommentLoad, AppendsTheFileAsCommentLines) {
  const auto& c = GetParam();
  drive_.WriteFile("NOTE.TXT", c.bytes);
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive_.Os2("NOTE.TXT")));
  EXPECT_EQ(LinesSince(mark), c.appended);
  EXPECT_TRUE(CommentMemo.Modified());
}

// An empty file still adds one line, a lone semicolon. In BareCr the first CR ends "ab" and takes
// the "c", the second ends "d" and takes the "e". The literals with byte 26 are split before "b",
// which would otherwise be read as a further hex digit. Of the 5000 characters 4096 are kept after
// the semicolon, and the rest does not start a second line.
INSTANTIATE_TEST_SUITE_P(
    Files, CommentLoad,
    testing::Values(
        LoadCase{"CrLf", "Hello\r\n\r\n;done\r\n", {";Hello", ";", ";done"}},
        LoadCase{"Lf", "a\nb\n", {";a", ";b"}},
        LoadCase{"LastLineWithoutEnd", "one\r\ntwo", {";one", ";two"}},
        LoadCase{"Empty", "", {";"}},
        LoadCase{"OnlyALineEnd", "\r\n", {";"}},
        LoadCase{"EndsInBareCr", "x\r", {";x"}},
        // A bare CR swallows the byte after it.
        LoadCase{"BareCr", "ab\rcd\ref", {";ab", ";d", ";f"}},
        LoadCase{"Byte26IsOrdinary", std::string("a\x1A" "b\r\nc", 6), {std::string(";a\x1A" "b", 4), ";c"}},
        LoadCase{"LongLineIsKept", std::string(300, 'x') + "\r\n", {";" + std::string(300, 'x')}},
        LoadCase{"OverlongLineIsCut", std::string(5000, 'y'), {";" + std::string(4096, 'y')}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommentLoadTwice, AppendsTheLinesTwice) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "Hello\r\n;done\r\n");
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  EXPECT_EQ(LinesSince(mark), (Lines{";Hello", ";done", ";Hello", ";done"}));
}

TEST(CommentLoadFailure, UnopenableFileGivesTheBoxAndLeavesTheMemo) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "Hello\r\n");
  const std::string path = drive.Os2("NOTE.TXT");
  BoxRecorder boxes;
  FaultyFileSystem faults;
  faults.Fail(FaultyFileSystem::Op::Open, path, dos::ERROR_ACCESS_DENIED);
  const Lines before = CommentMemo.Lines();

  EXPECT_FALSE(LoadCommentFile(path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes.shown[0].text, "Unable to open file : " + path);
  EXPECT_EQ(CommentMemo.Lines(), before);
}

TEST(CommentLoadFailure, ReadErrorEndsTheFileWithoutLooping) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "first\r\nsecond\r\n");
  FaultyFileSystem faults;
  // The limit of 7 is the length of "first" with its CR and LF, so the error comes exactly at a
  // line's start. The load still succeeds and adds no empty line for the part it could not read.
  faults.LimitReads(drive.Os2("NOTE.TXT"), 7, dos::ERROR_READ_FAULT);
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  EXPECT_EQ(LinesSince(mark), Lines{";first"});
}

}  // namespace
