/*
 * Builds menus for forms on top of Qt: an item is one QAction, and a bar or popup is a QWidget
 * that lists such actions. A form description fills them through InsertComponent, which leads to
 * Add, and through SetProperty, which leads to the setters. An item turns into a submenu when the
 * first item is added to it, so menus nest to any depth. A choice by the user or by Click()
 * arrives as the action's triggered signal, which raises OnClick.
 */
#include "platform/ui/menus.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/qt_convert.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

const ui::ComponentClassRegistration<ui::TMenuItem> kItem("TMenuItem");
const ui::ComponentClassRegistration<ui::TMainMenu> kMainMenu("TMainMenu");
const ui::ComponentClassRegistration<ui::TPopupMenu> kPopupMenu("TPopupMenu");

}  // namespace

namespace ui {

// ---- TMenuItem ----

TMenuItem::TMenuItem(TForm& owner, TControl*) : TComponent(owner), action_(new QAction(owner.Widget())) {
  // Qt flips a checkable action before it emits triggered. The mark is put back to checked_ before
  // OnClick runs, so a handler finds Checked() and the visible mark in agreement.
  QObject::connect(action_, &QAction::triggered, Context(), [this] {
    action_->setChecked(checked_);  // the program sets and clears check marks itself
    Raise(OnClick);
  });
  DeclareEvent("OnClick", OnClick);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  action_->setText(MnemonicCaption(caption));
  // Computed on each call, so an item that was "-" becomes an ordinary one again with its next
  // caption.
  action_->setSeparator(caption == "-");
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // An item becomes checkable at its first check and stays so when unchecked. This comes before
  // setChecked because a mark shows only on a checkable action. With a submenu, checked_ alone
  // records the state.
  if (checked && !submenu_) action_->setCheckable(true);
  action_->setChecked(checked);
}
bool TMenuItem::Enabled() const { return action_->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

void TMenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  SetObjectHint(*action_, hint);
  action_->setStatusTip(ToDisplay(hint));
}

void TMenuItem::Add(TMenuItem& item) {
  // The submenu belongs to the form's window, since QAction::setMenu takes no ownership. The items
  // are kept as plain pointers and are not owned here either.
  if (!submenu_) {
    submenu_ = new QMenu(Owner().Widget());
    submenu_->setToolTipsVisible(true);
    // A popup takes the font of the form's window, as the form's controls do.
    submenu_->setAttribute(Qt::WA_WindowPropagation);
    action_->setMenu(submenu_);
    action_->setCheckable(false);
  }
  submenu_->addAction(item.Action());
  items_.push_back(&item);
}

void TMenuItem::Click() {
  // trigger() runs the handler connected in the constructor, so OnClick is raised on the same path
  // as for a user's choice.
  if (action_->isEnabled() && !Owner().InputHeld()) action_->trigger();
}

bool TMenuItem::InsertComponent(TComponent& child) {
  auto* item = dynamic_cast<TMenuItem*>(&child);
  if (item) Add(*item);
  // False tells the caller that the child is no menu item and was not taken.
  return item != nullptr;
}

bool TMenuItem::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Checked") {
    SetChecked(AsBoolean(value));
  } else if (name == "Enabled") {
    SetEnabled(AsBoolean(value));
  } else if (name == "Hint") {
    SetHint(AsString(value));
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}

// ---- TMenu ----

TMenu::TMenu(TForm& owner, QWidget* widget) : TComponent(owner), widget_(widget) {}

void TMenu::Add(TMenuItem& item) {
  widget_->addAction(item.Action());
  items_.push_back(&item);
}

bool TMenu::InsertComponent(TComponent& child) {
  auto* item = dynamic_cast<TMenuItem*>(&child);
  if (item) Add(*item);
  return item != nullptr;
}

namespace {
void SetSubmenuFont(const std::vector<TMenuItem*>& items, const QFont& font) {
  for (TMenuItem* item : items) {
    // Only items with a submenu have a menu to set. The recursion ends at items whose own list is
    // empty.
    if (QMenu* submenu = item->Action()->menu<QMenu*>()) submenu->setFont(font);
    SetSubmenuFont(item->Items(), font);
  }
}
}  // namespace

void TMenu::SetFont(const TFont& font) {
  const QFont q = ToQFont(font);
  widget_->setFont(q);
  SetSubmenuFont(items_, q);
}

bool TMenu::SetProperty(const std::string& name, const FormValue& value) {
  if (name != "Font") return TComponent::SetProperty(name, value);
  SetFont(FontFromText(AsString(value)));
  return true;
}

// ---- TMainMenu ----

TMainMenu::TMainMenu(TForm& owner, TControl*) : TMenu(owner, new QMenuBar(owner.Widget())) {
  MenuWidget()->hide();  // shown when a form takes it as its menu bar
}

// The cast holds because the constructor hands TMenu a QMenuBar and widget_ is not replaced later.
QMenuBar* TMainMenu::Bar() const { return static_cast<QMenuBar*>(MenuWidget()); }

// Measured as the bar lays its items out.
int TMainMenu::ItemsWidth() const {
  const QMenuBar& bar = *Bar();
  const QStyle& style = *bar.style();
  // Margins count on both sides, and spacing follows each visible item, the last included. With a
  // panel width of 1, a margin of 2, spacing 4 and items 40 and 50 wide: 2 * (1 + 2) + 44 + 54 =
  // 104.
  int width = 2 * (style.pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar) +
                   style.pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar));
  const int spacing = style.pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
  for (QAction* action : bar.actions()) {
    if (!action->isVisible()) continue;
    QStyleOptionMenuItem option;
    option.initFrom(&bar);
    option.text = action->text();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    // TextShowMnemonic leaves the "&" of a mnemonic out of the measured width.
    const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, action->text());
    width += style.sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + spacing;
  }
  return width;
}

// ---- TPopupMenu ----

TPopupMenu::TPopupMenu(TForm& owner, TControl*) : TMenu(owner, new QMenu(owner.Widget())) {
  // A QMenu does not show the tool tips of its actions unless told to.
  Menu()->setToolTipsVisible(true);
}

QMenu* TPopupMenu::Menu() const { return static_cast<QMenu*>(MenuWidget()); }

void TPopupMenu::Popup(TControl& control, int x, int yFromTop) {
  // popup() takes screen coordinates and returns at once; the choice comes later through the
  // item's OnClick.
  Menu()->popup(control.Widget()->mapToGlobal(QPoint(x, yFromTop)));
}

}  // namespace ui
