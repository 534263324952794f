#pragma once
// The program root: brings the program up in its fixed order and takes it down
// again. The forms it creates at start-up, their order and the main window are
// in the table at the top of program_root.cpp.

#include "platform/ui/application.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class TForm;
}

class TProgramRoot {
 public:
  // The units' start values, then the application object and its help file.
  // Uses the Qt application that already runs, if any (the test binaries).
  TProgramRoot(int& argc, char** argv);
  // Destroys the forms that are still there.
  ~TProgramRoot();
  TProgramRoot(const TProgramRoot&) = delete;
  TProgramRoot& operator=(const TProgramRoot&) = delete;

  // Creates the automatically created forms: the main window first, then the
  // others in the order of the table, each into its global variable.
  void CreateForms();
  // Destroys them in the reverse order of their creation and empties their variables.
  void DestroyForms();

  // Creates the forms, runs the message loop until the main window closes,
  // shuts down and destroys the forms; answers the exit code, which is 0
  // however the program ends. An exception nothing else caught is reported
  // in a box and ends the program at once.
  int Run();
  // After the message loop: the checking window's size into the settings,
  // and the settings saved.
  void Shutdown();

  ui::TApplication& Application() { return *application_; }
  // The classes of the automatically created forms, in creation order.
  static std::vector<std::string> AutoCreatedForms();

 private:
  struct CreatedForm {
    std::string className;
    std::unique_ptr<ui::TForm> form;
  };
  void Create(const std::string& className);
  void RunProgram();

  std::unique_ptr<ui::TApplication> application_;
  std::vector<CreatedForm> forms_;  // in creation order
};
