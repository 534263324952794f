/*
 * Checks how a file is split into lines: at LF, at CR together with whatever byte follows it, and
 * at the 0x1A mark if asked. ReadAll writes the bytes to a temporary drive and reads them back
 * line by line, and further tests cover the length limit, block edges and a failing read.
 */
#include "platform/dos/text_reader.h"

#include "platform/dos/result_codes.h"
#include "support/faulty_file_system.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct ReadCase {
  const char* name;
  std::string bytes;
  bool markEndsLine;
  Lines lines;
};
// GoogleTest finds this by argument type and shows the case's name instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TextReading : public testing::TestWithParam<ReadCase> {
 protected:
  Lines ReadAll(const std::string& bytes, bool markEndsLine, std::size_t maxLine = 4096) {
    drive_.WriteFile("T.TXT", bytes);
    dos::File file;
    EXPECT_EQ(file.Open(drive_.Os2("T.TXT")), dos::NO_ERROR);
    dos::TextReader text(file, maxLine, markEndsLine);
    // AtEnd has to be asked before each ReadLine, because an empty line and the end of the text
    // both come back as "".
    Lines lines;
    while (!text.AtEnd()) lines.push_back(text.ReadLine());
    EXPECT_EQ(text.Error(), 0);
    EXPECT_EQ(text.ReadLine(), "");  // past the end
    return lines;
  }

  TempDrive drive_;
};

TEST_P(TextReading, SplitsAsTheRuntimeDoes) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadAll(c.bytes, c.markEndsLine), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, TextReading,
    testing::Values(ReadCase{"Lf", "one\ntwo\n", false, {"one", "two"}},
                    ReadCase{"CrLf", "one\r\ntwo\r\n", false, {"one", "two"}},
                    ReadCase{"LastLineWithoutEnd", "one\ntwo", false, {"one", "two"}},
                    ReadCase{"BareCrTakesTheNextByte", "one\rtwo\rthree", false, {"one", "wo", "hree"}},
                    ReadCase{"CrAtTheEnd", "one\r", false, {"one"}},
                    ReadCase{"EmptyLinesStay", "\n\nx\n", false, {"", "", "x"}},
                    ReadCase{"MarkIsTextByDefault", "a\x1A" "b\n", false, {"a\x1A" "b"}},
                    ReadCase{"MarkEndsALineWhenAsked", "a\x1A" "b\n", true, {"a", "b"}},
                    ReadCase{"Empty", "", false, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// TEST_F runs this fixture without a parameter, so GetParam must not be called in these bodies.
TEST_F(TextReading, LongLinesKeepTheirBeginningAndTheRestIsSkipped) {
  EXPECT_EQ(ReadAll("abcdefgh\nxy\n", false, 3), (Lines{"abc", "xy"}));
}

TEST_F(TextReading, LinesAcrossBlocksComeWhole) {
  const std::string longLine(dos::TextReader::kBlockSize + 10, 'x');
  // The limit equals the line's length; a smaller one would cut the line and hide a fault at the
  // block edge.
  EXPECT_EQ(ReadAll("a\n" + longLine + "\r\nb", false, longLine.size()), (Lines{"a", longLine, "b"}));
  // A CR as the last byte of a block takes the first byte of the next one.
  const std::string head(dos::TextReader::kBlockSize - 1, 'y');
  // If the pending CR were forgotten at the edge, the LF would end a line of its own and an empty
  // line would appear before "z".
  EXPECT_EQ(ReadAll(head + "\r\nz", false, head.size()), (Lines{head, "z"}));
}

TEST_F(TextReading, AFailedReadEndsTheTextWithItsCode) {
  drive_.WriteFile("T.TXT", "one\ntwo\n");
  FaultyFileSystem faults;
  faults.LimitReads(drive_.Os2("T.TXT"), 0, dos::ERROR_READ_FAULT);
  dos::File file;
  ASSERT_EQ(file.Open(drive_.Os2("T.TXT")), dos::NO_ERROR);
  dos::TextReader text(file, 100, false);
  // The text looks finished although the file holds two lines; only Error tells a failed read from
  // a real end.
  EXPECT_TRUE(text.AtEnd());
  EXPECT_EQ(text.Error(), dos::ERROR_READ_FAULT);
  EXPECT_EQ(text.ReadLine(), "");
  EXPECT_EQ(faults.Calls(FaultyFileSystem::Op::Read), 1);  // no second try after the failure
}

}  // namespace
