#include "checking/checking_window.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "checking/bug_report.h"
#include "checking/crc_worker.h"
#include "checking/details_window.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "settings/option_file.h"

#include <memory>

TForm4* Form4 = nullptr;
ui::TBitmap StatusBitmap;
std::int32_t ResultRow = -1;

namespace {

const ui::FormClassRegistration<TForm4> kRegistered("TForm4", Form4);
// This window's unit brings its own table of the status pictures.
const bool kPictures = (RegisterStatusPictures(), true);

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  StatusBitmap = ui::TBitmap{};
  ResultRow = -1;
});

// The worker is the current run's from its start until the run is over,
// also when an exception ends it.
class CurrentWorker {
 public:
  explicit CurrentWorker(TCRCThread& worker) { CRCThread = &worker; }
  ~CurrentWorker() { CRCThread = nullptr; }
  CurrentWorker(const CurrentWorker&) = delete;
  CurrentWorker& operator=(const CurrentWorker&) = delete;
};

}  // namespace

TForm4::TForm4() : TForm("Form4") {
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("Label3", Label3);
  Field("Label4", Label4);
  Field("ProgressBar1", ProgressBar1);
  Field("GroupBox1", GroupBox1);
  Field("ListView1", ListView1);
  Field("BitmapListBox1", BitmapListBox1);
  Field("BitBtn1", BitBtn1);
  Field("BitBtn2", BitBtn2);
  Handler("Form4OnSetupShow", &TForm4::Form4OnSetupShow);
  Handler("ListView1OnSetupShow", &TForm4::ListView1OnSetupShow);
  Handler("FormShow", &TForm4::FormShow);
  Handler("FormClose", &TForm4::FormClose);
  Handler("BitBtn1Click", &TForm4::BitBtn1Click);
  Handler("BitBtn2Click", &TForm4::BitBtn2Click);
  Handler("ListView1OnItemSelect", &TForm4::ListView1OnItemSelect);
  Load();
}

TForm4::~TForm4() = default;

// The worker's first hand-over can only run once the GUI thread takes events
// again, which is inside the modal showing, after every set-up handler: so the
// window is set up before the first row.
void TForm4::RunCheck() {
  if (Running()) return;  // one run at a time
  auto worker = std::make_unique<TCRCThread>(*this);
  const CurrentWorker current(*worker);
  worker->Start();
  if (!worker->Terminated()) ShowModal();
  worker->WaitFor();  // in a local event loop: the worker's last hand-overs still run
}

bool TForm4::Running() const { return CRCThread != nullptr; }

TStatusViews TForm4::Views() { return {ListView1, BitmapListBox1, &StatusBitmap, &ResultRow}; }

void TForm4::SHOWSTATUS(CheckStatus Status, const std::string& Name) {
  AddStatusRow(Views(), Status, Name, TRowStyle::Crc);
}

void TForm4::SHOWSTATUS(CheckStatus Status, const std::string& Name, const TFileInfo& Known) {
  AddStatusRow(Views(), Status, Name, TRowStyle::Crc, &Known);
}

void TForm4::Form4OnSetupShow(ui::TObject*) {
  if (OptionRecord.ProgressHeight > 0) SetHeight(OptionRecord.ProgressHeight);
  if (OptionRecord.ProgressWidth > 0) SetWidth(OptionRecord.ProgressWidth);
  if (ProgramFont) SetFont(*ProgramFont);
  ResultRow = -1;
  ApplyRowPresentation(*ListView1, *BitmapListBox1);
}

void TForm4::ListView1OnSetupShow(ui::TObject*) {
  ListView1->SetBitmapSize(OptionRecord.IconCX, OptionRecord.IconCY);
  BitmapListBox1->Clear();
}

void TForm4::FormShow(ui::TObject*) {
  InfoData.lbFilesChecksum.Clear();
  StatusBitmap.Clear();
  SkipRequested = 0;
  BitBtn2->SetEnabled(CreateMode == 0);
  BitBtn1->SetKind(ui::TBitBtnKind::Cancel);
}

void TForm4::StoreWindowSize() {
  OptionRecord.ProgressHeight = static_cast<std::uint16_t>(Height());
  OptionRecord.ProgressWidth = static_cast<std::uint16_t>(Width());
}

void TForm4::BitBtn1Click(ui::TObject*) {
  StoreWindowSize();
  if (BitBtn1->Kind() == ui::TBitBtnKind::Cancel && CRCThread != nullptr) CRCThread->Terminate();
}

void TForm4::BitBtn2Click(ui::TObject*) { SkipRequested = 1; }

// The window's own close command cancels a run still under way, as Cancel does.
void TForm4::FormClose(ui::TObject*) {
  if (BitBtn1->Kind() == ui::TBitBtnKind::Cancel && CRCThread != nullptr && !CRCThread->Terminated()) {
    StoreWindowSize();
    CRCThread->Terminate();
  }
  StatusBitmap.Clear();
}

std::int32_t FindFile(std::int32_t i) {
  if (i > InfoData.lbSelectedFiles.Count() - 1) {
    ReportBug(4, i);
    return -1;
  }
  if (i < 0) {
    ReportBug(5, 0);
    return -1;
  }
  const std::string& name = InfoData.lbSelectedFiles[i];
  // The entry the run checked the file against.
  const std::int32_t j = InfoData.StoredEntryOf(name);
  if (j == -1) ui::ErrorBox("Function \"FindFile\" unable to find file " + name);
  return j;
}

void TForm4::ListView1OnItemSelect(ui::TObject*, int Index) {
  // A report closed without ending the program reads nothing past the lists.
  if (Index > InfoData.lbSelectedFiles.Count() - 1) return ReportBug(9, Index);
  if (Index > InfoData.lbFilesChecksum.Count() - 1) return ReportBug(10, Index);
  if (Index < 0 || InfoData.lbFilesChecksum[Index] == kNoChecksum) return;
  // The row's own file, never another spelling of it.
  const TFileInfo file = GetExactFileInfo(InCurrentFolder(InfoData.lbSelectedFiles[Index]));
  FileInfo = file;
  const std::int32_t j = FindFile(Index);
  if (j == -1 || j > InfoData.lbPreStoredChecksum.Count() - 1) return;
  ShowDetails(InfoData.lbSelectedFiles[Index], file.SizeText, InfoData.lbPreStoredChecksum[j],
              InfoData.lbFilesChecksum[Index]);
}
