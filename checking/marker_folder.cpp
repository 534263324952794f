#include "checking/marker_folder.h"

#include "base/error_text.h"
#include "base/run_state.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"
#include "settings/option_file.h"

namespace {

// A folder of its own, no link, with nothing in it. The code of a failed
// removal cannot tell: a read-only mount or a folder without write permission
// refuses before it looks whether the folder is empty.
bool EmptyFolder(const std::string& path) {
  dos::PathInfo info;
  if (dos::QueryPath(path, info) != dos::NO_ERROR || !info.Exists || info.Entry.SymLink ||
      (info.Entry.Attr & dos::faDirectory) == 0)
    return false;
  dos::DirSearch search;
  dos::SearchRec entry;
  int rc = search.FindFirst(dos::ExpandPath(path) + "\\*.*", dos::faAnyFile, entry);
  while (rc == dos::NO_ERROR && (entry.Name == "." || entry.Name == "..")) rc = search.FindNext(entry);
  search.Close();
  return rc == dos::ERROR_NO_MORE_FILES;  // a folder that cannot be listed is not known to be empty
}

// A marker that stays would tell the user, and every timer pass, that the
// files are good.
void RemoveStaleMarker(const std::string& marker) {
  const int rc = dos::RemoveDir(marker);
  // A folder that holds anything is the user's: it stays, silently.
  if (rc == dos::NO_ERROR || !EmptyFolder(marker)) return;
  ui::ErrorBox("Unable to remove Directory :" + dos::ExpandPath(marker) + "\r" + ErrorCodeLine(rc));
}

}  // namespace

void SettleMarkerFolder(int listNames) {
  const std::string marker = MarkerFolderName();
  // Each good row is another of the list's names: only as many good rows as
  // names confirm them all.
  if (GoodCount != listNames - 1) {
    RemoveStaleMarker(marker);
    return;
  }
  if (OptionRecord.CreateDirMessage) dos::MakeDir(marker);  // an existing folder is no failure worth a word
}
