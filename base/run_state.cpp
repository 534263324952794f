/*
 * Defines the program's shared flags, counters and log state, and puts them back to their starting
 * values on a program reset. The reset clears the run's state itself and leaves the mode flags and
 * program folder to GlobalsUnitInit.
 */
#include "base/run_state.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/program_path.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/fonts.h"

std::uint8_t VerifyMode = 0;
std::uint8_t CreateMode = 0;
std::uint8_t CheckFileSize = 0;
std::uint8_t ChecksumMode = 0;
std::uint8_t CommentBlockRead = 0;
std::int32_t TotalCount = 0;
std::int32_t GoodCount = 0;
std::int32_t BadCount = 0;
std::string ProgramDir;
std::string CurrentFolder;
std::uint8_t LogEnabled = 0;
dos::File LogFile;
std::string LogFileName;
std::optional<ui::TFont> ProgramFont;

namespace {
const dos::StateReset kReset(dos::ResetStage::Program, [] {
  ChecksumMode = 0;
  CommentBlockRead = 0;
  TotalCount = 0;
  GoodCount = 0;
  BadCount = 0;
  CurrentFolder.clear();
  LogEnabled = 0;
  LogFile.Close();
  LogFileName.clear();
  ProgramFont.reset();
  GlobalsUnitInit();  // the mode flags and ProgramDir
});
}  // namespace

std::string NumberToString(std::int32_t value) { return std::to_string(value); }

std::string UpcaseString(const std::string& s) { return dos::UpcaseAZ(s); }

std::string ProgramDirOf(const std::string& programPath) {
  // "C:\APP\X.EXE" gives "C:\APP\", and a bare "X.EXE" gives "\". A final "/" is turned first, so
  // that no second separator is added.
  std::string folder = programPath.substr(0, dos::LastNameStart(programPath));
  if (!folder.empty() && folder.back() == '/') folder.back() = '\\';
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

void InitProgramDir() { ProgramDir = ProgramDirOf(dos::ProgramPath()); }

// VerifyMode and CheckFileSize are 0 until this has run; their working default of 1 is set here.
void GlobalsUnitInit() {
  CheckFileSize = 1;
  VerifyMode = 1;
  CreateMode = 0;
  InitProgramDir();
}
