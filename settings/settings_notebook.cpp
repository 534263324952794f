/*
 * Runs the settings notebook as a modal dialog between the global OptionRecord and its controls.
 * RunSettingsNotebook keeps a copy of the record, the set-up handler fills the controls from the
 * record, and OK checks the marker folder's name and writes the controls back. After OK the record
 * goes to disk and the timer switch is told the new state; any other result puts the copy back. In
 * between, the timer button only notes a request, while the font and preview buttons change
 * ProgramFont and the record's icon size at once.
 */
#include "settings/settings_notebook.h"

#include "base/run_state.h"
#include "base/utilities.h"
#include "settings/font_dialog.h"
#include "settings/icon_preview.h"
#include "settings/numbers.h"
#include "settings/option_file.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/help.h"
#include "platform/ui/modal.h"
#include "platform/ui/sound.h"

#include <array>
#include <memory>

// Set only while RunSettingsNotebook shows the dialog, which that function owns; null before and
// after.
TNotebookDlg1* NotebookDlg1 = nullptr;
// 1 while timer mode is on, else 0. OK sets it, and RunSettingsNotebook then passes it to the
// switch.
std::uint8_t TimerRunning = 0;
// The sample picture for the icon preview: emptied when the notebook is set up, filled from
// ImageList1 by Button1OnClick.
ui::TBitmap PreviewBitmap;

namespace {

static const ui::FormClassRegistration<TNotebookDlg1> kRegistered("TNotebookDlg1");

// A local static is built on first use, so SetTimerModeSwitch and the reset below work whatever
// the order in which the program's globals are initialised.
TimerModeSwitch& TimerSwitch() {
  static TimerModeSwitch timerSwitch;
  return timerSwitch;
}

// Puts the globals of this unit back to their start values. The switch becomes empty, which
// RunSettingsNotebook tests for before it calls it.
const dos::StateReset kReset(dos::ResetStage::Program, [] {
  NotebookDlg1 = nullptr;
  TimerRunning = 0;
  PreviewBitmap = ui::TBitmap{};
  TimerSwitch() = nullptr;
});

// These captions are also state: TimerButtonOnClick compares the button's caption with
// kStartTimer, so the form's own caption must match it to the letter, or the first click takes the
// stop branch.
constexpr const char* kStartTimer = "~Start Timer";
constexpr const char* kStopTimer = "~Stop Timer";

}  // namespace

void SetTimerModeSwitch(TimerModeSwitch timerSwitch) { TimerSwitch() = std::move(timerSwitch); }

int RunSettingsNotebook() {
  // The copy must be taken before the dialog opens, because the preview button writes the icon
  // size straight into OptionRecord while the notebook is still open.
  const TOptionRecord copy = OptionRecord;
  auto notebook = std::make_unique<TNotebookDlg1>();
  NotebookDlg1 = notebook.get();
  const int result = notebook->ShowModal();
  NotebookDlg1 = nullptr;
  if (result == ui::cmOK) {
    // OkButtonOnClick has already filled OptionRecord and TimerRunning by now, so the save and the
    // switch both see the new values.
    SaveOptionFile();
    if (TimerSwitch()) TimerSwitch()(TimerRunning != 0);
  } else {
    // Undoes what the preview button wrote into the record.
    OptionRecord = copy;
  }
  return result;
}

