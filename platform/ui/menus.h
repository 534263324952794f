#pragma once
// Menus: the menu bar of a form (TMainMenu), the popup menu of a control
// (TPopupMenu) and their items (TMenuItem), which may hold items themselves.
// A description writes the items inside their menu; a form names its menu
// bar with "Menu = MainMenu1", a control its popup with "PopupMenu = PopupMenu1".

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class TMenuItem : public TComponent {
 public:
  TMenuItem(TForm& owner, TControl* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem& item);
  // Chooses the item as a user would: nothing happens when it is disabled
  // or its window holds the user's input off.
  void Click();

  TNotifyEvent OnClick;

  bool HoldsComponents() const override { return true; }
  bool InsertComponent(TComponent& child) override;
  bool SetProperty(const std::string& name, const FormValue& value) override;

  QAction* Action() const { return action_; }  // for the layer's menus

 private:
  QAction* action_;  // owned by the form's window
  QMenu* submenu_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::string caption_;
  std::string hint_;
  bool checked_ = false;
};

// What the bar and the popup share: a list of items.
class TMenu : public TComponent {
 public:
  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem& item);
  // The menu's font and its popups'; without it they follow the form's font.
  void SetFont(const TFont& font);
  bool HoldsComponents() const override { return true; }
  bool InsertComponent(TComponent& child) override;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 protected:
  TMenu(TForm& owner, QWidget* widget);
  QWidget* MenuWidget() const { return widget_; }

 private:
  QWidget* widget_;  // the bar or the popup, owned by the form's window
  std::vector<TMenuItem*> items_;
};

class TMainMenu : public TMenu {
 public:
  TMainMenu(TForm& owner, TControl* parent);
  QMenuBar* Bar() const;
  // The width in pixels that shows every menu of the bar in one row.
  int ItemsWidth() const;
};

class TPopupMenu : public TMenu {
 public:
  TPopupMenu(TForm& owner, TControl* parent);
  // Shows the menu with its upper-left corner at a point of the control.
  void Popup(TControl& control, int x, int yFromTop);
  QMenu* Menu() const;
};

}  // namespace ui
