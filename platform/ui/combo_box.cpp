/*
 * Keeps the entries and the text as the program's own bytes in items_ and text_, and uses the
 * QComboBox as a display of them. Changes to the entries update items_ first, then the widget with
 * its signals blocked, and end in ShowText, which brings the shown text back in line with text_.
 * What the user does comes back through two Qt signals: textEdited for typing and activated for a
 * choice from the list.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace ui {

static const ComponentClassRegistration<TComboBox> kRegistered("TComboBox");

namespace {

bool SortsBefore(const std::string& a, const std::string& b) {
  // Letters fold to upper case and bytes compare as unsigned, so "apple" comes before "Banana", an
  // underscore after the letters, and bytes from 128 up after all of ASCII.
  auto fold = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return fold(x) < fold(y); });
}

}  // namespace

TComboBox::TComboBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QComboBox(ParentWidgetFor(owner, parent))),
      combo_(static_cast<QComboBox*>(Widget())) {
  // A new QComboBox is not editable although style_ already says DropDown, so this call is what
  // creates the entry field and connects it.
  SetStyle(Style::DropDown);
  QObject::connect(combo_, &QComboBox::activated, Context(), [this](int index) { UserChose(index); });
  DeclareEvent("OnItemSelect", OnItemSelect);
  DeclareEvent("OnChange", OnChange);
}

void TComboBox::SetStyle(Style style) {
  const bool editable = style == Style::DropDown;
  style_ = style;
  if (combo_->isEditable() != editable) {
    const QSignalBlocker quiet(combo_);
    combo_->setEditable(editable);
    if (QLineEdit* edit = combo_->lineEdit()) {
      combo_->setInsertPolicy(QComboBox::NoInsert);  // Enter does not add the typed text to the list
      // Qt makes a new line edit each time the box becomes editable, so the connection has to be
      // made again here. textEdited reports typing only, so the setEditText call in ShowText does
      // not raise OnChange.
      QObject::connect(edit, &QLineEdit::textEdited, Context(), [this](const QString& typed) {
        text_ = FromDisplay(typed);
        Raise(OnChange);
      });
    }
  }
  ShowText();
}

void TComboBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted) return;
  // A copy, because Clear empties items_ before the entries go back in through Add.
  std::vector<std::string> items = items_;
  std::stable_sort(items.begin(), items.end(), SortsBefore);
  Clear();
  for (const std::string& item : items) Add(item);
}

const std::string& TComboBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("combo box has no entry " + std::to_string(index));
  return items_[static_cast<std::size_t>(index)];
}

int TComboBox::IndexOf(const std::string& text) const {
  auto found = std::find(items_.begin(), items_.end(), text);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int TComboBox::Add(const std::string& text) { return Insert(Count(), text); }

int TComboBox::Insert(int index, const std::string& text) {
  if (!duplicates_ && IndexOf(text) >= 0) return -1;
  if (sorted_) {
    // The given index is ignored here. upper_bound places an entry behind those that compare
    // equal, so adding "b", "A" and then "a" gives "A", "a", "b".
    index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text, SortsBefore) - items_.begin());
  } else {
    index = std::clamp(index, 0, Count());
  }
  items_.insert(items_.begin() + index, text);
  {
    const QSignalBlocker quiet(combo_);
    combo_->insertItem(index, ToDisplay(text));
  }
  ShowText();  // Qt makes the first entry current; the text stays the program's
  return index;
}

void TComboBox::Delete(int index) {
  // Called for its range check: it throws before either list is touched.
  Item(index);
  items_.erase(items_.begin() + index);
  {
    const QSignalBlocker quiet(combo_);
    combo_->removeItem(index);
  }
  ShowText();
}

void TComboBox::Clear() {
  items_.clear();
  {
    const QSignalBlocker quiet(combo_);
    combo_->clear();
  }
  ShowText();
}

void TComboBox::BeginUpdate() {
  // Calls nest: after two BeginUpdate and one EndUpdate the depth is 1 and painting is still off.
  // A surplus EndUpdate changes nothing.
  if (updateDepth_++ == 0) combo_->setUpdatesEnabled(false);
}

void TComboBox::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) combo_->setUpdatesEnabled(true);
}

std::string TComboBox::Text() const {
  // A text outside the list is only a placeholder in this style, and currentText would not return
  // it.
  if (style_ == Style::DropDownList) return text_;
  const QString shown = combo_->currentText();
  return shown == ToDisplay(text_) ? text_ : FromDisplay(shown);  // an untouched text keeps its bytes
}

void TComboBox::SetText(const std::string& text) {
  // Compared before text_ is overwritten, because Text() itself reads text_.
  const bool changed = text != Text();
  text_ = text;
  ShowText();
  if (changed) Raise(OnChange);
}

int TComboBox::ItemIndex() const { return IndexOf(Text()); }

void TComboBox::ShowText() {
  const QSignalBlocker quiet(combo_);
  const int index = IndexOf(text_);
  if (style_ == Style::DropDown) {
    // The index goes first: setting it replaces the edit text with that of the entry, or with
    // nothing for -1, and setEditText then puts the real text back.
    combo_->setCurrentIndex(index);
    combo_->setEditText(ToDisplay(text_));
    return;
  }
  // A list-only box still shows a text that code set outside the list.
  combo_->setCurrentIndex(index);
  combo_->setPlaceholderText(index < 0 ? ToDisplay(text_) : QString());
}

void TComboBox::UserChose(int index) {
  if (index < 0 || index >= Count()) return;
  // Takes the entry's stored bytes rather than Qt's converted text, so IndexOf finds it again.
  text_ = items_[static_cast<std::size_t>(index)];
  ShowText();
  Raise(OnItemSelect, index);
}

void TComboBox::SelectItem(int index) {
  if (!Enabled()) return;
  UserChose(index);
}

bool TComboBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Style") {
    const std::string style = AsIdentifier(value);
    if (style == "csDropDown" || style == "csSimple") {
      SetStyle(Style::DropDown);
    } else if (style == "csDropDownList") {
      SetStyle(Style::DropDownList);
    } else {
      throw FormError("unknown combo box style " + style);
    }
  } else if (name == "Sorted") {
    SetSorted(AsBoolean(value));
  } else if (name == "Duplicates") {
    SetDuplicates(AsBoolean(value));
  } else if (name == "Items") {
    // Adds to the entries already there, under the Sorted and Duplicates settings of that moment:
    // repeated lines are kept only if Duplicates was turned on before.
    for (const std::string& item : AsStrings(value)) Add(item);
  } else if (name == "Text") {
    SetText(AsString(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
