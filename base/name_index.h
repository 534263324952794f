#pragma once
// An index of texts that a caller keeps in a vector: each text is found by its
// position, with the letters a to z taken as A to Z and every other byte by
// value, or with every byte by value (Exact). It holds no copy of a text, only its position and a hash (16 to 32
// bytes per text), so the caller hands its texts in on every call.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TNameIndex {
 public:
  using TTexts = std::vector<std::string>;
  enum class Match : std::uint8_t { IgnoringCaseAZ, Exact };

  explicit TNameIndex(Match match = Match::IgnoringCaseAZ) : match_(match) {}
  TNameIndex(const TNameIndex&) = default;
  TNameIndex& operator=(const TNameIndex&) = default;
  // The index moved from is left empty, as its texts are.
  TNameIndex(TNameIndex&& other) noexcept { *this = std::move(other); }
  TNameIndex& operator=(TNameIndex&& other) noexcept {
    slots_ = std::exchange(other.slots_, {});
    used_ = std::exchange(other.used_, 0);
    match_ = other.match_;
    return *this;
  }

  // The position of the text equal to text, or -1.
  int Find(std::string_view text, const TTexts& texts) const;
  // Takes texts[position] unless an equal text is in already (the first one
  // stays); true when taken.
  bool Insert(int position, const TTexts& texts);
  void Clear();
  int Count() const { return static_cast<int>(used_); }  // the different texts taken

 private:
  struct Slot {
    std::int32_t position;  // -1: empty
    std::uint32_t hash;
  };
  static constexpr Slot kEmpty{-1, 0};

  std::uint32_t HashOf(std::string_view text) const;
  bool Same(std::string_view a, std::string_view b) const;
  std::size_t SlotOf(std::uint32_t hash, std::string_view text, const TTexts& texts) const;
  void Grow();

  std::vector<Slot> slots_;  // open addressing, at most half of them used
  std::size_t used_ = 0;
  Match match_ = Match::IgnoringCaseAZ;
};
