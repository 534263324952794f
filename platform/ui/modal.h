#pragma once
// Modal results, message boxes and the modal driver that tests install.

#include <functional>
#include <string>

class QWidget;

namespace ui {

enum ModalResult : int {
  cmNull = 0,
  cmOpen = 0x8002,
  cmOK = 0x8032,
  cmCancel = 0x8033,
  cmYes = 0x8035,
  cmNo = 0x8036,
  cmAbort = 0x8038,
  cmRetry = 0x8039,
  cmIgnore = 0x803A,
  cmAll = 0x803B,
};

enum class BoxKind { Error, Warning, Information, Confirmation, CriticalError };

// Buttons of a message box; they are laid out in this order whatever the caller's.
enum BoxButton : unsigned {
  mbYes = 0x001,
  mbNo = 0x002,
  mbOK = 0x004,
  mbCancel = 0x008,
  mbAbort = 0x010,
  mbRetry = 0x020,
  mbIgnore = 0x040,
  mbAll = 0x080,
  mbHelp = 0x100,
};

// Message boxes, forms and file dialogs shown from another thread show on the
// GUI thread; the calling thread waits for the answer.
//
// Shows a modal message box of the kind (title and icon from the kind) and
// answers with the modal result of the pressed button, cmCancel when closed
// any other way. Plain text; a carriage return is a line break. No beep.
int MessageBox(const std::string& text, BoxKind kind, unsigned buttons);
// The error box: beeps (1000 Hz, 200 ms), then an error box with one OK button.
void ErrorBox(const std::string& text);

// One modal showing, as the modal driver sees it. The driver may act on the
// window's controls (type, select, click) and then answers with a result:
// - a form: the driver is called after the set-up and OnShow handlers ran;
//   a result other than cmNull ends the showing with it. cmNull keeps the
//   result a click or code set meanwhile (a button's modal result, Close()),
//   and when none was set the showing goes on until code sets one.
// - a message box: the buttons are in `window`, laid out in their order;
//   cmNull takes the button the driver clicked (cmCancel when none).
// - a file dialog: the driver puts the chosen path into fileName and answers
//   cmOK, or answers cmCancel.
struct ModalShowing {
  enum class Kind { Form, MessageBox, OpenDialog, SaveDialog, ChangeDirDialog };
  Kind kind = Kind::Form;
  std::string caption;         // window title
  std::string text;            // message box text (CR kept)
  BoxKind boxKind = BoxKind::Information;
  unsigned buttons = 0;        // message box buttons
  QWidget* window = nullptr;   // the window being shown, for drivers that act on controls
  void* form = nullptr;        // the form object (a ui::TForm*) for form showings
  std::string fileName;        // file dialogs: the driver puts the chosen path here
  int filterIndex = 0;         // file dialogs: the file type offered (from 1); the driver may choose another
};

// Tests install a driver: every modal showing is handed to it instead of
// waiting for a person; it answers with the modal result that ends the showing.
using ModalDriver = std::function<int(ModalShowing&)>;

// Installs a driver for the lifetime of the object (drivers nest).
class ScopedModalDriver {
 public:
  explicit ScopedModalDriver(ModalDriver driver);
  ~ScopedModalDriver();
  ScopedModalDriver(const ScopedModalDriver&) = delete;
  ScopedModalDriver& operator=(const ScopedModalDriver&) = delete;

 private:
  ModalDriver previous_;
  bool hadPrevious_;
};

// In tests: a modal showing that no driver answers fails the test instead of
// hanging. Set by the test main.
void SetUnansweredModalHandler(std::function<int(ModalShowing&)> handler);

// Runs the driver (or, without one, nothing) for a showing; true when a driver answered.
bool DriveModal(ModalShowing& showing, int& result);
bool HasModalDriver();
bool ModalsAreDriven();  // a test main is in charge of modal showings

}  // namespace ui
