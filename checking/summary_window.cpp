/*
 * Set-up turns the shared run counters into the figures shown and decides from them whether the
 * bad-files button can be used. It changes those counters in place, so one run allows for one
 * showing.
 */
#include "checking/summary_window.h"

#include "base/run_state.h"
#include "checking/bad_files_window.h"
#include "platform/dos/clock.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "platform/ui/pictures.h"
#include "platform/ui/sound.h"

TUebersichtsForm* UebersichtsForm = nullptr;

namespace {

const ui::FormClassRegistration<TUebersichtsForm> kRegistered("TUebersichtsForm", UebersichtsForm);

struct InfoIconTable {
  InfoIconTable() { ui::RegisterPictureTable({{"INFO_ICO", ":/bitmaps/checking/info.xpm"}}); }
} const kInfoIcon;

}  // namespace

TUebersichtsForm::TUebersichtsForm() : TForm("UebersichtsForm") {
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("BitBtn1", BitBtn1);
  Field("Label3", Label3);
  Field("Label4", Label4);
  Field("Label5", Label5);
  Field("Label6", Label6);
  Field("Image1", Image1);
  Field("BitBtn2", BitBtn2);
  Handler("UebersichtsFormOnSetupShow", &TUebersichtsForm::UebersichtsFormOnSetupShow);
  Handler("BitBtn2OnClick", &TUebersichtsForm::BitBtn2OnClick);
  Load();
}

void TUebersichtsForm::UebersichtsFormOnSetupShow(ui::TObject*) {
  if (ProgramFont) SetFont(*ProgramFont);
  // A run starts both counters at -1 and adds one per good or bad file: three good files leave
  // GoodCount at 2, raised here to 3, and no bad file gives 0.
  ++GoodCount;
  ++BadCount;
  Label5->SetCaption(NumberToString(TotalCount));
  Label6->SetCaption(NumberToString(GoodCount));
  Label4->SetCaption(NumberToString(BadCount));
  ui::SystemAlarm(ui::Alarm::Note);
  ui::TBitmap icon;
  // Found only because kInfoIcon registered the name at program start; a failed load ends the
  // program.
  if (!icon.LoadFromResourceName("INFO_ICO")) {
    ui::ErrorBox("File I/O Error !");
    dos::Halt(0);
  }
  Image1->SetPicture(icon);
  // Tested after the raise: before it, a run without bad files would still hold -1 and enable the
  // button.
  BitBtn2->SetEnabled(BadCount != 0);
}

// The summary stays: what closes the bad-files window closes that window only.
void TUebersichtsForm::BitBtn2OnClick(ui::TObject*) {
  if (Form6 == nullptr) return;
  Form6->AllowActions = 0;
  Form6->ShowModal();
}
