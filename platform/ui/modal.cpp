/*
 * Shows message boxes and lets an installed driver answer them in place of a person. MessageBox
 * moves to the GUI thread, builds the box, offers it to DriveModal and waits in exec() only when
 * nobody answered. Two function-wide statics hold the shared state: the current driver, which
 * ScopedModalDriver swaps and restores, and the fallback handler, which is asked when no driver is
 * installed.
 */
#include "platform/ui/modal.h"

#include "platform/ui/application.h"
#include "platform/ui/qt_convert.h"
#include "platform/ui/sound.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace ui {
namespace {

ModalDriver& Driver() {
  // Constructed at first use, so it is ready even for a caller that runs during static
  // initialisation.
  static ModalDriver driver;
  return driver;
}

std::function<int(ModalShowing&)>& Unanswered() {
  static std::function<int(ModalShowing&)> handler;
  return handler;
}

const char* TitleOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error: return "Error";
    case BoxKind::Warning: return "Warning";
    case BoxKind::Information: return "Information";
    case BoxKind::Confirmation: return "Confirm";
    case BoxKind::CriticalError: return "Critical Error";
  }
  return "";
}

QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error:
    case BoxKind::CriticalError: return QMessageBox::Critical;
    case BoxKind::Warning: return QMessageBox::Warning;
    case BoxKind::Information: return QMessageBox::Information;
    case BoxKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

struct ButtonInfo {
  BoxButton button;
  const char* caption;
  // What MessageBox answers for the button. Help carries cmNull, so a pressed Help comes back as
  // cmNull and not as cmCancel.
  int result;
};

// Layout order of the buttons, whatever order the caller names them in.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "~Yes", cmYes},       {mbNo, "~No", cmNo},          {mbOK, "~Ok", cmOK},
    {mbCancel, "~Cancel", cmCancel}, {mbAbort, "~Abort", cmAbort}, {mbRetry, "~Retry", cmRetry},
    {mbIgnore, "~Ignore", cmIgnore}, {mbAll, "~All", cmAll},       {mbHelp, "~Help", cmNull},
};

// Names from lists may be code page 850 rather than UTF-8.
QString PlainText(const std::string& text) {
  QString s = ToDisplay(text);
  // The pair goes first; otherwise "a\r\nb" would end up with two line breaks instead of one.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

// hadPrevious_ is read from previous_ after the move, which relies on previous_ being declared
// first. Nested objects must end in reverse order, or a driver that is already over comes back.
ScopedModalDriver::ScopedModalDriver(ModalDriver driver)
    : previous_(std::move(Driver())), hadPrevious_(static_cast<bool>(previous_)) {
  Driver() = std::move(driver);
}

ScopedModalDriver::~ScopedModalDriver() { Driver() = hadPrevious_ ? std::move(previous_) : ModalDriver(); }

void SetUnansweredModalHandler(std::function<int(ModalShowing&)> handler) { Unanswered() = std::move(handler); }

bool HasModalDriver() { return static_cast<bool>(Driver()); }
bool ModalsAreDriven() { return static_cast<bool>(Unanswered()); }

// The installed driver goes before the fallback. When neither exists, result keeps the value the
// caller gave it.
bool DriveModal(ModalShowing& showing, int& result) {
  // A copy: the driver may meet nested showings, or install a driver of its own.
  ModalDriver driver = Driver() ? Driver() : Unanswered();
  if (!driver) return false;
  result = driver(showing);
  return true;
}

int MessageBox(const std::string& text, BoxKind kind, unsigned buttons) {
  // Widgets may be used on the GUI thread only. The lambda can capture by reference because this
  // call waits for its answer.
  if (!IsGuiThread()) return OnGuiThread([&] { return MessageBox(text, kind, buttons); });
  QMessageBox box(IconOf(kind), QString::fromLatin1(TitleOf(kind)), PlainText(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  std::vector<std::pair<QAbstractButton*, int>> made;
  for (const ButtonInfo& info : kButtons) {
    if ((buttons & info.button) == 0) continue;
    QString caption = QString::fromLatin1(info.caption).replace(QLatin1Char('~'), QLatin1Char('&'));
    // One role for all buttons keeps them in the order added; Qt would rearrange different roles
    // by platform style. For mbNo | mbYes (0x003) the loop adds Yes, then No.
    made.emplace_back(box.addButton(caption, QMessageBox::ActionRole), info.result);
  }
  auto answer = [&]() -> int {
    for (const auto& [button, value] : made)
      if (box.clickedButton() == button) return value;
    // Reached when no button of the box was clicked.
    return cmCancel;
  };

  ModalShowing showing;
  showing.kind = ModalShowing::Kind::MessageBox;
  showing.caption = TitleOf(kind);
  showing.text = text;
  showing.boxKind = kind;
  showing.buttons = buttons;
  showing.window = &box;
  int result = cmNull;
  // A driver's result is returned as it is, without a check against the buttons shown. If it
  // clicks No and returns cmNull, answer() finds the click and gives cmNo.
  if (DriveModal(showing, result)) return result != cmNull ? result : answer();
  box.exec();
  return answer();
}

void ErrorBox(const std::string& text) {
  // The whole function moves over, so the beep and the box follow each other on the same thread.
  if (!IsGuiThread()) return RunOnGuiThread([&] { ErrorBox(text); });
  Beep(1000, 200);
  MessageBox(text, BoxKind::Error, mbOK);
}

}  // namespace ui
