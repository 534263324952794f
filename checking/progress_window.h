#pragma once
// "Tarvelo   Processing Filelist ...": a progress bar the main window shows,
// without a modal loop, while it selects the files a list names.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class TForm7 : public ui::TForm {
 public:
  TForm7();

  void Form7OnShow(ui::TObject* sender);

  ui::TProgressBar* ProgressBar1 = nullptr;
  ui::TLabel* Label1 = nullptr;
};

extern TForm7* Form7;
