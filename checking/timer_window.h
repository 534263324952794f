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
