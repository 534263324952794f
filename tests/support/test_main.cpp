#include "platform/ui/modal.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Every test binary runs with a QApplication on the offscreen platform, so that
// window tests need no display and one main serves all of them. A modal window
// or message box that no test answers fails the test instead of waiting forever.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ui::SetUnansweredModalHandler([](ui::ModalShowing& showing) {
    ADD_FAILURE() << "unanswered modal showing \"" << showing.caption << "\": " << showing.text;
    return static_cast<int>(ui::cmCancel);
  });
  return RUN_ALL_TESTS();
}
