#pragma once
// TSpinEdit: a number field with arrows between MinValue and MaxValue.
// A value set by code outside that range is refused and the field keeps the
// value it had; Qt's spin box would move it to the nearer end instead.

#include "platform/ui/component.h"

class QSpinBox;

namespace ui {

class TSpinEdit : public TControl {
 public:
  TSpinEdit(TForm& owner, TControl* parent);
  int Value() const;
  // False, and the value unchanged, when value lies outside MinValue..MaxValue.
  bool SetValue(int value);
  int MinValue() const;
  int MaxValue() const;
  void SetRange(int minValue, int maxValue);

  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  QSpinBox* spin_;
};

}  // namespace ui
