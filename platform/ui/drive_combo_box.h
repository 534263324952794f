#pragma once
// TDriveComboBox: a drop-down list of the drive letters of the drive map
// ("C:"), the current drive chosen when the control is made.

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QComboBox;

namespace ui {

class TDriveComboBox : public TControl {
 public:
  TDriveComboBox(TForm& owner, TControl* parent);

  const std::vector<char>& Drives() const { return drives_; }
  char Drive() const;  // the chosen letter; '\0' when none
  void SetDrive(char letter);  // an unlisted letter changes nothing; raises no OnChange
  // Chooses a drive as a user would: OnChange when it differs from the chosen one.
  void Choose(char letter);

  TNotifyEvent OnChange;

 private:
  QComboBox* combo_;
  std::vector<char> drives_;
};

}  // namespace ui
