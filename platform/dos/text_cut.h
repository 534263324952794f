#pragma once
// Texts are byte strings; where one must fit a number of bytes, it is cut
// where a reader still sees whole characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace dos {

// The text whole when it fits in `limit` bytes, else its first `limit` bytes,
// or fewer: a UTF-8 text is cut before the character the cut would split.
// Other texts (code page 850) are cut anywhere.
std::string CutToBytes(std::string_view text, std::size_t limit);

}  // namespace dos
