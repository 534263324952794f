#include "platform/ui/check_box.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ui {

static const ComponentClassRegistration<TCheckBox> kCheckBoxRegistered("TCheckBox");
static const ComponentClassRegistration<TRadioButton> kRadioButtonRegistered("TRadioButton");

// ---- TCheckBox ----

TCheckBox::TCheckBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QCheckBox(ParentWidgetFor(owner, parent))),
      box_(static_cast<QAbstractButton*>(Widget())) {
  // Whatever the user changed it with (mouse, keyboard, an accessibility tool),
  // the handler runs once; code's changes are blocked in SetChecked.
  QObject::connect(box_, &QAbstractButton::toggled, Context(), [this] { Raise(OnClick); });
  DeclareEvent("OnClick", OnClick);
}

void TCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setText(MnemonicCaption(caption));
}

int TCheckBox::TextWidth() const { return box_->text().isEmpty() ? 0 : box_->sizeHint().width(); }

bool TCheckBox::Checked() const { return box_->isChecked(); }
void TCheckBox::SetChecked(bool checked) {
  const QSignalBlocker byCode(box_);
  box_->setChecked(checked);
}
void TCheckBox::Click() { box_->click(); }

bool TCheckBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Checked") {
    SetChecked(AsBoolean(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TRadioButton ----

TRadioButton::TRadioButton(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QRadioButton(ParentWidgetFor(owner, parent))),
      button_(static_cast<QAbstractButton*>(Widget())) {
  button_->setAutoExclusive(false);
  // Every change the user makes, by mouse, keyboard or an accessibility tool,
  // checks the button and runs the handler once. Turning a checked radio
  // button off (a second click, a Toggle action) leaves it checked.
  QObject::connect(button_, &QAbstractButton::toggled, Context(), [this](bool checked) {
    if (!checked) SetChecked(true);
    UncheckSiblings();
    Raise(OnClick);
  });
  DeclareEvent("OnClick", OnClick);
}

void TRadioButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(MnemonicCaption(caption));
}

int TRadioButton::TextWidth() const { return button_->text().isEmpty() ? 0 : button_->sizeHint().width(); }

bool TRadioButton::Checked() const { return button_->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  {
    const QSignalBlocker byCode(button_);
    button_->setChecked(checked);
  }
  if (checked) UncheckSiblings();
}

void TRadioButton::Click() { button_->click(); }

void TRadioButton::UncheckSiblings() {
  if (!Parent()) return;
  for (TControl* sibling : Parent()->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(sibling);
    if (radio && radio != this) radio->SetChecked(false);
  }
}

bool TRadioButton::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Checked") {
    SetChecked(AsBoolean(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
