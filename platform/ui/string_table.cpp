/*
 * Serves the program's numbered texts from a map that is filled at the first lookup and then kept.
 * ParseStringTable reads the text line by line and stops at the first bad line with an exception
 * naming source and line; it keeps no state of its own and works on whatever text it is given.
 */
#include "platform/ui/string_table.h"

#include "platform/ui/form_description.h"

#include <QFile>

#include <cctype>

namespace ui {
namespace {

constexpr const char* kTablePath = ":/strings/strings.txt";

const std::map<int, std::string>& Table() {
  // Initialised once, even when several threads ask at the same time. A file that does not open
  // gives an empty table; if parsing throws, nothing is kept and the next lookup tries again.
  static const std::map<int, std::string> table = [] {
    QFile file(kTablePath);
    if (!file.open(QIODevice::ReadOnly)) return std::map<int, std::string>{};
    const QByteArray text = file.readAll();
    return ParseStringTable(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), kTablePath);
  }();
  return table;
}

void SkipBlanks(std::string_view line, std::size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
}

}  // namespace

std::map<int, std::string> ParseStringTable(std::string_view text, const std::string& source) {
  std::map<int, std::string> table;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line feed leaves the rest empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = source + ":" + std::to_string(lineNumber) + ": ";
    std::size_t at = 0;
    SkipBlanks(line, at);
    if (at == line.size() || line.substr(at, 2) == "//") continue;
    long id = 0;
    const std::size_t digits = at;
    // Reading stops once the number reaches 1000000, so id cannot overflow however many digits
    // follow. The highest number accepted is 999999.
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) && id < 1000000)
      id = id * 10 + (line[at++] - '0');
    if (at == digits || id >= 1000000) throw FormError(where + "string number expected");
    SkipBlanks(line, at);
    if (at == line.size() || line[at++] != '=') throw FormError(where + "'=' expected");
    SkipBlanks(line, at);
    if (at == line.size() || line[at++] != '\'') throw FormError(where + "quoted text expected");
    std::string value;
    for (;;) {
      if (at == line.size()) throw FormError(where + "text not closed");
      const char c = line[at++];
      // A quote followed by another stands for one quote, a single one closes the text: 'it''s'
      // gives it's.
      if (c != '\'') {
        value += c;
      } else if (at < line.size() && line[at] == '\'') {
        value += '\'';
        ++at;
      } else {
        break;
      }
    }
    SkipBlanks(line, at);
    if (at != line.size()) throw FormError(where + "unexpected text after the string");
    // emplace leaves an existing entry alone and reports false, which is how a repeated number is
    // noticed.
    if (!table.emplace(static_cast<int>(id), value).second) throw FormError(where + "string number given twice");
  }
  return table;
}

std::string LoadStr(int id) {
  const auto& table = Table();
  auto found = table.find(id);
  return found == table.end() ? std::string() : found->second;
}

}  // namespace ui
