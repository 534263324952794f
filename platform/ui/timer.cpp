/*
 * Raises OnTimer at each timeout of a QTimer, keeping the set interval apart from the running one.
 */
#include "platform/ui/timer.h"

#include "platform/ui/form_description.h"

#include <QTimer>

namespace ui {

TTimer::TTimer(TForm& owner, TControl*) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, Context(), [this] { Raise(OnTimer); });
  DeclareEvent("OnTimer", OnTimer);
}

// Defined here because unique_ptr needs the complete QTimer, which the header only declares.
TTimer::~TTimer() = default;

void TTimer::Start() {
  // After SetInterval(200) on a timer running at 1000, Start leaves it at 1000; it takes Stop and
  // then Start to tick at 200.
  if (!timer_->isActive()) timer_->start(interval_);
}

void TTimer::Stop() { timer_->stop(); }
bool TTimer::Running() const { return timer_->isActive(); }
int TTimer::ActiveInterval() const { return timer_->isActive() ? timer_->interval() : 0; }

bool TTimer::SetProperty(const std::string& name, const FormValue& value) {
  if (name != "Interval") return TComponent::SetProperty(name, value);
  SetInterval(AsInteger(value));
  return true;
}

}  // namespace ui
