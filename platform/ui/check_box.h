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

class TCheckBox : public TControl {
 public:
  TCheckBox(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  // Clicks the box as a user would: nothing happens when it is disabled.
  void Click();

  TNotifyEvent OnClick;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  int TextWidth() const override;

 private:
  QAbstractButton* box_;
  std::string caption_;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  // Checking a button unchecks the other radio buttons of its parent;
  // unchecking it leaves them as they are.
  void SetChecked(bool checked);
  void Click();

  TNotifyEvent OnClick;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  int TextWidth() const override;

 private:
  void UncheckSiblings();
  QAbstractButton* button_;
  std::string caption_;
};

}  // namespace ui
