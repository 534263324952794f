#pragma once
// A file read as text, line by line, in large blocks: the way the runtime
// reads text files. A line ends at LF, or at CR, which takes the byte after it
// along unread as the LF of a CR LF pair (so a file with bare CR line ends
// loses the first byte of each following line: lists written that way have
// always read so); a final line without a line end is kept whole. Optionally
// the byte 26 ends a line too. Longer lines than the limit keep their
// beginning. A read that fails ends the text; Error() tells it from the end.

#include "platform/dos/file_system.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dos {

class TextReader {
 public:
  static constexpr std::size_t kBlockSize = 1 << 16;

  TextReader(File& file, std::size_t maxLineLength, bool endOfFileMarkEndsLine);

  // The next line, without its line end; empty at the end of the text.
  std::string ReadLine();
  // True at the end of the file and after a failed read.
  bool AtEnd();
  // The result code of the read that failed; 0 while none did.
  int Error() const { return error_; }

 private:
  bool NextByte(unsigned char& byte);

  File& file_;
  std::size_t maxLineLength_;
  bool markEndsLine_;
  std::vector<unsigned char> block_ = std::vector<unsigned char>(kBlockSize);
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool end_ = false;
  int error_ = 0;
};

}  // namespace dos