// Each control pointer and handler is tied to its name here, and Load() comes last. A control
// added to the class needs its own line above that call.
TNotebookDlg1::TNotebookDlg1() : TForm("NotebookDlg1") {
  Field("CheckBox1", CheckBox1);
  Field("Edit1", Edit1);
  Field("CheckBox2", CheckBox2);
  Field("CheckBox3", CheckBox3);
  Field("CheckBox4", CheckBox4);
  Field("CheckBox5", CheckBox5);
  Field("CheckBox7", CheckBox7);
  Field("RadioGroup1", RadioGroup1);
  Field("RadioAutoDeletewithConfirm", RadioAutoDeletewithConfirm);
  Field("RadioAutoDeletewithoutConfirm", RadioAutoDeletewithoutConfirm);
  Field("RadioAutoRename", RadioAutoRename);
  Field("AutoFunctionCheckBox", AutoFunctionCheckBox);
  Field("CheckBoxTimerControl", CheckBoxTimerControl);
  Field("EditTimerPath", EditTimerPath);
  Field("ButtonTimerBrowse", ButtonTimerBrowse);
  Field("SpinTimerValue", SpinTimerValue);
  Field("LabelTimerStatus", LabelTimerStatus);
  Field("TimerButton", TimerButton);
  Field("TimerInfoLabel", TimerInfoLabel);
  Field("Edit2", Edit2);
  Field("UpDown1", UpDown1);
  Field("Edit3", Edit3);
  Field("UpDown2", UpDown2);
  Field("Button1", Button1);
  Field("EditFontName", EditFontName);
  Field("EditFontSize", EditFontSize);
  Field("FontButton", FontButton);
  Field("RadioDetailView", RadioDetailView);
  Field("radioSymbolView", radioSymbolView);
  Field("ImageList1", ImageList1);
  Field("Edit4", Edit4);
  Field("Edit5", Edit5);
  Field("Edit6", Edit6);
  Field("Edit7", Edit7);
  Field("LoadButton1", LoadButton1);
  Field("LoadButton2", LoadButton2);
  Field("LoadButton3", LoadButton3);
  Field("LoadButton4", LoadButton4);
  Field("PlayButton1", PlayButton1);
  Field("PlayButton2", PlayButton2);
  Field("PlayButton3", PlayButton3);
  Field("PlayButton4", PlayButton4);
  Field("ListBox1", ListBox1);
  Field("AddPath", AddPath);
  Field("DeletePathButton", DeletePathButton);
  Field("RadioButton1", RadioButton1);
  Field("RadioButton2", RadioButton2);
  Field("RadioButton3", RadioButton3);
  Field("CheckBox6", CheckBox6);
  Field("TabbedNotebook1", TabbedNotebook1);
  Field("OkButton", OkButton);
  Field("CancelButton", CancelButton);
  Field("HelpButton", HelpButton);
  Field("SystemOpenDialog1", SystemOpenDialog1);
  Field("ChangeDirDialog1", ChangeDirDialog1);
  Field("ChangeDirDialog2", ChangeDirDialog2);
  Handler("TabbedNotebook1OnSetupShow", &TNotebookDlg1::TabbedNotebook1OnSetupShow);
  Handler("OkButtonOnClick", &TNotebookDlg1::OkButtonOnClick);
  Handler("HelpButtonOnClick", &TNotebookDlg1::HelpButtonOnClick);
  Handler("FontButtonOnClick", &TNotebookDlg1::FontButtonOnClick);
  Handler("TimerButtonOnClick", &TNotebookDlg1::TimerButtonOnClick);
  Handler("ButtonTimerBrowseOnClick", &TNotebookDlg1::ButtonTimerBrowseOnClick);
  Handler("CheckBoxTimerControlOnClick", &TNotebookDlg1::CheckBoxTimerControlOnClick);
  Handler("AutoFunctionCheckBoxOnClick", &TNotebookDlg1::AutoFunctionCheckBoxOnClick);
  Handler("LoadButton1OnClick", &TNotebookDlg1::LoadButton1OnClick);
  Handler("LoadButton2OnClick", &TNotebookDlg1::LoadButton2OnClick);
  Handler("LoadButton3OnClick", &TNotebookDlg1::LoadButton3OnClick);
  Handler("LoadButton4OnClick", &TNotebookDlg1::LoadButton4OnClick);
  Handler("PlayButton1OnClick", &TNotebookDlg1::PlayButton1OnClick);
  Handler("PlayButton2OnClick", &TNotebookDlg1::PlayButton2OnClick);
  Handler("PlayButton3OnClick", &TNotebookDlg1::PlayButton3OnClick);
  Handler("PlayButton4OnClick", &TNotebookDlg1::PlayButton4OnClick);
  Handler("AddPathOnClick", &TNotebookDlg1::AddPathOnClick);
  Handler("DeletePathButtonOnClick", &TNotebookDlg1::DeletePathButtonOnClick);
  Handler("ListBox1OnItemFocus", &TNotebookDlg1::ListBox1OnItemFocus);
  Handler("Button1OnClick", &TNotebookDlg1::Button1OnClick);
  Load();
}

