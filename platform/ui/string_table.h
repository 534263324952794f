#pragma once
// The program's string table: texts by number, kept in the resources
// (":/strings/strings.txt"), one text a line as `number = 'text'`, with ''
// for a quote inside the text; blanks inside the quotes are kept.

#include <map>
#include <string>
#include <string_view>

namespace ui {

// The text of that number; "" when the table has none.
std::string LoadStr(int id);

// A string table from its text; throws FormError on a line it cannot read.
std::map<int, std::string> ParseStringTable(std::string_view text, const std::string& source);

}  // namespace ui
