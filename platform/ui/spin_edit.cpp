/*
 * Wraps a QSpinBox that itself holds the value and the range, so there is no second copy to keep
 * in step. Edits by the user and changes made by code reach OnChange through the same signal.
 */
#include "platform/ui/spin_edit.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <QSpinBox>

#include <algorithm>
#include <string>

namespace ui {

static const ComponentClassRegistration<TSpinEdit> kRegistered("TSpinEdit");

TSpinEdit::TSpinEdit(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QSpinBox(ParentWidgetFor(owner, parent))), spin_(static_cast<QSpinBox*>(Widget())) {
  spin_->setRange(0, 100);
  // Qt emits this only when the number really changes; setting the present value again raises
  // nothing.
  QObject::connect(spin_, &QSpinBox::valueChanged, Context(), [this] { Raise(OnChange); });
  DeclareEvent("OnChange", OnChange);
}

int TSpinEdit::Value() const { return spin_->value(); }

bool TSpinEdit::SetValue(int value) {
  if (value < spin_->minimum() || value > spin_->maximum()) return false;
  spin_->setValue(value);
  return true;
}

int TSpinEdit::MinValue() const { return spin_->minimum(); }
int TSpinEdit::MaxValue() const { return spin_->maximum(); }

// The value stays as it is when it lies inside the new range.
void TSpinEdit::SetRange(int minValue, int maxValue) {
  if (minValue > maxValue) throw FormError("spin range " + std::to_string(minValue) + " above " + std::to_string(maxValue));
  spin_->setRange(minValue, maxValue);
}

bool TSpinEdit::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "MinValue") {
    // The bounds arrive one at a time, so each pushes the other along to keep them in order: from
    // 0..100, a MinValue of 200 gives 200..200, and a MaxValue of 300 then gives 200..300.
    SetRange(AsInteger(value), std::max(AsInteger(value), MaxValue()));
  } else if (name == "MaxValue") {
    SetRange(std::min(AsInteger(value), MinValue()), AsInteger(value));
  } else if (name == "Value") {
    // Checked against the range set so far, so a Value outside 0..100 has to come after the bounds
    // that admit it.
    if (!SetValue(AsInteger(value))) throw FormError("value outside the spin range");
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
