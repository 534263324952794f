#pragma once
// The state the whole program shares while it runs: mode flags, the counters
// of the current run, the program folder.
//
// All of it belongs to the GUI thread. The CRC-32 worker reaches it only
// through ui::RunOnGuiThread / ui::UpdateOnGuiThread.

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

extern std::uint8_t VerifyMode;
extern std::uint8_t CreateMode;
extern std::uint8_t CheckFileSize;
extern std::uint8_t ChecksumMode;
extern std::uint8_t CommentBlockRead;
extern std::int32_t TotalCount;
extern std::int32_t GoodCount;
extern std::int32_t BadCount;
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
