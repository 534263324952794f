/*
 * Fills the window in as it opens: the letter is read from NotReadyDrive on setup, so one window
 * object can serve one failed drive after another.
 */
#include "filebox/drive_not_ready_window.h"

#include "base/run_state.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/sound.h"

TErrorForm1* ErrorForm1 = nullptr;
char NotReadyDrive = 0;

namespace {

const ui::FormClassRegistration<TErrorForm1> kRegistered("TErrorForm1", ErrorForm1);
const dos::StateReset kReset(dos::ResetStage::Program, [] { NotReadyDrive = 0; });

}  // namespace

TErrorForm1::TErrorForm1() : TForm("ErrorForm1") {
  Field("Image1", Image1);
  Field("Label1", Label1);
  Field("BitBtn1", BitBtn1);
  Field("BitBtn2", BitBtn2);
  Field("Label3", Label3);
  Field("Label2", Label2);
  Handler("ErrorFormOnSetupShow", &TErrorForm1::ErrorFormOnSetupShow);
  Load();
}

void TErrorForm1::ErrorFormOnSetupShow(ui::TObject*) {
  Label3->SetCaption(std::string(1, NotReadyDrive));  // the letter alone, no colon
  ui::SystemAlarm(ui::Alarm::Warning);
  // Without a program font the form keeps the one it has; ProgramFont is tested because it is
  // dereferenced here.
  if (ProgramFont) SetFont(*ProgramFont);  // the labels keep their own fonts
}
