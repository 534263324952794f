/*
 * Checks how TNamePairing matches a list of names with a list of files. One table drives the test:
 * for each row a pairing is built and read from both sides, from an entry to its file and
 * position, and from a file back to its entry, so the two directions have to agree. Each row also
 * checks the count of different names, an unknown file and an index one past the end.
 */
#include "base/name_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Each entry's file ("-" for none) and, for each file, the entry it stands for.
struct PairingCase {
  const char* what;
  Texts names;
  Texts files;
  Texts fileOfEntry;
  std::vector<int> entryOfFile;
  std::vector<int> positionOfEntry;
  int nameCount;
};

TEST(NamePairing, EachNameTakesItsOwnFileOrAnotherCaseNoNameHasExactly) {
  // In the row "exact first", a.txt takes file 0, its exact match. A.TXT and a.Txt are left; A.TXT
  // is lower by bytes, so it goes to A.txt, the earlier name, and a.Txt to a.TXT.
  const PairingCase cases[] = {
      {"exact names", {"a.txt", "b.txt"}, {"b.txt", "a.txt", "c.txt"}, {"a.txt", "b.txt"}, {1, 0, -1}, {1, 0}, 2},
      {"another case", {"A.TXT"}, {"a.txt"}, {"a.txt"}, {0}, {0}, 1},
      {"exact first, then the lowest by bytes",
       {"A.txt", "a.TXT", "a.txt"},
       {"a.txt", "A.TXT", "a.Txt"},
       {"A.TXT", "a.Txt", "a.txt"},
       {2, 0, 1},
       {1, 2, 0},
       3},
      {"more names than cases", {"X", "x", "X "}, {"x"}, {"-", "x", "-"}, {1}, {-1, 0, -1}, 3},
      {"a name twice is one name", {"a", "b", "a", "B"}, {"a"}, {"a", "-", "a", "-"}, {0}, {0, -1, 0, -1}, 3},
      {"a file given twice", {"a"}, {"a", "b", "a"}, {"a"}, {0, -1, 0}, {0}, 1},
      {"only A to Z fold", {"\x84.txt", "[1]"}, {"\x8E.TXT", "{1}"}, {"-", "-"}, {-1, -1}, {-1, -1}, 2},
      {"nothing", {}, {"a"}, {}, {-1}, {}, 0},
  };
  for (const PairingCase& c : cases) {
    const TNamePairing pairing(c.names, c.files);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const std::string* file = pairing.FileOf(static_cast<int>(i));
      EXPECT_EQ(file == nullptr ? "-" : *file, c.fileOfEntry[i]) << c.what << ", entry " << i;
      EXPECT_EQ(pairing.FilePositionOf(static_cast<int>(i)), c.positionOfEntry[i]) << c.what << ", entry " << i;
    }
    for (std::size_t f = 0; f < c.files.size(); ++f)
      EXPECT_EQ(pairing.EntryOf(c.files[f]), c.entryOfFile[f]) << c.what << ", file " << c.files[f];
    EXPECT_EQ(pairing.EntryOf("no such file"), -1) << c.what;
    EXPECT_EQ(pairing.FileOf(static_cast<int>(c.names.size())), nullptr) << c.what;
    EXPECT_EQ(pairing.NameCount(), c.nameCount) << c.what;
  }
}

}  // namespace
