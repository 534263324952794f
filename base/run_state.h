#pragma once
// The state the whole program shares while it runs: mode flags, the counters
// of the current run, the distinct stored names, the program folder.
//
// All of it belongs to the GUI thread. The CRC-32 worker reaches it only
// through ui::RunOnGuiThread / ui::UpdateOnGuiThread; StoredNames, like the
// working data store, checks this in debug builds.

#include "base/data_store.h"
#include "platform/dos/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {
struct TFont;
}

// A copy with the letters a to z upper-cased; every other byte stays.
std::string UpcaseString(const std::string& s);

// A sorted list that takes each stored name once. Names are compared with the
// letters A to Z taken without case; every other byte, the code page 850
// letters too, by its value, and a name sorts before a longer one that begins
// with it. The sorted order is made when it is asked for, since only the count
// and the look-up are needed on the way.
//
// It may look at a list of texts (StoredNames looks at lbPreStoredFilename,
// where the reader puts every name it adds here): the names of that list count
// as stored for as long as the list holds them, without a copy, which for a
// list of a million names is a copy less. Only a name that list does not hold
// is kept here.
class TStoredNames {
 public:
  TStoredNames() = default;
  explicit TStoredNames(const TTextList& source) : source_(&source) {}

  void Add(const std::string& name);  // a duplicate changes nothing
  int Count() const;
  bool Contains(const std::string& name) const;
  // Empties what is kept here; the names of the list looked at go with that list.
  void Clear();
  std::vector<std::string> Names() const;  // in sorted order

 private:
  bool InSource(const std::string& name) const { return source_ != nullptr && source_->IndexOf(name) >= 0; }
  const TTextList* source_ = nullptr;
  TTextList own_;  // names the list looked at did not hold, in the order first added
};

extern std::uint8_t VerifyMode;
extern std::uint8_t CreateMode;
extern std::uint8_t CheckFileSize;
extern std::uint8_t ChecksumMode;
extern std::uint8_t CommentBlockRead;
extern std::int32_t TotalCount;
extern std::int32_t GoodCount;
extern std::int32_t BadCount;
extern TStoredNames StoredNames;
extern std::string ProgramDir;
extern std::string CurrentFolder;
extern std::uint8_t LogEnabled;
// The bad-file log of the current run, and the name last chosen for it.
extern dos::File LogFile;
extern std::string LogFileName;
// The font of the program's windows; none until the option file was read.
// Whoever reads or sets it includes platform/ui/fonts.h.
extern std::optional<ui::TFont> ProgramFont;

std::string NumberToString(std::int32_t value);
// ProgramDir := the folder of the running program, as a drive path ending in "\".
void InitProgramDir();
// The same for a given program path (an OS/2 path, or argument 0 as the system gives it).
std::string ProgramDirOf(const std::string& programPath);
void GlobalsUnitInit();
