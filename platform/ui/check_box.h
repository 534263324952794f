#pragma once
// TCheckBox and TRadioButton. Radio buttons with the same parent control
// exclude each other, but unlike Qt's exclusive groups they can all be
// unchecked, which is how the program shows a setting that fits none of them.
// OnClick follows every change the user makes, by mouse, keyboard or an
// accessibility tool; code that sets Checked raises nothing.

#include "platform/ui/component.h"

#include <string>

class QAbstractButton;

namespace ui {

// What both share: a caption, a checked state, and OnClick for the user's changes.
class TCheckableButton : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  virtual void SetChecked(bool checked);
  // Clicks the button as a user would: nothing happens when it is disabled.
  void Click();

  TNotifyEvent OnClick;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  int TextWidth() const override;

 protected:
  TCheckableButton(TForm& owner, TControl* parent, QAbstractButton* button);

 private:
  // Runs when the user has changed the button, before OnClick.
  virtual void ChangedByUser(bool /*checked*/) {}

  QAbstractButton* button_;
  std::string caption_;
};

class TCheckBox : public TCheckableButton {
 public:
  TCheckBox(TForm& owner, TControl* parent);
};

class TRadioButton : public TCheckableButton {
 public:
  TRadioButton(TForm& owner, TControl* parent);
  // Checking a button unchecks the other radio buttons of its parent;
  // unchecking it leaves them as they are.
  void SetChecked(bool checked) override;

 private:
  void ChangedByUser(bool checked) override;
  void UncheckSiblings();
};

}  // namespace ui
