#include "checking/main_window.h"

#include "base/data_store.h"
#include "base/error_text.h"
#include "base/name_pairing.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "checking/about_box.h"
#include "checking/bad_files_window.h"
#include "checking/bug_report.h"
#include "checking/checking_window.h"
#include "checking/data_store_window.h"
#include "checking/filter_dialog.h"
#include "checking/md5_window.h"
#include "checking/missing_files_window.h"
#include "checking/progress_window.h"
#include "checking/summary_window.h"
#include "checking/md5_file_digest.h"
#include "filebox/file_open_dialog.h"
#include "checking/comment_editor.h"
#include "lists/comment_memo.h"
#include "lists/list_files.h"
#include "platform/dos/clock.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/help.h"
#include "platform/ui/modal.h"
#include "settings/option_file.h"
#include "settings/settings_notebook.h"

#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

TForm1* Form1 = nullptr;
std::string StartFolder;

namespace {

const ui::FormClassRegistration<TForm1> kRegistered("TForm1", Form1);
const dos::StateReset kReset(dos::ResetStage::Program, [] { StartFolder.clear(); });

constexpr int kHelpPanel = 8;
constexpr int kProgressLinger = 100;  // ms the full progress bar stays after selecting
constexpr const char* kTimerListName = "<Timer controled>";

// Keeps the user's input off the window while work that handles window
// messages changes the store under it (a list loading, a run, a timer pass).
class InputHold {
 public:
  explicit InputHold(ui::TForm& form) : form_(form), was_(form.InputHeld()) { form_.SetInputHeld(true); }
  ~InputHold() { form_.SetInputHeld(was_); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 private:
  ui::TForm& form_;
  bool was_;
};

using ControlList = std::initializer_list<ui::TControl*>;

// Counts the handlers of the window at work.
class Busy {
 public:
  explicit Busy(int& count) : count_(count) { ++count_; }
  ~Busy() { --count_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  int& count_;
};

void ClearStore() {
  if (InfoDataForm != nullptr)
    InfoDataForm->ClearData();
  else
    InfoData.ClearData();
}

// The list named on the command line, as a drive path; empty when it has none.
std::string CommandLineList() { return dos::Os2PathOfArgument(ui::Application()->Parameters().front()); }

bool HasCommandLineList() { return ui::Application() != nullptr && !ui::Application()->Parameters().empty(); }

// The argument is a Linux path: one outside every drive, whose folder is not
// there, or with a "\" in it, has no drive path and cannot be opened as a list.
bool CommandLineListHasDrivePath(const std::string& list) {
  if (!list.empty()) return true;
  ShowListFileError(ui::Application()->Parameters().front(), dos::ERROR_PATH_NOT_FOUND, lfeOpenList);
  return false;
}

}  // namespace

TForm1::TForm1() : TForm("Form1") {
  Field("Label3", Label3);
  Field("Edit1", Edit1);
  Field("LoadButton", LoadButton);
  Field("GroupBox1", GroupBox1);
  Field("RadioVerify", RadioVerify);
  Field("RadioCreate", RadioCreate);
  Field("FilterButton", FilterButton);
  Field("GroupBox2", GroupBox2);
  Field("FileSizeCheckBox", FileSizeCheckBox);
  Field("CheckBox2", CheckBox2);
  Field("Label4", Label4);
  Field("Edit2", Edit2);
  Field("Button1", Button1);
  Field("SaveDialog3", SaveDialog3);
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("FileListBox1", FileListBox1);
  Field("NextButton", NextButton);
  Field("BackButton", BackButton);
  Field("ErrorButton", ErrorButton);
  Field("CommentButton", CommentButton);
  Field("HelpButton", HelpButton);
  Field("MainMenu1", MainMenu1);
  Field("MenuItem1", MenuItem1);
  Field("MenuPreferences", MenuPreferences);
  Field("MenuItem3", MenuItem3);
  Field("MenuAbout", MenuAbout);
  Field("SaveDialog1", SaveDialog1);
  Field("SystemOpenDialog1", SystemOpenDialog1);
  Field("Timer1", Timer1);
  Handler("Form1OnSetupShow", &TForm1::Form1OnSetupShow);
  Handler("FormShow", &TForm1::FormShow);
  Handler("LoadButtonClick", &TForm1::LoadButtonClick);
  Handler("RadioVerifyClick", &TForm1::RadioVerifyClick);
  Handler("RadioCreateClick", &TForm1::RadioCreateClick);
  Handler("FilterButtonOnClick", &TForm1::FilterButtonOnClick);
  Handler("FileSizeCheckBoxClick", &TForm1::FileSizeCheckBoxClick);
  Handler("CheckBox2OnClick", &TForm1::CheckBox2OnClick);
  Handler("Button1OnClick", &TForm1::Button1OnClick);
  Handler("FileListBox1OnChange", &TForm1::FileListBox1OnChange);
  Handler("NextButtonClick", &TForm1::NextButtonClick);
  Handler("BackButtonOnClick", &TForm1::BackButtonOnClick);
  Handler("ErrorButtonOnClick", &TForm1::ErrorButtonOnClick);
  Handler("CommentButtonOnClick", &TForm1::CommentButtonOnClick);
  Handler("HelpButtonOnClick", &TForm1::HelpButtonOnClick);
  Handler("MenuPreferencesOnClick", &TForm1::MenuPreferencesOnClick);
  Handler("MenuItem3OnClick", &TForm1::MenuItem3OnClick);
  Handler("MenuAboutOnClick", &TForm1::MenuAboutOnClick);
  Handler("Timer1OnTimer", &TForm1::Timer1OnTimer);
  Load();
  for (ui::TControl* control : RuledInputs()) ruledEnabled_[control] = control->Enabled();
}

TForm1::~TForm1() {
  SetTimerModeSwitch(nullptr);
  Timer1->Stop();
}

// ---- start ----

void TForm1::Form1OnSetupShow(ui::TObject*) {}

void TForm1::FormShow(ui::TObject*) {
  SetTimerModeSwitch([this](bool run) { run ? StartTimerMode() : StopTimerMode(); });
  StartFolder = dos::CurrentDir();
  ReadOptionFile();
  SetFocus();
  FileListBox1->SetDirectory(StartFolder);
  // A list that cannot be read has been reported by the reader; the program
  // ends as it stands, nothing saved.
  if (HasCommandLineList()) {
    commandLineList_ = CommandLineList();
    if (!(CommandLineListHasDrivePath(commandLineList_) && LoadList(commandLineList_, 3))) dos::Halt(0);
  }
  if (ProgramFont) SetFont(*ProgramFont);
}

// ---- modes and loading ----

void TForm1::RadioVerifyClick(ui::TObject*) {
  VerifyMode = RadioVerify->Checked() ? 1 : 0;
  if (VerifyMode == 0) return;
  CreateMode = 0;
  LoadButton->SetCaption("Load");
  SetRuled(CheckBox2, true);
  FilterButton->Hide();
}

void TForm1::RadioCreateClick(ui::TObject*) {
  const bool entering = CreateMode == 0;
  CreateMode = RadioCreate->Checked() ? 1 : 0;
  if (CreateMode == 0) return;
  // The lines of the lists read stay only for viewing: a new list holds just
  // the comments typed for it.
  if (entering) CommentMemo.Clear();
  VerifyMode = 0;
  LoadButton->SetCaption("Save");
  SetRuled(CheckBox2, false);  // its tick and LogEnabled stay
  FilterButton->Show();
}

void TForm1::LoadButtonClick(ui::TObject*) {
  WhileBusy([this] {
    if (RadioVerify->Checked()) LoadListFromDialog();
    if (RadioCreate->Checked()) ChooseTarget();
    SetFocus();
  });
}

void TForm1::STANDARD_OPEN() { MyFileOpenDialog->FileName.clear(); }

void TForm1::STANDARD_SAVE() {
  CheckFileSize = 0;
  SaveDialog1->DefaultExt.clear();
  SaveDialog1->FileName = "MyOwn";
  SaveDialog1->Filter = "SFV File|*.SFV|MD5 Text File|*.TXT";
  SaveDialog1->Title = "Select either SFV or MD5 for filetype mode";
}

void TForm1::LoadListFromDialog() {
  STANDARD_OPEN();
  if (MyFileOpenDialog->Execute()) {
    CLEARALL();
    // A list that could not be read keeps the dialog as it was, for another try.
    if (LoadList(MyFileOpenDialog->FileName, 1)) MyFileOpenDialog->Renew();
    return;
  }
  NextButton->SetEnabled(false);
  SetSizeBox(false, FileSizeCheckBox->Checked());
  BackButton->SetEnabled(false);
  MyFileOpenDialog->Renew();
}

void TForm1::ChooseTarget() {
  STANDARD_SAVE();
  if (!SaveDialog1->Execute()) return;
  // The type chosen decides, whatever extension the typed name has.
  const std::uint8_t type = SaveDialog1->FilterIndex == 1 ? 1 : 0;
  if (COMMONFORMOUTPUT(2)) ChecksumMode = type;
}

bool TForm1::LoadList(const std::string& path, std::uint8_t mode) {
  const InputHold hold(*this);
  if (!ReadChecksumFile(path)) return false;
  if (!COMMONFORMOUTPUT(mode)) {
    ClearStore();
    return false;
  }
  SelectFileBoxItems();
  return true;
}

std::string TForm1::SourcePath(std::uint8_t mode) const {
  switch (mode) {
    case 1: return MyFileOpenDialog->FileName;
    case 2: return SaveDialog1->FileName;
    case 3: return commandLineList_;
    default: return SystemOpenDialog1->FileName;
  }
}

bool TForm1::COMMONFORMOUTPUT(std::uint8_t Mode) {
  const std::string source = SourcePath(Mode);
  if (const int rc = dos::ChangeDir(SplitFileName(source, 1)); rc != dos::NO_ERROR) {
    ShowListFileError(source, rc, Mode == 2 ? lfeCreateList : lfeOpenList);
    return false;
  }
  const bool listChosen = Mode == 1 || Mode == 3;
  Edit1->SetText(Mode == 4 ? kTimerListName : SplitFileName(source, 2));
  if (listChosen) {
    SetRuled(RadioCreate, false);
    SetRuled(RadioVerify, true);
  } else if (Mode == 2) {
    SetRuled(RadioCreate, true);
    SetRuled(RadioVerify, false);
  }
  CurrentFolder = dos::CurrentDir();
  listFolder_ = dos::HeldFolder(CurrentFolder);
  if (listChosen)
    CommentButton->SetEnabled(CommentBlockRead != 0);
  else if (Mode == 2)
    CommentButton->SetEnabled(true);
  Label2->SetCaption(CurrentFolder);
  FileListBox1->SetDirectory(CurrentFolder);
  NextButton->SetEnabled(true);
  BackButton->SetEnabled(true);
  if (listChosen) {
    const bool sizes = InfoData.lbPreStoredFilesize.Count() != 0;
    SetSizeBox(sizes, sizes);
  }
  FilterButton->SetEnabled(true);
  InfoData.EditChecksum_File_Filename = SaveDialog1->FileName;
  return true;
}

void TForm1::SetSizeBox(bool enabled, bool ticked) {
  SetRuled(FileSizeCheckBox, enabled);
  FileSizeCheckBox->SetChecked(ticked);
}

std::vector<ui::TControl*> TForm1::RuledInputs() const {
  return {RadioVerify, RadioCreate, FileSizeCheckBox, CheckBox2, Label4};
}

void TForm1::SetRuled(ui::TControl* control, bool enabled) {
  control->SetEnabled(enabled);
  ruledEnabled_[control] = enabled;
}

void TForm1::SelectFileBoxItems() {
  if (ProgramFont) Form7->SetFont(*ProgramFont);
  Form7->Show();
  if (InfoData.lbPreStoredFilename.Count() == 0) ReportBug(11, 0);
  // Each stored name selects the entry it stands for: its exact name, or
  // another case of it that no name has exactly (see TNamePairing). One
  // look-up per stored name keeps a large list near linear.
  auto pairing = std::make_shared<const TNamePairing>(InfoData.lbPreStoredFilename.Items(), FileListBox1->Items());
  std::vector<int> found;
  TTimedTurn turn;
  const int last = InfoData.lbPreStoredFilename.Count() - 1;
  for (int i = 0; i <= last; ++i) {
    if (turn.Due()) Form7->ProgressBar1->SetPosition(PercentOf(i, last));
    // A run opens no such name, so it stays missing, even where the folder
    // lists a file of it (md5sum's lists can name a file with a line break).
    const int entry = IsPlainFileName(InfoData.lbPreStoredFilename[i]) ? pairing->FilePositionOf(i) : -1;
    if (entry >= 0)
      found.push_back(entry);
    else
      InfoData.lbFileNotFound.Add(InfoData.lbPreStoredFilename[i]);
  }
  FileListBox1->SelectIndices(found);
  InfoData.SetPairing(std::move(pairing));
  Form7->ProgressBar1->SetPosition(100);
  Form7->Show();
  ui::Delay(kProgressLinger);
  Form7->Close();
  if (InfoData.lbFileNotFound.Count() == 0) return;
  ErrorButton->SetEnabled(true);
  if (OptionRecord.PopupNotFound) {
    Form5->ShowModal();
    SetFocus();
  }
}

void TForm1::CopySelectedFiles() {
  for (int index : FileListBox1->SelectedIndices()) InfoData.lbSelectedFiles.Add(FileListBox1->Item(index));
}

void TForm1::CLEARALL() {
  Edit1->SetText("");
  SetRuled(RadioVerify, true);
  SetRuled(RadioCreate, true);
  BackButton->SetEnabled(false);
  NextButton->SetEnabled(false);
  CommentButton->SetEnabled(false);
  ErrorButton->SetEnabled(false);
  FileListBox1->SetItemIndex(-1);
  ClearStore();
  LoadButton->SetEnabled(true);
  // A placeholder no real mask equals, so that "*.*" reads the folder again
  // and drops the selection.
  FileListBox1->SetMask("@");
  FileListBox1->SetMask("*.*");
  SetFocus();
}

// ---- the inputs ----

// The two group boxes carry every control inside them along.
void TForm1::SetInputControlsEnabled(bool enabled) {
  for (ui::TControl* control : ControlList{GroupBox1, Edit1, LoadButton, GroupBox2}) control->SetEnabled(enabled);
}

void TForm1::DisableInputControls() { SetInputControlsEnabled(false); }
void TForm1::EnableInputControls() { SetInputControlsEnabled(true); }

void TForm1::DisableActionButtons() {
  for (ui::TControl* button : {NextButton, BackButton, ErrorButton, CommentButton}) button->SetEnabled(false);
}

void TForm1::FollowStateRules() {
  for (const auto& [control, enabled] : ruledEnabled_) control->SetEnabled(enabled);
}

// ---- the quick settings and the small windows ----

void TForm1::FileSizeCheckBoxClick(ui::TObject*) { CheckFileSize = FileSizeCheckBox->Checked() ? 1 : 0; }

void TForm1::CheckBox2OnClick(ui::TObject*) {
  const bool ticked = CheckBox2->Checked();
  for (ui::TControl* control : ControlList{Label4, Edit2, Button1}) control->SetVisible(ticked);
  LogEnabled = ticked ? 1 : 0;
}

void TForm1::Button1OnClick(ui::TObject*) {
  if (!SaveDialog3->Execute()) return;
  Edit2->SetText(SaveDialog3->FileName);
  LogFileName = Edit2->Text();
}

void TForm1::FileListBox1OnChange(ui::TObject*) {}

void TForm1::FilterButtonOnClick(ui::TObject*) {
  FilterDialog->FileList = FileListBox1;
  FilterDialog->ShowModal();
}

void TForm1::BackButtonOnClick(ui::TObject*) { CLEARALL(); }

void TForm1::ErrorButtonOnClick(ui::TObject*) {
  Form5->ShowModal();
  SetFocus();
}

void TForm1::CommentButtonOnClick(ui::TObject*) {
  if (RadioVerify->Checked()) {
    Form9->Memo1->SetAlign(ui::TAlign::Client);  // over the prompt and the buttons
    Form9->ShowModal();
  }
  if (RadioCreate->Checked()) {
    Form9->Memo1->SetAlign(ui::TAlign::None);  // back to its designed place
    Form9->SetBorderIcons(ui::biSystemMenu);
    Form9->Memo1->SetWordWrap(false);
    Form9->ShowModal();
  }
}

void TForm1::HelpButtonOnClick(ui::TObject*) { ui::ShowHelpPanel(kHelpPanel); }

void TForm1::MenuItem3OnClick(ui::TObject*) {
  WhileBusy([this] {
    InfoData.lbSelectedFiles.Clear();
    CopySelectedFiles();
    InfoDataForm->ShowModal();
    InfoData.lbSelectedFiles.Clear();
  });
}

void TForm1::MenuAboutOnClick(ui::TObject*) {
  AboutBox1->ShowModal();
  SetFocus();
}

void TForm1::MenuPreferencesOnClick(ui::TObject*) {
  // A pass holds the store and this window until it ends.
  if (timerMode_.PassRunning()) return;
  WhileBusy([this] {
    if (RunSettingsNotebook() != ui::cmOK) return;
    if (ProgramFont) SetFont(*ProgramFont);
    // Timer mode stopped enables every input; the window's state decides.
    if (TimerRunning == 0) FollowStateRules();
  });
}

// ---- a run and its follow-up ----

void TForm1::NextButtonClick(ui::TObject*) {
  if (FileListBox1->SelectedIndices().empty()) {
    ui::MessageBox("No Files currently selected", ui::BoxKind::Information, ui::mbOK);
    return;
  }
  WhileBusy([this] {
    if (ListFolderGone()) {
      CLEARALL();
      return;
    }
    InfoData.lbSelectedFiles.Clear();
    CopySelectedFiles();
    CheckFileSize = VerifyMode != 0 && FileSizeCheckBox->Enabled() && FileSizeCheckBox->Checked() ? 1 : 0;
    if (LogEnabled != 0 && !CreateBadFileLog()) return;
    const bool cancelled = RunAndTellCancelled();
    WriteBadFileLog();  // before anything can empty the list
    if (!ListFolderGone()) BadFileAutomatics();  // the run's window waited for the user
    if (OptionRecord.ShowStatistic && VerifyMode != 0 && !cancelled) UebersichtsForm->ShowModal();
    if (LogFile.IsOpen()) LogFile.Close();
    SetFocus();
    CLEARALL();
  });
}

// The list's folder went since it was loaded, and the box says so: its path
// may now lead to another folder, such as a twin of another case.
bool TForm1::ListFolderGone() {
  if (listFolder_.StillThere()) return false;
  const std::string list = dos::PathInFolder(listFolder_.Path(), Edit1->Text());
  ShowListFileError(list, dos::ERROR_PATH_NOT_FOUND, VerifyMode != 0 ? lfeOpenList : lfeCreateList);
  return true;
}

bool TForm1::CreateBadFileLog() {
  const std::string name = Edit2->Text();
  const int rc = LogFile.Create(name);
  if (rc == 0) return true;
  ui::ErrorBox("Unable to create Logfile :" + name + "\r" + ErrorCodeLine(rc));
  return false;
}

void TForm1::WriteBadFileLog() {
  if (!LogFile.IsOpen()) return;
  std::string lines;
  for (const std::string& name : InfoData.lbBadFiles.Items()) lines += name + "\r\n";
  const int rc = LogFile.Write(lines);
  if (rc != 0) ui::ErrorBox("Unable to write Logfile :" + Edit2->Text() + "\r" + ErrorCodeLine(rc));
}

// Both runs handle window messages until they return: the MD5 run while it
// reads, a cancelled CRC-32 run while it waits for its worker's last read.
// Nothing here may change the store or start a run meanwhile.
bool TForm1::RunAndTellCancelled() {
  const InputHold hold(*this);
  if (ChecksumMode == 1) {
    SetWindowState(ui::TWindowState::Minimized);
    Form4->RunCheck();
    SetWindowState(ui::TWindowState::Normal);
    return Form4->ModalResult() == ui::cmCancel;
  }
  MD5Form->RunCheck();
  return MD5CancelRequested != 0;
}

void TForm1::BadFileAutomatics() {
  if (!OptionRecord.AutoFunctions) return;
  Form6->AllowActions = 1;
  if (BadCount == -1) return;
  if (OptionRecord.AutoDeleteConfirm) Form6->ShowModal();
  if (OptionRecord.AutoDeleteNoConfirm) ::DeleteBadFiles();
  if (OptionRecord.AutoRename) ::RenameBadFiles();
}

// ---- timer mode ----

void TForm1::StartTimerMode() { timerMode_.Start(); }
void TForm1::StopTimerMode() { timerMode_.Stop(); }
// A pass empties the store and drives this window: never while a handler of
// the window (a run, a list loading, the settings, "Info") is still at work,
// and no click of the window's reaches the store while the pass reads lists and runs them.
void TForm1::Timer1OnTimer(ui::TObject*) {
  if (busy_ != 0) {
    passMissed_ = true;
    return;
  }
  const InputHold hold(*this);
  // The user may close the program while a list's window is up; the pass
  // then ends after that list.
  const ui::OtherWindowsStayClosable closable;
  timerMode_.Timer1OnTimer();
}

void TForm1::WhileBusy(const std::function<void()>& handler) {
  {
    const Busy busy(busy_);
    handler();
  }
  if (busy_ != 0 || !std::exchange(passMissed_, false)) return;
  if (timerMode_.CurrentState() == TTimerMode::State::Waiting) Timer1OnTimer(Timer1);
}

void TForm1::SetTimerInterval(std::uint32_t milliseconds) { Timer1->SetInterval(static_cast<int>(milliseconds)); }
void TForm1::StartTimer() { Timer1->Start(); }
void TForm1::StopTimer() { Timer1->Stop(); }

void TForm1::SetVerifyMode() {
  RadioVerify->SetChecked(true);
  RadioVerifyClick(RadioVerify);
}

void TForm1::SetCaption(const std::string& caption) { ui::TForm::SetCaption(caption); }

void TForm1::SetWaitPointer(bool wait) {
  for (ui::TControl* control : ControlList{this, GroupBox1, GroupBox2, FileListBox1}) control->SetBusyPointer(wait);
}

void TForm1::UnselectFiles() { FileListBox1->SetAllSelected(false); }

bool TForm1::PrepareList(const std::string& path) {
  SystemOpenDialog1->FileName = path;
  if (!COMMONFORMOUTPUT(4)) return false;
  SelectFileBoxItems();
  CopySelectedFiles();
  return true;
}

void TForm1::DeleteBadFiles() { ::DeleteBadFiles(); }
void TForm1::RenameBadFiles() { ::RenameBadFiles(); }

int TForm1::CloseCommands() { return ui::Application() != nullptr ? ui::Application()->CloseCommands() : 0; }

void TForm1::CloseMainWindow() {
  if (WindowOpen()) Close();
}
