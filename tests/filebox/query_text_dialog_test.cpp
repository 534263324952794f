/*
 * Runs QueryTextDialog while a scripted modal driver plays the user. The driver's callback gets
 * the shown form, checks its layout, types a new text and ends the dialog in one of three ways;
 * the test then compares the answer and the caller's string. A second test checks the font alone.
 */
#include "filebox/query_text_dialog.h"
#include "base/run_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "support/program_fixture.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

enum class Ending { ClickOk, ClickCancel, CloseWindow };

struct QueryCase {
  const char* name;
  Ending ending;
  bool answer;
  std::string value;  // afterwards, when "old" was given and "NEW FOLDER" typed
};
void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.name; }

// Puts a control's place into one comparable value. Heights count upward: the edit at 60 with
// height 20 ends at 80, 10 below the label at 90.
std::array<int, 4> Bounds(const ui::TControl& control) {
  return {control.Left(), control.Bottom(), control.Width(), control.Height()};
}

class QueryText : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryText, GivesTheTypedTextOnlyOnOk) {
  const auto& c = GetParam();
  int showings = 0;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    ++showings;
    EXPECT_EQ(showing.caption, "Create a new folder");
    auto& dialog = *static_cast<ui::TForm*>(showing.form);
    EXPECT_EQ(dialog.Width(), 355);
    EXPECT_EQ(dialog.Height(), 150);
    auto* ok = dialog.Find<ui::TBitBtn>("OkButton");
    auto* cancel = dialog.Find<ui::TBitBtn>("CancelButton");
    auto* label = dialog.Find<ui::TLabel>("PromptLabel");
    auto* edit = dialog.Find<ui::TEdit>("ValueEdit");
    // A fatal assertion needs a function returning void and this callback returns an int, so the
    // failure is added by hand and the dialog cancelled before a null pointer is used.
    if (!ok || !cancel || !label || !edit) {
      ADD_FAILURE() << "a control is missing";
      return static_cast<int>(ui::cmCancel);
    }
    EXPECT_EQ(ok->Caption(), "~Ok");
    EXPECT_EQ(ok->ModalResult(), ui::cmOK);
    EXPECT_EQ(cancel->Caption(), "Cancel");
    EXPECT_EQ(cancel->ModalResult(), ui::cmCancel);
    EXPECT_EQ(Bounds(*ok), (std::array<int, 4>{20, 10, 90, 30}));
    EXPECT_EQ(Bounds(*cancel), (std::array<int, 4>{120, 10, 90, 30}));
    EXPECT_EQ(Bounds(*label), (std::array<int, 4>{20, 90, 310, 20}));
    EXPECT_EQ(Bounds(*edit), (std::array<int, 4>{20, 60, 310, 20}));
    EXPECT_EQ(label->Caption(), "Please specify a new folder name :");
    EXPECT_EQ(edit->Text(), "old");
    EXPECT_EQ(dialog.Widget()->focusWidget(), edit->Widget());  // the focus it gets when it becomes active
    edit->SetText("NEW FOLDER");
    switch (c.ending) {
      case Ending::ClickOk: ok->Click(); break;
      case Ending::ClickCancel: cancel->Click(); break;
      case Ending::CloseWindow: return static_cast<int>(ui::cmCancel);
    }
    // After a click the callback gives no result of its own; the answer has to come from the
    // button's modal result.
    return static_cast<int>(ui::cmNull);
  });
  // Goes in as the edit's first text. After a cancel it must still be "old", although the edit
  // already held the new text.
  std::string value = "old";
  EXPECT_EQ(QueryTextDialog("Create a new folder", "Please specify a new folder name :", value), c.answer);
  EXPECT_EQ(value, c.value);
  // Shows that the callback ran at all; otherwise its checks could be skipped unnoticed.
  EXPECT_EQ(showings, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, QueryText,
                         testing::Values(QueryCase{"Ok", Ending::ClickOk, true, "NEW FOLDER"},
                                         QueryCase{"Cancel", Ending::ClickCancel, false, "old"},
                                         QueryCase{"Closed", Ending::CloseWindow, false, "old"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class QueryTextFont : public ProgramTest {};

TEST_F(QueryTextFont, DialogTakesTheProgramFont) {
  ui::TFont font;
  font.FaceName = "Courier";
  font.PointSize = 14;
  // Set before the call, because the dialog is built and shown inside it.
  ProgramFont = font;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    EXPECT_EQ(static_cast<ui::TForm*>(showing.form)->Font(), font);
    return static_cast<int>(ui::cmCancel);
  });
  std::string value;
  EXPECT_FALSE(QueryTextDialog("c", "p", value));
}

}  // namespace
