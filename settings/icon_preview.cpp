/*
 * Ties the preview window's controls and set-up handler to their names in the form, then hands the
 * record's icon width and height to the list view at set-up.
 */
#include "settings/icon_preview.h"

#include "settings/option_file.h"
#include "platform/ui/class_registry.h"

TForm11* Form11 = nullptr;

namespace {
const ui::FormClassRegistration<TForm11> kRegistered("TForm11", Form11);
}  // namespace

TForm11::TForm11() : TForm("Form11") {
  Field("GroupBox1", GroupBox1);
  Field("ListView1", ListView1);
  Field("BitBtn1", BitBtn1);
  Handler("ListView1OnSetupShow", &TForm11::ListView1OnSetupShow);
  Load();
}

void TForm11::ListView1OnSetupShow(ui::TObject*) { ListView1->SetBitmapSize(OptionRecord.IconCX, OptionRecord.IconCY); }
