/*
 * Keeps a list of byte-string lines and a plain-text editor in step. Changes by code go to lines_
 * first and then into the editor; typing comes back the other way through Typed, which rebuilds
 * only the lines that differ. The flag updating_ separates the two directions, because the editor
 * signals both alike. Either way modified_ is set before OnChange is raised, so a handler already
 * sees the change.
 */
#include "platform/ui/memo.h"

#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace ui {

TMemo::TMemo(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QPlainTextEdit(ParentWidgetFor(owner, parent))),
      edit_(static_cast<QPlainTextEdit*>(Widget())) {
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QObject::connect(edit_, &QPlainTextEdit::textChanged, Context(), [this] { Typed(); });
  DeclareEvent("OnChange", OnChange);
}

void TMemo::AddLine(const std::string& line) {
  lines_.push_back(line);
  updating_ = true;
  // The first line replaces whatever the editor holds; later ones are appended, which spares
  // setting the whole text again.
  if (lines_.size() == 1)
    edit_->setPlainText(ToDisplay(line));
  else
    edit_->appendPlainText(ToDisplay(line));
  updating_ = false;
  modified_ = true;
  Raise(OnChange);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  ShowLines();
}

void TMemo::SetLine(int index, const std::string& line) {
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value
  // and throws too.
  lines_.at(static_cast<std::size_t>(index)) = line;
  ShowLines();
}

void TMemo::DeleteLine(int index) {
  // Checked by hand because erase with an iterator outside the list is undefined behaviour.
  if (index < 0 || index >= LineCount()) throw std::out_of_range("TMemo: no line " + std::to_string(index));
  lines_.erase(lines_.begin() + index);
  ShowLines();
}

void TMemo::ClearLines() {
  lines_.clear();
  ShowLines();
}

std::string TMemo::Text() const {
  std::string text;
  // The last line gets its CR LF too: "a" and "b" give "a\r\nb\r\n", and no lines give an empty
  // string.
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

void TMemo::ShowLines() {
  QStringList shown;
  for (const std::string& line : lines_) shown.append(ToDisplay(line));
  // setPlainText emits textChanged before it returns; without the flag Typed would run as well and
  // raise OnChange a second time.
  updating_ = true;
  edit_->setPlainText(shown.join(QLatin1Char('\n')));
  updating_ = false;
  modified_ = true;
  Raise(OnChange);
}

// Typing changes the document; the lines follow it. One edit changes one
// stretch of the document, so the lines before and after it that still read
// as they did keep their bytes (code page 850 ones included).
void TMemo::Typed() {
  if (updating_) return;
  std::vector<QString> shown;
  // An empty document still has one block, so without this test clearing the editor would leave
  // one empty line instead of none.
  if (!edit_->document()->isEmpty())
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
      shown.push_back(block.text());
  const std::size_t common = std::min(shown.size(), lines_.size());
  std::size_t head = 0;
  while (head < common && shown[head] == ToDisplay(lines_[head])) ++head;
  // Counting the tail only up to common - head keeps the two stretches from overlapping. With
  // lines A, B, C and B retyped as X, head is 1 and tail is 1, so only X is converted.
  std::size_t tail = 0;
  while (head + tail < common && shown[shown.size() - 1 - tail] == ToDisplay(lines_[lines_.size() - 1 - tail])) ++tail;

  std::vector<std::string> lines(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(head));
  for (std::size_t i = head; i < shown.size() - tail; ++i) lines.push_back(FromDisplay(shown[i]));
  lines.insert(lines.end(), lines_.end() - static_cast<std::ptrdiff_t>(tail), lines_.end());
  lines_ = std::move(lines);
  modified_ = true;
  Raise(OnChange);
}

bool TMemo::ReadOnly() const { return edit_->isReadOnly(); }
void TMemo::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }
bool TMemo::WordWrap() const { return edit_->lineWrapMode() != QPlainTextEdit::NoWrap; }
void TMemo::SetWordWrap(bool wrap) {
  edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

bool TMemo::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Lines") {
    SetLines(AsStrings(value));
    modified_ = false;  // designed contents are no change
  } else if (name == "ReadOnly") {
    SetReadOnly(AsBoolean(value));
  } else if (name == "WordWrap") {
    SetWordWrap(AsBoolean(value));
  } else if (name == "ScrollBars") {
    const std::string bars = AsIdentifier(value);
    const bool horizontal = bars == "ssHorizontal" || bars == "ssBoth";
    const bool vertical = bars == "ssVertical" || bars == "ssBoth";
    // Tested before either policy is set, so an unknown name leaves both scroll bars as they were.
    if (!horizontal && !vertical && bars != "ssNone") throw FormError("unknown scroll bars " + bars);
    edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
