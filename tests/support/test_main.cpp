#include "platform/ui/application.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Every test binary runs with a QApplication on the offscreen platform, so that
// window tests need no display and one main serves all of them; the Wayland
// tests get theirs from QT_QPA_PLATFORM (scripts/with_weston.sh). A modal
// window or message box that no test answers fails the test instead of waiting
// forever.
// The application is the program's own kind, so that an exception escaping a
// handler meets the program root's handler as it would in the program.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  const std::unique_ptr<QApplication> app = ui::MakeQtApplication(argc, argv);
  ui::SetUnansweredModalHandler([](ui::ModalShowing& showing) {
    ADD_FAILURE() << "unanswered modal showing \"" << showing.caption << "\": " << showing.text;
    return static_cast<int>(ui::cmCancel);
  });
  return RUN_ALL_TESTS();
}
