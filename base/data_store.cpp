#include "base/data_store.h"

#include "base/run_state.h"
#include "platform/ui/application.h"

TInfoDataStore InfoData;

int TTextList::Add(const std::string& text) {
  ui::AssertGuiThread("the working data store");
  const int index = Count();
  items_.push_back(text);
  // Only the first entry of a name is ever found, so a later duplicate leaves the key alone.
  firstIndex_.try_emplace(UpcaseString(text), index);
  return index;
}

void TTextList::Clear() {
  ui::AssertGuiThread("the working data store");
  items_.clear();
  firstIndex_.clear();
}

int TTextList::IndexOf(const std::string& text) const {
  const auto found = firstIndex_.find(UpcaseString(text));
  return found == firstIndex_.end() ? -1 : found->second;
}

void TInfoDataStore::ClearData() {
  for (TTextList* list : {&lbPreStoredChecksum, &lbPreStoredFilename, &lbPreStoredFilesize, &lbFilesChecksum,
                          &lbSelectedFiles, &lbFileNotFound, &lbBadFiles}) {
    list->Clear();
  }
  StoredNames.Clear();
}
