#include "checking/bad_files_window.h"

#include "base/data_store.h"
#include "base/error_text.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "platform/ui/pictures.h"

#include <memory>
#include <string>

TForm6* Form6 = nullptr;

namespace {

const ui::FormClassRegistration<TForm6> kRegistered("TForm6", Form6);

// The folder of the run: CurrentFolder, or the folder of the list file when
// a timer pass put the list's own path there.
std::string RunFolder() {
  dos::PathInfo info;
  const bool namesFile = dos::QueryPath(CurrentFolder, info) == 0 && info.Exists &&
                         (info.Entry.Attr & dos::faDirectory) == 0;
  return namesFile ? SplitFileName(CurrentFolder, 1) : CurrentFolder;
}

// The path of a bad file in the run's folder; empty for a name that would
// lead out of it.
std::string InRunFolder(const std::string& name) {
  if (!IsPlainFileName(name) || CurrentFolder.empty()) return {};
  return dos::PathInFolder(RunFolder(), name);
}

}  // namespace

void DeleteBadFiles() {
  for (const std::string& name : InfoData.lbBadFiles.Items()) {
    const std::string path = InRunFolder(name);
    if (path.empty()) continue;
    for (;;) {
      const int rc = dos::Erase(path);
      if (rc == 0) break;
      const int answer = ui::MessageBox("File(s) could not be deleted, ErrorCode :" + NumberToString(rc),
                                        ui::BoxKind::Confirmation, ui::mbCancel | ui::mbRetry);
      if (answer != ui::cmRetry) return;
    }
  }
}

void RenameBadFiles() {
  // One batch for the run's folder: its names are read once for all the files.
  const std::unique_ptr<dos::RenameBatch> renames = CurrentFolder.empty() ? nullptr : dos::RenamesIn(RunFolder());
  for (const std::string& name : InfoData.lbBadFiles.Items()) {
    if (!renames || !IsPlainFileName(name)) continue;
    const std::string newName = name + ".BAD";
    const int rc = renames->Rename(name, newName);  // refused when the name is taken, in any case
    if (rc != 0)
      ui::ErrorBox("Rename of File : \r" + name + " to File : " + newName + " failed\rErrorCode :" + NumberToString(rc));
  }
  if (Form6 != nullptr && Form6->Modal()) Form6->SetModalResult(ui::cmOK);
}

TForm6::TForm6() : TForm("Form6") {
  Field("GroupBox1", GroupBox1);
  Field("DeleteButton", DeleteButton);
  Field("BitBtn2", BitBtn2);
  Field("BitBtn3", BitBtn3);
  Field("ListView1", ListView1);
  Field("ImageList1", ImageList1);
  Handler("Form6OnSetupShow", &TForm6::Form6OnSetupShow);
  Handler("FormShow", &TForm6::FormShow);
  Handler("FormClose", &TForm6::FormClose);
  Handler("BitBtn1Click", &TForm6::BitBtn1Click);
  Handler("BitBtn2Click", &TForm6::BitBtn2Click);
  Load();
}

void TForm6::Form6OnSetupShow(ui::TObject*) {
  DeleteButton->SetEnabled(AllowActions != 0);
  BitBtn2->SetEnabled(AllowActions != 0);
}

// Every showing starts from an empty view.
void TForm6::FormShow(ui::TObject*) {
  shownFolder_ = dos::HeldFolder(RunFolder());
  ListView1->Clear();
  ui::TBitmap badFileBitmap;
  ImageList1->GetBitmap(0, badFileBitmap);
  for (const std::string& name : InfoData.lbBadFiles.Items()) ListView1->AddNode(name, &badFileBitmap);
}

void TForm6::FormClose(ui::TObject*) { InfoData.lbBadFiles.Clear(); }

void TForm6::BitBtn1Click(ui::TObject*) {
  if (RunFolderStillShown()) DeleteBadFiles();
  SetModalResult(ui::cmOK);
}

void TForm6::BitBtn2Click(ui::TObject*) {
  if (RunFolderStillShown())
    RenameBadFiles();
  else
    SetModalResult(ui::cmOK);
}

bool TForm6::RunFolderStillShown() {
  if (CurrentFolder.empty() || shownFolder_.StillThere()) return true;
  ui::ErrorBox("Unable to find Directory :" + shownFolder_.Path() + "\r" + ErrorCodeLine(dos::ERROR_PATH_NOT_FOUND));
  return false;
}
