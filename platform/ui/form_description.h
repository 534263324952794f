#pragma once
// Form descriptions: the text files under resources/forms that give each
// window its controls, captions, positions and event bindings.
//
//   object Form4: TForm4
//     Caption = 'Progress'          strings in single quotes, '' for a quote,
//     ClientHeight = 376            #13 style character codes next to them
//     OnShow = FormShow             identifiers: handlers, enum values, True/False
//     Items = ('one' 'two')         lists
//     Options = [biSystemMenu]      sets
//     Picture = {424D...}           binary data in hexadecimal
//     object Label1: TLabel         nested components
//       Left = 12
//     end
//   end
//
// "//" starts a comment that runs to the end of the line.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

namespace ui {

// Any fault in a description or in building a form from it.
class FormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FormValue {
  enum class Kind { Integer, String, Identifier, List, Set, Binary };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  std::string text;               // string bytes, identifier, or binary bytes
  std::vector<FormValue> items;   // list and set members
  int line = 0;

  bool IsBoolean() const;
  bool Boolean() const;           // True/False, letters without case
};

struct FormProperty {
  std::string name;  // may be dotted ("Font.Name")
  FormValue value;
  int line = 0;
};

struct FormObject {
  std::string name;
  std::string className;
  std::vector<FormProperty> properties;
  std::vector<FormObject> children;
  int line = 0;
};

// Parses one description; throws FormError naming source and line on a syntax error.
FormObject ParseFormDescription(std::string_view text, const std::string& source);

// A value as the type a property needs; throws FormError otherwise.
int AsInteger(const FormValue& value);
std::string AsString(const FormValue& value);
bool AsBoolean(const FormValue& value);
std::string AsIdentifier(const FormValue& value);
std::vector<std::string> AsStrings(const FormValue& value);  // a list of strings

// A set of names such as [biSystemMenu, biMinimize] as the OR of their flags;
// `what` names the property in messages.
struct NamedFlag {
  std::string_view name;
  unsigned flag;
};
unsigned AsFlagSet(const FormValue& value, std::string_view what, std::initializer_list<NamedFlag> flags);

// Text of a value for messages ("Integer 12", "'Progress'").
std::string Describe(const FormValue& value);

}  // namespace ui
