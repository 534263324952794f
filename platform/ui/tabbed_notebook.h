#pragma once
// TTabbedNotebook: pages behind tabs, one page shown at a time. Each page is a
// TPage inside the notebook in the form description, in tab order, with its
// caption on the tab and its hint as the tab's tool-tip:
//
//   object TabbedNotebook1: TTabbedNotebook
//     OnSetupShow = TabbedNotebook1OnSetupShow
//     object PageGeneral: TPage
//       Caption = 'General'
//       Hint = 'General Settings '
//       object CheckBox1: TCheckBox ...
//     end
//   end
//
// A page fills the notebook below the tabs; controls on it are placed from
// the page's lower-left corner.

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QTabWidget;

namespace ui {

class TPage;

class TTabbedNotebook : public TControl {
 public:
  TTabbedNotebook(TForm& owner, TControl* parent);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TPage& Page(int index) const;  // std::out_of_range beyond the ends
  // The page shown, counted from 0; -1 without pages.
  int PageIndex() const;
  void SetPageIndex(int index);  // an index without a page changes nothing

  TNotifyEvent OnPageChange;  // the user or code turned to another page
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Place() override;
  // Every tab shows, none behind scroll arrows.
  int TextWidth() const override;

 private:
  friend class TPage;
  void AddPage(TPage& page);
  void PageTextsChanged(TPage& page);
  QTabWidget* tabs_;
  std::vector<TPage*> pages_;
  int pendingIndex_ = -1;  // PageIndex from the description, applied once the pages exist
};

class TPage : public TControl {
 public:
  TPage(TForm& owner, TControl* parent);
  ~TPage() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& PageHint() const { return Hint(); }
  void SetPageHint(const std::string& hint);
  bool SetProperty(const std::string& name, const FormValue& value) override;
  // The notebook places its pages; a page only places what it holds.
  void Place() override { PlaceChildren(); }

 private:
  TTabbedNotebook& notebook_;
  std::string caption_;
};

}  // namespace ui
