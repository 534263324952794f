#include "checking/marker_folder.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/dos/file_system.h"
#include "settings/option_file.h"

namespace {

// Bad and wrongly sized files join lbBadFiles; names the folder did not hold,
// or that were gone at the run, join lbFileNotFound.
bool RunFoundFault() { return InfoData.lbBadFiles.Count() != 0 || InfoData.lbFileNotFound.Count() != 0; }

}  // namespace

void SettleMarkerFolder(int listNames) {
  const std::string marker = MarkerFolderName();
  if (RunFoundFault()) {
    dos::RemoveDir(marker);  // a folder that holds anything is the user's: it stays
    return;
  }
  if (GoodCount == listNames - 1 && OptionRecord.CreateDirMessage)
    dos::MakeDir(marker);  // an existing folder is no failure worth a word
}
