#pragma once
// The working data store: the run's data as parallel lists of texts, with no
// widgets in it; the "Information " window shows it.
//
// Belongs to the GUI thread. The CRC-32 worker reaches it only through
// ui::RunOnGuiThread / ui::UpdateOnGuiThread; in debug builds a change made on
// any other thread ends the program at once.

#include "base/name_index.h"
#include "base/name_pairing.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A list of texts kept in the order added, duplicates allowed.
class TTextList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Get(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  const std::string& operator[](int index) const { return Get(index); }
  int Add(std::string text);
  // Moves every entry of other behind the entries of this list; other is left empty.
  void AddAll(TTextList&& other);
  void Clear();  // gives its memory back too
  // The first entry equal to text, letters A to Z without case, every other
  // byte by value; -1 when there is none. Constant time once the list's
  // index is made, at the first question.
  int IndexOf(const std::string& text) const;
  // The number of entries that differ with the letters A to Z taken without case.
  int DistinctCount() const;
  const std::vector<std::string>& Items() const { return items_; }

 private:
  void MakeIndex() const;
  std::vector<std::string> items_;
  // Made only for a list that is asked: most lists never are, and a list of a
  // million names would pay for it in memory. Only the first entry of a name is ever found.
  mutable TNameIndex firstIndex_;
  mutable bool indexed_ = false;
};

struct TInfoDataStore {
  TTextList lbSelectedFiles;      // files of the current run, in the main window's order
  TTextList lbPreStoredFilename;  // names read from the list file
  TTextList lbPreStoredChecksum;  // checksums read from the list file, as written there
  TTextList lbPreStoredFilesize;  // size texts from the list file's comment lines
  TTextList lbFilesChecksum;      // checksums computed in the run, one per processed file
  TTextList lbBadFiles;           // files found bad or of the wrong size
  TTextList lbFileNotFound;       // stored names the folder does not hold
  TTextList lbTimerDirs;          // list files of the current timer pass
  TTextList LastTimerTime;        // time of each timer pass; never emptied
  std::string EditChecksum_File_Filename;  // the list file a create run writes

  // Which stored entry each file stands for: the pairing the main window
  // selected the files by, and from a run's start the run's own, so that the
  // windows showing the run find the entry the run checked a file against.
  void SetPairing(std::shared_ptr<const TNamePairing> pairing);
  // The stored entry the file stands for; -1 when none.
  int StoredEntryOf(const std::string& file) const;

  // Empties the run's lists and the pairing; the timer lists and the target name stay.
  void ClearData();

 private:
  std::shared_ptr<const TNamePairing> pairing_;
};

extern TInfoDataStore InfoData;
