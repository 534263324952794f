/*
 * Checks how full paths are parsed into a normal form and how DOS wildcards match names. Paths go
 * through ParseFullPath and back through JoinOs2Path, so a row passes only if both agree; wildcard
 * characters survive as plain text.
 */
#include "platform/dos/os2_path.h"

#include <gtest/gtest.h>

TEST(Os2Path, NamesResolveDotsAndSeparators) {
  struct Case {
    const char* path;
    const char* full;
  } cases[] = {
      {"C:\\", "C:\\"},
      {"c:\\data\\", "C:\\data"},
      {"C:/data//x/./y", "C:\\data\\x\\y"},
      {"C:\\a\\..\\..\\b", "C:\\b"},
      {"C:\\a*b\\?", "C:\\a*b\\?"},
  };
  for (const Case& c : cases) {
    auto parsed = dos::ParseFullPath(c.path);
    ASSERT_TRUE(parsed) << c.path;
    EXPECT_EQ(dos::JoinOs2Path(*parsed), c.full) << c.path;
  }
  // A drive without a root, a root without a drive and a digit as drive are refused.
  EXPECT_FALSE(dos::ParseFullPath("C:data"));
  EXPECT_FALSE(dos::ParseFullPath("\\data"));
  EXPECT_FALSE(dos::ParseFullPath("1:\\data"));
}

TEST(Os2Path, DosWildcards) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "README", true},      {"*.*", "list.sfv", true},   {"*.*", ".", true},
      {"*.SFV", "list.sfv", true},  {"*.SFV", "a.b.SfV", true},  {"*.SFV", "list.sfv.bak", false},
      {"*.SFV", "sfv", false},      {"LIST.*", "list", true},    {"LIST.*", "list.md5", true},
      {"L?ST.SFV", "LAST.SFV", true}, {"L?ST.SFV", "LST.SFV", false}, {"*", "anything.x", true},
      {"a*b*c", "aXbYc", true},     {"a*b*c", "aXbY", false},    {"", "x", false},
      {"ABC", "abc", true},         {"\x81*", "\x9A", false},
  };
  // "*.*" takes README and "LIST.*" takes list, so a name without a dot counts as having an empty
  // extension.
  for (const Case& c : cases)
    EXPECT_EQ(dos::NameMatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}
