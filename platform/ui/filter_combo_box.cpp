/*
 * Splits a filter text into entries of caption and mask and shows the captions in a Qt combo box.
 * Entries and combo items stand in the same order, so the combo's current index also picks the
 * mask. Setting the filter or the index from code raises no OnChange, while a user's pick or
 * Choose does.
 */
#include "platform/ui/filter_combo_box.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

const ui::ComponentClassRegistration<ui::TFilterComboBox> kRegistered("TFilterComboBox");

std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    // Without a further bar the count is still larger than what remains, so substr takes the rest
    // of the text.
    parts.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

namespace ui {

TFilterComboBox::TFilterComboBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QComboBox(ParentWidgetFor(owner, parent))),
      combo_(static_cast<QComboBox*>(Widget())) {
  // Qt sends activated for a user's pick, not for setCurrentIndex, which is why Choose raises
  // OnChange itself.
  QObject::connect(combo_, &QComboBox::activated, Context(), [this](int) { Raise(OnChange); });
  DeclareEvent("OnChange", OnChange);
}

void TFilterComboBox::SetFilter(const std::string& filter) {
  filter_ = filter;
  entries_.clear();
  const std::vector<std::string> parts = SplitAtBars(filter);
  // A last caption without a mask is dropped: "A|*.A|B" has three parts and gives one entry.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) entries_.push_back({parts[i], parts[i + 1]});
  const QSignalBlocker quiet(combo_);
  combo_->clear();
  for (const Entry& entry : entries_) combo_->addItem(ToDisplay(entry.caption));
  combo_->setCurrentIndex(entries_.empty() ? -1 : 0);
}

int TFilterComboBox::ItemIndex() const { return combo_->currentIndex(); }

void TFilterComboBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(index >= 0 && index < Count() ? index : -1);
}

std::string TFilterComboBox::Mask() const {
  const int index = ItemIndex();
  return index >= 0 && index < Count() ? entries_[static_cast<std::size_t>(index)].mask : "*.*";
}

std::string TFilterComboBox::Text() const { return FromDisplay(combo_->currentText()); }

void TFilterComboBox::Choose(int index) {
  if (!Enabled() || index < 0 || index >= Count() || index == ItemIndex()) return;
  SetItemIndex(index);
  Raise(OnChange);
}

// Filter has to be applied before ItemIndex and Text, since both pick among existing entries and
// SetFilter returns to the first one.
bool TFilterComboBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Filter") {
    SetFilter(AsString(value));
  } else if (name == "ItemIndex") {
    SetItemIndex(AsInteger(value));
  } else if (name == "Text") {
    const std::string text = AsString(value);
    for (int i = 0; i < Count(); ++i)
      if (Caption(i) == text) SetItemIndex(i);
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
