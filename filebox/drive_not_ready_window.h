#pragma once
// The drive-not-ready window: the file-open dialog shows it when a drive
// cannot be made current. It names the drive, sounds the warning alarm and
// ends with cmRetry or cmCancel.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TErrorForm1 : public ui::TForm {
 public:
  TErrorForm1();

  void ErrorFormOnSetupShow(ui::TObject* sender);

  ui::TImage* Image1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;  // "~Retry"
  ui::TBitBtn* BitBtn2 = nullptr;  // "~Cancel"
  ui::TLabel* Label3 = nullptr;    // the drive letter
  ui::TLabel* Label2 = nullptr;
};

extern TErrorForm1* ErrorForm1;
// The letter of the drive that failed; set before the window is shown.
extern char NotReadyDrive;
