#pragma once
// The one store of comment lines: what the comment editor's memo shows.
//
// Belongs to the GUI thread: only the GUI thread changes it (the list reader,
// the comment editor). The lock lets a create run's worker read the lines for
// the list it writes.

#include <mutex>
#include <string>
#include <vector>

class TCommentMemo {
 public:
  std::vector<std::string> Lines() const;
  int Count() const;
  void Add(const std::string& line);        // sets Modified
  void SetLines(std::vector<std::string>);  // typing in the editor; sets Modified
  bool Modified() const;                    // any change since the program started
  bool ReadOnly() const;
  void SetReadOnly();
  // Back to the fresh memo: no lines, unchanged, writable.
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool modified_ = false;
  bool readOnly_ = false;
};

extern TCommentMemo CommentMemo;
