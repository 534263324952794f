#include "checking/md5_window.h"

#include "base/data_store.h"
#include "base/error_text.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "checking/details_window.h"
#include "checking/marker_folder.h"
#include "checking/md5_file_digest.h"
#include "checking/run_canceled.h"
#include "lists/list_files.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "settings/option_file.h"

TMD5Form* MD5Form = nullptr;
std::string MD5ComputedDigest;
std::string MD5ExpectedDigest;
ui::TBitmap MD5StatusBitmap;
std::int32_t MD5ResultRow = -1;

namespace {

const ui::FormClassRegistration<TMD5Form> kRegistered("TMD5Form", MD5Form);
// This window's unit brings its own copy of the status pictures.
const bool kPictures = (RegisterStatusPictures(), true);

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  MD5ComputedDigest.clear();
  MD5ExpectedDigest.clear();
  MD5StatusBitmap = ui::TBitmap{};
  MD5ResultRow = -1;
});

// The digest moves the window's bar and gives the windows their turn before
// every block. Both happen at most 25 times a second: the bar repaints at once
// whenever its percentage changes, and every turn lays out and paints the rows
// added since the last one, which took most of a run's time when it happened
// at every block. Cancel is still seen within a turn; the first block of a run
// always has one.
class BarProgress final : public MD5Progress {
 public:
  BarProgress(TMD5Form& form, TTimedTurn& turn) : form_(form), turn_(turn) {}
  void LetWindowsRun() override {
    if (!turn_.Due()) return;
    form_.ShowPending();
    if (percent_ >= 0) form_.ProgressBar1->SetPosition(percent_);
    ui::ProcessMessages();
  }
  void ShowPending() override { form_.ShowPending(); }
  void SetPosition(std::int32_t percent) override { percent_ = percent; }

 private:
  TMD5Form& form_;
  TTimedTurn& turn_;
  std::int32_t percent_ = -1;
};

// Clears the flag however the run ends.
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

// However the files end, nothing stays held back for a turn.
class PendingShownAtEnd {
 public:
  explicit PendingShownAtEnd(TMD5Form& form) : form_(form) {}
  ~PendingShownAtEnd() { form_.ShowPending(); }
  PendingShownAtEnd(const PendingShownAtEnd&) = delete;
  PendingShownAtEnd& operator=(const PendingShownAtEnd&) = delete;

 private:
  TMD5Form& form_;
};

}  // namespace

TMD5Form::TMD5Form() : TForm("MD5Form") {
  Field("ListView1", ListView1);
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("Label3", Label3);
  Field("Label4", Label4);
  Field("BitBtn1", BitBtn1);
  Field("GroupBox1", GroupBox1);
  Field("ProgressBar1", ProgressBar1);
  Field("BitmapListBox1", BitmapListBox1);
  Handler("BitBtn1OnClick", &TMD5Form::BitBtn1OnClick);
  Handler("ListView1OnSetupShow", &TMD5Form::ListView1OnSetupShow);
  Handler("ListView1OnItemSelect", &TMD5Form::ListView1OnItemSelect);
  Load();
  OnClose = [this](ui::TObject* sender) { FormClose(sender); };
}

std::int32_t TMD5Form::GetLastIndex() const { return InfoData.lbSelectedFiles.Count() - 1; }

void TMD5Form::ResetRun(std::int32_t last) {
  GoodCount = -1;
  BadCount = -1;
  TotalCount = last + 1;
  ListView1->Clear();
  MD5CancelRequested = 0;
  turn_.Reset();  // the run's first block gives the windows their turn
  BitBtn1->SetKind(ui::TBitBtnKind::Cancel);
}

// Only an entry of the list's own folder is opened; any other name is
// reported as the digest reports a missing file.
std::string TMD5Form::DigestOf(const std::string& name, TFileInfo& info) {
  if (!IsPlainFileName(name)) {
    ShowPending();
    ui::ErrorBox(ErrorCodeText(dos::ERROR_FILE_NOT_FOUND) + "\r" + name);
    return "ERROR";
  }
  BarProgress progress(*this, turn_);
  return MD5OfFile(name, progress, info, readBuffer_);
}

void TMD5Form::RunCheck() {
  if (running_) return;
  const RunningFlag running(running_);
  const std::int32_t last = GetLastIndex();
  ResetRun(last);
  pairing_ = std::make_shared<const TNamePairing>(
      VerifyMode != 0 ? PairWithCurrentFolder(InfoData.lbPreStoredFilename.Items(), InfoData.lbSelectedFiles.Items())
                      : TNamePairing());
  InfoData.SetPairing(pairing_);
  Show();
  digesting_ = true;
  const bool cancelledByUser = DigestFiles(last);
  digesting_ = false;

  if (VerifyMode != 0) {
    if (!cancelledByUser) SettleMarkerFolder(pairing_->NameCount());
    if (OptionRecord.ShowStatistic) {
      Close();
      return;
    }
  }
  // Closed by the user during the files: showing it again would set it up
  // anew and empty the rows and lbFilesChecksum.
  if (!WindowOpen()) return;
  ProgressBar1->SetPosition(100);
  BitBtn1->SetKind(ui::TBitBtnKind::OK);
  if (CreateMode != 0 && MD5CancelRequested == 0) WriteChecksumFile();
  ShowModal();
}

