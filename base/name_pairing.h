#pragma once
// Which file of a folder each name of a list stands for. A name takes the
// file of exactly that name. Only a name that no file carries exactly takes a
// file whose name differs from it in the case of the letters A to Z alone:
// the lowest by bytes of those that no other name has taken, the names taken
// in list order. So each file is checked against one name at most and each
// name against one file; a name that the list holds twice is one name.

#include <string>
#include <unordered_map>
#include <vector>

class TNamePairing {
 public:
  TNamePairing() = default;
  TNamePairing(const std::vector<std::string>& names, const std::vector<std::string>& files);

  // The position in names of the first entry of the name that file stands
  // for; -1 when it stands for none.
  int EntryOf(const std::string& file) const;
  // The file that names[entry] stands for; nullptr when none.
  const std::string* FileOf(int entry) const;
  // The number of different names.
  int NameCount() const { return nameCount_; }

 private:
  std::unordered_map<std::string, int> entryOfFile_;
  std::vector<std::string> fileOfEntry_;  // empty: none
  int nameCount_ = 0;
};

// The names paired with the files of the current folder and the files chosen
// for a run: a chosen file gone from the folder meanwhile still stands for
// its name, and is found missing when it is opened.
TNamePairing PairWithCurrentFolder(const std::vector<std::string>& names, const std::vector<std::string>& chosen);
