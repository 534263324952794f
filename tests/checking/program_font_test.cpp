// Windows that take the program font when they are set up.

#include "checking/about_box.h"
#include "checking/filter_dialog.h"

#include "base/run_state.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_convert.h"
#include "support/program_fixture.h"
#include "support/window_fit.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows one form object modally twice, with another program font set before each showing, and
// reads the font its widget has while it is up. The parameter is the class name the form is
// created from. The driver cancels each showing, so ShowModal returns and the font kept in the
// callback can be checked.
class ProgramFontOfWindows : public ProgramTest, public testing::WithParamInterface<const char*> {};

TEST_P(ProgramFontOfWindows, IsTakenAtEveryShowing) {
  const FixedApplicationFont fixedFont;
  std::unique_ptr<ui::TForm> form = (*ui::FindFormClass(GetParam()))();
  // The form is created before either size is set and serves both passes, so a font taken only at
  // creation or only at the first showing fails here.
  for (const int points : {12, 14}) {
    ProgramFont = TestFont(points);
    QFont shown;
    const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      if (showing.form == form.get()) shown = form->Widget()->font();
      return static_cast<int>(ui::cmCancel);
    });
    form->ShowModal();
    EXPECT_EQ(shown.pointSize(), points);
    EXPECT_EQ(shown.family(), ui::ToQFont(*ProgramFont).family());
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgramFontOfWindows, testing::Values("TAboutBox1", "TFilterDialog"));

}  // namespace
