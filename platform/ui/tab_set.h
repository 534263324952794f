#pragma once
// TTabSet: a row of tabs of which at most one is selected; none at the start.
// A change is offered to OnChange before it happens, which may refuse it.
// With the owner-draw style the program measures (OnMeasureTab) and draws
// (OnDrawTab) each tab's face itself.

#include "platform/ui/canvas.h"
#include "platform/ui/component.h"

#include <string>
#include <vector>

class TabSetWidget;

namespace ui {

enum class TTabStyle { Standard, OwnerDraw };

class TTabSet : public TControl {
 public:
  TTabSet(TForm& owner, TControl* parent);

  const std::vector<std::string>& Tabs() const { return tabs_; }
  void AddTab(const std::string& text);
  void ClearTabs();  // no tab selected afterwards
  int TabIndex() const { return tabIndex_; }
  // Offers the change to OnChange first (also from code); true when the tab
  // set switched. -1 selects none, without asking.
  bool SetTabIndex(int index);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle style);

  // Each tab's width: its text's width, then what OnMeasureTab makes of it.
  int TabWidth(int index) const;
  // Where tab index lies, in the control's upward coordinates.
  TRect TabRect(int index) const;
  int TabAt(int x) const;  // -1 beside every tab
  // The user clicks a tab: the change as above, then OnClick.
  void ClickTab(int index);

  TTabChangeEvent OnChange;
  TMeasureTabEvent OnMeasureTab;
  TDrawTabEvent OnDrawTab;
  TNotifyEvent OnClick;

  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  friend class ::TabSetWidget;
  void Paint();

  TabSetWidget* widget_;
  std::vector<std::string> tabs_;
  int tabIndex_ = -1;
  TTabStyle style_ = TTabStyle::Standard;
};

}  // namespace ui
