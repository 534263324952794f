#include "lists/comment_memo.h"

#include "platform/dos/state_reset.h"

#include <new>

TCommentMemo CommentMemo;

namespace {
// The memo is one object for the whole program, and its read-only mark is
// never cleared while the program runs: only a new object is fresh.
const dos::StateReset kReset(dos::ResetStage::Program, [] {
  CommentMemo.~TCommentMemo();
  new (&CommentMemo) TCommentMemo();
});
}  // namespace

std::vector<std::string> TCommentMemo::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int TCommentMemo::Count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(lines_.size());
}

void TCommentMemo::Add(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  modified_ = true;
}

void TCommentMemo::SetLines(std::vector<std::string> lines) {
  std::lock_guard lock(mutex_);
  lines_ = std::move(lines);
  modified_ = true;
}

bool TCommentMemo::Modified() const {
  std::lock_guard lock(mutex_);
  return modified_;
}

bool TCommentMemo::ReadOnly() const {
  std::lock_guard lock(mutex_);
  return readOnly_;
}

void TCommentMemo::SetReadOnly() {
  std::lock_guard lock(mutex_);
  readOnly_ = true;
}

void TCommentMemo::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  modified_ = false;
  readOnly_ = false;
}
