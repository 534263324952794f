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

// ---- TCheckableButton ----

TCheckableButton::TCheckableButton(TForm& owner, TControl* parent, QAbstractButton* button)
    : TControl(owner, parent, button), button_(button) {
  // Whatever the user changed it with (mouse, keyboard, an accessibility tool),
  // the handler runs once; code's changes are blocked in SetChecked.
  QObject::connect(button_, &QAbstractButton::toggled, Context(), [this](bool checked) {
    ChangedByUser(checked);
    Raise(OnClick);
  });
  DeclareEvent("OnClick", OnClick);
}

void TCheckableButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(MnemonicCaption(caption));
}

int TCheckableButton::TextWidth() const { return button_->text().isEmpty() ? 0 : button_->sizeHint().width(); }

bool TCheckableButton::Checked() const { return button_->isChecked(); }

void TCheckableButton::SetChecked(bool checked) {
  const QSignalBlocker byCode(button_);
  button_->setChecked(checked);
}

void TCheckableButton::Click() { button_->click(); }

bool TCheckableButton::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Checked") {
    SetChecked(AsBoolean(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TForm& owner, TControl* parent)
    : TCheckableButton(owner, parent, new QCheckBox(ParentWidgetFor(owner, parent))) {}

// ---- TRadioButton ----

// The parent control, not Qt, makes radio buttons exclude each other.
static QRadioButton* NotAutoExclusive(QRadioButton* button) {
  button->setAutoExclusive(false);
  return button;
}

TRadioButton::TRadioButton(TForm& owner, TControl* parent)
    : TCheckableButton(owner, parent, NotAutoExclusive(new QRadioButton(ParentWidgetFor(owner, parent)))) {}

void TRadioButton::SetChecked(bool checked) {
  TCheckableButton::SetChecked(checked);
  if (checked) UncheckSiblings();
}

// Every change the user makes checks the button: turning a checked radio
// button off (a second click, a Toggle action) leaves it checked.
void TRadioButton::ChangedByUser(bool /*checked*/) { SetChecked(true); }

void TRadioButton::UncheckSiblings() {
  if (!Parent()) return;
  for (TControl* sibling : Parent()->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(sibling);
    if (radio && radio != this) radio->SetChecked(false);
  }
}

}  // namespace ui
