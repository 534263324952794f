/*
 * Each showing points the list box at the store's own list of missing names, takes the caption's
 * number from the box and, with sounds enabled, plays the not-found sound.
 */
#include "checking/missing_files_window.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/ui/class_registry.h"
#include "settings/option_file.h"

TForm5* Form5 = nullptr;

namespace {
const ui::FormClassRegistration<TForm5> kRegistered("TForm5", Form5);
}  // namespace

TForm5::TForm5() : TForm("Form5") {
  Field("GroupBox1", GroupBox1);
  Field("ListBox1", ListBox1);
  Field("BitBtn1", BitBtn1);
  Handler("Form5OnSetupShow", &TForm5::Form5OnSetupShow);
  Load();
}

void TForm5::Form5OnSetupShow(ui::TObject*) {
  if (ProgramFont) SetFont(*ProgramFont);
  ListBox1->SetList(InfoData.lbFileNotFound.Items());  // no copy: the list may hold a million names
  // The count comes from the box, so SetList has to run first; three missing names give "3 File(s)
  // could not be found".
  GroupBox1->SetCaption(NumberToString(ListBox1->Count()) + " File(s) could not be found");
  if (OptionRecord.SoundEnabled) {
    AudioDevice.SetFileName(OptionRecord.WaveNotFound);
    AudioDevice.Play();
  }
}
