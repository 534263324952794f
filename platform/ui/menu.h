#pragma once
// Menus: TMainMenu, the menu bar of a form (the form names it with
// "Menu = MainMenu1"), and TMenuItem, one entry that may hold further items.
// Items have a caption with a tilde mnemonic, a hint, a check mark and a
// click event; a menu's font follows its form's unless it is set itself.

#include "platform/ui/component.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class TMenuItem : public TComponent {
 public:
  TMenuItem(TForm& owner, TControl* parent);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool Checked() const;
  void SetChecked(bool checked);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);

  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem& item);
  // Chooses the item as a user would: nothing happens when it is disabled or hidden.
  void Click();

  TNotifyEvent OnClick;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  bool AcceptChild(TComponent& child) override;

  QAction* Action() const { return action_.get(); }

 private:
  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> menu_;  // made when the first sub-item comes
  std::vector<TMenuItem*> items_;
  std::string caption_;
  std::string hint_;
};

class TMainMenu : public TComponent {
 public:
  TMainMenu(TForm& owner, TControl* parent);
  ~TMainMenu() override;

  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem& item);
  void SetFont(const TFont& font);

  bool SetProperty(const std::string& name, const FormValue& value) override;
  bool AcceptChild(TComponent& child) override;
  void Loaded() override;  // joins its form when the form names it

  QMenuBar* Bar() const { return bar_; }

 private:
  QMenuBar* bar_;  // a child of the form's window while it is the form's menu
  std::vector<TMenuItem*> items_;
};

}  // namespace ui
