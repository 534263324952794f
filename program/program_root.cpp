// The forms the program creates at start-up are listed in kAutoCreatedForms,
// in the order they are created, each with a comment naming its window. Each
// form class registers itself with its global variable beside the class:
//
//   static const ui::FormClassRegistration<TMD5Form> kRegistered("TMD5Form", MD5Form);

#include "program/program_root.h"

#include "base/run_state.h"
#include "checking/checking_window.h"
#include "settings/option_file.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/modal.h"
#include "platform/dos/clock.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const kAutoCreatedForms[] = {
    // ErrorForm1: the drive-not-ready window
    "TErrorForm1",
    // InfoDataForm: the "Information " window over the working data store
    "TInfoDataForm",
    // MD5Form: the MD5 run
    "TMD5Form",
    // Form5: missing files
    "TForm5",
    // Form4: the checking window of a CRC-32 run
    "TForm4",
    // MyFileOpenDialog: the program's own file-open dialog
    "TMyFileOpenDialog",
    // Form8: details
    "TForm8",
    // Form11: the icon-size preview
    "TForm11",
    // Form9: the comment editor
    "TForm9",
    // Form6: bad files
    "TForm6",
    // Form7: progress
    "TForm7",
    // FilterDialog
    "TFilterDialog",
    // AboutBox1
    "TAboutBox1",
    // BugReportForm: the internal-error report
    "TBugReportForm",
    // UebersichtsForm: the summary
    "TUebersichtsForm",
    // TimerForm: timer mode
    "TTimerForm",
    // Form1: the main window
    "TForm1",
};

// Created first, so that it becomes the application's main window.
constexpr const char* kMainForm = "TForm1";

constexpr const char* kHelpFile = "TARVELO.hlp";

// An exception nothing else caught: the program says so and ends at once,
// as the internal-error report does, with the settings left as last saved.
[[noreturn]] void EndAfterException(const std::string& what) {
  ui::MessageBox("An internal error ended the program :\r" + what, ui::BoxKind::CriticalError, ui::mbOK);
  dos::Halt(0);
}

bool Listed(const std::string& className) {
  return std::find(std::begin(kAutoCreatedForms), std::end(kAutoCreatedForms), className) !=
         std::end(kAutoCreatedForms);
}

}  // namespace

TProgramRoot::TProgramRoot(int& argc, char** argv) {
  GlobalsUnitInit();
  application_ = std::make_unique<ui::TApplication>(argc, argv);
  application_->SetHelpFile(kHelpFile);
  ui::SetUncaughtExceptionHandler(EndAfterException);
}

TProgramRoot::~TProgramRoot() {
  ui::SetUncaughtExceptionHandler(nullptr);
  DestroyForms();
}

std::vector<std::string> TProgramRoot::AutoCreatedForms() {
  std::vector<std::string> order;
  if (Listed(kMainForm)) order.push_back(kMainForm);
  for (const char* className : kAutoCreatedForms) {
    if (className != std::string(kMainForm)) order.push_back(className);
  }
  return order;
}

void TProgramRoot::Create(const std::string& className) {
  const ui::FormFactory* make = ui::FindFormClass(className);
  const ui::FormVariable* variable = ui::FindFormVariable(className);
  if (make == nullptr || variable == nullptr) {
    throw ui::FormError(className + ": no form class registered with its variable");
  }
  forms_.push_back({className, (*make)()});
  (*variable)(forms_.back().form.get());
}

void TProgramRoot::CreateForms() {
  if (!forms_.empty()) return;
  for (const std::string& className : AutoCreatedForms()) Create(className);
}

void TProgramRoot::DestroyForms() {
  while (!forms_.empty()) {
    CreatedForm& last = forms_.back();
    (*ui::FindFormVariable(last.className))(nullptr);
    forms_.pop_back();
  }
}

int TProgramRoot::Run() {
  try {
    RunProgram();
  } catch (const std::exception& e) {
    EndAfterException(e.what());
  }
  return 0;
}

void TProgramRoot::RunProgram() {
  CreateForms();
  ui::TForm* mainForm = nullptr;
  for (const CreatedForm& created : forms_) {
    if (created.className == kMainForm) mainForm = created.form.get();
  }
  if (mainForm != nullptr) {
    application_->Run(*mainForm);
    Shutdown();
  }
  DestroyForms();
}

// The checking window's size is stored whether or not it was shown in this
// run of the program; then the settings are saved.
void TProgramRoot::Shutdown() {
  if (Form4 != nullptr) Form4->StoreWindowSize();
  SaveOptionFile();
}
