#pragma once
// TForm11: the icon-size preview. The settings' "Pre View" button adds one
// sample line to its list view and shows it; every line of the run stays, and
// all of them are drawn at the icon size the record holds when the window is
// set up (0 in a dimension takes the picture's own size).

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"

class TForm11 : public ui::TForm {
 public:
  TForm11();

  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TListView* ListView1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;

  void ListView1OnSetupShow(ui::TObject* sender);
};

extern TForm11* Form11;
