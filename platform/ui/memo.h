#pragma once
// TMemo: a multi-line edit holding lines of text, with both scroll bars and
// no word wrap unless the description says otherwise. Its Modified flag is
// set by every change of its lines, by code or by typing, and only code clears it.
// A line keeps the bytes code gave it until the user changes that line; only
// typed lines come back as UTF-8.

#include "platform/ui/component.h"

#include <string>
#include <vector>

class QPlainTextEdit;

namespace ui {

class TMemo : public TControl {
 public:
  TMemo(TForm& owner, TControl* parent);

  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const std::string& Line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
  void AddLine(const std::string& line);
  void SetLines(const std::vector<std::string>& lines);
  void SetLine(int index, const std::string& line);
  void DeleteLine(int index);
  void ClearLines();
  std::string Text() const;  // the lines joined by CR LF

  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool WordWrap() const;
  void SetWordWrap(bool wrap);

  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  void ShowLines();
  void Typed();
  QPlainTextEdit* edit_;
  std::vector<std::string> lines_;
  bool modified_ = false;
  bool updating_ = false;  // a change made by code, not by typing
};

}  // namespace ui
