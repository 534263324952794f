/*
 * Reads a mount table as text and cuts single lines into fields. The fields that may hold blanks
 * are unescaped only after the cut, so an escaped blank cannot break one in two.
 */
#include "platform/dos/mount_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace dos {
namespace {

// Mount tables write blanks, tabs, newlines and backslashes as "\ooo".
std::string DecodeOctalEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool octal = text[i] == '\\' && i + 3 < text.size();
    for (std::size_t k = 1; octal && k <= 3; ++k) octal = text[i + k] >= '0' && text[i + k] <= '7';
    if (octal) {
      // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
      out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

}  // namespace

std::optional<Mount> ParseMountLine(const std::string& line) {
  std::vector<std::string> f = SplitFields(line);
  auto dash = std::find(f.begin(), f.end(), "-");
  // The number of fields before the dash varies, so type and source are counted from the dash, and
  // at least six fields must precede it.
  if (f.size() < 6 || dash == f.end() || f.end() - dash < 3 || dash - f.begin() < 6) return std::nullopt;
  return Mount{f[0], f[2], DecodeOctalEscapes(f[3]), DecodeOctalEscapes(f[4]), dash[1], DecodeOctalEscapes(dash[2])};
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace dos
