// The form-description parser over any text, from memory: it either gives a
// tree of objects or throws FormError, and every value it gives converts or
// throws FormError too.

#include "fuzz/fuzz_support.h"
#include "platform/ui/form_description.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void TryConversions(const ui::FormValue& value) {
  for (auto convert : {+[](const ui::FormValue& v) { (void)ui::AsInteger(v); },
                       +[](const ui::FormValue& v) { (void)ui::AsString(v); },
                       +[](const ui::FormValue& v) { (void)ui::AsBoolean(v); },
                       +[](const ui::FormValue& v) { (void)ui::AsIdentifier(v); },
                       +[](const ui::FormValue& v) { (void)ui::AsStrings(v); },
                       +[](const ui::FormValue& v) { (void)ui::Describe(v); }}) {
    try {
      convert(value);
    } catch (const ui::FormError&) {
    }
  }
  for (const ui::FormValue& item : value.items) TryConversions(item);
}

void Visit(const ui::FormObject& object) {
  fuzz::Require(!object.name.empty() && !object.className.empty(), "an object has a name and a class");
  for (const ui::FormProperty& property : object.properties) TryConversions(property.value);
  for (const ui::FormObject& child : object.children) Visit(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Visit(ui::ParseFormDescription(text, "fuzz.frm"));
  } catch (const ui::FormError&) {
  }
  return 0;
}
