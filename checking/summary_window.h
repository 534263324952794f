#pragma once
// The summary "Information" after a verify run: the run's total, passed and
// failed counts, a note alarm, and "Bad Files", which shows the bad-files
// window for viewing only and then closes the summary as well.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TUebersichtsForm : public ui::TForm {
 public:
  TUebersichtsForm();

  // Turns the run's counters into counts (GoodCount and BadCount are raised
  // by one in place) and shows them.
  void UebersichtsFormOnSetupShow(ui::TObject* sender);
  void BitBtn2OnClick(ui::TObject* sender);

  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;  // failed
  ui::TLabel* Label5 = nullptr;  // total
  ui::TLabel* Label6 = nullptr;  // passed
  ui::TImage* Image1 = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;
};

extern TUebersichtsForm* UebersichtsForm;
