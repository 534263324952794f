#include "base/run_state.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/program_path.h"
#include "platform/ui/application.h"
#include "platform/ui/fonts.h"

#include <algorithm>

std::uint8_t VerifyMode = 0;
std::uint8_t CreateMode = 0;
std::uint8_t CheckFileSize = 0;
std::uint8_t ChecksumMode = 0;
std::uint8_t CommentBlockRead = 0;
std::int32_t TotalCount = 0;
std::int32_t GoodCount = 0;
std::int32_t BadCount = 0;
TStoredNames StoredNames;
std::string ProgramDir;
std::string CurrentFolder;
std::uint8_t LogEnabled = 0;
dos::File LogFile;
std::string LogFileName;
std::optional<ui::TFont> ProgramFont;

void TStoredNames::Add(const std::string& name) {
  ui::AssertGuiThread("StoredNames");
  if (Contains(name)) return;
  names_.push_back(name);
  index_.Insert(Count() - 1, names_);
}

void TStoredNames::Clear() {
  ui::AssertGuiThread("StoredNames");
  names_ = std::vector<std::string>();
  index_.Clear();
}

std::vector<std::string> TStoredNames::Names() const {
  std::vector<std::string> sorted = names_;
  std::sort(sorted.begin(), sorted.end(), dos::LessIgnoringCase);
  return sorted;
}

std::string NumberToString(std::int32_t value) { return std::to_string(value); }

std::string UpcaseString(const std::string& s) { return dos::UpcaseAZ(s); }

std::string ProgramDirOf(const std::string& programPath) {
  const std::size_t end = programPath.find_last_of("\\/:");
  std::string folder = end == std::string::npos ? std::string() : programPath.substr(0, end + 1);
  if (!folder.empty() && folder.back() == '/') folder.back() = '\\';
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

void InitProgramDir() { ProgramDir = ProgramDirOf(dos::ProgramPath()); }

void GlobalsUnitInit() {
  CheckFileSize = 1;
  VerifyMode = 1;
  CreateMode = 0;
  InitProgramDir();
  StoredNames.Clear();
}
