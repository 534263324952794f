#pragma once
// The clock, the user's national date and time formats, and halt. Each sits
// behind an interface so that tests can fix it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dos {

struct DateTime {
  int year = 1980, month = 1, day = 1;
  int weekday = 0;  // 0 Sunday .. 6 Saturday
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
};

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct NationalFormats {
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';
  char timeSeparator = ':';
  bool leadingZeroHour = false;  // "hh:mm:ss" rather than "h:mm:ss"
  bool twelveHourClock = false;  // " am"/" pm" behind the time
};

// The clock in force (the system clock unless a test installed another).
Clock& CurrentClock();
// Installs a clock; nullptr restores the system clock. The caller keeps ownership.
void SetClock(Clock* clock);

// National formats in force: read from the user's locale at first use unless set.
const NationalFormats& CurrentNationalFormats();
void SetNationalFormats(const NationalFormats& formats);
void ResetNationalFormats();
// The formats a locale's strftime formats stand for: the date format (d_fmt),
// the time format (t_fmt) and the 12-hour time format that "%r" stands for.
NationalFormats NationalFormatsFromLocale(std::string_view dateFormat, std::string_view timeFormat,
                                          std::string_view twelveHourFormat);

// Short date and long time of a moment, in the national formats in force
// (e.g. "03/05/2026" and "9:05:03"), uncut.
std::string FormatShortDate(const DateTime& t);
std::string FormatLongTime(const DateTime& t);

// The local time of a file time stamp (seconds since the epoch).
DateTime FromUnixTime(std::int64_t seconds);

// Ends the process at once with the given exit code, without the program's
// shutdown steps. Tests install a handler that records the call and throws
// instead, so the code after a halt never runs in a test either.
[[noreturn]] void Halt(int exitCode = 0);
class HaltHandler {
 public:
  virtual ~HaltHandler() = default;
  [[noreturn]] virtual void Halt(int exitCode) = 0;
};
void SetHaltHandler(HaltHandler* handler);  // nullptr restores the real halt

}  // namespace dos