// ---- loading and storing ----

void TNotebookDlg1::TabbedNotebook1OnSetupShow(ui::TObject*) {
  // The counterpart of OkButtonOnClick: a setting added to the record needs a line in both, or OK
  // stores something the user was not shown.
  const TOptionRecord& r = OptionRecord;
  PreviewBitmap = ui::TBitmap();
  CheckBox1->SetChecked(r.CreateDirMessage);
  CheckBox2->SetChecked(r.SaveWindowPos);
  CheckBox3->SetChecked(r.PopupNotFound);
  CheckBox4->SetChecked(r.ShowStatistic);
  CheckBox5->SetChecked(r.SoundEnabled);
  CheckBox7->SetChecked(r.IgnoreSfvComments);
  Edit1->SetText(MarkerFolderName());  // what the runs and the timer passes take
  Edit2->SetText(NumberToString(r.IconCX));
  Edit3->SetText(NumberToString(r.IconCY));
  UpDown1->SetPosition(r.IconCX);
  UpDown2->SetPosition(r.IconCY);
  // Checking one radio button unchecks the others: with more than one field
  // set, the last of them shows.
  RadioAutoDeletewithConfirm->SetChecked(r.AutoDeleteConfirm);
  RadioAutoDeletewithoutConfirm->SetChecked(r.AutoDeleteNoConfirm);
  RadioAutoRename->SetChecked(r.AutoRename);
  AutoFunctionCheckBox->SetChecked(r.AutoFunctions);
  Edit4->SetText(r.WaveBadFile);
  Edit5->SetText(r.WaveNotFound);
  Edit6->SetText(r.WaveWrongSize);
  Edit7->SetText(r.WaveIoError);
  EditTimerPath->SetText(r.TimerPath);
  SpinTimerValue->SetValue(r.TimerMinutes);  // a value out of range is refused: the design value stays
  CheckBoxTimerControl->SetChecked(r.TimerEnabled);

  ListBox1->Clear();
  for (const std::string& folder : r.SoundPaths)
    if (!folder.empty()) ListBox1->Add(folder);
  // An index past the end shows no selection: with three folders listed, a stored 255 (nothing
  // selected) becomes -1. The index counts listed folders, not slots, as empty slots are skipped
  // above.
  ListBox1->SetItemIndex(r.SoundPathIndex < ListBox1->Count() ? r.SoundPathIndex : -1);

  // Both groups take their enabled state from the boxes just filled in; the click handlers keep it
  // in step afterwards.
  RadioGroup1->SetEnabled(AutoFunctionCheckBox->Checked());
  SetTimerControls(CheckBoxTimerControl->Checked());

  // Starts from the present state, so OK without a click on the timer button leaves a running
  // timer running.
  timerStartRequested_ = TimerRunning;
  // When no timer runs, the label and button keep the captions the form was designed with.
  if (TimerRunning == 1) {
    LabelTimerStatus->SetCaption("Running ...");
    TimerButton->SetCaption(kStopTimer);
  }
  TimerInfoLabel->Hide();

  // A stored mode other than 1, 2 or 3 checks none of the three buttons.
  RadioButton1->SetChecked(r.ErrorMode == 1);
  RadioButton2->SetChecked(r.ErrorMode == 2);
  RadioButton3->SetChecked(r.ErrorMode == 3);

  // Without a program font the two fields are left as they are, and OK then leaves the record's
  // font fields alone too.
  if (ProgramFont) {
    EditFontName->SetText(ProgramFont->FaceName);
    EditFontSize->SetText(NumberToString(ProgramFont->PointSize));
  }
  radioSymbolView->SetChecked(r.SymbolView);
  RadioDetailView->SetChecked(r.DetailView);
  CheckBox6->SetChecked(r.DisableStopTimer);
}

// The marker folder's name must name a folder of a list's folder, or the
// timer passes find the folder itself and check nothing.
bool TNotebookDlg1::MarkerNameAccepted() {
  if (IsPlainFileName(Edit1->Text())) return true;
  ui::ErrorBox("The Directory Message must be a valid directory name :\r"
               "not empty, not \".\" or \"..\", without a drive, \"\\\" or \"/\"");
  // The page is turned first so that the name field is in view when it takes the focus.
  TabbedNotebook1->SetPageIndex(0);
  Edit1->SetFocus();
  return false;
}

