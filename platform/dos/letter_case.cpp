/*
 * Folds a to z through UpperAZ one byte at a time, so that copying, equality, hashing and ordering
 * agree on which names are the same.
 */
#include "platform/dos/letter_case.h"

#include <algorithm>

namespace dos {

std::string UpcaseAZ(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperAZ(c);
  return result;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAZ(x) == UpperAZ(y); });
}

std::uint64_t HashIgnoringCase(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(UpperAZ(c))) * 0x100000001b3u;
  return hash;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned, so that bytes from 0x80 up sort after the ASCII letters even where
    // char is signed.
    return static_cast<unsigned char>(UpperAZ(x)) < static_cast<unsigned char>(UpperAZ(y));
  });
}

}  // namespace dos
