#pragma once
// TListBox: a list of text items with one focused (selected) item, or several
// selected ones with MultiSelect. Items keep their bytes as the program gave
// them, whatever is shown.

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace ui {

class FixedHeightDelegate;

class TListBox : public TControl {
 public:
  TListBox(TForm& owner, TControl* parent);

  int Count() const;
  const std::string& Item(int index) const;  // std::out_of_range beyond the ends
  std::vector<std::string> Items() const;
  // Adds at the end, or at the sorted place when Sorted; the new item's index.
  int Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void SetItem(int index, const std::string& text);
  void Delete(int index);
  virtual void Clear();
  void SetItems(const std::vector<std::string>& items);

  int ItemIndex() const;
  void SetItemIndex(int index);  // -1: no item
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  bool MultiSelect() const;
  void SetMultiSelect(bool multi);
  // The selected items in list order, and the selection of many items at
  // once; both take time in proportion to the items, however many there are.
  std::vector<int> SelectedIndices() const;
  void SelectIndices(const std::vector<int>& indices);  // adds to the selection
  void SetAllSelected(bool selected);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);  // sorts the present items at once
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  void SetHorzScroll(bool on);
  // No redrawing between the outermost BeginUpdate and its EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  // Raised for the user's keys and clicks only, never for changes by code.
  TIndexEvent OnItemFocus;   // the user moved the focus to an item
  TIndexEvent OnItemSelect;  // the user chose an item: double-click or Enter
  bool SetProperty(const std::string& name, const FormValue& value) override;

 protected:
  // For list boxes that bring a widget of their own (one that paints its items).
  TListBox(TForm& owner, TControl* parent, QListWidget* widget);
  QListWidget* ListWidget() const { return list_; }
  // Whether every item has one size whatever its text (a list box that paints
  // its items in rows of one width); otherwise only without the scroll bar.
  virtual bool ItemsOfOneSize() const { return false; }
  // Text and the item's bytes; subclasses may add their own data after this,
  // or give one value of their own (role, value) that the item has from the start.
  void InsertItem(int index, const std::string& text);
  void InsertItem(int index, const std::string& text, int role, int value);
  int SortedPosition(const std::string& text) const;

 private:
  void Connect();
  void JoinItem(int index, const std::string& text, QListWidgetItem* item);
  void KeepNoCurrentRowOnFocus();
  void CheckIndex(int index) const;  // std::out_of_range beyond the ends
  QListWidget* list_;
  FixedHeightDelegate* delegate_;  // owned by the widget
  std::vector<std::string> items_;  // the bytes of every item, in list order
  bool sorted_ = false;
  int itemHeight_ = 0;
  int updateDepth_ = 0;
};

}  // namespace ui
