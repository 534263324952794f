/*
 * A hash table with linear probing that stores positions in the caller's vector. Find and Insert
 * share SlotOf, which compares hashes before it reads a text. Insert keeps at least half of the
 * slots empty, so each probe ends at a match or an empty slot.
 */
#include "base/name_index.h"

#include "platform/dos/letter_case.h"

// FNV-1a over the bytes as compared, mixed so that the low bits pick the slot.
std::uint32_t TNameIndex::HashOf(std::string_view text) const {
  // Texts that Same calls equal must hash alike, so the fold follows match_: "Ab" and "aB" both
  // hash as "AB".
  const bool fold = match_ == Match::IgnoringCaseAZ;
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(fold ? dos::UpperAZ(c) : c)) * 0x100000001b3u;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h);
}

bool TNameIndex::Same(std::string_view a, std::string_view b) const {
  return match_ == Match::Exact ? a == b : dos::SameNameIgnoringCase(a, b);
}

// The slot that holds text, or the empty slot where it would go.
std::size_t TNameIndex::SlotOf(std::uint32_t hash, std::string_view text, const TTexts& texts) const {
  // The slot count is a power of two, so the mask wraps the last slot to 0.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.position < 0) return i;
    if (slot.hash == hash && Same(texts[static_cast<std::size_t>(slot.position)], text))
      return i;
  }
}

int TNameIndex::Find(std::string_view text, const TTexts& texts) const {
  // Also covers a table without slots, which SlotOf cannot search.
  if (used_ == 0) return -1;
  return slots_[SlotOf(HashOf(text), text, texts)].position;
}

bool TNameIndex::Insert(int position, const TTexts& texts) {
  // With 16 slots the ninth text gives 18 > 16 and doubles the table. This must precede SlotOf,
  // because growing moves the slots.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const std::string& text = texts.at(static_cast<std::size_t>(position));
  const std::uint32_t hash = HashOf(text);
  Slot& slot = slots_[SlotOf(hash, text, texts)];
  if (slot.position >= 0) return false;
  slot = {position, hash};
  ++used_;
  return true;
}

void TNameIndex::Clear() {
  slots_ = std::vector<Slot>();
  used_ = 0;
}

void TNameIndex::Grow() {
  std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2, kEmpty);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  // The stored hashes are enough to place the entries again; no text is read.
  for (const Slot& slot : old) {
    if (slot.position < 0) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].position >= 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}
