#pragma once
// TUpDown: a pair of arrows that count a position between Min and Max and
// write it, in decimal, into the edit field they are tied to (Associate).
// An arrow starts from the number the edit holds when it holds one in range,
// so typing and clicking go together. The tied edit takes digits only.

#include "platform/ui/component.h"

#include <string>

class QToolButton;

namespace ui {

class TEdit;

class TUpDown : public TControl {
 public:
  TUpDown(TForm& owner, TControl* parent);

  int Position() const { return position_; }
  void SetPosition(int position);  // kept within Min..Max; the edit is not touched
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int minValue, int maxValue);
  TEdit* Associate() const { return associate_; }
  void SetAssociate(TEdit* edit);

  // One step up or down, as a click on an arrow.
  void StepUp() { Step(+1); }
  void StepDown() { Step(-1); }

  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Loaded() override;

 private:
  void Step(int delta);
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
  TEdit* associate_ = nullptr;
  std::string associateName_;  // from the description, resolved once every control exists
};

}  // namespace ui
