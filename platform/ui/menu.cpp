/*
 * Builds menus from Qt actions: each item wraps one QAction, and a parent item or the menu bar
 * shows that same action. Children arrive through AcceptChild, which hands them to Add; an item
 * gets its popup with its first child. A click by the user and Click both end in the action's
 * triggered signal, which raises OnClick. The bar joins the form in Loaded, once its name can be
 * compared with the one the form asks for.
 */
#include "platform/ui/menu.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {
namespace {

const ComponentClassRegistration<TMenuItem> kItemRegistered("TMenuItem");
const ComponentClassRegistration<TMainMenu> kMenuRegistered("TMainMenu");

// Walks the item tree depth first. Items without a popup have no children, which ends the
// recursion; the font reaches the popups that exist at the time of the call.
void SetMenuFont(const std::vector<TMenuItem*>& items, const QFont& font) {
  for (TMenuItem* item : items) {
    if (QMenu* menu = item->Action()->menu<QMenu*>()) menu->setFont(font);
    SetMenuFont(item->Items(), font);
  }
}

}  // namespace

// ---- TMenuItem ----

TMenuItem::TMenuItem(TForm& owner, TControl*) : TComponent(owner), action_(std::make_unique<QAction>()) {
  // A check mark is the program's to set; choosing the item does not toggle it.
  QObject::connect(action_.get(), &QAction::triggered, Context(), [this] {
    // Qt toggles a checkable action before it emits triggered. SetChecked keeps checkable equal to
    // checked, so checkable still tells the state to restore: a checked item, just unchecked by
    // Qt, is checked again.
    action_->setChecked(action_->isCheckable());
    Raise(OnClick);
  });
  DeclareEvent("OnClick", OnClick);
}

TMenuItem::~TMenuItem() {
  // menu_ is declared after action_ and so destroyed before it; the action lets go of the popup
  // first. The cast supplies the pointer type that a bare nullptr lacks.
  if (menu_) action_->setMenu(static_cast<QMenu*>(nullptr));
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  action_->setText(MnemonicCaption(caption));
}

void TMenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  action_->setToolTip(ToDisplay(hint));
  action_->setStatusTip(ToDisplay(hint));
}

bool TMenuItem::Checked() const { return action_->isChecked(); }

void TMenuItem::SetChecked(bool checked) {
  // Both are set together because the triggered handler reads checkable as the program's choice.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

bool TMenuItem::Enabled() const { return action_->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
bool TMenuItem::Visible() const { return action_->isVisible(); }
void TMenuItem::SetVisible(bool visible) { action_->setVisible(visible); }

void TMenuItem::Add(TMenuItem& item) {
  if (!menu_) {
    // A popup takes the font of the form's window, as the form's own controls do.
    menu_ = std::make_unique<QMenu>(Owner().Widget());
    menu_->setAttribute(Qt::WA_WindowPropagation);
    // QMenu shows no tool tips by default, and the hints of the sub-items would not appear.
    menu_->setToolTipsVisible(true);
    action_->setMenu(menu_.get());
  }
  menu_->addAction(item.Action());
  // Only the address is kept; the item is not owned here and must outlive its use through Items().
  items_.push_back(&item);
}

bool TMenuItem::AcceptChild(TComponent& child) {
  auto* item = dynamic_cast<TMenuItem*>(&child);
  if (!item) return false;
  Add(*item);
  return true;
}

void TMenuItem::Click() {
  if (action_->isEnabled() && action_->isVisible()) action_->trigger();
}

bool TMenuItem::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Hint") {
    SetHint(AsString(value));
  } else if (name == "Checked") {
    SetChecked(AsBoolean(value));
  } else if (name == "Enabled") {
    SetEnabled(AsBoolean(value));
  } else if (name == "Visible") {
    SetVisible(AsBoolean(value));
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}

// ---- TMainMenu ----

TMainMenu::TMainMenu(TForm& owner, TControl*) : TComponent(owner), bar_(new QMenuBar()) {}

TMainMenu::~TMainMenu() {
  // The form gives up the bar before it is deleted, so that it does not keep a pointer to a dead
  // widget.
  if (Owner().MenuBar() == bar_) Owner().SetMenuBar(nullptr);
  delete bar_;
}

void TMainMenu::Add(TMenuItem& item) {
  bar_->addAction(item.Action());
  items_.push_back(&item);
}

bool TMainMenu::AcceptChild(TComponent& child) {
  auto* item = dynamic_cast<TMenuItem*>(&child);
  if (!item) return false;
  Add(*item);
  return true;
}

void TMainMenu::SetFont(const TFont& font) {
  const QFont q = ToQFont(font);
  bar_->setFont(q);
  // The popups are children of the form's window, not of the bar, so they need the font set on
  // each of them.
  SetMenuFont(items_, q);
}

void TMainMenu::Loaded() {
  // A form may hold several main menus; only one whose name matches becomes its bar.
  if (Owner().MenuName() == Name()) Owner().SetMenuBar(bar_);
}

bool TMainMenu::SetProperty(const std::string& name, const FormValue& value) {
  if (name != "Font") return TComponent::SetProperty(name, value);
  SetFont(FontFromText(AsString(value)));
  return true;
}

}  // namespace ui
