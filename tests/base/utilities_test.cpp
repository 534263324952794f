/*
 * Checks the small helpers for dates, file names, percentages, error texts and file details. Most
 * tests walk a table of inputs and expected results. The clock, the national formats and the
 * message boxes are replaced by objects that live for one block, so each has to exist before the
 * helper under test is called. The file tests work on a temporary drive, where files are made
 * through Linux paths and then looked up through their DOS paths.
 */
#include "base/error_text.h"
#include "base/utilities.h"
#include "platform/dos/clock.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"
#include "support/box_recorder.h"
#include "support/fixed_clock.h"
#include "support/temp_drive.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

namespace fs = std::filesystem;

namespace {

dos::DateTime Moment(int year, int month, int day, int weekday, int hour, int minute, int second,
                     int hundredths) {
  dos::DateTime t;
  t.year = year, t.month = month, t.day = day, t.weekday = weekday;
  t.hour = hour, t.minute = minute, t.second = second, t.hundredths = hundredths;
  return t;
}

// The joined text leaves out the fourth value, the weekday or the hundredths. The year 10250 shows
// the limit of the texts: the number stays whole, but its text keeps four characters, 1025, and
// the joined text has the same four.
TEST(GetCurrentDateTime, GivesPaddedNumberTextsAndTheJoinedText) {
  struct Case {
    dos::DateTime now;
    std::uint8_t mode;
    std::uint16_t numbers[4];
    const char* texts[4];
    const char* joined;
  } cases[] = {
      {Moment(2026, 3, 5, 4, 9, 5, 3, 7), 1, {2026, 3, 5, 4}, {"2026", "03", "05", "04"}, "05/03/2026"},
      {Moment(2026, 3, 5, 4, 9, 5, 3, 7), 2, {9, 5, 3, 7}, {"09", "05", "03", "07"}, "09:05:03"},
      {Moment(1999, 12, 31, 5, 23, 59, 58, 99), 1, {1999, 12, 31, 5}, {"1999", "12", "31", "05"}, "31/12/1999"},
      {Moment(1999, 12, 31, 5, 23, 59, 58, 99), 2, {23, 59, 58, 99}, {"23", "59", "58", "99"}, "23:59:58"},
      {Moment(10250, 1, 1, 0, 0, 0, 0, 0), 1, {10250, 1, 1, 0}, {"1025", "01", "01", "00"}, "01/01/1025"},
  };
  for (const Case& c : cases) {
    FixedClock clock(c.now);
    const TDateTimeText t = GetCurrentDateTime(c.mode);
    SCOPED_TRACE(c.joined);
    EXPECT_EQ(t.YearOrHour, c.numbers[0]);
    EXPECT_EQ(t.MonthOrMinute, c.numbers[1]);
    EXPECT_EQ(t.DayOrSecond, c.numbers[2]);
    EXPECT_EQ(t.WeekdayOrHundredths, c.numbers[3]);
    EXPECT_EQ(t.YearOrHourText, c.texts[0]);
    EXPECT_EQ(t.MonthOrMinuteText, c.texts[1]);
    EXPECT_EQ(t.DayOrSecondText, c.texts[2]);
    EXPECT_EQ(t.WeekdayOrHundredthsText, c.texts[3]);
    EXPECT_EQ(t.JoinedText, c.joined);
  }
}

TEST(GetCurrentDateTime, WrongModeShowsTheErrorBoxAndFillsNothing) {
  FixedClock clock(Moment(2026, 3, 5, 4, 9, 5, 3, 7));
  // The modes in use are 1 and 2, so 0 and 3 lie just outside on either side. A new recorder for
  // each mode lets the count of one box hold for each call.
  for (const std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{3}}) {
    BoxRecorder recorder;
    const TDateTimeText t = GetCurrentDateTime(mode);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].boxKind, ui::BoxKind::Error);
    EXPECT_EQ(recorder.shown[0].text, "Wrong Paramter for GetCurrentDateTime Call");
    EXPECT_EQ(t.YearOrHour, 0);
    EXPECT_EQ(t.JoinedText, "");
  }
}

TEST(Utilities, UpperCase850ChangesAToZAndThreeUmlauts) {
  // The literals are split after \x84 and \x8E because a hex escape takes in all hex digits that
  // follow it, and b and B are such digits.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"gr\x81n\x84" "b", "GR\x9AN\x8E" "B"},
      {"\x94l", "\x99L"},
      {"caf\x82", "CAF\x82"},  // e-acute has no upper case here
      {"az{`AZ09", "AZ{`AZ09"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperCase850(c.in), c.out) << c.in;
}

