#include "platform/ui/list_box.h"

#include "platform/dos/letter_case.h"
#include "platform/ui/application.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QItemSelection>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ui {
namespace {

// Sorted lists order their items with the letters A to Z taken without case.
bool SortsBefore(const std::string& a, const std::string& b) { return dos::LessIgnoringCase(a, b); }

}  // namespace

// Gives every item the list box's fixed height.
class FixedHeightDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (height > 0) size.setHeight(height);
    return size;
  }
  int height = 0;
};

TListBox::TListBox(TForm& owner, TControl* parent)
    : TListBox(owner, parent, new QListWidget(ParentWidgetFor(owner, parent))) {}

TListBox::TListBox(TForm& owner, TControl* parent, QListWidget* widget)
    : TControl(owner, parent, widget), list_(widget) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setUniformItemSizes(true);  // see SetHorzScroll
  delegate_ = new FixedHeightDelegate(list_);
  list_->setItemDelegate(delegate_);
  Connect();
  KeepNoCurrentRowOnFocus();
  DeclareEvent("OnItemFocus", OnItemFocus);
  DeclareEvent("OnItemSelect", OnItemSelect);
}

void TListBox::Connect() {
  QObject::connect(list_, &QListWidget::currentRowChanged, Context(), [this](int row) {
    if (row >= 0) Raise(OnItemFocus, row);
  });
  // Enter chose the row: the window's default button must not take it as well.
  QObject::connect(list_, &QListWidget::itemActivated, Context(), [this](QListWidgetItem* item) {
    KeyPressUsed();
    Raise(OnItemSelect, list_->row(item));
  });
}

int TListBox::Count() const { return static_cast<int>(items_.size()); }

void TListBox::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list box has no item " + std::to_string(index));
}

const std::string& TListBox::Item(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

std::vector<std::string> TListBox::Items() const { return items_; }

int TListBox::SortedPosition(const std::string& text) const {
  auto at = std::upper_bound(items_.begin(), items_.end(), text, SortsBefore);
  return static_cast<int>(at - items_.begin());
}

// Changes made by code move the focus quietly: OnItemFocus and OnItemSelect
// tell of the user's keys and clicks, and their handlers (the file dialog, the
// "Information " window) set the item index themselves.

void TListBox::InsertItem(int index, const std::string& text) {
  JoinItem(index, text, new QListWidgetItem(ToDisplay(text)));
}

// Set before the item joins the list: a change afterwards is one more notice to the view.
void TListBox::InsertItem(int index, const std::string& text, int role, int value) {
  auto* item = new QListWidgetItem(ToDisplay(text));
  item->setData(role, value);
  JoinItem(index, text, item);
}

void TListBox::JoinItem(int index, const std::string& text, QListWidgetItem* item) {
  const QSignalBlocker quiet(list_);
  list_->insertItem(index, item);
  items_.insert(items_.begin() + index, text);
}

int TListBox::Add(const std::string& text) {
  const int index = sorted_ ? SortedPosition(text) : Count();
  InsertItem(index, text);
  return index;
}

void TListBox::Insert(int index, const std::string& text) { InsertItem(std::clamp(index, 0, Count()), text); }

void TListBox::SetItem(int index, const std::string& text) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)] = text;
  list_->item(index)->setText(ToDisplay(text));
}

void TListBox::Delete(int index) {
  CheckIndex(index);
  const QSignalBlocker quiet(list_);
  items_.erase(items_.begin() + index);
  delete list_->takeItem(index);
}

void TListBox::Clear() {
  const QSignalBlocker quiet(list_);
  items_.clear();
  list_->clear();
  KeepNoCurrentRowOnFocus();
}

// Qt makes the first row current when a list whose current row was never set
// by the view gets the focus; a focus is no choice of the user's. "No row",
// set through the view, counts as set.
void TListBox::KeepNoCurrentRowOnFocus() {
  const QSignalBlocker quiet(list_);
  list_->setCurrentIndex(QModelIndex());
}

// All of them join the widget in one insertion, so a folder of many files is
// laid out once.
void TListBox::SetItems(const std::vector<std::string>& items) {
  BeginUpdate();
  Clear();
  items_ = items;
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), SortsBefore);
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(items_.size()));
  for (const std::string& text : items_) shown.push_back(ToDisplay(text));
  {
    const QSignalBlocker quiet(list_);
    list_->addItems(shown);
  }
  EndUpdate();
}

int TListBox::ItemIndex() const { return list_->currentRow(); }

void TListBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(list_);
  if (index < 0 || index >= Count()) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
    return;
  }
  list_->setCurrentRow(index);
}

bool TListBox::Selected(int index) const {
  CheckIndex(index);
  return list_->item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
  CheckIndex(index);
  const QSignalBlocker quiet(list_);
  list_->item(index)->setSelected(selected);
}

std::vector<int> TListBox::SelectedIndices() const {
  std::vector<int> rows;
  for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// One change of the selection model for all of them, as runs of neighbouring rows.
void TListBox::SelectIndices(const std::vector<int>& indices) {
  std::vector<int> rows;
  for (int row : indices)
    if (row >= 0 && row < Count()) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (!MultiSelect() && !rows.empty()) rows.erase(rows.begin(), rows.end() - 1);
  QItemSelection selection;
  QAbstractItemModel* model = list_->model();
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    selection.select(model->index(rows[i], 0), model->index(rows[j], 0));
    i = j + 1;
  }
  if (!selection.isEmpty()) list_->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TListBox::SetAllSelected(bool selected) {
  if (!selected) {
    list_->clearSelection();
  } else if (Count() > 0) {
    if (!MultiSelect()) return;
    QItemSelection all(list_->model()->index(0, 0), list_->model()->index(Count() - 1, 0));
    list_->selectionModel()->select(all, QItemSelectionModel::Select);
  }
}

bool TListBox::MultiSelect() const { return list_->selectionMode() != QAbstractItemView::SingleSelection; }

void TListBox::SetMultiSelect(bool multi) {
  const QSignalBlocker quiet(list_);
  list_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TListBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted) return;
  // The widget's items move with their texts, so whatever a subclass keeps on
  // an item (a picture) goes along.
  const QSignalBlocker quiet(list_);
  BeginUpdate();
  std::vector<std::pair<std::string, QListWidgetItem*>> rows;
  for (const std::string& text : items_) rows.emplace_back(text, list_->takeItem(0));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return SortsBefore(a.first, b.first); });
  items_.clear();
  for (auto& [text, item] : rows) {
    items_.push_back(text);
    list_->addItem(item);
  }
  EndUpdate();
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  delegate_->height = height;
  list_->doItemsLayout();
}

// Without the scroll bar no item's width matters, and the rows all have one
// height: the view need not measure every text, which took a list of a
// million names several seconds at each showing.
void TListBox::SetHorzScroll(bool on) {
  list_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (!ItemsOfOneSize()) list_->setUniformItemSizes(!on);
}

void TListBox::BeginUpdate() {
  if (updateDepth_++ == 0) list_->setUpdatesEnabled(false);
}

void TListBox::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) list_->setUpdatesEnabled(true);
}

bool TListBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Items") {
    SetItems(AsStrings(value));
  } else if (name == "Sorted") {
    SetSorted(AsBoolean(value));
  } else if (name == "ItemHeight") {
    SetItemHeight(AsInteger(value));
  } else if (name == "HorzScroll") {
    SetHorzScroll(AsBoolean(value));
  } else if (name == "MultiSelect" || name == "ExtendedSelect") {
    SetMultiSelect(AsBoolean(value));
  } else if (name == "ItemIndex") {
    SetItemIndex(AsInteger(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
