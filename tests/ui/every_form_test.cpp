// Builds every form description of the program through its registered form
// class, so that an unknown class, property, handler or field in any of them
// fails here; then opens every window at the default font and at a 12-point
// program font and looks whether it shows all it holds, also at its smallest;
// at a font too large for the screen, whether it still shows every control.

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/modal.h"
#include "support/fixed_screen_area.h"
#include "support/program_fixture.h"
#include "support/window_fit.h"

#include "base/run_state.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Faults = std::vector<std::string>;

TEST(EveryForm, BuildsFromItsDescription) {
  int forms = 0;
  QDirIterator files(":/forms", {"*.frm"}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    SCOPED_TRACE(path.toStdString());
    ++forms;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    try {
      const ui::FormObject root = ui::ParseFormDescription(text, path.toStdString());
      EXPECT_EQ(files.fileName().toStdString(), root.name + ".frm");
      const ui::FormFactory* factory = ui::FindFormClass(root.className);
      if (!factory) {
        ADD_FAILURE() << "no registered form class " << root.className;
        continue;
      }
      std::unique_ptr<ui::TForm> form = (*factory)();
      EXPECT_EQ(form->Name(), root.name);
      EXPECT_FALSE(form->Components().empty() && !root.children.empty()) << "the form was not loaded";
    } catch (const ui::FormError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // None found means the descriptions were not compiled in.
  EXPECT_GT(forms, 0) << "no form descriptions among the resources";
}

// The class named by each form description.
std::vector<std::string> FormClasses() {
  std::vector<std::string> classes;
  QDirIterator files(":/forms", {"*.frm"}, QDir::Files);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    classes.push_back(ui::ParseFormDescription(file.readAll().toStdString(), "form").className);
  }
  return classes;
}

// A window opens at its layout's size: made as small as it lets itself be, it
// keeps that size and shows all it holds.
void ExpectNoSmallerThanItsLayout(ui::TForm& form) {
  QWidget& window = *form.Widget();
  const QSize laidOut = window.size();
  window.resize(1, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.size(), laidOut) << "made small";
  EXPECT_EQ(FitFaults(form), Faults{}) << "made small";
  window.resize(laidOut);
  QCoreApplication::processEvents();
}

// 0: the default font; else the program font's size, applied again while the
// window is open, as the settings' OK does.
class EveryWindow : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(EveryWindow, ShowsItsTextsWholeAndItsControlsInside) {
  const FixedApplicationFont fixedFont;
  const FixedScreenArea desktop(1280, 1024);
  const int points = GetParam();
  if (points > 0) ProgramFont = TestFont(points);
  const std::vector<std::string> classes = FormClasses();
  ASSERT_FALSE(classes.empty());
  for (const std::string& className : classes) {
    SCOPED_TRACE(className);
    std::unique_ptr<ui::TForm> form = (*ui::FindFormClass(className))();
    bool shown = false;
    const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      if (showing.form != form.get()) return static_cast<int>(ui::cmCancel);  // boxes of its set-up
      shown = true;
      EXPECT_EQ(FitFaults(*form), Faults{}) << "as it opens";
      ExpectNoSmallerThanItsLayout(*form);
      if (points > 0) {
        form->SetFont(TestFont(points));
        EXPECT_EQ(FitFaults(*form), Faults{}) << "after the font changed";
        ExpectNoSmallerThanItsLayout(*form);
      }
      return static_cast<int>(ui::cmCancel);
    });
    form->ShowModal();
    EXPECT_TRUE(shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, EveryWindow, testing::Values(0, 12), [](const testing::TestParamInfo<int>& font) {
  return font.param == 0 ? std::string("DefaultFont") : std::to_string(font.param) + "Points";
});

// At a font whose layouts would outgrow the screen, every window opens within
// the screen's free area, and no control lies outside it (texts may be cut).
using EveryWindowAtAFontTooLargeForTheScreen = ProgramTest;

TEST_F(EveryWindowAtAFontTooLargeForTheScreen, StaysOnItWithEveryControl) {
  const FixedApplicationFont fixedFont;
  const FixedScreenArea small(1024, 768);
  const QRect screen(0, 0, 1024, 768);
  ProgramFont = TestFont(24);
  for (const std::string& className : FormClasses()) {
    SCOPED_TRACE(className);
    std::unique_ptr<ui::TForm> form = (*ui::FindFormClass(className))();
    const auto expectOnScreen = [&](const char* when) {
      const QRect frame = form->Widget()->frameGeometry();
      EXPECT_TRUE(screen.contains(frame))
          << when << ": " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", " << frame.y();
      EXPECT_EQ(PlaceFaults(*form), Faults{}) << when;
    };
    const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      if (showing.form != form.get()) return static_cast<int>(ui::cmCancel);
      expectOnScreen("as it opens");
      form->SetFont(TestFont(24));
      expectOnScreen("after the font changed");
      return static_cast<int>(ui::cmCancel);
    });
    form->ShowModal();
  }
}

// The controls that overlap the control in the open window.
std::vector<std::string> Overlapping(const ui::TForm& form, const ui::TControl& control) {
  const QWidget& window = *form.Widget();
  const auto placed = [&](const QWidget& widget) { return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()); };
  std::vector<std::string> names;
  for (const auto& component : form.Components()) {
    const auto* other = dynamic_cast<const ui::TControl*>(component.get());
    if (!other || other == &control || !other->Widget()->isVisible() ||
        other->Widget()->isAncestorOf(control.Widget()) || control.Widget()->isAncestorOf(other->Widget()))
      continue;
    if (placed(*other->Widget()).intersects(placed(*control.Widget()))) names.push_back(other->Name());
  }
  return names;
}

struct MainList {
  const char* formClass;
  const char* list;
};

void PrintTo(const MainList& main, std::ostream* out) { *out << main.formClass << "." << main.list; }

class MainListOfItsWindow : public ProgramTest, public testing::WithParamInterface<MainList> {};

TEST_P(MainListOfItsWindow, TakesTheRoomTheWindowGains) {
  const FixedApplicationFont fixedFont;
  std::unique_ptr<ui::TForm> form = (*ui::FindFormClass(GetParam().formClass))();
  bool shown = false;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    if (showing.form != form.get()) return static_cast<int>(ui::cmCancel);
    shown = true;
    const ui::TControl& list = *form->Find<ui::TControl>(GetParam().list);
    QWidget& window = *form->Widget();
    const QSize before = list.Widget()->size();
    const std::vector<std::string> overlapping = Overlapping(*form, list);
    window.resize(window.size() + QSize(200, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.Widget()->size(), before + QSize(200, 100));
    EXPECT_EQ(Overlapping(*form, list), overlapping);
    EXPECT_EQ(FitFaults(*form), Faults{});
    return static_cast<int>(ui::cmCancel);
  });
  form->ShowModal();
  EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainListOfItsWindow,
                         testing::Values(MainList{"TMyFileOpenDialog", "BMPListBox"},
                                         MainList{"TForm1", "FileListBox1"}, MainList{"TForm5", "ListBox1"},
                                         MainList{"TForm6", "ListView1"}),
                         [](const testing::TestParamInfo<MainList>& p) { return std::string(p.param.formClass); });

}  // namespace
