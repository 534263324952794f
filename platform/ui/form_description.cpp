/*
 * Turns the text of a form description into a tree of FormObject and FormValue, and turns single
 * values into the C++ types that properties need. ParseFormDescription runs a recursive-descent
 * Parser once over the text: Document reads the root object, Object reads properties and nested
 * objects, and Value picks the kind of a value by its first character. The parsing methods share
 * one position and one line counter, so whoever steps back must restore both. The As... functions
 * work later on finished values and throw FormError when the kind does not match.
 */
#include "platform/ui/form_description.h"

#include "platform/dos/letter_case.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace ui {
namespace {

// The cast matters: the cctype functions are undefined for negative char values, which bytes above
// 0x7F can be.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// The dot lets a name such as Font.Name come back as one identifier.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Three bytes are enough because the caller refuses codes above 0xFFFF. Example: 0xE9 gives 0xC0 |
// 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

class Parser {
 public:
  // Text and source name are not copied, so both must outlive the parser; the tree it returns owns
  // its strings.
  Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  FormObject Document() {
    SkipBlanks();
    FormObject root = Object();
    SkipBlanks();
    if (pos_ < text_.size()) Fail("text after the final 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw FormError(source_ + ":" + std::to_string(line_) + ": " + what);
  }

  // The only place that counts lines, so a token read without it must not run past a line break. A
  // comment is skipped up to its line break, which the next round then counts.
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "//") {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  // Moves past blanks and comments but leaves the character itself unread; '\0' stands for the end
  // of the text.
  char Peek() {
    SkipBlanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  std::string Identifier() {
    SkipBlanks();
    if (pos_ >= text_.size() || !IsIdentStart(text_[pos_])) Fail("name expected");
    std::size_t start = pos_;
    while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Deep nesting of objects or lists would run the stack out.
  class Nesting {
   public:
    explicit Nesting(Parser& parser) : parser_(parser) {
      // Throws before counting, so the depth stays balanced: the destructor of a guard that was
      // never built does not run.
      if (parser_.depth_ >= kMaxDepth) parser_.Fail("nested too deeply");
      ++parser_.depth_;
    }
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    static constexpr int kMaxDepth = 64;
    Parser& parser_;
  };

  // Blanks are already skipped when this is called, so the line noted is that of the word
  // 'object'. The keywords match in any letter case and are tested before properties, so no
  // property can be called 'end' or 'object'.
  FormObject Object() {
    Nesting nesting(*this);
    FormObject object;
    object.line = line_;
    if (!dos::SameNameIgnoringCase(Identifier(), "object")) Fail("'object' expected");
    object.name = Identifier();
    Expect(':');
    object.className = Identifier();
    for (;;) {
      if (Peek() == '\0') Fail("'end' of " + object.name + " missing");
      std::size_t save = pos_;
      int saveLine = line_;
      std::string word = Identifier();
      if (dos::SameNameIgnoringCase(word, "end")) return object;
      if (dos::SameNameIgnoringCase(word, "object")) {
        // The nested call reads the word 'object' itself, so it is put back first.
        pos_ = save;
        line_ = saveLine;
        object.children.push_back(Object());
        continue;
      }
      FormProperty property;
      property.name = word;
      property.line = line_;
      Expect('=');
      property.value = Value();
      object.properties.push_back(std::move(property));
    }
  }

  FormValue Value() {
    Nesting nesting(*this);
    FormValue value;
    char c = Peek();
    // Taken after Peek, so that a value starting on a later line than its '=' gets its own line.
    value.line = line_;
    if (c == '\'' || c == '#') {
      value.kind = FormValue::Kind::String;
      value.text = StringValue();
    } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
      value.kind = FormValue::Kind::Integer;
      value.integer = Integer();
    } else if (c == '(') {
      value.kind = FormValue::Kind::List;
      ++pos_;
      while (Peek() != ')') {
        if (Peek() == '\0') Fail("')' expected");
        value.items.push_back(Value());
        // Commas are optional: (1 2) and (1, 2) give the same two items, and a comma before the
        // closing bracket is accepted.
        if (Peek() == ',') ++pos_;
      }
      ++pos_;
    } else if (c == '[') {
      value.kind = FormValue::Kind::Set;
      ++pos_;
      while (Peek() != ']') {
        if (Peek() == '\0') Fail("']' expected");
        FormValue member;
        member.kind = FormValue::Kind::Identifier;
        member.line = line_;
        member.text = Identifier();
        value.items.push_back(std::move(member));
        if (Peek() == ',') ++pos_;
      }
      ++pos_;
    } else if (c == '{') {
      value.kind = FormValue::Kind::Binary;
      ++pos_;
      value.text = Binary();
    } else if (IsIdentStart(c)) {
      value.kind = FormValue::Kind::Identifier;
      value.text = Identifier();
    } else {
      Fail("value expected");
    }
    return value;
  }

  // Reads decimal, or hexadecimal after '$', with the minus sign in front: -$10 gives -16. No
  // blanks may stand between sign, '$' and digits.
  std::int64_t Integer() {
    SkipBlanks();
    bool negative = false;
    if (pos_ < text_.size() && text_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    int base = 10;
    if (pos_ < text_.size() && text_[pos_] == '$') {
      base = 16;
      ++pos_;
    }
    // A digit must follow: from_chars would take a second minus sign, and the
    // negation of its most negative number overflows.
    const bool digit = pos_ < text_.size() && (base == 16 ? std::isxdigit(static_cast<unsigned char>(text_[pos_]))
                                                          : std::isdigit(static_cast<unsigned char>(text_[pos_])));
    if (!digit) Fail("number expected");
    std::int64_t number = 0;
    const char* first = text_.data() + pos_;
    const char* last = text_.data() + text_.size();
    auto [end, error] = std::from_chars(first, last, number, base);
    if (error != std::errc() || end == first) Fail("number expected");
    pos_ += static_cast<std::size_t>(end - first);
    // Digits must not run into a name: 12abc fails, and so does 1.5, as the dot counts as a name
    // character.
    if (pos_ < text_.size() && IsIdentChar(text_[pos_])) Fail("malformed number");
    return negative ? -number : number;
  }

  // 'text', #13 and their concatenations, with or without '+'.
  std::string StringValue() {
    std::string out;
    for (;;) {
      if (pos_ < text_.size() && text_[pos_] == '\'') {
        QuotedPart(out);
      } else if (pos_ < text_.size() && text_[pos_] == '#') {
        ++pos_;
        std::int64_t code = Integer();
        if (code < 0 || code > 0xFFFF) Fail("character code out of range");
        AppendUtf8(out, static_cast<unsigned>(code));
      } else {
        // Without '+', parts join only when they touch: 'a'#13'b' is one string, while 'one' 'two'
        // in a list stays two items. Around a '+', blanks and line breaks are allowed. If no
        // string part follows, position and line go back to the end of the last part, leaving the
        // rest to the caller.
        std::size_t save = pos_;
        int saveLine = line_;
        if (Peek() == '+') {
          ++pos_;
          char next = Peek();
          if (next == '\'' || next == '#') continue;
        }
        pos_ = save;
        line_ = saveLine;
        return out;
      }
    }
  }

  void QuotedPart(std::string& out) {
    ++pos_;
    for (;;) {
      // A string ends on the line it began on; this also keeps the line count right, as line
      // breaks are not counted here.
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("string not closed");
      char c = text_[pos_++];
      if (c != '\'') {
        // A doubled quote stands for one: 'it''s' gives it's.
        out += c;
      } else if (pos_ < text_.size() && text_[pos_] == '\'') {
        out += '\'';
        ++pos_;
      } else {
        return;
      }
    }
  }

  std::string Binary() {
    std::string bytes;
    // Holds the first digit of a pair, or -1 between pairs. Blanks may split the digits anywhere:
    // 4 2 gives 4 * 16 + 2 = 66.
    int high = -1;
    for (;;) {
      char c = Peek();
      if (c == '}') break;
      if (!std::isxdigit(static_cast<unsigned char>(c))) Fail("hexadecimal digit or '}' expected");
      ++pos_;
      int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
      if (high < 0) {
        high = digit;
      } else {
        bytes += static_cast<char>(high * 16 + digit);
        high = -1;
      }
    }
    if (high >= 0) Fail("odd number of hexadecimal digits");
    ++pos_;
    return bytes;
  }

  std::string_view text_;
  const std::string& source_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

}  // namespace

bool FormValue::IsBoolean() const {
  return kind == Kind::Identifier && (dos::SameNameIgnoringCase(text, "True") || dos::SameNameIgnoringCase(text, "False"));
}

// Any other text also answers false, so check IsBoolean first, as AsBoolean does.
bool FormValue::Boolean() const { return dos::SameNameIgnoringCase(text, "True"); }

FormObject ParseFormDescription(std::string_view text, const std::string& source) {
  return Parser(text, source).Document();
}

int AsInteger(const FormValue& value) {
  if (value.kind != FormValue::Kind::Integer) throw FormError("number expected, not " + Describe(value));
  // Values are parsed as 64 bits, so the range is checked before narrowing: $FFFFFFFF is
  // 4294967295 and is refused, not turned into -1.
  if (value.integer < INT32_MIN || value.integer > INT32_MAX) throw FormError("number out of range");
  return static_cast<int>(value.integer);
}

std::string AsString(const FormValue& value) {
  if (value.kind != FormValue::Kind::String) throw FormError("string expected, not " + Describe(value));
  return value.text;
}

bool AsBoolean(const FormValue& value) {
  if (!value.IsBoolean()) throw FormError("True or False expected, not " + Describe(value));
  return value.Boolean();
}

std::string AsIdentifier(const FormValue& value) {
  if (value.kind != FormValue::Kind::Identifier) throw FormError("name expected, not " + Describe(value));
  return value.text;
}

std::vector<std::string> AsStrings(const FormValue& value) {
  if (value.kind != FormValue::Kind::List) throw FormError("list of strings expected, not " + Describe(value));
  std::vector<std::string> strings;
  for (const FormValue& item : value.items) strings.push_back(AsString(item));
  return strings;
}

// Names must match exactly, letter case included, unlike the keywords and True/False. An empty set
// gives 0 and a repeated name changes nothing; flags 1 and 4 together give 5.
unsigned AsFlagSet(const FormValue& value, std::string_view what, std::initializer_list<NamedFlag> flags) {
  if (value.kind != FormValue::Kind::Set) throw FormError(std::string(what) + " needs a set, not " + Describe(value));
  unsigned result = 0;
  for (const FormValue& item : value.items) {
    const std::string name = AsIdentifier(item);
    const auto found = std::find_if(flags.begin(), flags.end(), [&](const NamedFlag& f) { return f.name == name; });
    if (found == flags.end()) throw FormError("unknown " + std::string(what) + " value " + name);
    result |= found->flag;
  }
  return result;
}

std::string Describe(const FormValue& value) {
  switch (value.kind) {
    case FormValue::Kind::Integer: return std::to_string(value.integer);
    case FormValue::Kind::String: return "'" + value.text + "'";
    case FormValue::Kind::Identifier: return value.text;
    case FormValue::Kind::List: return "a list";
    case FormValue::Kind::Set: return "a set";
    case FormValue::Kind::Binary: return "binary data";
  }
  return "";
}

}  // namespace ui
