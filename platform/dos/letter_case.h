#pragma once
// The one rule for the case of letters in names: the letters a to z count as
// A to Z; every other byte, the code page 850 letters too, is compared by its
// value. File names, picture names, font words and stored list names all go by it.

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

constexpr char UpperAZ(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A copy with a to z upper-cased.
std::string UpcaseAZ(std::string_view text);

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// A hash that names SameNameIgnoringCase takes as one share.
std::uint64_t HashIgnoringCase(std::string_view name);

// Byte order with a to z taken as A to Z.
bool LessIgnoringCase(std::string_view a, std::string_view b);

}  // namespace dos
