#pragma once
// Which file of a folder each name of a list stands for. A name takes the
// file of exactly that name. Only a name that no file carries exactly takes a
// file whose name differs from it in the case of the letters A to Z alone:
// the lowest by bytes of those that no other name has taken, the names taken
// in list order. So each file is checked against one name at most and each
// name against one file; a name that the list holds twice is one name.
//
// It keeps the files and positions, never a copy of the names: a list of a
// million names costs a few bytes a name.

#include "base/name_index.h"

#include <string>
#include <vector>

class TNamePairing {
 public:
  TNamePairing() = default;
  TNamePairing(const std::vector<std::string>& names, std::vector<std::string> files);

  // The position in names of the first entry of the name that file stands
  // for; -1 when it stands for none.
  int EntryOf(const std::string& file) const;
  // The file that names[entry] stands for; nullptr when none.
  const std::string* FileOf(int entry) const;
  // Its position among the files (the first of them when a file was given
  // twice); -1 when none.
  int FilePositionOf(int entry) const;
  // The number of different names.
  int NameCount() const { return nameCount_; }

 private:
  void PairExactly(const std::vector<std::string>& names, const std::vector<int>& distinct,
                   std::vector<int>& withoutExactFile);
  void PairByCase(const std::vector<std::string>& names, const std::vector<int>& withoutExactFile);
  void Pair(int entry, int file);

  std::vector<std::string> files_;
  TNameIndex fileIndex_{TNameIndex::Match::Exact};
  std::vector<int> entryOfFile_;  // by file position; -1: none
  std::vector<int> fileOfEntry_;  // by entry; -1: none
  int nameCount_ = 0;
};

// The names paired with the files of the current folder and the files chosen
// for a run: a chosen file gone from the folder meanwhile still stands for
// its name, and is found missing when it is opened.
TNamePairing PairWithCurrentFolder(const std::vector<std::string>& names, const std::vector<std::string>& chosen);
