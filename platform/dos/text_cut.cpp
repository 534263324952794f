/*
 * Shortens a text to a byte limit, moving the cut back to the start of a character only when the
 * whole text has the form of UTF-8.
 */
#include "platform/dos/text_cut.h"

namespace dos {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsContinuationByte(text[i + k])) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string CutToBytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = limit;
  // The text is longer than limit here, so text[end] exists. Cutting 61 C3 A9 at 2 finds A9 there,
  // steps back to 1 and keeps 61.
  if (IsValidUtf8(text)) {
    while (end > 0 && IsContinuationByte(text[end])) --end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace dos
