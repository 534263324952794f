/*
 * Matches list names with files once, in the constructor, and answers later questions from two
 * position tables. Exact matches are made first, then the names left over take unpaired files that
 * differ only in case, and repeated names copy the result of their first entry. The lookups rely
 * on files_ keeping its order, since both the tables and the index hold positions in it.
 */
#include "base/name_pairing.h"

#include "platform/dos/file_system.h"
#include "platform/dos/letter_case.h"

#include <algorithm>

TNamePairing::TNamePairing(const std::vector<std::string>& names, std::vector<std::string> files)
    : files_(std::move(files)),
      entryOfFile_(files_.size(), -1),
      fileOfEntry_(names.size(), -1) {
  // For a file given twice only the first position is indexed, so the second copy is never paired.
  for (int i = 0; i < static_cast<int>(files_.size()); ++i) fileIndex_.Insert(i, files_);

  // Each name once, at its first entry, in list order.
  TNameIndex firstEntry(TNameIndex::Match::Exact);
  std::vector<int> distinct;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (firstEntry.Insert(i, names)) distinct.push_back(i);
  nameCount_ = static_cast<int>(distinct.size());

  std::vector<int> withoutExactFile;
  // The exact pass must finish for all names before the pass by case. With names "a.txt", "A.TXT"
  // and the single file "A.TXT", the first name would otherwise take the file that the second
  // carries exactly.
  PairExactly(names, distinct, withoutExactFile);
  PairByCase(names, withoutExactFile);

  // A name listed again stands for the same file.
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const int first = firstEntry.Find(names[static_cast<std::size_t>(i)], names);
    // For "x", "y", "x" entry 2 copies entry 0, even when that is -1. entryOfFile_ still points to
    // entry 0.
    if (first != i) fileOfEntry_[static_cast<std::size_t>(i)] = fileOfEntry_[static_cast<std::size_t>(first)];
  }
}

void TNamePairing::Pair(int entry, int file) {
  fileOfEntry_[static_cast<std::size_t>(entry)] = file;
  entryOfFile_[static_cast<std::size_t>(file)] = entry;
}

void TNamePairing::PairExactly(const std::vector<std::string>& names, const std::vector<int>& distinct,
                               std::vector<int>& withoutExactFile) {
  for (const int entry : distinct) {
    const int file = fileIndex_.Find(names[static_cast<std::size_t>(entry)], files_);
    if (file >= 0)
      Pair(entry, file);
    else
      withoutExactFile.push_back(entry);
  }
}

// The files left, ordered by their name without case and then by bytes: the
// files of one name without case lie together, the lowest by bytes first, and
// each such run is taken from its front.
void TNamePairing::PairByCase(const std::vector<std::string>& names, const std::vector<int>& withoutExactFile) {
  if (withoutExactFile.empty()) return;
  std::vector<int> left;
  // Find(...) == i drops the second copy of a file given twice, which would otherwise look free.
  for (int i = 0; i < static_cast<int>(files_.size()); ++i)
    if (entryOfFile_[static_cast<std::size_t>(i)] < 0 && fileIndex_.Find(files_[static_cast<std::size_t>(i)], files_) == i)
      left.push_back(i);
  const auto fileName = [this](int file) -> const std::string& { return files_[static_cast<std::size_t>(file)]; };
  // The order without case must come first, because the binary search below uses it alone.
  std::sort(left.begin(), left.end(), [&](int a, int b) {
    if (dos::LessIgnoringCase(fileName(a), fileName(b))) return true;
    if (dos::LessIgnoringCase(fileName(b), fileName(a))) return false;
    return fileName(a) < fileName(b);
  });
  std::vector<int> takenOfRun(left.size(), 0);  // at the first place of each run
  for (const int entry : withoutExactFile) {
    const std::string& name = names[static_cast<std::size_t>(entry)];
    // Finds the start of the run, whichever of its files are taken, so names that differ only in
    // case share one counter.
    const auto run = std::lower_bound(left.begin(), left.end(), name, [&](int file, const std::string& wanted) {
      return dos::LessIgnoringCase(fileName(file), wanted);
    });
    if (run == left.end()) continue;
    const auto runStart = static_cast<std::size_t>(run - left.begin());
    const std::size_t next = runStart + static_cast<std::size_t>(takenOfRun[runStart]);
    // With files "A.TXT", "a.txt" left and names "A.txt", "a.TXT", both names find run start 0;
    // the first takes place 0, the second place 1. A third such name gets place 2, past the end or
    // in another run, and stays unpaired.
    if (next >= left.size() || !dos::SameNameIgnoringCase(fileName(left[next]), name)) continue;
    Pair(entry, left[next]);
    ++takenOfRun[runStart];
  }
}

int TNamePairing::EntryOf(const std::string& file) const {
  const int position = fileIndex_.Find(file, files_);
  return position < 0 ? -1 : entryOfFile_[static_cast<std::size_t>(position)];
}

int TNamePairing::FilePositionOf(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(fileOfEntry_.size())) return -1;
  return fileOfEntry_[static_cast<std::size_t>(entry)];
}

const std::string* TNamePairing::FileOf(int entry) const {
  const int file = FilePositionOf(entry);
  // The pointer leads into files_, so it must not outlive this pairing or an assignment to it.
  return file < 0 ? nullptr : &files_[static_cast<std::size_t>(file)];
}

TNamePairing PairWithCurrentFolder(const std::vector<std::string>& names, const std::vector<std::string>& chosen) {
  std::vector<std::string> files = dos::FileNames(dos::CurrentDir(), "*.*");
  // Chosen files go behind the folder's, so one listed in both under the same spelling counts at
  // its folder position.
  files.insert(files.end(), chosen.begin(), chosen.end());
  return TNamePairing(names, std::move(files));
}
