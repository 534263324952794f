#pragma once
// The main window "Tarvelo  ": a small wizard. Choose verify or create, load
// a list (the program's own file-open dialog) or choose a target (the save
// dialog), pick the files in the folder's file list, then "Next" runs the
// check and its follow-up. "Back" returns to the start state. The window also
// owns timer mode: its timer and the part of a pass that concerns the window.

#include "checking/timer_mode.h"
#include "checking/timer_window.h"
#include "platform/dos/file_system.h"
#include "platform/ui/check_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/timer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TForm1 : public ui::TForm, private TTimerWindowsHost {
 public:
  TForm1();
  ~TForm1() override;

  // Mode 1: a list chosen in the file-open dialog; 2: a target chosen in the
  // save dialog; 3: the list named on the command line; 4: a list of a timer pass.
  // False, told in a box and with nothing changed, when the source's folder
  // cannot be entered: a list is used only in its own folder.
  bool COMMONFORMOUTPUT(std::uint8_t Mode);
  // Back to the start state; empties the working data store.
  void CLEARALL();
  void STANDARD_OPEN();
  void STANDARD_SAVE();
  // Selects every file the list names; collects the names the folder lacks.
  void SelectFileBoxItems();
  // Appends the selected entries of FileListBox1, in list order, to lbSelectedFiles.
  void CopySelectedFiles();
  void DisableInputControls() override;
  void EnableInputControls() override;
  void DisableActionButtons() override;
  void StartTimerMode();
  void StopTimerMode();
  TTimerMode& TimerMode() { return timerMode_; }

  void Form1OnSetupShow(ui::TObject* sender);
  void FormShow(ui::TObject* sender);
  void LoadButtonClick(ui::TObject* sender);
  void RadioVerifyClick(ui::TObject* sender);
  void RadioCreateClick(ui::TObject* sender);
  void FilterButtonOnClick(ui::TObject* sender);
  void FileSizeCheckBoxClick(ui::TObject* sender);
  void CheckBox2OnClick(ui::TObject* sender);
  void Button1OnClick(ui::TObject* sender);
  void FileListBox1OnChange(ui::TObject* sender);
  void NextButtonClick(ui::TObject* sender);
  void BackButtonOnClick(ui::TObject* sender);
  void ErrorButtonOnClick(ui::TObject* sender);
  void CommentButtonOnClick(ui::TObject* sender);
  void HelpButtonOnClick(ui::TObject* sender);
  void MenuPreferencesOnClick(ui::TObject* sender);
  void MenuItem3OnClick(ui::TObject* sender);
  void MenuAboutOnClick(ui::TObject* sender);
  void Timer1OnTimer(ui::TObject* sender);

  ui::TLabel* Label3 = nullptr;
  ui::TEdit* Edit1 = nullptr;
  ui::TBitBtn* LoadButton = nullptr;
  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TRadioButton* RadioVerify = nullptr;
  ui::TRadioButton* RadioCreate = nullptr;
  ui::TButton* FilterButton = nullptr;
  ui::TGroupBox* GroupBox2 = nullptr;
  ui::TCheckBox* FileSizeCheckBox = nullptr;
  ui::TCheckBox* CheckBox2 = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TEdit* Edit2 = nullptr;
  ui::TButton* Button1 = nullptr;
  ui::TSaveDialog* SaveDialog3 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TFileListBox* FileListBox1 = nullptr;
  ui::TBitBtn* NextButton = nullptr;
  ui::TBitBtn* BackButton = nullptr;
  ui::TBitBtn* ErrorButton = nullptr;
  ui::TBitBtn* CommentButton = nullptr;
  ui::TBitBtn* HelpButton = nullptr;
  ui::TMainMenu* MainMenu1 = nullptr;
  ui::TMenuItem* MenuItem1 = nullptr;
  ui::TMenuItem* MenuPreferences = nullptr;
  ui::TMenuItem* MenuItem3 = nullptr;
  ui::TMenuItem* MenuAbout = nullptr;
  ui::TSaveDialog* SaveDialog1 = nullptr;
  ui::TOpenDialog* SystemOpenDialog1 = nullptr;
  ui::TTimer* Timer1 = nullptr;

 private:
  // The window's part of a timer pass.
  void SetTimerInterval(std::uint32_t milliseconds) override;
  void StartTimer() override;
  void StopTimer() override;
  void SetVerifyMode() override;
  void SetCaption(const std::string& caption) override;
  void SetWaitPointer(bool wait) override;
  void UnselectFiles() override;
  bool PrepareList(const std::string& path) override;
  void DeleteBadFiles() override;
  void RenameBadFiles() override;
  int CloseCommands() override;
  void CloseMainWindow() override;

  // The inputs inside the two group boxes as the window's states last set
  // them, after they were all enabled again (the settings confirmed).
  void FollowStateRules();
  std::vector<ui::TControl*> RuledInputs() const;
  void SetRuled(ui::TControl* control, bool enabled);
  void SetInputControlsEnabled(bool enabled);
  void SetSizeBox(bool enabled, bool ticked);
  // The source path of COMMONFORMOUTPUT's mode.
  std::string SourcePath(std::uint8_t mode) const;
  // Reads a list into the store and shows it selected; false when it could not
  // be read or its folder entered.
  bool LoadList(const std::string& path, std::uint8_t mode);
  void LoadListFromDialog();
  void ChooseTarget();
  // True, after a box that says so, when the folder of the list loaded no
  // longer is where it was: nothing may be checked, renamed or marked there.
  bool ListFolderGone();
  // The log of the run's bad files: created before the run, filled after it.
  bool CreateBadFileLog();
  void WriteBadFileLog();
  // The run by ChecksumMode; true when it was cancelled.
  bool RunAndTellCancelled();
  void BadFileAutomatics();
  // Runs a handler that a timer pass must not run under. A timer event that
  // came meanwhile gets its pass as soon as the handler is done, once however
  // many came, unless timer mode was stopped meanwhile.
  void WhileBusy(const std::function<void()>& handler);

  TTimerMode timerMode_{*this};
  dos::HeldFolder listFolder_;                  // the list's folder as it was entered at loading
  std::map<ui::TControl*, bool> ruledEnabled_;  // what the window's states last set
  int busy_ = 0;                                // handlers at work that a timer pass must not run under
  bool passMissed_ = false;                     // a timer event came while one was at work
  // The list named on the command line as a drive path, looked up once: its
  // folder is found through links as they stand at the start.
  std::string commandLineList_;
};

extern TForm1* Form1;
// The current folder when the main window was first shown.
extern std::string StartFolder;
