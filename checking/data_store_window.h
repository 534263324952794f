#pragma once
// The "Information " window: shows the working data store (InfoData) for
// inspection. A focused selected file is looked up among the stored names; a
// focused stored row is selected in all three stored lists.
//
// Like every window, it belongs to the GUI thread.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TInfoDataForm : public ui::TForm {
 public:
  TInfoDataForm();

  // Empties the run's data (InfoData.ClearData) and hides the warning.
  void ClearData();
  // Selects row index in the three stored lists; a list without that row selects nothing.
  void SelectStoredRow(int index);

  void InfoDataFormOnShow(ui::TObject* sender);
  void lbSelectedFilesOnItemFocus(ui::TObject* sender, int index);
  void lbPreStoredFilenameOnItemFocus(ui::TObject* sender, int index);
  void lbPreStoredChecksumOnItemFocus(ui::TObject* sender, int index);
  void lbPreStoredFilesizeOnItemFocus(ui::TObject* sender, int index);

  ui::TListBox* lbSelectedFiles = nullptr;
  ui::TListBox* lbPreStoredFilename = nullptr;
  ui::TListBox* lbPreStoredChecksum = nullptr;
  ui::TListBox* lbPreStoredFilesize = nullptr;
  ui::TListBox* lbFilesChecksum = nullptr;
  ui::TListBox* lbBadFiles = nullptr;
  ui::TListBox* lbFileNotFound = nullptr;
  ui::TListBox* lbTimerDirs = nullptr;
  ui::TListBox* LastTimerTime = nullptr;
  ui::TEdit* EditChecksum_File_Filename = nullptr;
  ui::TLabel* PreStoredChecksumAmount = nullptr;
  ui::TLabel* PreStoredFileNameAmount = nullptr;
  ui::TLabel* PrestroedFilesizeAmount = nullptr;
  ui::TLabel* ChecksumFromFileAmount = nullptr;
  ui::TLabel* SelectedEntrysAmount = nullptr;
  ui::TLabel* FilesnotFoundAmount = nullptr;
  ui::TLabel* LabelChecksumMode = nullptr;
  ui::TLabel* LabelReturnedIndex = nullptr;
  ui::TLabel* WarningLabel = nullptr;

 private:
  void ShowStoredLists();
  bool selecting_ = false;  // a selection made here focuses the other lists in turn
};

extern TInfoDataForm* InfoDataForm;
