#include "settings/font_dialog.h"

#include "settings/option_file.h"
#include "support/box_recorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class FontDialogTest : public ::testing::Test {
 protected:
  FontDialogTest()
      : catalog_({{"Helv", 8, 8, 8, false},
                  {"Helv", 10, 10, 10, false},
                  {"Helv", 12, 12, 12, false},
                  {"Helvetica", 1, 72, 12, true},
                  {"Helvetica Bold", 1, 72, 12, true},
                  {"Helvetica Italic", 1, 72, 12, true},
                  {"Helvetica Bold Italic", 1, 72, 12, true},
                  {"Times New Roman", 5, 72, 0, true},
                  {"Times New Roman Bold", 1, 72, 12, true},
                  {"Tiny", 1, 3, 0, true}},
                 {"WarpSans", 9, 0, 1, 72, 9, true}) {
    ui::SetFontCatalog(&catalog_);
    saved_ = OptionRecord;
    OptionRecord.ProgramFontName = "Helv";
  }
  ~FontDialogTest() override {
    OptionRecord = saved_;
    ui::SetFontCatalog(nullptr);
  }

  // Runs the chooser with its window open; inside, the test acts as the user.
  static bool Run(TNewFontDialog& dialog, const std::function<void()>& whileOpen, int answer = ui::cmOK) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      whileOpen();
      return answer;
    });
    return dialog.Execute();
  }

 private:
  ui::FixedFontCatalog catalog_;
  TOptionRecord saved_;
};

TEST_F(FontDialogTest, BuiltFromTheStringTable) {
  TNewFontDialog dialog;
  EXPECT_EQ(FontDialogStringBase, 416);
  EXPECT_EQ(dialog.Caption(), "Select a Font");
  EXPECT_EQ(dialog.ItalicCheck->Caption(), "~Italic ");
  EXPECT_EQ(dialog.BoldCheck->Caption(), "~Bold ");
  EXPECT_EQ(dialog.StrikeOutCheck->Caption(), "~Strike Out");
  EXPECT_EQ(dialog.ExampleButton->Caption(), "Example Text");
  EXPECT_EQ(dialog.AcceptButton->Hint(), "Click here to accept");
  EXPECT_EQ(dialog.AcceptButton->ModalResult(), ui::cmOK);
  EXPECT_EQ(dialog.CancelButton->Caption(), "~Cancel");
  EXPECT_EQ(dialog.CancelButton->Hint(), "Click here to cancel");
  EXPECT_EQ(dialog.HelpButton->Caption(), "~Help");
  EXPECT_EQ(dialog.HelpButton->Hint(), "Click here to get help");
  // Each face once, sorted, with the default font's entry in its place.
  EXPECT_EQ(dialog.NameCombo->Items(),
            (std::vector<std::string>{"Helv", "Helvetica", "Helvetica Bold", "Helvetica Bold Italic", "Helvetica Italic",
                                      "System Default Font", "Times New Roman", "Times New Roman Bold", "Tiny"}));
  // The record's face has no size: it reads as 8.
  EXPECT_EQ(dialog.NameCombo->Text(), "Helv");
  EXPECT_EQ(dialog.SizeCombo->Text(), "8");
}

