#pragma once
// TNotebookDlg1: the settings notebook behind the main window's Preferences
// command. Seven pages, each control bound to one field of OptionRecord. Its
// notebook's set-up loads every control from the record and the program font;
// OK stores them back; Cancel stores nothing. It also records whether timer
// mode is to run, chooses and plays wave files, keeps up to four sound
// folders, runs the font chooser, opens the icon-size preview and the help of
// the current page.
//
// The main window opens it through RunSettingsNotebook (below).

#include "platform/ui/check_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/pictures.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/tabbed_notebook.h"
#include "platform/ui/up_down.h"

#include <cstdint>
#include <functional>

class TNotebookDlg1 : public ui::TForm {
 public:
  TNotebookDlg1();

  // Page "General"
  ui::TCheckBox* CheckBox1 = nullptr;  // CreateDirMessage
  ui::TEdit* Edit1 = nullptr;          // DirMessage
  ui::TCheckBox* CheckBox2 = nullptr;  // SaveWindowPos
  ui::TCheckBox* CheckBox3 = nullptr;  // PopupNotFound
  ui::TCheckBox* CheckBox4 = nullptr;  // ShowStatistic
  ui::TCheckBox* CheckBox5 = nullptr;  // SoundEnabled
  ui::TCheckBox* CheckBox7 = nullptr;  // IgnoreSfvComments
  // Page "Automatic"
  ui::TGroupBox* RadioGroup1 = nullptr;
  ui::TRadioButton* RadioAutoDeletewithConfirm = nullptr;
  ui::TRadioButton* RadioAutoDeletewithoutConfirm = nullptr;
  ui::TRadioButton* RadioAutoRename = nullptr;
  ui::TCheckBox* AutoFunctionCheckBox = nullptr;
  // Page "Timer "
  ui::TCheckBox* CheckBoxTimerControl = nullptr;
  ui::TEdit* EditTimerPath = nullptr;
  ui::TButton* ButtonTimerBrowse = nullptr;
  ui::TSpinEdit* SpinTimerValue = nullptr;
  ui::TLabel* LabelTimerStatus = nullptr;
  ui::TBitBtn* TimerButton = nullptr;
  ui::TLabel* TimerInfoLabel = nullptr;
  // Page "Appearance"
  ui::TEdit* Edit2 = nullptr;  // IconCX
  ui::TUpDown* UpDown1 = nullptr;
  ui::TEdit* Edit3 = nullptr;  // IconCY
  ui::TUpDown* UpDown2 = nullptr;
  ui::TButton* Button1 = nullptr;  // "Pre View"
  ui::TEdit* EditFontName = nullptr;
  ui::TEdit* EditFontSize = nullptr;
  ui::TButton* FontButton = nullptr;
  ui::TRadioButton* RadioDetailView = nullptr;
  ui::TRadioButton* radioSymbolView = nullptr;
  ui::TImageList* ImageList1 = nullptr;
  // Pages "Sounds 1/2" and "Sounds 2/2"
  ui::TEdit* Edit4 = nullptr;
  ui::TEdit* Edit5 = nullptr;
  ui::TEdit* Edit6 = nullptr;
  ui::TEdit* Edit7 = nullptr;
  ui::TButton* LoadButton1 = nullptr;
  ui::TButton* LoadButton2 = nullptr;
  ui::TButton* LoadButton3 = nullptr;
  ui::TButton* LoadButton4 = nullptr;
  ui::TBitBtn* PlayButton1 = nullptr;
  ui::TBitBtn* PlayButton2 = nullptr;
  ui::TBitBtn* PlayButton3 = nullptr;
  ui::TBitBtn* PlayButton4 = nullptr;
  ui::TListBox* ListBox1 = nullptr;
  ui::TButton* AddPath = nullptr;
  ui::TButton* DeletePathButton = nullptr;
  // Page "Errors"
  ui::TRadioButton* RadioButton1 = nullptr;
  ui::TRadioButton* RadioButton2 = nullptr;
  ui::TRadioButton* RadioButton3 = nullptr;
  ui::TCheckBox* CheckBox6 = nullptr;  // DisableStopTimer
  // The notebook and its buttons
  ui::TTabbedNotebook* TabbedNotebook1 = nullptr;
  ui::TBitBtn* OkButton = nullptr;
  ui::TBitBtn* CancelButton = nullptr;
  ui::TBitBtn* HelpButton = nullptr;
  ui::TOpenDialog* SystemOpenDialog1 = nullptr;
  ui::TChangeDirDialog* ChangeDirDialog1 = nullptr;
  ui::TChangeDirDialog* ChangeDirDialog2 = nullptr;

  void TabbedNotebook1OnSetupShow(ui::TObject* sender);
  void OkButtonOnClick(ui::TObject* sender);
  void HelpButtonOnClick(ui::TObject* sender);
  void FontButtonOnClick(ui::TObject* sender);
  void TimerButtonOnClick(ui::TObject* sender);
  void ButtonTimerBrowseOnClick(ui::TObject* sender);
  void CheckBoxTimerControlOnClick(ui::TObject* sender);
  void ENABLECONTROLS();
  void DISABLECONTROLS();
  void AutoFunctionCheckBoxOnClick(ui::TObject* sender);
  void LoadButton1OnClick(ui::TObject* sender);
  void LoadButton2OnClick(ui::TObject* sender);
  void LoadButton3OnClick(ui::TObject* sender);
  void LoadButton4OnClick(ui::TObject* sender);
  void PlayButton1OnClick(ui::TObject* sender);
  void PlayButton2OnClick(ui::TObject* sender);
  void PlayButton3OnClick(ui::TObject* sender);
  void PlayButton4OnClick(ui::TObject* sender);
  void AddPathOnClick(ui::TObject* sender);
  void DeletePathButtonOnClick(ui::TObject* sender);
  void ListBox1OnItemFocus(ui::TObject* sender, int index);
  void Button1OnClick(ui::TObject* sender);

  // Timer mode is to run when the notebook is left with OK.
  std::uint8_t TimerStartRequested() const { return timerStartRequested_; }

 private:
  bool MarkerNameAccepted();
  void ChooseWaveFile(ui::TEdit& edit);
  void PlayWaveFile(const ui::TEdit& edit);
  void SetTimerControls(bool enabled);
  std::uint8_t timerStartRequested_ = 0;
};

// The notebook of the current Preferences command.
extern TNotebookDlg1* NotebookDlg1;
// Timer mode is running; written only by the notebook's OK. Not part of the
// option record: every start of the program begins with timer mode off.
extern std::uint8_t TimerRunning;
// Made anew by every set-up; the preview copies the sample icon into it.
extern ui::TBitmap PreviewBitmap;

// The main window's Preferences command: keeps a copy of OptionRecord, shows
// a new notebook modally, and answers its modal result. On OK the option file
// is saved and the timer switch (below) gets TimerRunning; on Cancel, or when
// the window is closed, the record is put back (a font accepted meanwhile
// stays the program font). The caller then applies ProgramFont to its window
// after OK.
int RunSettingsNotebook();

// What starts (true) or stops (false) timer mode after the notebook's OK.
// Timer mode registers it; until then the switch does nothing.
using TimerModeSwitch = std::function<void(bool run)>;
void SetTimerModeSwitch(TimerModeSwitch timerSwitch);  // an empty one: nothing again
