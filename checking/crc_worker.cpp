#include "checking/crc_worker.h"

#include "base/data_store.h"
#include "base/error_text.h"
#include "base/name_pairing.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "checking/bug_report.h"
#include "checking/checking_window.h"
#include "checking/marker_folder.h"
#include "checking/run_canceled.h"
#include "checking/status_rows.h"
#include "engines/crc32_engine.h"
#include "lists/list_files.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "platform/ui/sound.h"
#include "settings/option_file.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

TCRCThread* CRCThread = nullptr;
std::atomic<std::uint8_t> SkipRequested{0};

namespace {

const dos::StateReset kReset(dos::ResetStage::Program, [] { SkipRequested = 0; });

// The current file's texts, from its reading to its row.
struct FileChecksums {
  std::string ComputedChecksum;
  std::string ExpectedChecksum;  // verify mode only
};

// Rows and labels reach the window at most this often, each turn with all that
// came since the last: every turn is a layout and a paint of the window, which
// took the GUI thread longer than a small file takes the worker.
constexpr std::chrono::milliseconds kTurnEvery{40};

// Rows wait here until the GUI thread takes them, all that have come by then
// at once, so that a run of many small files does not wait on the window.
class RowHandOver {
 public:
  explicit RowHandOver(TForm4& form) : form_(form) {}

  // The current file's information, as the worker looked it up: a row for
  // that very name takes it instead of asking for it again.
  void Know(const std::string& name, const TFileInfo& info) {
    knownName_ = name;
    known_ = info;
  }

  // checksum: the computed text that goes into lbFilesChecksum before the row.
  void Add(CheckStatus status, std::string name, std::optional<std::string> checksum = std::nullopt) {
    std::optional<TFileInfo> info;
    if (name == knownName_) info = known_;
    {
      std::lock_guard lock(mutex_);
      pending_.push_back({status, std::move(name), std::move(checksum), std::move(info)});
    }
    ui::UpdateOnGuiThread(this, [this] { Flush(); }, kTurnEvery);
  }

 private:
  struct Row {
    CheckStatus status;
    std::string name;
    std::optional<std::string> checksum;
    std::optional<TFileInfo> info;
  };

  void Flush() {
    std::vector<Row> rows;
    {
      std::lock_guard lock(mutex_);
      rows.swap(pending_);
    }
    if (rows.empty()) return;
    // The symbol view takes the whole batch in one insertion.
    form_.ListView1->BeginUpdate();
    form_.BitmapListBox1->BeginUpdate();
    for (const Row& row : rows) {
      if (row.checksum) InfoData.lbFilesChecksum.Add(*row.checksum);
      if (row.info)
        form_.SHOWSTATUS(row.status, row.name, *row.info);
      else
        form_.SHOWSTATUS(row.status, row.name);
    }
    form_.BitmapListBox1->EndUpdate();
    form_.ListView1->EndUpdate();
  }

  TForm4& form_;
  std::mutex mutex_;
  std::vector<Row> pending_;
  std::string knownName_;  // the worker's own
  TFileInfo known_;
};

}  // namespace

// One run: the worker's copy of the run's lists and its steps.
struct TCRCThread::Run {
  Run(TCRCThread& worker, TForm4& window) : thread(worker), form(window), rows(window) {}

  TCRCThread& thread;
  TForm4& form;
  RowHandOver rows;

  TTextList selected;
  // Which stored entry each selected file is checked against; the store gets
  // it too, for the windows that show the run.
  std::shared_ptr<const TNamePairing> pairing = std::make_shared<const TNamePairing>();
  std::vector<std::string> storedChecksums;
  std::vector<std::string> storedSizes;
  bool verify = false;
  bool sizeCheck = false;
  std::int32_t last = -1;
  TFileInfo info;  // the current file, as UpdateRunInfo found it
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(CRCReadBlockSize);

  // --- steps ---
  bool InitRun();
  void UpdateRunInfo(std::int32_t i);
  std::int32_t FindFileinSfvRecord(std::int32_t i);
  std::optional<FileChecksums> ComputeFileCRC(const std::string& Name, std::int32_t i, std::int32_t j);
  void StoreChecksumResult(const std::string& Name, const FileChecksums& checksums);
  void Cancelled();
  void FinishRun();

