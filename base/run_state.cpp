#include "base/run_state.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/program_path.h"
#include "platform/dos/state_reset.h"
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
TStoredNames StoredNames(InfoData.lbPreStoredFilename);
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
  GlobalsUnitInit();  // the mode flags, ProgramDir and StoredNames
});
}  // namespace

void TStoredNames::Add(const std::string& name) {
  ui::AssertGuiThread("StoredNames");
  if (!Contains(name)) own_.Add(name);
}

bool TStoredNames::Contains(const std::string& name) const { return InSource(name) || own_.IndexOf(name) >= 0; }

// A name kept here that the list looked at has taken in since counts once.
int TStoredNames::Count() const {
  int count = source_ == nullptr ? 0 : source_->DistinctCount();
  for (const std::string& name : own_.Items()) count += InSource(name) ? 0 : 1;
  return count;
}

void TStoredNames::Clear() {
  ui::AssertGuiThread("StoredNames");
  own_.Clear();
}

std::vector<std::string> TStoredNames::Names() const {
  std::vector<std::string> sorted;
  if (source_ != nullptr) {
    const std::vector<std::string>& names = source_->Items();
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
      if (source_->IndexOf(names[static_cast<std::size_t>(i)]) == i) sorted.push_back(names[static_cast<std::size_t>(i)]);
  }
  for (const std::string& name : own_.Items())
    if (!InSource(name)) sorted.push_back(name);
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
