#pragma once
// The internal-error report. A consistency check of the checking workflow that
// fails calls ReportBug; the report window shows the check's German text and
// a number, and offers to end the program at once or to look at the working
// data store.
//
// Like every window, the report belongs to the GUI thread; ReportBug hands a
// call from another thread over to it.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"

#include <cstdint>

class TBugReportForm : public ui::TForm {
 public:
  TBugReportForm();

  void BugReportFormOnSetupShow(ui::TObject* sender);
  void Button1OnClick(ui::TObject* sender);  // "~OK": ends the program, nothing saved
  void Button2OnClick(ui::TObject* sender);  // "~InfoDataForm"

  ui::TLabel* Label1 = nullptr;
  ui::TImage* Image1 = nullptr;
  ui::TMemo* Memo1 = nullptr;  // every report's text, oldest first; never emptied
  ui::TLabel* Label2 = nullptr;
  ui::TButton* Button1 = nullptr;
  ui::TButton* Button2 = nullptr;
};

extern TBugReportForm* BugReportForm;

// Adds the text of code (1 to 11; any other code adds none) to the report,
// shows value and returns when the report window closes. Callable from the
// CRC-32 worker as well: the window is shown on the GUI thread.
void ReportBug(std::uint8_t code, std::int32_t value);
