/*
 * Measures a form's widgets with their own style and font and returns one line of text per fault:
 * a control outside its window, text wider than its room, a label running under a neighbour, a
 * hidden tab or menu. FitFaults for a form goes through its controls, runs the checks that suit
 * each widget's Qt class and adds the menu bar; an empty list means nothing was found. The results
 * depend on fonts, so FixedApplicationFont sets a known one for its lifetime.
 */
#include "support/window_fit.h"

#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr const char* kTestFace = "DejaVu Sans";
constexpr int kDefaultPoints = 9;

std::string Fault(const std::string& name, const std::string& what) { return name + ": " + what; }

std::string TooWide(const std::string& name, int text, int room) {
  return Fault(name, "text of " + std::to_string(text) + " px in " + std::to_string(room) + " px");
}

// TextShowMnemonic leaves the marking ampersand out of the width, so "&Open" measures as "Open".
int TextWidth(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text).width();
}

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  // initFrom takes over the widget's present size and state, so the style computes for the button
  // as it stands.
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  return option;
}

// The room the style gives the text of a button, check box or radio button.
void ButtonText(const std::string& name, const QAbstractButton& button, std::vector<std::string>& faults) {
  if (button.text().isEmpty()) return;
  const QStyleOptionButton option = ButtonOption(button);
  // Starts as a push button; check boxes and radio buttons switch to their own style element. An
  // icon on another button shares the contents area with the text, so its width and a gap of 4 px
  // count as text: a 16 px icon and 50 px of text need 70 px.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  int text = TextWidth(button, button.text());
  if (qobject_cast<const QCheckBox*>(&button)) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(&button)) {
    contents = QStyle::SE_RadioButtonContents;
  } else if (!button.icon().isNull()) {
    text += button.iconSize().width() + 4;
  }
  const int room = button.style()->subElementRect(contents, &option, &button).width();
  if (text > room) faults.push_back(TooWide(name, text, room));
}

void GroupBoxTitle(const std::string& name, const QGroupBox& box, std::vector<std::string>& faults) {
  if (box.title().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  // QRect::right() is the last column inside, so in a box 100 px wide a label ending at 99 fits
  // and one ending at 100 is cut off.
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  // The style sizes the title's rectangle to its text.
  if (label.left() < 0 || label.right() >= box.width())
    faults.push_back(TooWide(name, label.width(), box.width() - std::max(0, label.left())));
}

// A widget that belongs to no control of the form is named by its Qt class.
std::string NameOf(const ui::TForm& form, const QWidget& widget) {
  for (const auto& component : form.Components()) {
    const auto* control = dynamic_cast<const ui::TControl*>(component.get());
    if (control && control->Widget() == &widget) return control->Name();
  }
  return widget.metaObject()->className();
}

void LabelText(const ui::TForm& form, const std::string& name, const QLabel& label, std::vector<std::string>& faults) {
  // Wrapped text has no single line width to compare with the room.
  if (label.text().isEmpty() || label.wordWrap()) return;
  const QFontMetrics metrics(label.font());
  const int text = metrics.horizontalAdvance(label.text());
  const int room = label.contentsRect().width();
  if (text > room) faults.push_back(TooWide(name, text, room));
  // Nor may the text run under a control beside it (one behind the label, or
  // a label without text, hides nothing).
  const QRect shown = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                          QSize(std::min(text, room), metrics.height()), label.contentsRect())
                          .translated(label.pos());
  // shown is only the part the text covers, in the parent's coordinates like the siblings'
  // geometry: 40 px of right-aligned text in a 100 px label at x = 20 covers 80 to 119.
  for (const QObject* child : label.parentWidget()->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (!other || other == &label || other->isHidden() || other->geometry().contains(label.geometry())) continue;
    const auto* otherLabel = qobject_cast<const QLabel*>(other);
    if (otherLabel && otherLabel->text().isEmpty() && otherLabel->pixmap().isNull()) continue;
    if (other->geometry().intersects(shown)) faults.push_back(Fault(name, "text runs under " + NameOf(form, *other)));
  }
}

