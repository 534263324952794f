// Builds every form description of the program through its registered form
// class, so that an unknown class, property, handler or field in any of them
// fails here; then opens every window at the default font and at a 12-point
// program font and looks whether it shows all it holds.

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/modal.h"
#include "support/program_fixture.h"
#include "support/window_fit.h"

#include "base/run_state.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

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

// 0: the default font; else the program font's size, applied again while the
// window is open, as the settings' OK does.
class EveryWindow : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(EveryWindow, ShowsItsTextsWholeAndItsControlsInside) {
  const FixedApplicationFont fixedFont;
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
      EXPECT_EQ(FitFaults(*form), std::vector<std::string>{}) << "as it opens";
      if (points > 0) {
        form->SetFont(TestFont(points));
        EXPECT_EQ(FitFaults(*form), std::vector<std::string>{}) << "after the font changed";
      }
      return static_cast<int>(ui::cmCancel);
    });
    form->ShowModal();
    EXPECT_TRUE(shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, EveryWindow, testing::Values(0, 12),
                         [](const testing::TestParamInfo<int>& font) {
                           return font.param == 0 ? std::string("DefaultFont") : std::to_string(font.param) + "Points";
                         });

}  // namespace
