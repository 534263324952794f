#pragma once
// What the user's keys and mouse do to a control: events sent to its widget,
// the way a person's input arrives, so that handlers see user actions.

#include <Qt>

#include <string>

class QWidget;
namespace ui {
class TControl;
class TListBox;
}  // namespace ui

// Types UTF-8 text key by key into the widget (or its focus proxy).
void TypeText(QWidget* widget, const std::string& utf8);
void TypeText(ui::TControl& control, const std::string& utf8);
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PressKey(ui::TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left-button click near the control's left edge, where a check box or a
// radio button has its mark.
void ClickControl(ui::TControl& control);
// An accessibility tool's Toggle action on the control (a check box, a radio button).
void ToggleByAccessibility(ui::TControl& control);
// A left-button click on the item's row, or a double click.
void ClickItem(ui::TListBox& list, int index);
void DoubleClickItem(ui::TListBox& list, int index);
