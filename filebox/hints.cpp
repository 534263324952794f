#include "filebox/hints.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

TCustomHint* ActiveHint = nullptr;
TBalloonHint* ActiveBalloonHint = nullptr;

namespace {

const ui::ComponentClassRegistration<TCustomHint> kCustomHint("TCustomHint");
const ui::ComponentClassRegistration<TBalloonHint> kBalloonHint("TBalloonHint");

}  // namespace

TCustomHint::TCustomHint(ui::TForm& owner, ui::TControl*) : ui::TComponent(owner) {
  SetName("CustomHint");
  ActiveHint = this;
}

TCustomHint::~TCustomHint() {
  if (ActiveHint == this) ActiveHint = nullptr;
}

void TCustomHint::SetShadowSize(int value) {
  if (value >= 0 && value <= 50) shadowSize_ = value;
}

void TCustomHint::SetOrigin(int value) { origin_ = value; }

bool TCustomHint::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name == "Outlined") {
    Outlined = ui::AsBoolean(value);
  } else if (name == "OutlineColor") {
    OutlineColor = ui::AsInteger(value);
  } else if (name == "ShadowSize") {
    SetShadowSize(ui::AsInteger(value));
  } else if (name == "ShadowStyle") {
    ShadowStyle = ui::AsInteger(value);
  } else if (name == "ShadowColor") {
    ShadowColor = ui::AsInteger(value);
  } else if (name == "HintPenColor") {
    HintPenColor = ui::AsInteger(value);
  } else if (name == "HintColor") {
    HintColor = ui::AsInteger(value);
  } else if (name == "MaxWidth") {
    MaxWidth = ui::AsInteger(value);
  } else if (name == "Origin") {
    SetOrigin(ui::AsInteger(value));
  } else {
    return ui::TComponent::SetProperty(name, value);
  }
  return true;
}

TBalloonHint::TBalloonHint(ui::TForm& owner, ui::TControl* parent) : TCustomHint(owner, parent) {
  SetName("BalloonHint");
  ActiveBalloonHint = this;
}

TBalloonHint::~TBalloonHint() {
  if (ActiveBalloonHint == this) ActiveBalloonHint = nullptr;
}

bool TBalloonHint::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name == "Origin") return false;  // always above the pointer
  if (name != "BalloonShape") return TCustomHint::SetProperty(name, value);
  BalloonShape = ui::AsInteger(value);
  return true;
}
