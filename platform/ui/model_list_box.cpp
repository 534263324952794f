/*
 * Shows a vector of strings held by the program in a QListView without copying it. TextRowsModel
 * keeps a pointer to the vector and the row count at hand-over, and the view asks it for a text
 * when it needs one. SetList and Clear reset the model and then leave the view without a current
 * row. Questions about the current or selected rows go to the view, not to the model.
 */
#include "platform/ui/model_list_box.h"

#include "platform/ui/qt_convert.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace ui {

// The rows of a list the program keeps; a text becomes a display string only
// while its row is painted.
class TextRowsModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Show(const std::vector<std::string>* texts) {
    // Pointer and count change inside the reset, so the view never sees one without the other; it
    // also drops its old indexes and selection.
    beginResetModel();
    texts_ = texts;
    count_ = texts == nullptr ? 0 : static_cast<int>(texts->size());
    endResetModel();
  }
  int Count() const { return count_; }
  const std::string& Text(int row) const {
    // The count_ test comes first and also covers a null texts_, for which count_ is 0. If a list
    // of 5 shrinks to 3, Text(4) throws while data() gives an empty string for that row.
    if (row < 0 || row >= count_ || static_cast<std::size_t>(row) >= texts_->size())
      throw std::out_of_range("list box has no item " + std::to_string(row));
    return (*texts_)[static_cast<std::size_t>(row)];
  }

  // A flat list: rows exist below the invalid root index only.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    return row < texts_->size() ? ToDisplay((*texts_)[row]) : QString();
  }

 private:
  const std::vector<std::string>* texts_ = nullptr;
  int count_ = 0;  // as handed over: the view is told of no later change
};

TModelListBox::TModelListBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QListView(ParentWidgetFor(owner, parent))),
      view_(static_cast<QListView*>(Widget())),
      model_(new TextRowsModel(view_)) {
  // The model comes first because the view gets its selection model with it, and
  // KeepNoCurrentRowOnFocus works on that one.
  view_->setModel(model_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The view measures one row and uses its size for the rest, instead of asking for the text of
  // every row to lay them out.
  view_->setUniformItemSizes(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KeepNoCurrentRowOnFocus();
}

void TModelListBox::SetList(const std::vector<std::string>& texts) {
  model_->Show(&texts);
  KeepNoCurrentRowOnFocus();
}

void TModelListBox::Clear() {
  model_->Show(nullptr);
  KeepNoCurrentRowOnFocus();
}

// As in TListBox: a focus is no choice of the user's, so no row becomes current by it.
void TModelListBox::KeepNoCurrentRowOnFocus() {
  // Setting an invalid index explicitly keeps the view from picking a row at its next focus. A
  // model reset undoes this, hence the call after each Show. The blocker keeps the change from
  // being reported as a selection.
  const QSignalBlocker quiet(view_->selectionModel());
  view_->setCurrentIndex(QModelIndex());
}

int TModelListBox::Count() const { return model_->Count(); }

const std::string& TModelListBox::Item(int index) const { return model_->Text(index); }

// Copies the texts one by one through Item, so it throws if the list has become shorter than
// Count().
std::vector<std::string> TModelListBox::Items() const {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) items.push_back(Item(i));
  return items;
}

int TModelListBox::ItemIndex() const {
  const QModelIndex current = view_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TModelListBox::SetItemIndex(int index) {
  // With 3 rows, both -1 and 3 end here. Dropping the current row does not deselect it, so the
  // selection is cleared as a separate step.
  if (index < 0 || index >= Count()) {
    view_->setCurrentIndex(QModelIndex());
    view_->clearSelection();
    return;
  }
  view_->setCurrentIndex(model_->index(index, 0));
}

bool TModelListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list box has no item " + std::to_string(index));
  return view_->selectionModel()->isRowSelected(index, QModelIndex());
}

std::vector<int> TModelListBox::SelectedIndices() const {
  std::vector<int> rows;
  for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) rows.push_back(index.row());
  // Qt promises no order for selectedIndexes().
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace ui
