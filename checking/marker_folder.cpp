#include "checking/marker_folder.h"

#include "base/run_state.h"
#include "platform/dos/file_system.h"
#include "settings/option_file.h"

void SettleMarkerFolder(int listNames) {
  const std::string marker = MarkerFolderName();
  // Each good row is another of the list's names: only as many good rows as
  // names confirm them all.
  if (GoodCount != listNames - 1) {
    dos::RemoveDir(marker);  // a folder that holds anything is the user's: it stays
    return;
  }
  if (OptionRecord.CreateDirMessage) dos::MakeDir(marker);  // an existing folder is no failure worth a word
}
