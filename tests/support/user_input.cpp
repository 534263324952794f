/*
 * Builds Qt key and mouse events and hands them straight to a widget with sendEvent, which returns
 * once the event has been handled, so a test can look at the result on the next line. Overloads
 * taking a control unwrap its widget and share the same path. List clicks go to the viewport,
 * whose coordinates the item rectangles use.
 */
#include "support/user_input.h"

#include "platform/ui/component.h"
#include "platform/ui/list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

namespace {

void SendMouse(QWidget* viewport, QEvent::Type type, const QPoint& at) {
  const QPointF local(at);
  // The buttons argument is the state after the event, so a release reports none held.
  QMouseEvent event(type, local, viewport->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

QPoint CentreOf(ui::TListBox& list, int index) {
  auto* widget = static_cast<QListWidget*>(list.Widget());
  // Pending layout is done now; otherwise a list just filled could give an outdated rectangle.
  widget->doItemsLayout();
  return widget->visualItemRect(widget->item(index)).center();
}

}  // namespace

void TypeText(QWidget* widget, const std::string& utf8) {
  // Goes by UTF-16 unit, so a character outside the basic plane arrives as two presses. The key
  // code is 0: only the text counts.
  for (QChar c : QString::fromStdString(utf8)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

void TypeText(ui::TControl& control, const std::string& utf8) { TypeText(control.Widget(), utf8); }

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

void PressKey(ui::TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  PressKey(control.Widget(), key, modifiers);
}

void ClickControl(ui::TControl& control) {
  QWidget* widget = control.Widget();
  // Half the shorter side from the left: a control 200 wide and 20 high is clicked at (10, 10).
  const QPoint at(std::min(widget->height(), widget->width()) / 2, widget->height() / 2);
  SendMouse(widget, QEvent::MouseButtonPress, at);
  SendMouse(widget, QEvent::MouseButtonRelease, at);
}

void ToggleByAccessibility(ui::TControl& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.Widget());
  if (accessible == nullptr || accessible->actionInterface() == nullptr) throw std::logic_error("no accessible actions");
  accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

void ClickItem(ui::TListBox& list, int index) {
  QWidget* viewport = static_cast<QListWidget*>(list.Widget())->viewport();
  const QPoint at = CentreOf(list, index);
  SendMouse(viewport, QEvent::MouseButtonPress, at);
  SendMouse(viewport, QEvent::MouseButtonRelease, at);
}

void DoubleClickItem(ui::TListBox& list, int index) {
  QWidget* viewport = static_cast<QListWidget*>(list.Widget())->viewport();
  const QPoint at = CentreOf(list, index);
  // A double click reaches a widget as press, release, double click, release; the plain click
  // supplies the first two.
  ClickItem(list, index);
  SendMouse(viewport, QEvent::MouseButtonDblClick, at);
  SendMouse(viewport, QEvent::MouseButtonRelease, at);
}
