#include "platform/ui/fonts.h"
#include "platform/ui/form.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Fonts : public ::testing::Test {
 protected:
  Fonts()
      : catalog_({{"Helv", 8, 8, 8, false},
                  {"Helv", 10, 10, 10, false},
                  {"Helv", 12, 12, 12, false},
                  {"Times New Roman", 1, 72, 12, true},
                  {"Times New Roman Bold", 1, 72, 12, true},
                  {"Times New Roman Bold Italic", 1, 72, 12, true}},
                 {"WarpSans", 9, 0, 1, 72, 9, true}) {
    ui::SetFontCatalog(&catalog_);
  }
  ~Fonts() override { ui::SetFontCatalog(nullptr); }

 private:
  ui::FixedFontCatalog catalog_;
};

TEST_F(Fonts, AttributeWordsAreCutFromTheEnd) {
  struct Case {
    const char* text;
    const char* face;
    std::uint32_t attributes;
  } cases[] = {
      {"Helv.Bold.Italic", "Helv", ui::FontBold | ui::FontItalic},
      {"Helv.bold.UNDERSCORE.Strikeout.outline", "Helv",
       ui::FontBold | ui::FontUnderscore | ui::FontStrikeOut | ui::FontOutline},
      {"Helv.Bold.X", "Helv.Bold.X", 0},
      {"Helv.Bolder", "Helv.Bolder", 0},
      {"Times New Roman", "Times New Roman", 0},
  };
  for (const Case& c : cases) {
    std::uint32_t attributes = 0;
    EXPECT_EQ(ui::SplitFontAttributes(c.text, attributes), c.face) << c.text;
    EXPECT_EQ(attributes, c.attributes) << c.text;
  }
}

TEST_F(Fonts, FontTextReadsSizeAndFaceWithDefaults) {
  struct Case {
    const char* text;
    const char* face;
    int size;
  } cases[] = {
      {"10.Helv.Bold", "Helv", 10}, {"", "Helv", 8},     {".Helv", "Helv", 8}, {"12.", "Helv", 12},
      {"abc.Helv", "Helv", 8},      {"Helv", "Helv", 8}, {"9.WarpSans", "WarpSans", 9},
  };
  for (const Case& c : cases) {
    const ui::TFont font = ui::FontFromText(c.text);
    EXPECT_EQ(font.FaceName, c.face) << c.text;
    EXPECT_EQ(font.PointSize, c.size) << c.text;
  }
  ui::TFont font{"Helv", 10, ui::FontBold | ui::FontItalic | ui::FontUnderscore};
  EXPECT_EQ(ui::FontText(font), "10.Helv.Italic.Bold.Underscore");
}

TEST_F(Fonts, LookupFindsCatalogFacesExactly) {
  auto helv = ui::FindFont("Helv.Bold", 10);
  ASSERT_TRUE(helv.has_value());
  EXPECT_EQ(helv->FaceName, "Helv");
  EXPECT_EQ(helv->Attributes, ui::FontBold);
  EXPECT_FALSE(helv->Outline);
  EXPECT_EQ(helv->NominalPointSize, 10);

  EXPECT_FALSE(ui::FindFont("helv", 10).has_value());  // faces compare exactly
  EXPECT_FALSE(ui::FindFont("Courier", 10).has_value());

  auto bold = ui::FindFont("Times New Roman.Bold.Underscore", 14);
  ASSERT_TRUE(bold.has_value());
  EXPECT_EQ(bold->FaceName, "Times New Roman Bold");  // the family's bold face takes the attribute
  EXPECT_EQ(bold->Attributes, ui::FontUnderscore);
  EXPECT_EQ(bold->PointSize, 14);
  EXPECT_EQ(ui::FindFont("Times New Roman.Italic.Bold", 14)->FaceName, "Times New Roman Bold Italic");

  auto standard = ui::FindFont("System Default Font", 30);
  ASSERT_TRUE(standard.has_value());
  EXPECT_EQ(standard->FaceName, "WarpSans");
  EXPECT_EQ(standard->PointSize, 9);
}

TEST_F(Fonts, AFormAppliesItsFontToItsControls) {
  ui::TForm form("FontForm");
  form.LoadFromText("object FontForm: TForm\n object L: TLabel\n end\nend\n", "FontForm.frm");
  form.SetFont({"Times New Roman", 14, ui::FontBold | ui::FontStrikeOut});
  const QFont shown = form.Find<ui::TControl>("L")->Widget()->font();
  EXPECT_EQ(shown.family(), "Times New Roman");
  EXPECT_EQ(shown.pointSize(), 14);
  EXPECT_TRUE(shown.bold());
  EXPECT_TRUE(shown.strikeOut());
  EXPECT_FALSE(shown.italic());
}

}  // namespace
