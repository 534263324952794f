#include "checking/timer_window.h"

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
