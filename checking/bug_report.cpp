/*
 * Shows numbered internal errors in one window that serves for every report. ReportBug passes code
 * and value to the GUI thread, where ShowReport adds the text for the code to the memo, puts the
 * value in a label and runs the window modally. From there Button1OnClick ends the program, while
 * Button2OnClick opens the data store window.
 */
#include "checking/bug_report.h"

#include "checking/data_store_window.h"
#include "base/run_state.h"
#include "platform/dos/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/sound.h"

#include <array>
#include <string>

TBugReportForm* BugReportForm = nullptr;

namespace {

const ui::FormClassRegistration<TBugReportForm> kRegistered("TBugReportForm", BugReportForm);

// The texts of the report codes 1 to 11, as the checks have always shown them.
constexpr std::array<const char*, 11> kBugTexts = {
    "Bug in \"UNIT4T\" Die Anzahl der Einträge von \"InfoDataForm.lbSelectedFiles\" ist kleiner als \"0\" "
    "Die Schleife kann nicht fortgesetzt werden",
    "BUG in \"UNIT4T\" Angebener DateiName wurde nicht im \"InfoDataFile.lbSelectedFiles\" gefunden, Routine "
    "\"FindFileinSfvRecord\" lieferte Wert \"-1\"",
    "BUG in \"UNIT4T\" Funktion \"GetFileInfo\" meldet : Datei nicht vorhanden/gefunden, Datei wurde aber zuvor "
    "gefunden",
    "TRAP in \"UNIT4T\" Zähler \"CurrentSelectedEntryNumber\" ist größer als max. Einträge in ListBox "
    "\"lbSelectedEntrys\" ",
    "TRAP in \"UNIT4T\" Zähler \"CurrentSlectedEntry\" ist kleiner als 0 !!!",
    "TRAP in \"UNIT4T\" Der Wert von \"INDEX\" ist größer als Einträge in ListBox \"lbPreStoredFilesize\"",
    "TRAP in \"UNIT4T\" Der Wert von \"INDEX\" ist größer als Einträge in ListBox \"lbPreStoredChecksum\"",
    "TRAP in \"UNIT1\" Listbox \"lbSelectedFiles enthält keine Einträge in der Liste. (Items.Count lieferte -1)",
    "TRAP in \"UNIT4T\" \"Procedure ListView.onItemSelect\" Der Wert von INDEX ist größer als Einträge in der "
    "ListBox (LBSelectedFiles)",
    "BUG in \"Unit4T\" \"Procedure ListView.OnItemSelect\" Der Wert von \"INDEX\" überschreitet die Anzahl der "
    "Einträge in \"InfoDataForm.LbFilesCheckSum\"",
    "BUG in \"UNIT 1\" \"Procedure TForm1.SelectFileBoxItems InfoDataForm.lbPrestoredFilename.items.count=0 ! "
    "(Keine Einträge in SFV Gefunden ?\?)",
};

// Code 1 names the folder of the run as well.
constexpr const char* kFolderLine = "Fehler bei Verzeichniss : ";

void ShowReport(std::uint8_t code, std::int32_t value) {
  if (BugReportForm == nullptr) return;  // only before start-up made the forms
  TBugReportForm& form = *BugReportForm;
  // A text's place in kBugTexts is its code less one: code 1 takes element 0 and code 11 element
  // 10. The order of the texts must therefore stay as it is.
  if (code >= 1 && code <= kBugTexts.size()) form.Memo1->AddLine(kBugTexts[code - 1u]);
  // CurrentFolder is read here, when the report is shown, not when ReportBug was called.
  if (code == 1) form.Memo1->AddLine(kFolderLine + std::string("\r") + CurrentFolder);
  // Each report replaces this number, while the memo keeps the earlier texts above the new one.
  form.Label2->SetCaption(NumberToString(value));
  form.ShowModal();
}

}  // namespace

TBugReportForm::TBugReportForm() : TForm("BugReportForm") {
  Field("Label1", Label1);
  Field("Image1", Image1);
  Field("Memo1", Memo1);
  Field("Label2", Label2);
  Field("Button1", Button1);
  Field("Button2", Button2);
  Handler("BugReportFormOnSetupShow", &TBugReportForm::BugReportFormOnSetupShow);
  Handler("Button1OnClick", &TBugReportForm::Button1OnClick);
  Handler("Button2OnClick", &TBugReportForm::Button2OnClick);
  Load();
}

void TBugReportForm::BugReportFormOnSetupShow(ui::TObject*) { ui::SystemAlarm(ui::Alarm::Error); }

void TBugReportForm::Button1OnClick(ui::TObject*) { dos::Halt(0); }

void TBugReportForm::Button2OnClick(ui::TObject*) {
  // No modal result is set here, so the button by itself does not end the report window.
  if (InfoDataForm != nullptr) InfoDataForm->ShowModal();
}

void ReportBug(std::uint8_t code, std::int32_t value) {
  // Both values are captured by copy, so the lambda does not depend on the caller's stack when it
  // runs on the other thread.
  ui::RunOnGuiThread([code, value] { ShowReport(code, value); });
}