TEST(Utilities, SplitFileNameGivesFolderNameOrExtension) {
  struct Case {
    const char* path;
    std::uint8_t mode;
    const char* part;
  } cases[] = {
      {"C:\\DATA\\LIST.sfv", 1, "C:\\DATA"},
      {"C:\\LIST.SFV", 1, "C:\\"},
      {"AB\\LIST.SFV", 1, "AB\\"},
      {"C:LIST.SFV", 1, "C"},
      {"LIST.SFV", 1, ""},
      {"C:\\DATA/LIST.SFV", 1, "C:\\DATA"},
      {"C:\\DATA\\archive.tar.gz", 3, ".GZ"},
      {"C:\\DATA\\README", 3, ""},
      {"C:\\DATA.D\\README", 3, ""},
      {"C:\\DATA\\list.sfv", 3, ".SFV"},
      {"C:\\DATA\\LIST.sfv", 2, "LIST.sfv"},
      {"C:\\DATA\\README", 2, "README"},
      {"C:\\DATA\\", 2, ""},
      {"C:\\DATA\\LIST.sfv", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFileName(c.path, c.mode), c.part) << c.path << " mode " << int(c.mode);
}

// Only "X:" at a path's start names a drive; any other colon is part of a
// name, as Linux names may hold one anywhere.
TEST(Utilities, SplitFileNameTakesAColonAfterTheDriveAsPartOfAName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\DATA\\backup 2026-12-18 12:00.sfv", "C:\\DATA", "backup 2026-12-18 12:00.sfv", ".SFV"},
      {"C:\\DATA\\c:list.sfv", "C:\\DATA", "c:list.sfv", ".SFV"},
      {"C:\\DATA\\:list.sfv", "C:\\DATA", ":list.sfv", ".SFV"},
      {"C:\\DATA\\list.sfv:", "C:\\DATA", "list.sfv:", ".SFV:"},
      {"C:\\c:SUB\\a:b.x:y.sfv", "C:\\c:SUB", "a:b.x:y.sfv", ".SFV"},
      {"C:\\12:00\\list.sfv", "C:\\12:00", "list.sfv", ".SFV"},
      {"C:\\a:b", "C:\\", "a:b", ""},
      {":list.sfv", "", ":list.sfv", ".SFV"},
      {"C:LIST.SFV", "C", "LIST.SFV", ".SFV"},
      {"C:", "C", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitFileName(c.path, 1), c.folder) << c.path;
    EXPECT_EQ(SplitFileName(c.path, 2), c.name) << c.path;
    EXPECT_EQ(SplitFileName(c.path, 3), c.extension) << c.path;
  }
}

TEST(Utilities, RemoveTrailingBackslashTakesOneOff) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"C:\\", "C:"}, {"", ""}, {"C:\\DATA", "C:\\DATA"}, {"C:\\DATA\\\\", "C:\\DATA\\"}, {"\\", ""}};
  for (const Case& c : cases) EXPECT_EQ(RemoveTrailingBackslash(c.in), c.out) << c.in;
}

// From a total of 100 up, the total is divided by 100 first and the remainder dropped: 999 of 1000
// is 999 / 10 = 99, but 199 of 199 is 199 / 1 = 199. The hundredth of a smaller total would be 0,
// so there the current value is multiplied first: 2 of 3 is 200 / 3 = 66. A total of zero or less
// gives 0.
TEST(Utilities, PercentOfDividesByTheHundredthOfTheTotal) {
  // With a total of 50, kBig times 100 does not fit in 64 bits. With a total of 100 the quotient
  // is kBig itself, which does not fit in the 32-bit result, so both rows expect the largest
  // value.
  constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t current, total;
    std::int32_t percent;
  } cases[] = {
      {50, 1000, 5},           {999, 1000, 99},   {1000, 1000, 100},   {150, 150, 150},
      {199, 199, 199},         {0, 100, 0},       {-50, 1000, -5},
      // sizes past 32 bits
      {3000000000, 6000000000, 50}, {6000000000, 6000000000, 100},
      // small totals divide exactly
      {0, 50, 0},              {25, 50, 50},      {50, 50, 100},       {1, 3, 33},  {2, 3, 66},  {1, 1, 100},
      // no total: nothing to show
      {5, 0, 0},               {0, 0, 0},         {5, -10, 0},         {5, -1000, 0},
      // far past the end stays within the result's range
      {kBig, 50, std::numeric_limits<std::int32_t>::max()},
      {kBig, 100, std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PercentOf(c.current, c.total), c.percent) << c.current << "/" << c.total;
    EXPECT_EQ(PercentOfTotal(c.current, c.total), c.percent) << c.current << "/" << c.total;
  }
}

TEST(Utilities, PercentOfLetsPendingMessagesRun) {
  bool ran = false;
  // A queued call waits until events are processed. The test does not process them itself, so ran
  // turns true only if PercentOf does.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
  PercentOf(1, 2);
  EXPECT_TRUE(ran);
}

