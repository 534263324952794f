#pragma once
// TModelListBox: a list box that shows a list of texts the program keeps,
// without a copy of them and without an item per row: the rows are read from
// the list when they are painted. Every row has one size, so a list of a
// million texts shows at once. One item can be focused (selected).

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QListView;

namespace ui {

class TextRowsModel;

class TModelListBox : public TControl {
 public:
  TModelListBox(TForm& owner, TControl* parent);

  // Shows texts from now on. The list must stay as it is until the next
  // SetList or Clear; rows beyond its end, should it shrink, show empty.
  void SetList(const std::vector<std::string>& texts);
  void Clear();

  int Count() const;
  const std::string& Item(int index) const;  // std::out_of_range beyond the ends
  std::vector<std::string> Items() const;

  int ItemIndex() const;
  void SetItemIndex(int index);  // -1: no item
  bool Selected(int index) const;
  std::vector<int> SelectedIndices() const;

 private:
  void KeepNoCurrentRowOnFocus();
  QListView* view_;
  TextRowsModel* model_;  // owned by the widget
};

}  // namespace ui
