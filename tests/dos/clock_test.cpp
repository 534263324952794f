#include "platform/dos/clock.h"

#include "support/fixed_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using dos::DateOrder;
using dos::NationalFormats;

// The third argument of the call is what "%r" stands for, so that row gets its twelve-hour clock
// from "%I:%M:%S %p". "%-I", "%k" and "%l" give hours without a leading zero. In the last row
// multi-byte text stands between the fields, and the separators come out as '/' and ':'.
TEST(Clock, LocaleFormatsGiveTheNationalSettings) {
  struct Case {
    const char* dateFormat;
    const char* timeFormat;
    DateOrder order;
    char dateSeparator;
    char timeSeparator;
    bool leadingZero;
    bool twelveHour;
  } cases[] = {
      {"%m/%d/%y", "%H:%M:%S", DateOrder::MonthDayYear, '/', ':', true, false},     // C
      {"%m/%d/%Y", "%r", DateOrder::MonthDayYear, '/', ':', true, true},            // en_US
      {"%d.%m.%Y", "%T", DateOrder::DayMonthYear, '.', ':', true, false},           // de_DE
      {"%d/%m/%y", "%-I.%M.%S %p", DateOrder::DayMonthYear, '/', '.', false, true},
      {"%Y-%m-%d", "%k:%M:%S", DateOrder::YearMonthDay, '-', ':', false, false},    // ISO
      {"%F", "%l:%M:%S %P", DateOrder::YearMonthDay, '-', ':', false, true},
      {"%D", "%R", DateOrder::MonthDayYear, '/', ':', true, false},
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "%H\xE6\x99\x82%M", DateOrder::YearMonthDay, '/', ':', true, false},
  };
  for (const Case& c : cases) {
    NationalFormats f = dos::NationalFormatsFromLocale(c.dateFormat, c.timeFormat, "%I:%M:%S %p");
    EXPECT_EQ(f.dateOrder, c.order) << c.dateFormat;
    EXPECT_EQ(f.dateSeparator, c.dateSeparator) << c.dateFormat;
    EXPECT_EQ(f.timeSeparator, c.timeSeparator) << c.timeFormat;
    EXPECT_EQ(f.leadingZeroHour, c.leadingZero) << c.timeFormat;
    EXPECT_EQ(f.twelveHourClock, c.twelveHour) << c.timeFormat;
  }
}

TEST(Clock, ShortDateAndLongTimeFollowTheFormats) {
  // The fields run year, month, day, weekday, hour, minute, second, hundredths; weekday 4 is
  // Thursday.
  const dos::DateTime morning{2026, 3, 5, 4, 9, 5, 3, 0};
  const dos::DateTime evening{2026, 12, 31, 4, 21, 30, 0, 0};
  const dos::DateTime midnight{2026, 1, 1, 4, 0, 0, 7, 0};
  // The leading-zero setting touches the hour alone: month, day, minute and second keep two digits
  // in each row. On the twelve-hour clock hour 21 becomes "9" with "pm", and hour 0 becomes "12"
  // with "am".
  struct Case {
    NationalFormats formats;
    dos::DateTime time;
    const char* date;
    const char* clock;
  } cases[] = {
      {{DateOrder::MonthDayYear, '/', ':', false, false}, morning, "03/05/2026", "9:05:03"},
      {{DateOrder::DayMonthYear, '.', ':', true, false}, morning, "05.03.2026", "09:05:03"},
      {{DateOrder::YearMonthDay, '-', '.', false, false}, evening, "2026-12-31", "21.30.00"},
      {{DateOrder::MonthDayYear, '/', ':', false, true}, evening, "12/31/2026", "9:30:00 pm"},
      {{DateOrder::MonthDayYear, '/', ':', true, true}, midnight, "01/01/2026", "12:00:07 am"},
      {{DateOrder::MonthDayYear, '/', ':', true, true}, morning, "03/05/2026", "09:05:03 am"},
  };
  for (const Case& c : cases) {
    ScopedNationalFormats formats(c.formats);
    EXPECT_EQ(dos::FormatShortDate(c.time), c.date);
    EXPECT_EQ(dos::FormatLongTime(c.time), c.clock);
  }
}

TEST(Clock, FixedClockStandsInForTheSystemClock) {
  dos::DateTime moment{2026, 3, 5, 4, 9, 5, 3, 42};
  {
    FixedClock clock(moment);
    EXPECT_EQ(dos::CurrentClock().Now().hundredths, 42);
    EXPECT_EQ(dos::CurrentClock().Now().year, 2026);
  }
  // The fixed clock's block has ended, so this reads the system clock, and only bounds can be
  // checked.
  dos::DateTime now = dos::CurrentClock().Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_LT(now.hundredths, 100);
}

TEST(Clock, FileTimesBecomeLocalTime) {
  std::optional<std::string> tz;
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  if (const char* old = std::getenv("TZ")) tz = old;
  setenv("TZ", "UTC", 1);
  tzset();
  dos::DateTime t = dos::FromUnixTime(1772701503);  // 2026-03-05 09:05:03 UTC, a Thursday
  // A variable that was not set is removed, not set to an empty text, since an empty TZ means UTC
  // and not the system's zone.
  if (tz) setenv("TZ", tz->c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.weekday, 4);
  EXPECT_EQ(t.hour, 9);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 3);
}

// The recording handler throws, which keeps Halt from returning to its caller as the real one does
// by ending the process. The flag "after" would show a return.
TEST(Clock, HaltGoesThroughTheInstalledHandler) {
  RecordingHalt halt;
  bool after = false;
  try {
    dos::Halt(0);
    after = true;
  } catch (const HaltCalled& h) {
    EXPECT_EQ(h.exitCode, 0);
  }
  EXPECT_FALSE(after);
  EXPECT_EQ(halt.calls, 1);
  EXPECT_THROW(dos::Halt(3), HaltCalled);
  EXPECT_EQ(halt.lastExitCode, 3);
}

TEST(ClockDeathTest, HaltEndsTheProcessWithTheCode) {
  // Runs in a child process, so the exit leaves the other tests alone. No handler is installed
  // here, and the code 7 reaches the system.
  EXPECT_EXIT(dos::Halt(7), ::testing::ExitedWithCode(7), "");
}
