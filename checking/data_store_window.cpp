/*
 * Copies the run's lists from InfoData into the window's boxes and count labels each time the
 * window is shown, and ties rows that belong together. Focusing a selected file goes through
 * InfoData.StoredEntryOf to a stored index, while focusing a stored row already gives that index.
 * Both paths end in SelectStoredRow, which moves the three stored lists together.
 */
#include "checking/data_store_window.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/ui/class_registry.h"

#include <utility>

TInfoDataForm* InfoDataForm = nullptr;

namespace {

const ui::FormClassRegistration<TInfoDataForm> kRegistered("TInfoDataForm", InfoDataForm);

void ShowList(ui::TListBox& box, const TTextList& list) {
  box.BeginUpdate();
  box.SetItems(list.Items());
  box.EndUpdate();
}

}  // namespace

TInfoDataForm::TInfoDataForm() : TForm("InfoDataForm") {
  Field("lbSelectedFiles", lbSelectedFiles);
  Field("lbPreStoredFilename", lbPreStoredFilename);
  Field("lbPreStoredChecksum", lbPreStoredChecksum);
  Field("lbPreStoredFilesize", lbPreStoredFilesize);
  Field("lbFilesChecksum", lbFilesChecksum);
  Field("lbBadFiles", lbBadFiles);
  Field("lbFileNotFound", lbFileNotFound);
  Field("lbTimerDirs", lbTimerDirs);
  Field("LastTimerTime", LastTimerTime);
  Field("EditChecksum_File_Filename", EditChecksum_File_Filename);
  Field("PreStoredChecksumAmount", PreStoredChecksumAmount);
  Field("PreStoredFileNameAmount", PreStoredFileNameAmount);
  Field("PrestroedFilesizeAmount", PrestroedFilesizeAmount);
  Field("ChecksumFromFileAmount", ChecksumFromFileAmount);
  Field("SelectedEntrysAmount", SelectedEntrysAmount);
  Field("FilesnotFoundAmount", FilesnotFoundAmount);
  Field("LabelChecksumMode", LabelChecksumMode);
  Field("LabelReturnedIndex", LabelReturnedIndex);
  Field("WarningLabel", WarningLabel);
  Handler("InfoDataFormOnShow", &TInfoDataForm::InfoDataFormOnShow);
  Handler("lbSelectedFilesOnItemFocus", &TInfoDataForm::lbSelectedFilesOnItemFocus);
  Handler("lbPreStoredFilenameOnItemFocus", &TInfoDataForm::lbPreStoredFilenameOnItemFocus);
  Handler("lbPreStoredChecksumOnItemFocus", &TInfoDataForm::lbPreStoredChecksumOnItemFocus);
  Handler("lbPreStoredFilesizeOnItemFocus", &TInfoDataForm::lbPreStoredFilesizeOnItemFocus);
  Load();
}

// Only the store and the warning change here. The boxes and count labels keep their former
// contents until InfoDataFormOnShow fills them again.
void TInfoDataForm::ClearData() {
  InfoData.ClearData();
  WarningLabel->Hide();
}

// The store is plain data; its window shows what it holds at the moment it opens.
void TInfoDataForm::ShowStoredLists() {
  // Each box is paired with the store list that fills it. The pairs hold pointers, so the lists
  // are not copied to build this table.
  const std::pair<ui::TListBox*, const TTextList*> lists[] = {
      {lbSelectedFiles, &InfoData.lbSelectedFiles},         {lbPreStoredFilename, &InfoData.lbPreStoredFilename},
      {lbPreStoredChecksum, &InfoData.lbPreStoredChecksum}, {lbPreStoredFilesize, &InfoData.lbPreStoredFilesize},
      {lbFilesChecksum, &InfoData.lbFilesChecksum},         {lbBadFiles, &InfoData.lbBadFiles},
      {lbFileNotFound, &InfoData.lbFileNotFound},           {lbTimerDirs, &InfoData.lbTimerDirs},
      {LastTimerTime, &InfoData.LastTimerTime}};
  for (const auto& [box, list] : lists) ShowList(*box, *list);
  EditChecksum_File_Filename->SetText(InfoData.EditChecksum_File_Filename);
}

void TInfoDataForm::InfoDataFormOnShow(ui::TObject*) {
  ShowStoredLists();
  // The counts come from the store's lists, not from the boxes, so they do not depend on
  // ShowStoredLists having run first.
  PreStoredChecksumAmount->SetCaption(NumberToString(InfoData.lbPreStoredChecksum.Count()));
  PreStoredFileNameAmount->SetCaption(NumberToString(InfoData.lbPreStoredFilename.Count()));
  PrestroedFilesizeAmount->SetCaption(NumberToString(InfoData.lbPreStoredFilesize.Count()));
  ChecksumFromFileAmount->SetCaption(NumberToString(InfoData.lbFilesChecksum.Count()));
  SelectedEntrysAmount->SetCaption(NumberToString(InfoData.lbSelectedFiles.Count()));
  FilesnotFoundAmount->SetCaption(NumberToString(InfoData.lbFileNotFound.Count()));
  // Any nonzero mode shows as CRC-32; only 0 shows as MD5.
  LabelChecksumMode->SetCaption(ChecksumMode != 0 ? "SFV CRC-32" : "MD5 Hash");
}

void TInfoDataForm::lbSelectedFilesOnItemFocus(ui::TObject*, int index) {
  // The entry a run checks the file against, which may differ from the first
  // of its name in any case when case twins are listed.
  const int stored = InfoData.StoredEntryOf(lbSelectedFiles->Item(index));
  // A file without a stored entry gives -1: the label shows -1, the warning appears, and the call
  // below clears the selection in the stored lists.
  LabelReturnedIndex->SetCaption(NumberToString(stored));
  WarningLabel->SetVisible(stored == -1);
  SelectStoredRow(stored);
}

void TInfoDataForm::SelectStoredRow(int index) {
  // Selecting a row below can lead back here through the lists' focus handlers. The nested call
  // returns at once, so the outer loop alone sets all three lists, to one index.
  if (selecting_) return;
  selecting_ = true;
  for (ui::TListBox* box : {lbPreStoredChecksum, lbPreStoredFilename, lbPreStoredFilesize}) {
    // The lists may differ in length. With index 5, a box of 8 rows selects row 5 and a box of 3
    // rows gets -1, no selection; an index of -1 ends as -1 in every box.
    box->SetItemIndex(index < box->Count() ? index : -1);
  }
  selecting_ = false;
}

void TInfoDataForm::lbPreStoredFilenameOnItemFocus(ui::TObject*, int index) { SelectStoredRow(index); }
void TInfoDataForm::lbPreStoredChecksumOnItemFocus(ui::TObject*, int index) { SelectStoredRow(index); }
void TInfoDataForm::lbPreStoredFilesizeOnItemFocus(ui::TObject*, int index) { SelectStoredRow(index); }