void TNotebookDlg1::OkButtonOnClick(ui::TObject*) {
  // Refused input keeps the notebook open with nothing stored.
  const bool accepted = MarkerNameAccepted();
  // Set on each click, both ways: after a refusal the button holds cmNull, and without setting
  // cmOK again a corrected name could not close the notebook.
  OkButton->SetModalResult(accepted ? ui::cmOK : ui::cmNull);
  if (!accepted) return;
  TOptionRecord& r = OptionRecord;
  // Only the low byte is kept: "48" stores 48, but "256" stores 0, which stands for the picture's
  // own size.
  r.IconCX = LowByte(StrToNumber(Edit2->Text()));
  r.IconCY = LowByte(StrToNumber(Edit3->Text()));
  // Texts are cut here as the file encoder would cut them, so the record in memory equals what the
  // next start reads back.
  r.DirMessage = CutToStringField(Edit1->Text());
  r.CreateDirMessage = CheckBox1->Checked();
  r.SaveWindowPos = CheckBox2->Checked();
  r.PopupNotFound = CheckBox3->Checked();
  r.ShowStatistic = CheckBox4->Checked();
  r.SoundEnabled = CheckBox5->Checked();
  r.IgnoreSfvComments = CheckBox7->Checked();
  r.WaveBadFile = CutToStringField(Edit4->Text());
  r.WaveNotFound = CutToStringField(Edit5->Text());
  r.WaveWrongSize = CutToStringField(Edit6->Text());
  r.WaveIoError = CutToStringField(Edit7->Text());

  if (ListBox1->Count() > 0) {
    int slot = 0;
    for (std::string& path : r.SoundPaths) {
      // Slots beyond the list are emptied, or deleted folders would come back: with two folders
      // listed, slots 0 and 1 take them and 2 and 3 are cleared.
      path = slot < ListBox1->Count() ? CutToStringField(ListBox1->Item(slot)) : std::string();
      ++slot;
    }
    r.SoundPathIndex = LowByte(ListBox1->ItemIndex());  // nothing selected: -1, stored as 255
  } else {
    // SoundPathIndex keeps its old value here; the range test at set-up turns it into no selection
    // while the list is empty.
    for (std::string& folder : r.SoundPaths) folder.clear();
  }

  r.AutoDeleteConfirm = RadioAutoDeletewithConfirm->Checked();
  r.AutoDeleteNoConfirm = RadioAutoDeletewithoutConfirm->Checked();
  r.AutoRename = RadioAutoRename->Checked();
  r.AutoFunctions = AutoFunctionCheckBox->Checked();

  r.TimerPath = CutToStringField(EditTimerPath->Text());
  r.TimerEnabled = CheckBoxTimerControl->Checked();
  r.TimerMinutes = SpinTimerValue->Value();
  // Timer mode runs only while it is enabled: unticking the box stops a running timer.
  TimerRunning = timerStartRequested_ && CheckBoxTimerControl->Checked() ? 1 : 0;

  // With none of the three checked, the stored mode stays as it was.
  if (RadioButton1->Checked()) r.ErrorMode = 1;
  if (RadioButton2->Checked()) r.ErrorMode = 2;
  if (RadioButton3->Checked()) r.ErrorMode = 3;

  // FontButtonOnClick has already put the chosen font into ProgramFont; this is where it reaches
  // the record and so the file.
  if (ProgramFont) {
    r.ProgramFontName = CutToStringField(ProgramFont->FaceName);
    r.ProgramFontSize = ProgramFont->PointSize;
    r.ProgramFontAttributes = ProgramFont->Attributes;
  }
  r.SymbolView = radioSymbolView->Checked();
  r.DetailView = RadioDetailView->Checked();
  r.DisableStopTimer = CheckBox6->Checked();

  // The save after OK is refused while the file on disk could not be read:
  // say so rather than drop the changes at the end without a word.
  if (OptionFileKept()) {
    ui::MessageBox("The option file " + OptionFilePath() +
                       " could not be read when Tarvelo started, so it is left as it is.\r"
                       "Your settings apply to this session only.",
                   ui::BoxKind::Information, ui::mbOK);
  }
}

