/*
 * Checks how a font's text is split into size, face and attribute words, how a face is looked up
 * in a catalog, and how the result reaches Qt. The fixture's tests install a small catalog of
 * known faces, so their results do not depend on the machine. The last test sets the catalog to
 * null and works on the faces of the system itself.
 */
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_convert.h"

#include <QFontInfo>
#include <algorithm>

#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

class Fonts : public ::testing::Test {
 protected:
  // Each Helv entry stands for a single size, while the Times faces span 1 to 72 points. The
  // styled Times faces are entries of their own, so that the lookup can swap an attribute for a
  // face.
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
  // The catalog was handed over by address and is a member, so the pointer must be cleared before
  // the member is destroyed.
  ~Fonts() override { ui::SetFontCatalog(nullptr); }

 private:
  ui::FixedFontCatalog catalog_;
};

// Words are taken off the end until one is not an attribute. In "Helv.Bold.X" the last word
// already stops this, so Bold stays part of the face.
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

// A size that is absent or not a number becomes 8, and an absent face becomes Helv: "abc.Helv"
// gives Helv at 8, "12." gives Helv at 12.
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
  // Attributes are written in an order of their own, Italic before Bold, whatever the order of the
  // flags above.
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
  // The words may come in another order than in the face's name.
  EXPECT_EQ(ui::FindFont("Times New Roman.Italic.Bold", 14)->FaceName, "Times New Roman Bold Italic");

  // This name is no catalog entry: it stands for the catalog's default font, whose size 9 wins
  // over the 30 asked for.
  auto standard = ui::FindFont("System Default Font", 30);
  ASSERT_TRUE(standard.has_value());
  EXPECT_EQ(standard->FaceName, "WarpSans");
  EXPECT_EQ(standard->PointSize, 9);
}

TEST_F(Fonts, AFormAppliesItsFontToItsControls) {
  ui::TForm form("FontForm");
  form.LoadFromText("object FontForm: TForm\n object L: TLabel\n end\nend\n", "FontForm.frm");
  form.SetFont({"Times New Roman", 14, ui::FontBold | ui::FontStrikeOut});
  // QFont returns the values it was asked for, so these checks hold even where the face is not
  // installed.
  const QFont shown = form.Find<ui::TControl>("L")->Widget()->font();
  EXPECT_EQ(shown.family(), "Times New Roman");
  EXPECT_EQ(shown.pointSize(), 14);
  EXPECT_TRUE(shown.bold());
  EXPECT_TRUE(shown.strikeOut());
  EXPECT_FALSE(shown.italic());
}

}  // namespace

namespace {

// The system's own catalog: a face per family and style, so that a family's
// bold face can stand for the bold attribute.
TEST(RealFontCatalog, ListsStyledFacesThatTheLookupTakes) {
  ui::SetFontCatalog(nullptr);
  const std::vector<ui::FontInfo> fonts = ui::CurrentFontCatalog().Fonts();
  ASSERT_FALSE(fonts.empty());
  auto has = [&](const std::string& face) {
    return std::any_of(fonts.begin(), fonts.end(), [&](const ui::FontInfo& f) { return f.FaceName == face; });
  };
  std::string family;
  for (const ui::FontInfo& f : fonts) {
    // The name must end in " Bold", five characters: in "Times New Roman Bold" it is found at 15,
    // and 15 + 5 is the length 20. "Bold Italic" faces fail this.
    const std::size_t bold = f.FaceName.rfind(" Bold");
    if (bold != std::string::npos && bold + 5 == f.FaceName.size() && has(f.FaceName.substr(0, bold))) {
      family = f.FaceName.substr(0, bold);
      break;
    }
  }
  ASSERT_FALSE(family.empty()) << "no family with a plain and a bold face";
  for (const ui::FontInfo& f : fonts) {
    EXPECT_GE(f.MaxPointSize, f.MinPointSize) << f.FaceName;
    EXPECT_GT(f.NominalPointSize, 0) << f.FaceName;
  }
  // Faces carry the names people know, each once: no foundry in brackets.
  std::set<std::string> faces;
  for (const ui::FontInfo& f : fonts) {
    EXPECT_EQ(f.FaceName.find('['), std::string::npos) << f.FaceName;
    // Faces that are not outlines may recur, one entry per size, as Helv does in the fixture's
    // catalog.
    if (f.Outline) {
      EXPECT_TRUE(faces.insert(f.FaceName).second) << f.FaceName;
    }
  }
  const std::optional<ui::TFont> font = ui::FindFont(family + ".Bold", 12);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->FaceName, family + " Bold");
  EXPECT_EQ(font->Attributes & ui::FontBold, 0u);  // the face is bold itself
  EXPECT_EQ(font->PointSize, 12);

  // The bold face shows as that family in bold on screen.
  const QFont q = ui::ToQFont(*font);
  EXPECT_EQ(q.family().toStdString(), family);
  // QFontInfo describes the font Qt really matched, not the one requested, so this shows that a
  // bold face was found.
  EXPECT_EQ(QFontInfo(q).bold(), true);
}

}  // namespace
