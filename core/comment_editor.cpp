/*
 * Reads a comment file through a buffered byte reader, cuts it into lines and adds each to
 * CommentMemo with a leading ';'. ReadByte and Eof both go through Fill, which reads the file only
 * once the buffer is used up, so asking for the end loses no byte.
 */
#include "core/comment_editor.h"

#include "core/comment_memo.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"

bool TTextFile::Fill() {
  if (position_ < length_) return true;
  if (ended_) return false;
  std::size_t got = 0;
  // A read error counts as the end of the file, and ended_ stops further reads.
  if (file_.Read(buffer_.data(), buffer_.size(), got) != dos::NO_ERROR || got == 0) {
    ended_ = true;
    return false;
  }
  position_ = 0;
  length_ = got;
  return true;
}

bool TTextFile::ReadByte(std::uint8_t& byte) {
  if (!Fill()) return false;
  byte = buffer_[position_++];
  return true;
}

bool TTextFile::Eof() { return !Fill(); }

std::string ReadTextLine(TTextFile& file) {
  std::string line;
  std::uint8_t byte = 0;
  while (file.ReadByte(byte)) {
    if (byte == '\r') {
      file.ReadByte(byte);  // the LF of a CR LF pair, whatever it is
      break;
    }
    if (byte == '\n') break;
    // The excess of an overlong line is read and dropped, so it does not become the next line.
    if (line.size() < kMaxCommentLine) line.push_back(static_cast<char>(byte));
  }
  return line;
}

bool LoadCommentFile(const std::string& path) {
  dos::File file;
  if (file.Open(path, dos::Access::Read) != dos::NO_ERROR) {
    ui::ErrorBox("Unable to open file : " + path);
    return false;
  }
  TTextFile text(file);
  // An empty file still gives one line.
  do {
    std::string line = ReadTextLine(text);
    if (line.empty() || line.front() != ';') line.insert(line.begin(), ';');
    CommentMemo.Add(line);
  } while (!text.Eof());
  file.Close();
  return true;
}
