/*
 * Turns typed text into 32-bit numbers, with an optional or a sentinel for failure.
 */
#include "settings/numbers.h"

#include <charconv>

std::optional<std::int32_t> WholeNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes a minus sign only
  if (first == last || *first == '+' || (*first == '-' && (first + 1 == last || first[1] < '0' || first[1] > '9')))
    return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // "12a" parses as 12 but stops at the "a", and 2147483648 reports an out-of-range error; both
  // give none.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::int32_t StrToNumber(const std::string& text) { return WholeNumber(text).value_or(-99999); }