TEST_F(FontDialogTest, FontNameTextsReadAndWritten) {
  struct Case {
    const char* text;
    const char* face;  // shown afterwards
    const char* size;
    bool italic, bold;
    const char* written;
  } cases[] = {
      {"10.Helv.Bold.Italic", "Helv", "10", true, true, "10.Helv.Italic.Bold"},
      {"10.Helv.underscore.OUTLINE.Strikeout", "Helv", "10", false, false, "10.Helv.Outline.Strikeout.Underscore"},
      {".Helv", "Helv", "8", false, false, "8.Helv"},
      {"12.", "Helv", "12", false, false, "12.Helv"},
      {"abc.Helv", "Helv", "8", false, false, "8.Helv"},
      {"Helv", "Helv", "8", false, false, "8.Helv"},
      {"", "Helv", "8", false, false, "8.Helv"},
      // Faces compare exactly, and a last word that is no attribute keeps the
      // dots in the face: neither is a face of the catalog, the fields stay.
      {"10.helv", "Times New Roman", "14", false, false, "14.Times New Roman"},
      {"10.Helv.Bold.X", "Times New Roman", "14", false, false, "14.Times New Roman"},
      {"12.Times New Roman Bold", "Times New Roman Bold", "12", false, true, "12.Times New Roman Bold"},
      {"12.Helvetica Bold Italic.Bold", "Helvetica Bold Italic", "12", true, true, "12.Helvetica Bold Italic"},
      {"12.System Default Font", "System Default Font", "9", false, false, "9.System Default Font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TNewFontDialog dialog;
    dialog.SetFontName("14.Times New Roman");
    dialog.SetFontName(c.text);
    EXPECT_EQ(dialog.NameCombo->Text(), c.face);
    EXPECT_EQ(dialog.SizeCombo->Text(), c.size);
    EXPECT_EQ(dialog.ItalicCheck->Checked(), c.italic);
    EXPECT_EQ(dialog.BoldCheck->Checked(), c.bold);
    EXPECT_EQ(dialog.GetFontName(), c.written);
  }
}

TEST_F(FontDialogTest, AStyledFaceGivesNoBitForItsStyle) {
  TNewFontDialog dialog;
  dialog.SetFontName("12.Times New Roman Bold.Underscore");
  EXPECT_TRUE(dialog.BoldCheck->Checked());
  EXPECT_EQ(dialog.GetAttributes(), ui::FontUnderscore);
  EXPECT_EQ(AddAttributeSuffixes("Times New Roman Bold", ui::FontBold | ui::FontItalic), "Times New Roman Bold.Italic");
  EXPECT_EQ(AddAttributeSuffixes("Helv", 31u), "Helv.Italic.Bold.Outline.Strikeout.Underscore");
}

// A size that is no whole number from 1 to 999 reads as 0, which the settings
// refuse with their "no size chosen" box.
TEST_F(FontDialogTest, PointSizeIsAWholeNumberFromOneTo999) {
  TNewFontDialog dialog;
  struct Case {
    const char* text;
    int size;
  } cases[] = {{"1", 1},    {"12", 12},    {"999", 999}, {"0", 0},   {"1000", 0}, {"-5", 0},
               {"", 0},     {"abc", 0},    {"12.5", 0},  {" 12", 0}, {"12 ", 0},  {"99999999999", 0}};
  for (const Case& c : cases) {
    dialog.SizeCombo->SetText(c.text);
    EXPECT_EQ(dialog.GetPointSize(), c.size) << '"' << c.text << '"';
  }
  dialog.SizeCombo->SetText("abc");
  ASSERT_TRUE(dialog.GetEditFont().has_value());
  EXPECT_EQ(dialog.GetEditFont()->PointSize, 0);
}

TEST_F(FontDialogTest, SizeListsOfScalableBitmapAndMissingFonts) {
  std::vector<std::string> evens;
  for (int size = 4; size < 48; size += 2) evens.push_back(std::to_string(size));
  struct Case {
    const char* font;  // set while the window is open
    std::vector<std::string> list;
    const char* kept;
  } cases[] = {
      // Scalable from 1: the even sizes; a size inside its range stays though not listed.
      {"60.Helvetica", evens, "60"},
      {"80.Helvetica", evens, "12"},  // outside: the nominal size
      {"80.Times New Roman", {"5", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32", "34",
                              "36", "38", "40", "42", "44", "46"}, "5"},  // nominal 0: the first entry
      {"9.Helv", {"8", "10", "12"}, "8"},  // a bitmap face: its own sizes only
      {"12.Helv", {"8", "10", "12"}, "12"},
      // No entry at all in a scalable font's range: the size stays as it was.
      {"10.Tiny", {}, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    TNewFontDialog dialog;
    Run(dialog, [&] {
      dialog.SetFontName(c.font);
      EXPECT_EQ(dialog.SizeCombo->Items(), c.list);
      EXPECT_EQ(dialog.SizeCombo->Text(), c.kept);
    });
  }

  // A face the catalog lacks: the list of even sizes, the text as it is.
  TNewFontDialog dialog;
  Run(dialog, [&] {
    dialog.NameCombo->SetText("Courier");
    dialog.SizeCombo->SetText("9");
    dialog.BoldCheck->Click();
    EXPECT_EQ(dialog.SizeCombo->Items(), evens);
    EXPECT_EQ(dialog.SizeCombo->Text(), "9");
    EXPECT_FALSE(dialog.GetEditFont().has_value());
    EXPECT_EQ(dialog.ExampleButton->Font().FaceName, "Courier");
    EXPECT_EQ(dialog.ExampleButton->Font().Attributes, ui::FontBold);
  });
}

TEST_F(FontDialogTest, StyleBoxesAndFacesFollowEachOther) {
  TNewFontDialog dialog;
  Run(dialog, [&] {
    dialog.SetFontName("12.Helvetica Bold Italic");
    EXPECT_TRUE(dialog.ItalicCheck->Checked());
    EXPECT_TRUE(dialog.BoldCheck->Checked());
    dialog.ItalicCheck->Click();  // clearing the box takes the word out of the face
    EXPECT_EQ(dialog.NameCombo->Text(), "Helvetica Bold");
    EXPECT_FALSE(dialog.ItalicCheck->Checked());
    dialog.BoldCheck->Click();
    EXPECT_EQ(dialog.NameCombo->Text(), "Helvetica");
    // Ticking bold again: the lookup takes the family's bold face.
    dialog.BoldCheck->Click();
    EXPECT_EQ(dialog.NameCombo->Text(), "Helvetica Bold");
    EXPECT_EQ(dialog.GetFontName(), "12.Helvetica Bold");

    const int italic = dialog.NameCombo->IndexOf("Helvetica Italic");
    dialog.NameCombo->SelectItem(italic);
    EXPECT_TRUE(dialog.ItalicCheck->Checked());
    EXPECT_FALSE(dialog.BoldCheck->Checked());

    // A bitmap face cannot be outlined.
    dialog.OutlineCheck->Click();
    dialog.SetFontName("10.Helv.Outline");
    EXPECT_FALSE(dialog.OutlineCheck->Checked());
    EXPECT_FALSE(dialog.OutlineCheck->Enabled());
    EXPECT_EQ(dialog.ExampleButton->Font().FaceName, "Helv");
    EXPECT_EQ(dialog.ExampleButton->Font().PointSize, 10);
  });
}

TEST_F(FontDialogTest, SystemDefaultFontLocksTheSizeAndStyles) {
  TNewFontDialog dialog;
  dialog.SetFontName("12.System Default Font");
  EXPECT_EQ(dialog.SizeCombo->Text(), "9");
  Run(dialog, [&] {
    EXPECT_FALSE(dialog.SizeCombo->Enabled());
    EXPECT_FALSE(dialog.StrikeOutCheck->Enabled());
    EXPECT_FALSE(dialog.UnderscoreCheck->Enabled());
    EXPECT_EQ(dialog.NameCombo->Text(), "WarpSans");  // the face the lookup found
  });
}

TEST_F(FontDialogTest, ExecuteAnswersOkAndRunsItsSetUpEachTime) {
  TNewFontDialog dialog;
  dialog.SetFontName("10.Helv");
  int shown = 0;
  EXPECT_TRUE(Run(dialog, [&] { ++shown; }));
  EXPECT_FALSE(Run(dialog, [&] { ++shown; }, ui::cmCancel));
  EXPECT_EQ(shown, 2);
  const std::optional<ui::TFont> font = dialog.GetEditFont();
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->FaceName, "Helv");
  EXPECT_EQ(font->PointSize, 10);
}

}  // namespace
