/*
 * Splits a file into lines from a block buffer: ReadLine takes bytes through NextByte, which has
 * AtEnd refill the block once pos_ reaches len_.
 */
#include "platform/dos/text_reader.h"

namespace dos {

namespace {
constexpr unsigned char kEndOfFileMark = 26;
}  // namespace

TextReader::TextReader(File& file, std::size_t maxLineLength, bool endOfFileMarkEndsLine)
    : file_(file), maxLineLength_(maxLineLength), markEndsLine_(endOfFileMarkEndsLine) {}

bool TextReader::AtEnd() {
  if (pos_ < len_) return false;
  // Once set, the file is not read again, so error_ keeps the failed read's code.
  if (end_) return true;
  std::size_t got = 0;
  error_ = file_.Read(block_.data(), block_.size(), got);
  if (error_ != 0 || got == 0) {
    end_ = true;
    return true;
  }
  pos_ = 0;
  len_ = got;
  return false;
}

bool TextReader::NextByte(unsigned char& byte) {
  if (AtEnd()) return false;
  byte = block_[pos_++];
  return true;
}

std::string TextReader::ReadLine() {
  std::string line;
  unsigned char byte = 0;
  while (NextByte(byte)) {
    if (byte == '\r') {
      NextByte(byte);
      break;
    }
    if (byte == '\n' || (markEndsLine_ && byte == kEndOfFileMark)) break;
    // Bytes past the limit are still consumed, so the next call starts after this line's end.
    if (line.size() < maxLineLength_) line.push_back(static_cast<char>(byte));
  }
  return line;
}

}  // namespace dos