  // The label and the bar follow the run; only the latest value of each is shown.
  void ShowLabel(ui::TLabel* label, std::string text) {
    ui::UpdateOnGuiThread(label, [label, text = std::move(text)] { label->SetCaption(text); }, kTurnEvery);
  }
  // The bar repaints at once at every new percentage, which kept the GUI
  // thread busier than the worker's reading; 25 steps a second look the same.
  void ShowProgress(std::int32_t percent) {
    if (percent == shownPercent || !progressTurn.Due()) return;
    shownPercent = percent;
    ui::TProgressBar* bar = form.ProgressBar1;
    ui::UpdateOnGuiThread(bar, [bar, percent] { bar->SetPosition(percent); });
  }
  std::int32_t shownPercent = -1;
  TTimedTurn progressTurn;
};

// Takes the run's lists from the store; counters and symbol list start afresh.
bool TCRCThread::Run::InitRun() {
  std::vector<std::string> storedNames;
  ui::RunOnGuiThread([this, &storedNames] {
    GoodCount = -1;
    BadCount = -1;
    selected = InfoData.lbSelectedFiles;
    verify = VerifyMode != 0;
    if (verify) {
      storedNames = InfoData.lbPreStoredFilename.Items();
      storedChecksums = InfoData.lbPreStoredChecksum.Items();
      storedSizes = InfoData.lbPreStoredFilesize.Items();
    }
    // A size belongs to an entry only when the list gave one size line per
    // entry line; otherwise no file is compared with another's size.
    sizeCheck = verify && CheckFileSize != 0 && storedSizes.size() == storedChecksums.size() &&
                storedNames.size() == storedSizes.size();
    last = selected.Count() - 1;
    if (last >= 0) TotalCount = last + 1;
    if (last >= 0) form.ListView1->Clear();
  });
  if (last < 0) {
    ReportBug(1, 0);  // nothing to check: the window waits for the user
    return false;
  }
  if (verify) pairing = std::make_shared<const TNamePairing>(PairWithCurrentFolder(storedNames, selected.Items()));
  ui::RunOnGuiThread([this] { InfoData.SetPairing(pairing); });
  return true;
}

void TCRCThread::Run::UpdateRunInfo(std::int32_t i) {
  ShowLabel(form.Label4, NumberToString(last - i));
  info = GetExactFileInfo(InCurrentFolder(selected[i]));
  rows.Know(selected[i], info);
  if (info.Found == 0) ReportBug(3, 0);
}

std::int32_t TCRCThread::Run::FindFileinSfvRecord(std::int32_t i) {
  if (i > selected.Count() - 1) {
    ReportBug(4, 0);
    return -1;
  }
  if (i < 0) {
    ReportBug(5, 0);
    return -1;
  }
  const std::string& Name = selected[i];
  const std::int32_t j = pairing->EntryOf(Name);
  if (j == -1) rows.Add(csWrongFile, Name);
  return j;
}

