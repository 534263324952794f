/*
 * Narrows a borrowed file list by mask and selects or deselects all its entries. Both buttons act
 * at once on the list behind FileList, which the main window sets before showing the dialog, so
 * the selection is already in place when the dialog closes.
 */
#include "checking/filter_dialog.h"

#include "base/run_state.h"
#include "platform/dos/letter_case.h"
#include "platform/ui/class_registry.h"

#include <algorithm>
#include <string>

TFilterDialog* FilterDialog = nullptr;

namespace {

const ui::FormClassRegistration<TFilterDialog> kRegistered("TFilterDialog", FilterDialog);

}  // namespace

TFilterDialog::TFilterDialog() : TForm("FilterDialog") {
  Field("Label1", Label1);
  Field("ComboBox1", ComboBox1);
  Field("FileSelectionButton", FileSelectionButton);
  Field("FileDeSelectButton", FileDeSelectButton);
  Field("CloseButton", CloseButton);
  Handler("FilterDialogOnSetupShow", &TFilterDialog::FilterDialogOnSetupShow);
  Handler("FileSelectionButtonOnClick", &TFilterDialog::FileSelectionButtonOnClick);
  Handler("FileDeSelectButtonOnClick", &TFilterDialog::FileDeSelectButtonOnClick);
  Load();
}

void TFilterDialog::FilterDialogOnSetupShow(ui::TObject*) {
  if (ProgramFont) SetFont(*ProgramFont);
  ComboBox1->SetFocus();
}

void TFilterDialog::FileSelectionButtonOnClick(ui::TObject*) {
  if (FileList == nullptr) return;
  const std::string mask = ComboBox1->Text();
  FileList->SetMask(mask);  // reads the folder again only for another mask
  const std::vector<std::string>& history = ComboBox1->Items();
  // Case is ignored, so "*.txt" after "*.TXT" adds no second entry; an empty history takes the
  // first mask.
  if (std::none_of(history.begin(), history.end(),
                   [&](const std::string& used) { return dos::SameNameIgnoringCase(used, mask); }))
    ComboBox1->Add(mask);
  // Must follow SetMask, so that the selection covers the entries the new mask lists, not the
  // earlier ones.
  FileList->SetAllSelected(true);
}

void TFilterDialog::FileDeSelectButtonOnClick(ui::TObject*) {
  if (FileList != nullptr) FileList->SetAllSelected(false);
}