void Tabs(const std::string& name, const QTabWidget& tabs, std::vector<std::string>& faults) {
  const QTabBar& bar = *tabs.tabBar();
  for (int i = 0; i < bar.count(); ++i) {
    const QRect tab = bar.tabRect(i);
    // Both limits matter: a tab can leave the bar, or the bar itself can reach past the tab
    // widget.
    if (tab.left() < 0 || tab.right() >= bar.width() || bar.geometry().right() >= tabs.width())
      faults.push_back(Fault(name, "tab \"" + bar.tabText(i).toStdString() + "\" hidden"));
  }
}

void Menus(const ui::TForm& form, std::vector<std::string>& faults) {
  if (!form.Menu()) return;
  const QMenuBar& bar = *form.Menu()->Bar();
  if (bar.height() < bar.sizeHint().height())
    faults.push_back(Fault("menu bar", std::to_string(bar.height()) + " px high for menus of " +
                                           std::to_string(bar.sizeHint().height()) + " px"));
  for (QAction* action : bar.actions()) {
    const QRect item = bar.actionGeometry(action);
    // An empty rectangle means the bar gave the menu no place. The form's width is tested as well,
    // since a bar wider than the form would still contain the item.
    if (item.isEmpty() || !bar.rect().contains(item) || item.right() >= form.Widget()->width())
      faults.push_back(Fault("menu bar", "menu \"" + action->text().toStdString() + "\" hidden"));
  }
}

}  // namespace

// before_ is read in the initializer, ahead of the change; read later, it would hold the test font
// and the destructor would restore that.
FixedApplicationFont::FixedApplicationFont() : before_(QApplication::font()) {
  QApplication::setFont(QFont(kTestFace, kDefaultPoints));
}

FixedApplicationFont::~FixedApplicationFont() { QApplication::setFont(before_); }

ui::TFont TestFont(int points) { return ui::TFont{kTestFace, points, 0, 1, 720, points, true}; }

namespace {

void Place(const ui::TControl& control, std::vector<std::string>& faults) {
  const QWidget& widget = *control.Widget();
  const QWidget& window = *control.Owner().Widget();
  // Mapping to the window makes nested controls comparable: a control at x = 10 in a panel at x =
  // 20 is placed at 30.
  const QRect placed(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  if (!window.rect().contains(placed))
    faults.push_back(Fault(control.Name(), "lies outside the window (" + std::to_string(placed.right()) + ", " +
                                               std::to_string(placed.bottom()) + " in " +
                                               std::to_string(window.width()) + " x " +
                                               std::to_string(window.height()) + ")"));
}

}  // namespace

std::vector<std::string> FitFaults(const ui::TControl& control) {
  std::vector<std::string> faults;
  const QWidget& widget = *control.Widget();
  const std::string& name = control.Name();
  Place(control, faults);
  // The casts are independent of each other, and a widget of none of these classes is checked for
  // its place only.
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) LabelText(control.Owner(), name, *label, faults);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) ButtonText(name, *button, faults);
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) GroupBoxTitle(name, *box, faults);
  if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) Tabs(name, *tabs, faults);
  return faults;
}

std::vector<std::string> FitFaults(const ui::TForm& form) {
  std::vector<std::string> faults;
  for (const auto& component : form.Components()) {
    const auto* control = dynamic_cast<const ui::TControl*>(component.get());
    // A form's components need not be controls; the others are passed over.
    if (!control) continue;
    for (std::string& fault : FitFaults(*control)) faults.push_back(std::move(fault));
  }
  // The menu bar is checked once for the whole form, so its faults come after those of the
  // controls.
  Menus(form, faults);
  return faults;
}

// Checks positions alone, leaving out text, tabs and menus, so its result does not hang on whether
// the captions fit.
std::vector<std::string> PlaceFaults(const ui::TForm& form) {
  std::vector<std::string> faults;
  for (const auto& component : form.Components())
    if (const auto* control = dynamic_cast<const ui::TControl*>(component.get())) Place(*control, faults);
  return faults;
}