std::optional<FileChecksums> TCRCThread::Run::ComputeFileCRC(const std::string& Name, std::int32_t i,
                                                            std::int32_t j) {
  // Only an entry of the list's own folder is ever opened; a stored name that
  // leads elsewhere shows as not found.
  if (!IsPlainFileName(Name)) {
    rows.Add(csNotFound, Name);
    return std::nullopt;
  }
  dos::File file;
  if (const int code = file.OpenExact(InCurrentFolder(Name)); code != dos::NO_ERROR) {
    if (code == dos::ERROR_FILE_NOT_FOUND)
      rows.Add(csNotFound, Name);
    else
      rows.Add(csIOError, Name + "\r" + ErrorCodeText(code));
    return std::nullopt;
  }
  ShowLabel(form.Label2, Name);

  if (sizeCheck) {
    // The size stored for this file's own entry.
    if (j > static_cast<std::int32_t>(storedSizes.size()) - 1) {
      ReportBug(6, 0);
      rows.Add(csSkipped, Name);  // passed over: nothing is read outside the list
      return std::nullopt;
    }
    if (storedSizes[static_cast<std::size_t>(j)] != info.SizeText) {
      rows.Add(csWrongSize, selected[i]);
      return std::nullopt;
    }
  }

  std::uint32_t crc = CRCStartValue;
  std::int64_t position = 0;
  std::size_t got = 0;
  do {
    ShowProgress(PercentOf(position, info.Size));
    if (const int code = file.Read(buffer.data(), buffer.size(), got); code != dos::NO_ERROR) {
      rows.Add(csIOError, Name + "\r" + ErrorCodeText(code));
      return std::nullopt;
    }
    if (thread.Terminated()) return std::nullopt;  // the file being read gets no row
    if (SkipRequested.exchange(0) != 0) {
      rows.Add(csSkipped, Name);
      return std::nullopt;
    }
    crc = UpdateCRCBlock(crc, buffer.data(), got);
    position += static_cast<std::int64_t>(got);
  } while (got != 0);  // a file of s bytes takes s div CRCReadBlockSize + 1 reads

  const std::uint32_t FileCrc = ~crc;
  file.Close();
  FileChecksums checksums{CRCToHex(FileCrc), {}};
  if (verify) {
    if (j > static_cast<std::int32_t>(storedChecksums.size()) - 1) {
      ReportBug(7, i);
      rows.Add(csSkipped, selected[i]);  // passed over, as above
      return std::nullopt;
    }
    checksums.ExpectedChecksum = storedChecksums[static_cast<std::size_t>(j)];
  }
  checksums.ComputedChecksum = UpperCase850(checksums.ComputedChecksum);
  checksums.ExpectedChecksum = UpperCase850(checksums.ExpectedChecksum);
  return checksums;
}

void TCRCThread::Run::StoreChecksumResult(const std::string& Name, const FileChecksums& checksums) {
  // Skip pressed after the last block was polled: the checksum is dropped.
  if (SkipRequested.exchange(0) != 0) {
    rows.Add(csSkipped, Name);
    return;
  }
  const CheckStatus status =
      !verify ? csNewCRC : checksums.ComputedChecksum == checksums.ExpectedChecksum ? csGood : csBad;
  rows.Add(status, Name, checksums.ComputedChecksum);
}

void TCRCThread::Run::Cancelled() {
  if (verify) {
    ui::RunOnGuiThread([this] {
      ui::Beep(100, 100);
      if (form.WindowOpen()) form.Close();
    });
  } else {
    ShowOperationCanceled();
  }
}

void TCRCThread::Run::FinishRun() {
  bool cancelled = false;
  ui::RunOnGuiThread([this, &cancelled] {
    // Cancel pressed after the last file was read still cancels: no marker, no list.
    cancelled = thread.Terminated();
    if (cancelled) return;
    form.ProgressBar1->SetPosition(100);
    form.BitBtn2->SetEnabled(false);  // nothing is left to skip
    form.BitBtn1->SetKind(ui::TBitBtnKind::OK);
    if (verify) {
      SettleMarkerFolder(pairing->NameCount());
      if (OptionRecord.ShowStatistic) form.SetModalResult(ui::cmOK);
      if (OptionRecord.TimerEnabled) form.SetModalResult(ui::cmOK);
    }
    if (CreateMode != 0) WriteChecksumFile();
    form.BitBtn1->SetKind(ui::TBitBtnKind::OK);
  });
  if (cancelled) Cancelled();
}

TCRCThread::TCRCThread(TForm4& form) : run_(std::make_unique<Run>(*this, form)) {}

TCRCThread::~TCRCThread() { WaitFor(); }

void TCRCThread::Execute() {
  Run& r = *run_;
  if (!r.InitRun()) return;
  for (std::int32_t i = 0; i <= r.last; ++i) {
    r.UpdateRunInfo(i);
    std::int32_t j = -1;  // a create run has no stored entry
    if (r.verify) {
      j = r.FindFileinSfvRecord(i);
      if (j == -1) continue;
    }
    // The file opened is the one the row names, never another case of it.
    const std::optional<FileChecksums> checksums = r.ComputeFileCRC(r.selected[i], i, j);
    if (Terminated()) {
      r.Cancelled();
      return;
    }
    if (checksums) r.StoreChecksumResult(r.selected[i], *checksums);
  }
  r.FinishRun();
}
