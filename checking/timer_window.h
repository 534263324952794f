#pragma once
// The window shown during a timer pass: the path of the list being looked at
// and a clock.

#include "checking/analog_clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TTimerForm : public ui::TForm {
 public:
  TTimerForm();

  ui::TLabel* Label1 = nullptr;
  TAnalogClock* AnalogClock1 = nullptr;
};

extern TTimerForm* TimerForm;

#include "checking/timer_mode.h"

// What a timer pass needs of the timer window and the run windows; the main
// window adds its own part (its timer, inputs, caption, file list and the
// bad-file follow-up).
class TTimerWindowsHost : public TTimerModeHost {
 public:
  void ShowTimerWindow() override;
  void ShowTimerPath(const std::string& path) override;
  void CloseTimerWindow() override;
  // Form4's run for an SFV list, MD5Form's for an MD5 list.
  void RunCheck() override;
  void Pause(int milliseconds) override;
};