// ---- timer ----

void TNotebookDlg1::SetTimerControls(bool enabled) {
  EditTimerPath->SetEnabled(enabled);
  SpinTimerValue->SetEnabled(enabled);
  TimerButton->SetEnabled(enabled);
}

void TNotebookDlg1::ENABLECONTROLS() { SetTimerControls(true); }
void TNotebookDlg1::DISABLECONTROLS() { SetTimerControls(false); }

// Only the controls are switched. The start request is kept, so unticking and ticking the box
// again before OK does not lose it; OK looks at both the request and the box.
void TNotebookDlg1::CheckBoxTimerControlOnClick(ui::TObject*) {
  if (CheckBoxTimerControl->Checked())
    ENABLECONTROLS();
  else
    DISABLECONTROLS();
}

void TNotebookDlg1::TimerButtonOnClick(ui::TObject*) {
  // The caption tells which way to toggle. Either branch changes only the display and the request;
  // TimerRunning waits for OK, so Cancel leaves the timer mode as it was.
  if (TimerButton->Caption() == kStartTimer) {
    TimerInfoLabel->Show();
    TimerButton->SetCaption(kStopTimer);
    LabelTimerStatus->SetCaption("Running ...");
    timerStartRequested_ = 1;
  } else {
    TimerInfoLabel->Hide();
    TimerButton->SetCaption(kStartTimer);
    LabelTimerStatus->SetCaption("not Running");
    timerStartRequested_ = 0;
  }
}

void TNotebookDlg1::ButtonTimerBrowseOnClick(ui::TObject*) {
  if (ChangeDirDialog2->Execute()) EditTimerPath->SetText(ChangeDirDialog2->Directory());
}

// Disabling the group does not clear its radio buttons, so OK still stores the choice and it is
// there when the functions are enabled again.
void TNotebookDlg1::AutoFunctionCheckBoxOnClick(ui::TObject*) { RadioGroup1->SetEnabled(AutoFunctionCheckBox->Checked()); }

// ---- sounds ----

void TNotebookDlg1::ChooseWaveFile(ui::TEdit& edit) {
  // The folder selected in the list decides where the file dialog starts; without a selection only
  // the "*.WAV" pattern is given.
  const int selected = ListBox1->ItemIndex();
  if (selected >= 0) {
    // A root folder ("C:\") keeps its one backslash.
    const std::string folder = RemoveTrailingBackslash(ListBox1->Item(selected));
    // For "D:\Sounds" the dialog gets the pattern "D:\Sounds\*.WAV" and the start folder
    // "D:\Sounds\".
    SystemOpenDialog1->FileName = folder + "\\*.WAV";
    SystemOpenDialog1->InitialDir = folder + "\\";
  } else {
    SystemOpenDialog1->FileName = "*.WAV";
    SystemOpenDialog1->InitialDir.clear();
  }
  // FileName works both ways: the pattern goes in and the chosen file comes out. When the dialog
  // is cancelled the field keeps its text.
  if (SystemOpenDialog1->Execute()) edit.SetText(SystemOpenDialog1->FileName);
}

void TNotebookDlg1::PlayWaveFile(const ui::TEdit& edit) {
  // Plays what the field holds now, not what the record holds, so a sound can be tried before OK,
  // even with the sound box unticked.
  AudioDevice.SetFileName(edit.Text());
  AudioDevice.Play();
}

// Load and play buttons 1 to 4 serve Edit4 to Edit7: bad file, not found, wrong size and I/O
// error, the order used in loading and storing.
void TNotebookDlg1::LoadButton1OnClick(ui::TObject*) { ChooseWaveFile(*Edit4); }
void TNotebookDlg1::LoadButton2OnClick(ui::TObject*) { ChooseWaveFile(*Edit5); }
void TNotebookDlg1::LoadButton3OnClick(ui::TObject*) { ChooseWaveFile(*Edit6); }
void TNotebookDlg1::LoadButton4OnClick(ui::TObject*) { ChooseWaveFile(*Edit7); }
void TNotebookDlg1::PlayButton1OnClick(ui::TObject*) { PlayWaveFile(*Edit4); }
void TNotebookDlg1::PlayButton2OnClick(ui::TObject*) { PlayWaveFile(*Edit5); }
void TNotebookDlg1::PlayButton3OnClick(ui::TObject*) { PlayWaveFile(*Edit6); }
void TNotebookDlg1::PlayButton4OnClick(ui::TObject*) { PlayWaveFile(*Edit7); }

