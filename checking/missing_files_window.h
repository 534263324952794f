#pragma once
// The "Warning !" window: the stored names that the list's folder does not
// hold (lbFileNotFound), shown from that list itself at every showing.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/model_list_box.h"

class TForm5 : public ui::TForm {
 public:
  TForm5();

  void Form5OnSetupShow(ui::TObject* sender);

  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TModelListBox* ListBox1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
};

extern TForm5* Form5;