bool TMD5Form::DigestFiles(std::int32_t last) {
  const PendingShownAtEnd shownAtEnd(*this);
  for (std::int32_t i = 0; i <= last; ++i) {
    pendingLeft_ = NumberToString(last - i);
    const std::string name = InfoData.lbSelectedFiles[i];
    pendingName_ = name;
    labelsPending_ = true;
    if (VerifyMode != 0) {
      const std::int32_t j = FindStoredEntry(i);
      if (j == -1 || j > InfoData.lbPreStoredChecksum.Count() - 1) continue;
      MD5ExpectedDigest = InfoData.lbPreStoredChecksum[j];
    }
    TFileInfo info;
    MD5ComputedDigest = DigestOf(name, info);
    const bool fileFailed = MD5ComputedDigest == "ERROR";
    if (fileFailed) MD5CancelRequested = 1;
    if (MD5CancelRequested != 0) {
      ShowPending();
      ShowOperationCanceled();
      return !fileFailed;
    }
    CompareDigest(name, &info);
  }
  return false;
}

std::int32_t TMD5Form::FindStoredEntry(std::int32_t i) {
  const std::string& name = InfoData.lbSelectedFiles[i];
  const std::int32_t j = pairing_->EntryOf(name);
  if (j == -1) ShowStatus(csWrongFile, name);
  return j;
}

void TMD5Form::CompareDigest(const std::string& FileName, const TFileInfo* known) {
  InfoData.lbFilesChecksum.Add(MD5ComputedDigest);
  MD5ExpectedDigest = UpperCase850(MD5ExpectedDigest);
  if (VerifyMode == 0)
    ShowStatus(csNewCRC, FileName, known);
  else
    ShowStatus(MD5ComputedDigest == MD5ExpectedDigest ? csGood : csBad, FileName, known);
}

void TMD5Form::HoldRows() {
  if (!digesting_ || rowsHeld_) return;
  rowsHeld_ = true;
  ListView1->BeginUpdate();
  BitmapListBox1->BeginUpdate();
}

void TMD5Form::ShowPending() {
  if (labelsPending_) {
    labelsPending_ = false;
    Label4->SetCaption(pendingLeft_);
    Label2->SetCaption(pendingName_);
  }
  if (!rowsHeld_) return;
  rowsHeld_ = false;
  BitmapListBox1->EndUpdate();
  ListView1->EndUpdate();
}

void TMD5Form::ShowStatus(CheckStatus Status, const std::string& FileName, const TFileInfo* known) {
  HoldRows();
  AddStatusRow({ListView1, BitmapListBox1, &MD5StatusBitmap, &MD5ResultRow}, Status, FileName, TRowStyle::Md5,
               known);
}

void TMD5Form::BitBtn1OnClick(ui::TObject*) { MD5CancelRequested = 1; }

void TMD5Form::FormClose(ui::TObject*) {
  if (digesting_) MD5CancelRequested = 1;
}

void TMD5Form::ListView1OnSetupShow(ui::TObject*) {
  if (ProgramFont) SetFont(*ProgramFont);
  InfoData.lbFilesChecksum.Clear();
  MD5StatusBitmap.Clear();
  ListView1->SetBitmapSize(OptionRecord.IconCX, OptionRecord.IconCY);
  MD5ResultRow = -1;
  ApplyRowPresentation(*ListView1, *BitmapListBox1);
  BitmapListBox1->Clear();
}

void TMD5Form::ListView1OnItemSelect(ui::TObject*, int Index) {
  if (Index < 0 || Index > InfoData.lbFilesChecksum.Count() - 1 || Index > InfoData.lbSelectedFiles.Count() - 1)
    return;
  if (InfoData.lbFilesChecksum[Index] == kNoChecksum) return;
  const std::string& name = InfoData.lbSelectedFiles[Index];
  const TFileInfo file = GetExactFileInfo(InCurrentFolder(name));  // the row's own file, never another spelling of it
  FileInfo = file;
  // A file without a list entry (every file of a create run) has no expected text.
  const std::int32_t j = pairing_->EntryOf(name);
  const std::string expected =
      (j >= 0 && j < InfoData.lbPreStoredChecksum.Count()) ? InfoData.lbPreStoredChecksum[j] : std::string();
  ShowDetails(name, file.SizeText, expected, InfoData.lbFilesChecksum[Index]);
}
