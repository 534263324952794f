#pragma once
// TTimer: a periodic timer. Starting a timer that is already running changes
// nothing; a new interval applies from the next start.

#include "platform/ui/component.h"

#include <memory>

class QTimer;

namespace ui {

class TTimer : public TComponent {
 public:
  TTimer(TForm& owner, TControl* parent);
  ~TTimer() override;

  int Interval() const { return interval_; }  // milliseconds
  void SetInterval(int milliseconds) { interval_ = milliseconds; }
  void Start();
  void Stop();
  bool Running() const;
  int ActiveInterval() const;  // the interval the running timer ticks at; 0 when stopped

  TNotifyEvent OnTimer;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  std::unique_ptr<QTimer> timer_;
  int interval_ = 1000;
};

}  // namespace ui
