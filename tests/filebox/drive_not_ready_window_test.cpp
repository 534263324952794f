/*
 * Checks the modal warning for a drive that is not ready: its texts, answers, sound and fonts.
 * Each test puts a letter in the global NotReadyDrive, installs a ScopedModalDriver and calls
 * ShowModal. The driver's callback runs while the window is up and reads labels or presses a
 * button, and ShowModal then returns the answer that the test compares.
 */
#include "filebox/drive_not_ready_window.h"

#include "base/run_state.h"
#include "support/beep_counter.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class DriveNotReadyWindow : public ProgramTest {
 protected:
  TErrorForm1 form;
  BeepCounter sound;
};

TEST_F(DriveNotReadyWindow, NamesTheDriveWithoutAColon) {
  NotReadyDrive = 'D';
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    EXPECT_EQ(showing.caption, "Warning");
    EXPECT_EQ(form.Label1->Caption(), "The Drive you selected is not ready");
    EXPECT_EQ(form.Label2->Caption(), "Please insert a media into Drive");
    EXPECT_EQ(form.Label3->Caption(), "D");
    EXPECT_EQ(form.Label3->Left(), form.Label2->Left() + form.Label2->Width());  // right after the text
    EXPECT_EQ(form.Label3->Width(), 17);
    form.BitBtn1->Click();
    // The callback itself answers cmNull, so the cmRetry that ShowModal returns comes from the
    // click on BitBtn1.
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), ui::cmRetry);
  EXPECT_EQ(form.ClientWidth(), 361);
  EXPECT_EQ(form.ClientHeight(), 105);
  EXPECT_EQ(form.BitBtn1->Caption(), "~Retry");
  EXPECT_EQ(form.BitBtn2->Caption(), "~Cancel");
  EXPECT_FALSE(form.Image1->Picture().Empty());
}

TEST_F(DriveNotReadyWindow, EscapeAndTheCloseCommandAnswerCancel) {
  NotReadyDrive = 'A';
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(showing.window, &escape);
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), ui::cmCancel);
  // The first driver is still in scope, so this one nests over it and closes the form instead of
  // sending Escape.
  ui::ScopedModalDriver closing([&](ui::ModalShowing&) {
    form.Close();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), ui::cmCancel);
}

TEST_F(DriveNotReadyWindow, EveryShowingSoundsTheWarningOnce) {
  NotReadyDrive = 'E';
  int showings = 0;
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    ++showings;
    // The count already matches here, so the alarm has to sound before the callback gets control.
    EXPECT_EQ(sound.alarms, showings);
    (showings < 3 ? form.BitBtn1 : form.BitBtn2)->Click();
    return static_cast<int>(ui::cmNull);
  });
  // Showings 1 and 2 answer Retry and showing 3 answers Cancel, which ends the loop.
  while (form.ShowModal() == ui::cmRetry) {
  }
  EXPECT_EQ(showings, 3);
  EXPECT_EQ(sound.alarmKinds, (std::vector<ui::Alarm>(3, ui::Alarm::Warning)));
  EXPECT_EQ(sound.beeps, 0);
}

TEST_F(DriveNotReadyWindow, TakesTheProgramFontAndTheLabelsKeepTheirs) {
  ui::TFont font;
  font.FaceName = "Courier";
  font.PointSize = 12;
  // The fixture built the form before this assignment, so the font has to be taken over at the
  // showing.
  ProgramFont = font;
  NotReadyDrive = 'F';
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) { return static_cast<int>(ui::cmCancel); });
  form.ShowModal();
  EXPECT_EQ(form.Font(), font);
  EXPECT_EQ(form.Label1->Font().FaceName, "WarpSans");
  EXPECT_EQ(form.Label3->Font().FaceName, "System Proportional");
  EXPECT_EQ(form.Label3->Font().PointSize, 10);
}

}  // namespace
