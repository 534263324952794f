#pragma once
// "About Tarvelo": product name, version and the program's authorship line,
// set at every showing.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

class TAboutBox1 : public ui::TForm {
 public:
  TAboutBox1();

  void FormShow(ui::TObject* sender);

  ui::TPanel* Panel1 = nullptr;
  ui::TImage* ProgramIcon = nullptr;
  ui::TLabel* ProductName = nullptr;
  ui::TLabel* Version = nullptr;
  ui::TLabel* Copyright = nullptr;  // the authorship line
  ui::TLabel* Comments = nullptr;
  ui::TButton* OKButton = nullptr;
};

extern TAboutBox1* AboutBox1;
