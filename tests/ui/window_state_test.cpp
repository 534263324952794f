/*
 * Loads a small form from text and takes it through minimising, restoring and showing, with
 * counters in its event handlers to tell how often it was set up and shown. A second part checks
 * ui::Delay, first with the pause already in place, then with a recording one put in through
 * ui::SetPause.
 */
#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const char* const kStateForm = R"(
object StateForm: TStateForm
  ClientWidth = 200
  ClientHeight = 100
  Position = poScreenCenter
  OnSetupShow = StateFormOnSetupShow
  OnShow = StateFormOnShow
end
)";

struct StateForm : ui::TForm {
  StateForm() : TForm("StateForm") {
    // The names registered here are the ones kStateForm gives for OnSetupShow and OnShow, so both
    // must change together.
    Handler("StateFormOnSetupShow", &StateForm::StateFormOnSetupShow);
    Handler("StateFormOnShow", &StateForm::StateFormOnShow);
    LoadFromText(kStateForm, "StateForm.frm");
  }
  void StateFormOnSetupShow(ui::TObject*) { ++setups; }
  void StateFormOnShow(ui::TObject*) { ++shows; }
  int setups = 0;
  int shows = 0;
};

TEST(WindowState, MinimiseAndRestoreKeepTheWindowOpenWithoutShowingItAgain) {
  StateForm form;
  form.Show();
  EXPECT_EQ(form.WindowState(), ui::TWindowState::Normal);
  form.SetWindowState(ui::TWindowState::Minimized);
  EXPECT_EQ(form.WindowState(), ui::TWindowState::Minimized);
  EXPECT_TRUE(form.Widget()->isMinimized());
  form.SetWindowState(ui::TWindowState::Normal);
  EXPECT_EQ(form.WindowState(), ui::TWindowState::Normal);
  EXPECT_FALSE(form.Widget()->isMinimized());
  EXPECT_TRUE(form.WindowOpen());
  // Still one each: a restore that went through showing again would make them 2.
  EXPECT_EQ(form.setups, 1);
  EXPECT_EQ(form.shows, 1);
}

TEST(WindowState, AStateSetBeforeShowingAppliesWhenItShows) {
  StateForm form;
  form.SetWindowState(ui::TWindowState::Minimized);
  EXPECT_FALSE(form.Widget()->isVisible());
  form.Show();
  EXPECT_TRUE(form.Widget()->isMinimized());
}

// The real pause lets queued work run while it waits; a test pause is
// told the time and returns at once.
TEST(Pause, KeepsHandlingMessagesWhileItWaits) {
  bool ran = false;
  // A zero timer fires only from event processing, so ran turns true only if Delay handles events.
  QTimer::singleShot(0, [&] { ran = true; });
  ui::Delay(20);
  EXPECT_TRUE(ran);

  struct Recorder : ui::Pause {
    void Wait(int ms) override { waited += ms; }
    int waited = 0;
  } recorder;
  ui::SetPause(&recorder);
  QElapsedTimer clock;
  clock.start();
  ui::Delay(100000);
  // The recorder is a local, so its pointer is withdrawn before it goes out of scope.
  ui::SetPause(nullptr);
  EXPECT_EQ(recorder.waited, 100000);
  // Really waiting 100000 ms would take 100 seconds, far beyond this bound.
  EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
