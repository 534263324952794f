#pragma once
// The "File Selection Filter" of create mode: "~Select" restricts the main
// window's file list to a mask and selects every entry, "~Deselect" clears
// the selection. Every mask used stays in the combo box's list until the
// program ends (the form lives for the whole run).

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"

class TFilterDialog : public ui::TForm {
 public:
  TFilterDialog();

  void FilterDialogOnSetupShow(ui::TObject* sender);
  void FileSelectionButtonOnClick(ui::TObject* sender);
  void FileDeSelectButtonOnClick(ui::TObject* sender);

  ui::TLabel* Label1 = nullptr;
  ui::TComboBox* ComboBox1 = nullptr;
  ui::TButton* FileSelectionButton = nullptr;
  ui::TButton* FileDeSelectButton = nullptr;
  ui::TButton* CloseButton = nullptr;

  // The main window's file list, set by the main window when it is created;
  // the buttons do nothing without it.
  ui::TFileListBox* FileList = nullptr;
};

extern TFilterDialog* FilterDialog;
