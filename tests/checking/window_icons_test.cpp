// Windows that carry an icon of their own: the main window the program's
// picture, the missing-files window a warning sign.

#include "checking/main_window.h"
#include "checking/missing_files_window.h"

#include "support/program_fixture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>

namespace {

class WindowIcons : public testing::Test {
 protected:
  ProgramForms forms;
};

QImage IconOf(const ui::TForm& form) { return form.Widget()->windowIcon().pixmap(32, 32).toImage(); }

TEST_F(WindowIcons, TheMainWindowAndTheWarningHaveTheirOwn) {
  const std::pair<const ui::TForm*, const char*> cases[] = {{Form1, "program.xpm"}, {Form5, "warning.xpm"}};
  for (const auto& [form, picture] : cases) {
    ASSERT_NE(form, nullptr) << picture;
    ASSERT_FALSE(form->Widget()->windowIcon().isNull()) << picture;
    const QIcon expected(QPixmap(QString(":/bitmaps/") + picture));
    EXPECT_EQ(IconOf(*form), expected.pixmap(32, 32).toImage()) << picture;
  }
  EXPECT_NE(IconOf(*Form1), IconOf(*Form5));
}

}  // namespace
