// Texts the window layer shows or parses that come from elsewhere: names from
// lists in labels, list boxes and message boxes stay plain text in any
// encoding, and broken form descriptions end in a FormError.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/list_box.h"
#include "platform/ui/modal.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One case: the bytes handed to a control, and the text its Qt widget must then hold.
struct ShownText {
  const char* what;
  std::string bytes;
  QString shown;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw members.
void PrintTo(const ShownText& c, std::ostream* out) { *out << c.what; }

// Bytes that are valid UTF-8 are read as such, others as code page 850: a lone 8E and the pair C3
// 84 both give U+00C4. In the last case FF and FE become U+00A0 and U+25A0, and the tag after them
// stays literal.
const ShownText kTexts[] = {
    {"Markup", "<b>bold</b> &amp; <img src=x>", QStringLiteral("<b>bold</b> &amp; <img src=x>")},
    {"CodePage850", "\x8E" "rger.txt", QStringLiteral("\u00C4rger.txt")},
    {"Utf8", "\xC3\x84rger.txt", QStringLiteral("\u00C4rger.txt")},
    {"InvalidUtf8", "\xFF\xFE<i>x", QStringLiteral("\u00A0\u25A0<i>x")},
};

const char* const kForm = R"(
object NamesForm: TForm
  object Label1: TLabel
    Caption = 'name'
  end
  object List1: TListBox
    Left = 0
    Bottom = 0
    Width = 200
    Height = 100
  end
end
)";

struct NamesForm : ui::TForm {
  // The names are tied to the pointers before the description is loaded, and must match its object
  // names for the tests to reach the controls.
  NamesForm() : TForm("NamesForm") {
    Field("Label1", Label1);
    Field("List1", List1);
    LoadFromText(kForm, "NamesForm.frm");
  }
  ui::TLabel* Label1 = nullptr;
  ui::TListBox* List1 = nullptr;
};

class ShownNames : public testing::TestWithParam<ShownText> {};

TEST_P(ShownNames, StayPlainTextInLabelsListsAndBoxes) {
  NamesForm form;
  form.Label1->SetCaption(GetParam().bytes);
  auto* label = static_cast<QLabel*>(form.Label1->Widget());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), GetParam().shown);

  form.List1->Add(GetParam().bytes);
  auto* list = static_cast<QListWidget*>(form.List1->Widget());
  EXPECT_EQ(list->item(0)->text(), GetParam().shown);

  bool shown = false;
  // Answers the message box in the user's place, so the call below returns without anyone
  // clicking. The checks inside run only if the driver is called, which is why the flag is tested
  // afterwards.
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    auto* box = static_cast<QMessageBox*>(showing.window);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), QStringLiteral("Entry : ") + GetParam().shown);
    shown = true;
    return ui::cmOK;
  });
  ui::MessageBox("Entry : " + GetParam().bytes, ui::BoxKind::Error, ui::mbOK);
  EXPECT_TRUE(shown);
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Hostile, ShownNames, testing::ValuesIn(kTexts),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

struct BrokenCase {
  const char* what;
  std::string text;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

// Opens depth objects inside a root and closes none, so a caller that wants a valid text must add
// depth + 1 ends.
std::string NestedObjects(int depth) {
  std::string text = "object F: TF\n";
  for (int i = 0; i < depth; ++i) text += "object O: TO\n";
  return text;
}

class BrokenDescriptions : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDescriptions, EndInAFormError) {
  // Exactly the text's bytes, with no terminator behind them, so that the
  // sanitizers catch a read past the end.
  const std::string& text = GetParam().text;
  const std::vector<char> bytes(text.begin(), text.end());
  EXPECT_THROW(ui::ParseFormDescription(std::string_view(bytes.data(), bytes.size()), "broken.frm"), ui::FormError);
}

// The first four texts stop in the middle of a value, the next three misplace a minus sign, and
// the last two nest far deeper than a form would. Those must end in the same exception, not in an
// exhausted stack.
INSTANTIATE_TEST_SUITE_P(
    Hostile, BrokenDescriptions,
    testing::Values(BrokenCase{"EndsAfterHash", "object F: TF\n  P = 'a'#"},
                    BrokenCase{"EndsAfterHashDollar", "object F: TF\n  P = 'a'#$"},
                    BrokenCase{"EndsAfterMinus", "object F: TF\n  P = -"},
                    BrokenCase{"EndsAfterDollar", "object F: TF\n  P = $"},
                    BrokenCase{"TwoMinusSigns", "object F: TF\n  P = --9223372036854775808\nend"},
                    BrokenCase{"MinusAfterDollar", "object F: TF\n  P = -$-1\nend"},
                    BrokenCase{"NegativeCharacterCode", "object F: TF\n  P = #--1\nend"},
                    BrokenCase{"DeepLists", "object F: TF\n  P = " + std::string(100000, '(') + "\nend"},
                    BrokenCase{"DeepObjects", NestedObjects(20000)}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// The counterpart to the deep cases: a limit on nesting must still let 30 levels of objects and of
// lists through.
TEST(BrokenDescriptions, NestingAsDeepAsAnyFormIsRead) {
  std::string text = NestedObjects(30);
  // The property belongs to the innermost object, as no end has been written yet. The 31 ends that
  // follow close the 30 nested objects and the root, whose only direct child is the first of them.
  text += "P = " + std::string(30, '(') + "1" + std::string(30, ')') + "\n";
  for (int i = 0; i < 31; ++i) text += "end\n";
  const ui::FormObject root = ui::ParseFormDescription(text, "deep.frm");
  EXPECT_EQ(root.children.size(), 1u);
}

}  // namespace