void TNotebookDlg1::AddPathOnClick(ui::TObject*) {
  // The limit equals the number of SoundPaths slots in the record. OK writes just those slots, so
  // a longer list would lose its last folders; change both together.
  if (ListBox1->Count() >= 4) {
    ui::ErrorBox("4 Paths are already stored, cannot add more");
    return;
  }
  if (!ChangeDirDialog1->Execute()) return;
  ListBox1->Add(ChangeDirDialog1->Directory());
  // Selects the first folder, so that ChooseWaveFile has one to start from.
  ListBox1->SetItemIndex(0);
}

void TNotebookDlg1::DeletePathButtonOnClick(ui::TObject*) {
  const int selected = ListBox1->ItemIndex();
  // With nothing selected the index is -1 and nothing is deleted. The record follows only at OK,
  // when the remaining folders move up to the first slots.
  if (selected >= 0) ListBox1->Delete(selected);
}

// Empty, but the constructor registers it by name, so it can go only together with that line.
void TNotebookDlg1::ListBox1OnItemFocus(ui::TObject*, int) {}

// ---- font, help, preview ----

void TNotebookDlg1::FontButtonOnClick(ui::TObject*) {
  auto dialog = std::make_unique<TNewFontDialog>();
  FontDialog = dialog.get();
  const ui::TFont standard = ui::CurrentFontCatalog().DefaultFont();
  // Repeats until the choice is complete or the chooser is cancelled; cancelling leaves the font
  // as it was.
  while (FontDialog->Execute()) {
    const std::optional<ui::TFont> font = FontDialog->GetEditFont();
    // No font comes back when the catalog lacks the typed face; the chooser then opens again after
    // the message.
    if (!font || font->FaceName.empty()) {
      ui::ErrorBox("Kein Font Name ausgewählt ! Standart Font ist : " + standard.FaceName);
      continue;
    }
    // A size of 0 means the size field held no whole number from 1 to 999.
    if (font->PointSize == 0) {
      ui::ErrorBox("Keine Font Größe ausgewählt ! Standart ist : " + NumberToString(standard.PointSize));
      continue;
    }
    // Takes effect at once, for the program and for this notebook; the record's three font fields
    // are filled from ProgramFont at OK.
    ProgramFont = *font;
    SetFont(*font);
    EditFontName->SetText(font->FaceName);
    EditFontSize->SetText(NumberToString(font->PointSize));
    break;
  }
  // Cleared before the dialog is destroyed at the end of this function, so the global does not
  // point to a dead object.
  FontDialog = nullptr;
}

void TNotebookDlg1::HelpButtonOnClick(ui::TObject*) {
  ui::Beep(100, 100);
  // Pages count from 0 and help panels from 1, so the first page shows panel 1.
  ui::ShowHelpPanel(TabbedNotebook1->PageIndex() + 1);
}

void TNotebookDlg1::Button1OnClick(ui::TObject*) {
  ImageList1->GetBitmap(0, PreviewBitmap);
  // The size must be in the record before the window is shown, because Form11's set-up handler
  // reads it from there and not from the fields.
  OptionRecord.IconCX = LowByte(StrToNumber(Edit2->Text()));
  OptionRecord.IconCY = LowByte(StrToNumber(Edit3->Text()));
  if (!Form11) return;
  // The line shows the stored bytes, not the typed text: "300" appears as 44. It is added before
  // ShowModal, which returns only when the window closes.
  Form11->ListView1->AddNode(
      "Sample CX : " + NumberToString(OptionRecord.IconCX) + " CY : " + NumberToString(OptionRecord.IconCY),
      &PreviewBitmap);
  Form11->ShowModal();
}
