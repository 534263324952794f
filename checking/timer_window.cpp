/*
 * Passes a timer pass's calls on to the timer window and the run windows through global form
 * pointers. A call whose window does not exist does nothing.
 */
#include "checking/timer_window.h"

#include "base/run_state.h"
#include "checking/checking_window.h"
#include "checking/md5_window.h"
#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"

TTimerForm* TimerForm = nullptr;

namespace {

const ui::FormClassRegistration<TTimerForm> kRegistered("TTimerForm", TimerForm);

}  // namespace

TTimerForm::TTimerForm() : TForm("TimerForm") {
  Field("Label1", Label1);
  Field("AnalogClock1", AnalogClock1);
  Load();
}

void TTimerWindowsHost::ShowTimerWindow() {
  if (TimerForm != nullptr) TimerForm->Show();
}

void TTimerWindowsHost::ShowTimerPath(const std::string& path) {
  if (TimerForm != nullptr) TimerForm->Label1->SetCaption(path);
}

void TTimerWindowsHost::CloseTimerWindow() {
  if (TimerForm != nullptr) TimerForm->Close();
}

void TTimerWindowsHost::RunCheck() {
  // Every value but 1 goes to the MD5 window. With 1 and no Form4 nothing runs: the else belongs
  // to the outer test.
  if (ChecksumMode == 1) {
    if (Form4 != nullptr) Form4->RunCheck();
  } else if (MD5Form != nullptr) {
    MD5Form->RunCheck();
  }
}

void TTimerWindowsHost::Pause(int milliseconds) { ui::Delay(milliseconds); }
