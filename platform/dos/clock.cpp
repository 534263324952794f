/*
 * Supplies the current time, turns moments into text in the user's national style, and ends the
 * process. Locale format strings go through NationalFormatsFromLocale, which expands shorthands
 * and then lets ReadDateFormat and ReadTimeFormat pick out field order, separators and hour style.
 * The result is kept behind a mutex, and FormatShortDate and FormatLongTime draw on it. The clock
 * and the halt handler are atomic pointers, where null stands for the real thing. A registered
 * state reset puts the clock, the handler and the formats back.
 */
#include "platform/dos/clock.h"

#include "platform/dos/state_reset.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>

namespace dos {
namespace {

class SystemClock : public Clock {
 public:
  // Whole seconds go through FromUnixTime, and the nanoseconds are cut, not rounded, to
  // hundredths: 987,654,321 ns gives 98, so the value stays within 0 to 99.
  DateTime Now() override {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    DateTime t = FromUnixTime(now.tv_sec);
    t.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
    return t;
  }
};

std::atomic<Clock*> installedClock{nullptr};
std::atomic<HaltHandler*> installedHalt{nullptr};

struct FormatState {
  std::mutex mutex;
  std::optional<NationalFormats> formats;
};

// Built at the first call, so code that runs during static initialisation in another source file
// still finds a constructed mutex.
FormatState& Formats() {
  static FormatState state;
  return state;
}

// After this the locale is read again at the next use of the formats, not here.
const StateReset kReset(ResetStage::Services, [] {
  installedClock.store(nullptr);
  installedHalt.store(nullptr);
  ResetNationalFormats();
});

// One strftime conversion after the "%" at pos, with GNU flags and width skipped.
struct Conversion {
  char letter = 0;
  bool noPadding = false;
  std::size_t end = 0;  // index behind the conversion
};

// pos must be the index of a "%". For "%-d." at 0 the "-" is skipped and noted, letter is 'd' and
// end is 3. When the text stops before a letter, letter stays 0 and end is the size of the format.
Conversion ConversionAt(std::string_view format, std::size_t pos) {
  Conversion c;
  std::size_t i = pos + 1;
  while (i < format.size() && (format[i] == '-' || format[i] == '_' || format[i] == '0' || format[i] == '^' ||
                               format[i] == '#' || format[i] == 'E' || format[i] == 'O' ||
                               std::isdigit(static_cast<unsigned char>(format[i])))) {
    // "_" pads with blanks, so like "-" it means that no leading zero is written.
    c.noPadding = c.noPadding || format[i] == '-' || format[i] == '_';
    ++i;
  }
  if (i < format.size()) c.letter = format[i++];
  c.end = i;
  return c;
}

// "%D" and "%F" and friends written out, so that only plain conversions remain.
std::string ExpandShorthands(std::string_view format, std::string_view twelveHourFormat) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A lone "%" at the end of the format has no conversion behind it and is copied as it stands.
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    Conversion c = ConversionAt(format, i);
    switch (c.letter) {
      case 'D': out += "%m/%d/%y"; break;
      case 'F': out += "%Y-%m-%d"; break;
      case 'T': out += "%H:%M:%S"; break;
      case 'R': out += "%H:%M"; break;
      case 'r': out += twelveHourFormat.empty() ? std::string("%I:%M:%S %p") : std::string(twelveHourFormat); break;
      default: out.append(format.substr(i, c.end - i)); break;
    }
    // The loop's own ++i then lands on c.end, the first character behind the conversion. A "%%" is
    // thus passed as a whole, and its second "%" does not start a conversion.
    i = c.end - 1;
  }
  return out;
}

// A separator is one plain punctuation or blank character; anything else gives the default.
char SeparatorAfter(const std::string& format, std::size_t pos, char fallback) {
  if (pos >= format.size()) return fallback;
  unsigned char c = static_cast<unsigned char>(format[pos]);
  // The limit of 0x80 keeps out the bytes of multibyte characters, which would not fit in one
  // char. A "%" means that the next conversion follows directly, with no separator between.
  return c < 0x80 && (std::ispunct(c) || c == ' ') && c != '%' ? static_cast<char>(c) : fallback;
}

// Numbers the fields in the order they first appear and derives the order from those numbers.
// "%d.%m.%Y" gives day 0, month 1 and year 2, so the result is DayMonthYear with '.' as separator.
void ReadDateFormat(const std::string& format, NationalFormats& f) {
  int day = -1, month = -1, year = -1, index = 0;
  bool separatorTaken = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    Conversion c = ConversionAt(format, i);
    int* slot = (c.letter == 'd' || c.letter == 'e') ? &day
                : (c.letter == 'm' || c.letter == 'b' || c.letter == 'B' || c.letter == 'h') ? &month
                : (c.letter == 'y' || c.letter == 'Y' || c.letter == 'C' || c.letter == 'G') ? &year
                                                                                              : nullptr;
    // Only the first conversion of each field counts, and only the character behind the first
    // field found is tried as the separator. Weekday names and the like match no slot and leave
    // both alone.
    if (slot && *slot < 0) {
      *slot = index++;
      if (!separatorTaken) {
        f.dateSeparator = SeparatorAfter(format, c.end, '/');
        separatorTaken = true;
      }
    }
    i = c.end - 1;
  }
  // A missing field stays at -1, so the year comes first only when day and month both follow it.
  // Whatever fits neither of the first two cases, an empty format included, ends as month first.
  if (year >= 0 && year < day && year < month) {
    f.dateOrder = DateOrder::YearMonthDay;
  } else if (day >= 0 && month >= 0 && day < month) {
    f.dateOrder = DateOrder::DayMonthYear;
  } else {
    f.dateOrder = DateOrder::MonthDayYear;
  }
}

