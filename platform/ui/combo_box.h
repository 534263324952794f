#pragma once
// TComboBox: an entry field with a drop-down list. Style csDropDown lets the
// user type a text, csDropDownList only choose one of the entries. Sorted
// places every entry at its alphabetical place (letters a to z without case);
// Duplicates off (the default) takes each entry once. Entries and the text
// keep their bytes as the program gave them; a typed text comes back as UTF-8.

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QComboBox;

namespace ui {

class TComboBox : public TControl {
 public:
  enum class Style { DropDown, DropDownList };

  TComboBox(TForm& owner, TControl* parent);

  Style ComboStyle() const { return style_; }
  void SetStyle(Style style);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  bool Duplicates() const { return duplicates_; }
  void SetDuplicates(bool duplicates) { duplicates_ = duplicates; }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int index) const;  // std::out_of_range beyond the ends
  const std::vector<std::string>& Items() const { return items_; }
  int IndexOf(const std::string& text) const;  // exact bytes; -1 when absent
  // The new entry's index; -1 when it is a duplicate that the box refuses.
  int Add(const std::string& text);
  // At index (clamped), unless the box is sorted (then at the sorted place).
  int Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();  // the entries; the text stays
  void BeginUpdate();
  void EndUpdate();

  // The text of the entry field. Code may set any text, in either style.
  std::string Text() const;
  void SetText(const std::string& text);
  int ItemIndex() const;

  // The user chose an entry from the list.
  TIndexEvent OnItemSelect;
  TNotifyEvent OnChange;  // the text changed, by the user or by code
  // Chooses an entry as a user would, raising OnItemSelect.
  void SelectItem(int index);

  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  void ShowText();
  void UserChose(int index);
  QComboBox* combo_;
  Style style_ = Style::DropDown;
  bool sorted_ = false;
  bool duplicates_ = false;
  std::vector<std::string> items_;
  std::string text_;       // the bytes code gave, or the entry chosen
  bool settingText_ = false;
  int updateDepth_ = 0;
};

}  // namespace ui