// The MD5 digest lets messages run once per block itself.
TEST(Utilities, PercentOfTotalLeavesPendingMessagesWaiting) {
  bool ran = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
  PercentOfTotal(1, 2);
  EXPECT_FALSE(ran);
  // Shows that the call was really waiting, and takes it out of the queue before ran, which it
  // holds by reference, goes away.
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

TEST(Utilities, ErrorCodeTextIsTheSystemText) {
  EXPECT_EQ(ErrorCodeText(2), "The system cannot find the file specified.");
  EXPECT_EQ(ErrorCodeText(5), dos::MessageText(5));
}

// A file's last-write time set from a local date and time.
void SetLocalWriteTime(const fs::path& path, int year, int month, int day, int hour, int minute, int second) {
  // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2. With
  // tm_isdst at -1, mktime works out whether summer time applies.
  std::tm local{};
  local.tm_year = year - 1900, local.tm_mon = month - 1, local.tm_mday = day;
  local.tm_hour = hour, local.tm_min = minute, local.tm_sec = second, local.tm_isdst = -1;
  const auto stamp = std::chrono::system_clock::from_time_t(std::mktime(&local));
  // The file clock may count from another starting point than the system clock, so the stamp is
  // converted and not copied.
  fs::last_write_time(path, fs::file_time_type::clock::from_sys(stamp));
}

class FileInfoTest : public testing::Test {
 protected:
  TempDrive drive_;
};

TEST_F(FileInfoTest, FileGivesSizeAndNationalDateAndTime) {
  struct Case {
    dos::NationalFormats formats;
    const char* date;
    const char* time;
  } cases[] = {
      {{dos::DateOrder::DayMonthYear, '/', ':', true, false}, "05/03/2026", "09:05:03"},
      {{dos::DateOrder::MonthDayYear, '/', ':', false, false}, "03/05/2026", "9:05:03"},
      {{dos::DateOrder::YearMonthDay, '/', ':', true, true}, "2026/03/05", "09:05:03"},  // " am" cut away
  };
  drive_.WriteFile("DATA/LIST.SFV", "12345");
  SetLocalWriteTime(drive_.Linux("DATA/LIST.SFV"), 2026, 3, 5, 9, 5, 3);
  for (const Case& c : cases) {
    // The file stays the same and only the formats change. In the second row, where the fourth
    // value is false, the hour loses its zero, 9:05:03, while day and month keep theirs.
    ScopedNationalFormats formats(c.formats);
    const TFileInfo info = GetFileInfo(drive_.Os2("DATA\\LIST.SFV"));
    EXPECT_EQ(info.Found, 1);
    EXPECT_EQ(info.Size, 5);
    EXPECT_EQ(info.SizeText, "5");
    EXPECT_EQ(info.DateText, c.date);
    EXPECT_EQ(info.TimeText, c.time);
  }
}

TEST_F(FileInfoTest, FindsFoldersAndOnlyTheExactName) {
  drive_.WriteFile("DATA/LIST.SFV", "x");
  // Linux allows a star in a file name, so A*B has to be found as plain text. L*.SFV and LIST.SF?
  // would match LIST.SFV as patterns, and must find nothing.
  drive_.WriteFile("DATA/A*B", "x");
  struct Case {
    const char* path;
    std::uint8_t found;
  } cases[] = {
      {"DATA", 1},       {"DATA\\LIST.SFV", 1}, {"DATA\\A*B", 1},      {"DATA\\MISSING.SFV", 0},
      {"DATA\\L*.SFV", 0}, {"DATA\\LIST.SF?", 0}, {"DATA\\*", 0},     {"NOWHERE\\LIST.SFV", 0},
  };
  for (const Case& c : cases) {
    const TFileInfo info = GetFileInfo(drive_.Os2(c.path));
    EXPECT_EQ(info.Found, c.found) << c.path;
    if (!c.found) {
      EXPECT_EQ(info.SizeText, "") << c.path;
    }
  }
  EXPECT_EQ(GetFileInfo("").Found, 0);
}

TEST_F(FileInfoTest, SizesPastFourGigabytesStayWhole) {
  // The first size is past the signed 32-bit range. The second, 5368709120, is past the unsigned
  // one, which ends at 4294967295.
  for (std::int64_t size : {std::int64_t{3000000000}, std::int64_t{5} << 30}) {
    drive_.WriteFile("BIG.ISO", "");
    fs::resize_file(drive_.Linux("BIG.ISO"), static_cast<std::uintmax_t>(size));  // sparse
    const TFileInfo info = GetFileInfo(drive_.Os2("BIG.ISO"));
    EXPECT_EQ(info.Size, size);
    EXPECT_EQ(info.SizeText, std::to_string(size));
  }
}

}  // namespace
