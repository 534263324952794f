#pragma once
// The state the whole program shares while it runs: mode flags, the counters
// of the current run, the distinct stored names, the program folder.

#include "platform/ui/fonts.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// Names compared with the letters A to Z taken without case; every other byte,
// the code page 850 letters too, by its value.
struct StoredNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

// A sorted list that takes each stored name once.
class TStoredNames {
 public:
  void Add(const std::string& name) { names_.insert(name); }  // a duplicate changes nothing
  int Count() const { return static_cast<int>(names_.size()); }
  bool Contains(const std::string& name) const { return names_.count(name) != 0; }
  void Clear() { names_.clear(); }
  const std::set<std::string, StoredNameLess>& Names() const { return names_; }

 private:
  std::set<std::string, StoredNameLess> names_;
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
// The font of the program's windows; none until the option file was read.
extern std::optional<ui::TFont> ProgramFont;

std::string NumberToString(std::int32_t value);
std::string UpcaseString(const std::string& s);
// ProgramDir := the folder of the running program, as a drive path ending in "\".
void InitProgramDir();
// The same for a given program path (an OS/2 path, or argument 0 as the system gives it).
std::string ProgramDirOf(const std::string& programPath);
void GlobalsUnitInit();
