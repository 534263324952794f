#pragma once
// TFilterComboBox: a drop-down list of file types, each a caption and a mask,
// given as one filter text: "All Files (*.*)|*.*|SFV Files (*.SFV)|*.SFV".

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QComboBox;

namespace ui {

class TFilterComboBox : public TControl {
 public:
  TFilterComboBox(TForm& owner, TControl* parent);

  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter);  // the first entry is chosen
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Caption(int index) const { return entries_.at(static_cast<std::size_t>(index)).caption; }
  int ItemIndex() const;
  void SetItemIndex(int index);  // raises no OnChange
  // The mask of the chosen entry; "*.*" when none is chosen.
  std::string Mask() const;
  std::string Text() const;  // the caption shown
  // Chooses an entry as a user would: OnChange when it differs from the chosen one.
  void Choose(int index);

  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  struct Entry {
    std::string caption;
    std::string mask;
  };
  QComboBox* combo_;
  std::string filter_;
  std::vector<Entry> entries_;
};

}  // namespace ui
