/*
 * Checks that case folding touches only the 26 ASCII letters, while other bytes, code page 850
 * letters included, are kept or compared by value. The tests feed literals to the upcasing,
 * equality and ordering calls and share no state.
 */
#include "platform/dos/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LetterCase, OnlyAToZAreFolded) {
  EXPECT_EQ(dos::UpcaseAZ("abc xyz 09 AZ"), "ABC XYZ 09 AZ");
  // Neighbours of the range and code page 850 letters keep their bytes.
  EXPECT_EQ(dos::UpcaseAZ("`{@[\x84\x81\x94\xE4"), "`{@[\x84\x81\x94\xE4");
  // The length 3 keeps the embedded zero byte; built without it, both strings would end after the
  // first letter.
  EXPECT_EQ(dos::UpcaseAZ(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(LetterCase, SameNameComparesEveryOtherByteByValue) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"list.sfv", "LIST.SFV", true}, {"Ab", "aB", true},     {"", "", true},
      {"\x84", "\x8E", false},        {"a", "ab", false},     {"[", "{", false},
      {"@", "`", false},              {"LIST", "LIS", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(LetterCase, OrderFoldsAToZAndTakesHighBytesAfterAscii) {
  EXPECT_TRUE(dos::LessIgnoringCase("apple", "BANANA"));
  EXPECT_FALSE(dos::LessIgnoringCase("BANANA", "apple"));
  // False in both directions makes the two spellings equivalent, as a strict weak order needs.
  EXPECT_FALSE(dos::LessIgnoringCase("abc", "ABC"));
  EXPECT_FALSE(dos::LessIgnoringCase("ABC", "abc"));
  EXPECT_TRUE(dos::LessIgnoringCase("ab", "abc"));
  // "_" (0x5F) lies between "Z" and "a": folding puts letters before it.
  EXPECT_TRUE(dos::LessIgnoringCase("z", "_"));
  // Compared as signed char, 0x84 would be negative and sort before "z".
  EXPECT_TRUE(dos::LessIgnoringCase("z", "\x84"));
}

}  // namespace
