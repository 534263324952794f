/*
 * Keeps a run's texts in lists that grow at the end or are emptied whole, so a position once
 * handed out stays valid until the list is cleared. A lookup index is built at the first question;
 * from then on Add extends it entry by entry. The store groups these lists with the pairing that
 * links files to stored entries.
 */
#include "base/data_store.h"

#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"

#include <utility>

TInfoDataStore InfoData;

namespace {
// Replaces the whole store, so the timer lists and the target name that ClearData keeps go too.
const dos::StateReset kReset(dos::ResetStage::Program, [] { InfoData = TInfoDataStore{}; });
}  // namespace

int TTextList::Add(std::string text) {
  ui::AssertGuiThread("the working data store");
  const int index = Count();
  items_.push_back(std::move(text));
  if (indexed_) firstIndex_.Insert(index, items_);  // a later duplicate leaves the first one found
  return index;
}

void TTextList::AddAll(TTextList&& other) {
  ui::AssertGuiThread("the working data store");
  if (items_.empty()) {
    // Positions do not change here, so a finished index can move along with its texts.
    items_ = std::move(other.items_);
    firstIndex_ = std::move(other.firstIndex_);
    indexed_ = std::exchange(other.indexed_, false);
  } else {
    for (std::string& text : other.items_) Add(std::move(text));
  }
  other.Clear();
}

void TTextList::Clear() {
  ui::AssertGuiThread("the working data store");
  items_ = std::vector<std::string>();  // "= {}" would keep the capacity
  firstIndex_.Clear();
  indexed_ = false;
}

void TTextList::MakeIndex() const {
  if (indexed_) return;
  // Checked only when the index is really built, since this const method then writes mutable
  // members.
  ui::AssertGuiThread("the working data store");
  // For "b", "a", "B" the index takes positions 0 and 1, so IndexOf("B") is 0 and DistinctCount is
  // 2.
  for (int i = 0; i < Count(); ++i) firstIndex_.Insert(i, items_);
  indexed_ = true;
}

int TTextList::IndexOf(const std::string& text) const {
  MakeIndex();
  return firstIndex_.Find(text, items_);
}

int TTextList::DistinctCount() const {
  MakeIndex();
  return firstIndex_.Count();
}

void TInfoDataStore::ClearData() {
  for (TTextList* list : {&lbPreStoredChecksum, &lbPreStoredFilename, &lbPreStoredFilesize, &lbFilesChecksum,
                          &lbSelectedFiles, &lbFileNotFound, &lbBadFiles}) {
    list->Clear();
  }
  pairing_.reset();
}

void TInfoDataStore::SetPairing(std::shared_ptr<const TNamePairing> pairing) {
  ui::AssertGuiThread("the working data store");
  pairing_ = std::move(pairing);
}

int TInfoDataStore::StoredEntryOf(const std::string& file) const {
  return pairing_ == nullptr ? -1 : pairing_->EntryOf(file);
}