// Takes padding and separator from the first hour field, while a 12-hour hour or an am/pm mark at
// any place turns on the 12-hour clock. "%I:%M:%S %p" gives a leading zero, ':' and
// twelveHourClock.
void ReadTimeFormat(const std::string& format, NationalFormats& f) {
  bool hourSeen = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    Conversion c = ConversionAt(format, i);
    bool hour = c.letter == 'H' || c.letter == 'I' || c.letter == 'k' || c.letter == 'l';
    if (hour && !hourSeen) {
      hourSeen = true;
      // 'k' and 'l' pad with a blank, so only 'H' and 'I' without a padding flag give two digits.
      f.leadingZeroHour = (c.letter == 'H' || c.letter == 'I') && !c.noPadding;
      f.timeSeparator = SeparatorAfter(format, c.end, ':');
    }
    if (c.letter == 'I' || c.letter == 'l' || c.letter == 'p' || c.letter == 'P') f.twelveHourClock = true;
    i = c.end - 1;
  }
}

NationalFormats FormatsOfUserLocale() {
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  // A user locale that cannot be loaded falls back to "C"; if that fails too, the defaults of
  // NationalFormats stand.
  if (!locale) locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  if (!locale) return {};
  // The strings from nl_langinfo_l belong to the locale, so they must be parsed before freelocale.
  NationalFormats f = NationalFormatsFromLocale(nl_langinfo_l(D_FMT, locale), nl_langinfo_l(T_FMT, locale),
                                                nl_langinfo_l(T_FMT_AMPM, locale));
  freelocale(locale);
  return f;
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

Clock& CurrentClock() {
  static SystemClock system;
  Clock* clock = installedClock.load();
  return clock ? *clock : system;
}

void SetClock(Clock* clock) { installedClock.store(clock); }

const NationalFormats& CurrentNationalFormats() {
  FormatState& state = Formats();
  std::lock_guard lock(state.mutex);
  // Reads the locale once; later calls reuse the result until it is set or reset.
  if (!state.formats) state.formats = FormatsOfUserLocale();
  return *state.formats;
}

void SetNationalFormats(const NationalFormats& formats) {
  FormatState& state = Formats();
  std::lock_guard lock(state.mutex);
  state.formats = formats;
}

void ResetNationalFormats() {
  FormatState& state = Formats();
  std::lock_guard lock(state.mutex);
  state.formats.reset();
}

NationalFormats NationalFormatsFromLocale(std::string_view dateFormat, std::string_view timeFormat,
                                          std::string_view twelveHourFormat) {
  NationalFormats f;
  ReadDateFormat(ExpandShorthands(dateFormat, twelveHourFormat), f);
  ReadTimeFormat(ExpandShorthands(timeFormat, twelveHourFormat), f);
  return f;
}

std::string FormatShortDate(const DateTime& t) {
  const NationalFormats& f = CurrentNationalFormats();
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  std::string sep(1, f.dateSeparator);
  switch (f.dateOrder) {
    case DateOrder::DayMonthYear: return TwoDigits(t.day) + sep + TwoDigits(t.month) + sep + year;
    case DateOrder::YearMonthDay: return year + sep + TwoDigits(t.month) + sep + TwoDigits(t.day);
    case DateOrder::MonthDayYear: break;
  }
  return TwoDigits(t.month) + sep + TwoDigits(t.day) + sep + year;
}

std::string FormatLongTime(const DateTime& t) {
  const NationalFormats& f = CurrentNationalFormats();
  int hour = t.hour;
  // Hours 0 and 12 both show as 12, and 13 shows as 1. The am/pm text below is chosen from t.hour,
  // since the reduced hour no longer tells morning from afternoon: 0:05:09 becomes "12:05:09 am".
  if (f.twelveHourClock) hour = hour % 12 == 0 ? 12 : hour % 12;
  std::string sep(1, f.timeSeparator);
  std::string text = (f.leadingZeroHour ? TwoDigits(hour) : std::to_string(hour)) + sep + TwoDigits(t.minute) + sep +
                     TwoDigits(t.second);
  if (f.twelveHourClock) text += t.hour < 12 ? " am" : " pm";
  return text;
}

DateTime FromUnixTime(std::int64_t seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local {};
  localtime_r(&time, &local);
  DateTime t;
  // std::tm counts years from 1900 and months from 0, while DateTime holds the calendar numbers.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // A std::tm may hold a leap second of 60; it is shown as 59 so that the seconds keep their usual
  // range.
  t.second = std::min(local.tm_sec, 59);
  return t;
}

void SetHaltHandler(HaltHandler* handler) { installedHalt.store(handler); }

// An installed handler has to throw, as control must not come back here. std::_Exit runs no
// destructors or atexit functions and need not flush streams, so pending output is written out
// first.
void Halt(int exitCode) {
  if (HaltHandler* handler = installedHalt.load()) handler->Halt(exitCode);
  std::cout.flush();
  std::fflush(stdout);
  std::_Exit(exitCode);
}

}  // namespace dos
