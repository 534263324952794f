#include "checking/progress_window.h"

#include "platform/ui/class_registry.h"

TForm7* Form7 = nullptr;

namespace {
const ui::FormClassRegistration<TForm7> kRegistered("TForm7", Form7);
}  // namespace

TForm7::TForm7() : TForm("Form7") {
  Field("ProgressBar1", ProgressBar1);
  Field("Label1", Label1);
  Handler("Form7OnShow", &TForm7::Form7OnShow);
  Load();
}

// Empty: the main window fills the bar and closes the window itself.
void TForm7::Form7OnShow(ui::TObject*) {}
