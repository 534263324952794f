/*
 * Fills a combo box from the drive map and keeps the letters in a parallel list, so that an index
 * in one is an index in the other.
 */
#include "platform/ui/drive_combo_box.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/ui/class_registry.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cctype>

namespace ui {

static const ComponentClassRegistration<TDriveComboBox> kRegistered("TDriveComboBox");

TDriveComboBox::TDriveComboBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QComboBox(ParentWidgetFor(owner, parent))),
      combo_(static_cast<QComboBox*>(Widget())) {
  for (const auto& [letter, drive] : dos::CurrentDriveMap().Drives()) {
    drives_.push_back(letter);
    combo_->addItem(QString("%1:").arg(QChar(letter)));
  }
  SetDrive(dos::CurrentDrive());
  // Qt emits activated for the user's picks only, so SetDrive does not trigger it.
  QObject::connect(combo_, &QComboBox::activated, Context(), [this](int) { Raise(OnChange); });
  DeclareEvent("OnChange", OnChange);
}

char TDriveComboBox::Drive() const {
  const int index = combo_->currentIndex();
  // An empty combo box has index -1, which gives '\0'.
  return index >= 0 && index < static_cast<int>(drives_.size()) ? drives_[static_cast<std::size_t>(index)] : '\0';
}

void TDriveComboBox::SetDrive(char letter) {
  // Makes 'c' find 'C'. The cast to unsigned char is needed because toupper is undefined for
  // negative values.
  const auto found = std::find(drives_.begin(), drives_.end(), static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (found == drives_.end()) return;
  const QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(static_cast<int>(found - drives_.begin()));
}

void TDriveComboBox::Choose(char letter) {
  const char before = Drive();
  SetDrive(letter);
  // Comparing afterwards also covers an unlisted letter, which leaves the drive unchanged.
  if (Drive() != before) Raise(OnChange);
}

}  // namespace ui
