/*
 * Checks the parser that turns the text of a form description into a tree of objects, properties
 * and values. Single values go through ValueOf, which wraps them in a minimal object; whole texts
 * are parsed where nesting or line numbers matter. The last test covers the As... conversions,
 * which throw when a value does not have the type asked for.
 */
#include "platform/ui/form_description.h"

#include <gtest/gtest.h>

namespace {

using ui::FormValue;

FormValue ValueOf(const std::string& text) {
  const ui::FormObject root = ui::ParseFormDescription("object F: TF\n  P = " + text + "\nend\n", "t.frm");
  return root.properties.at(0).value;
}

// Quoted parts and # codes join with or without a plus sign, and a doubled quote stands for one:
// 'a' + 'b' + #33 gives "ab!".
TEST(FormDescription, ReadsStringsWithQuotesAndCharacterCodes) {
  struct Case {
    const char* source;
    std::string expected;
  } cases[] = {
      {"'Progress'", "Progress"},
      {"'It''s'", "It's"},
      {"''", ""},
      {"'Line1'#13'Line2'", "Line1\rLine2"},
      {"#13#10", "\r\n"},
      {"'a' + 'b' + #33", "ab!"},
      {"#228", "\xC3\xA4"},  // a code above 127 becomes UTF-8
      {"'~Ok'", "~Ok"},
  };
  for (const Case& c : cases) {
    const FormValue v = ValueOf(c.source);
    EXPECT_EQ(v.kind, FormValue::Kind::String) << c.source;
    EXPECT_EQ(v.text, c.expected) << c.source;
  }
}

TEST(FormDescription, ReadsNumbersNamesListsSetsAndData) {
  EXPECT_EQ(ValueOf("376").integer, 376);
  EXPECT_EQ(ValueOf("-2147483648").integer, -2147483648LL);
  EXPECT_EQ(ValueOf("$FF00").integer, 0xFF00);
  EXPECT_TRUE(ValueOf("True").Boolean());
  EXPECT_TRUE(ValueOf("false").IsBoolean());
  EXPECT_FALSE(ValueOf("false").Boolean());
  EXPECT_EQ(ValueOf("Form4OnSetupShow").text, "Form4OnSetupShow");

  const FormValue list = ValueOf("(\n 'one'\n 'two''s' )");
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[1].text, "two's");
  EXPECT_EQ(ui::AsStrings(list), (std::vector<std::string>{"one", "two's"}));

  const FormValue set = ValueOf("[biSystemMenu, biMinimize]");
  ASSERT_EQ(set.items.size(), 2u);
  EXPECT_EQ(set.items[1].text, "biMinimize");

  // Two hex digits make one byte, so these eight give four; the line break and the letter case
  // make no difference.
  EXPECT_EQ(ValueOf("{424D\n 0aFF}").text, std::string("\x42\x4D\x0A\xFF", 4));
}

TEST(FormDescription, NestsObjectsAndKeepsLines) {
  const ui::FormObject root = ui::ParseFormDescription(
      "object Form4: TForm4\n"
      "  Caption = 'Progress' // the title\n"
      "  object GroupBox1: TGroupBox\n"
      "    object Label1: TLabel\n"
      "      Left = 12\n"
      "    end\n"
      "  end\n"
      "  object Button1: TButton\n"
      "  end\n"
      "end\n",
      "t.frm");
  EXPECT_EQ(root.name, "Form4");
  EXPECT_EQ(root.className, "TForm4");
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].children.at(0).name, "Label1");
  // Lines count from 1, and "Left = 12" stands on the fifth.
  EXPECT_EQ(root.children[0].children[0].properties.at(0).line, 5);
  EXPECT_EQ(root.children[1].className, "TButton");
}

TEST(FormDescription, SyntaxErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"object F: TF\n  P = 'open\nend\n", "t.frm:2:"},
      {"object F: TF\n  P = 1\n", "t.frm:3:"},
      {"object F TF\nend\n", "t.frm:1:"},
      {"object F: TF\n  P = {ABC}\nend\n", "t.frm:2:"},
      {"object F: TF\n  P 12\nend\n", "t.frm:2:"},
      {"object F: TF\nend\nextra", "t.frm:3:"},
      {"object F: TF\n  P = 12abc\nend\n", "t.frm:2:"},
  };
  for (const Case& c : cases) {
    try {
      ui::ParseFormDescription(c.text, "t.frm");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ui::FormError& e) {
      // rfind from position 0 finds a match only at the start, so the message must begin with file
      // and line.
      EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
  }
}

TEST(FormDescription, ValuesOfTheWrongTypeAreErrors) {
  EXPECT_THROW(ui::AsInteger(ValueOf("'12'")), ui::FormError);
  EXPECT_THROW(ui::AsString(ValueOf("12")), ui::FormError);
  // Yes parses as a name, but just True and False count as Boolean here.
  EXPECT_THROW(ui::AsBoolean(ValueOf("Yes")), ui::FormError);
  // 4294967296 is 2 to the power of 32: it must be refused, not wrapped to 0.
  EXPECT_THROW(ui::AsInteger(ValueOf("4294967296")), ui::FormError);
  EXPECT_THROW(ui::AsStrings(ValueOf("('a' 12)")), ui::FormError);
}

}  // namespace
