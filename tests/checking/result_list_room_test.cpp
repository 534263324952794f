// The result lists of both run windows stay inside their windows, from the
// stored size of a first start on, and take the room a window gains.

#include "checking/checking_window.h"
#include "checking/md5_window.h"

#include "base/run_state.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "settings/option_file.h"
#include "support/program_fixture.h"
#include "support/window_fit.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Faults = std::vector<std::string>;

// The window's class and the program font's size (0: the default font).
class ResultListRoom : public ProgramTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(ResultListRoom, StaysInsideAndTakesTheRoomTheWindowGains) {
  const FixedApplicationFont fixedFont;
  const auto [className, points] = GetParam();
  if (points > 0) ProgramFont = TestFont(points);
  OptionRecord.ProgressWidth = 598;  // the size a first start stores
  OptionRecord.ProgressHeight = 394;
  std::unique_ptr<ui::TForm> form = (*ui::FindFormClass(className))();
  // The checks sit in the driver's callback, so a form that never came up would pass unnoticed
  // without this flag.
  bool shown = false;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    // Another form's showing is cancelled without setting the flag.
    if (showing.form != form.get()) return static_cast<int>(ui::cmCancel);
    shown = true;
    QWidget& window = *form->Widget();
    for (const char* name : {"ListView1", "BitmapListBox1"}) {
      SCOPED_TRACE(name);
      const ui::TControl& list = *form->Find<ui::TControl>(name);
      EXPECT_EQ(FitFaults(list), Faults{});
      const QSize before = list.Widget()->size();
      const ui::TControl& button = *form->Find<ui::TControl>("BitBtn1");
      const QPoint buttonBefore = button.Widget()->pos();
      window.resize(window.width() + 200, window.height() + 100);
      // Handles the events still queued after the resize, so that a layout done through them has
      // settled before sizes and positions are read.
      QCoreApplication::processEvents();
      // The list takes the whole gain in both directions: one of 300 by 150 must become 500 by
      // 250.
      EXPECT_EQ(list.Widget()->size(), before + QSize(200, 100));
      EXPECT_EQ(FitFaults(list), Faults{});
      // The button moves down by the full height gained and not sideways: from (10, 350) to (10,
      // 450).
      EXPECT_EQ(button.Widget()->pos(), buttonBefore + QPoint(0, 100)) << "the rest keeps its place";
      // Undoes the growth, so the second list is measured from the same window size as the first.
      window.resize(window.width() - 200, window.height() - 100);
      QCoreApplication::processEvents();
    }
    return static_cast<int>(ui::cmCancel);
  });
  form->ShowModal();
  EXPECT_TRUE(shown);
}

// Two classes with two font sizes make four tests, from TForm4_0Points to TMD5Form_12Points. The
// name generator may use only letters, digits and underscores, and each name must be unique, so it
// joins both parameters.
INSTANTIATE_TEST_SUITE_P(RunWindows, ResultListRoom,
                         testing::Combine(testing::Values("TForm4", "TMD5Form"), testing::Values(0, 12)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& p) {
                           return std::string(std::get<0>(p.param)) + "_" + std::to_string(std::get<1>(p.param)) +
                                  "Points";
                         });

}  // namespace
