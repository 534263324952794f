/*
 * Steps a number up or down within a range and mirrors it into an edit field. Both arrows end in
 * Step, which takes over a usable number typed in the edit, adds the step, writes the result back
 * and raises OnChange. SetPosition and SetRange move the position without touching the edit or
 * raising the event.
 */
#include "platform/ui/up_down.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

namespace ui {

static const ComponentClassRegistration<TUpDown> kRegistered("TUpDown");

TUpDown::TUpDown(TForm& owner, TControl* parent) : TControl(owner, parent, new QWidget(ParentWidgetFor(owner, parent))) {
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* up = new QToolButton(Widget());
  auto* down = new QToolButton(Widget());
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up, down}) {
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    arrow->setAutoRepeat(true);
    layout->addWidget(arrow);
  }
  QObject::connect(up, &QToolButton::clicked, Context(), [this] { StepUp(); });
  QObject::connect(down, &QToolButton::clicked, Context(), [this] { StepDown(); });
  DeclareEvent("OnChange", OnChange);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void TUpDown::SetRange(int minValue, int maxValue) {
  min_ = std::min(minValue, maxValue);
  max_ = std::max(minValue, maxValue);
  SetPosition(position_);
}

void TUpDown::SetAssociate(TEdit* edit) {
  associate_ = edit;
  if (!edit) return;
  auto* line = static_cast<QLineEdit*>(edit->Widget());
  // The line edit is the validator's parent and deletes it.
  line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
}

void TUpDown::Step(int delta) {
  if (!Enabled()) return;
  if (associate_) {
    const std::string text = associate_->Text();
    int typed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text must be one number in range: with 0 to 100, "42" is taken over, while an
    // empty field or "420" leaves position_ alone.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && typed >= min_ && typed <= max_)
      position_ = typed;
  }
  const int next = std::clamp(position_ + delta, min_, max_);
  // At the end of the range the edit is not rewritten and OnChange is not raised.
  if (next == position_) return;
  position_ = next;
  if (associate_) associate_->SetText(std::to_string(position_));
  Raise(OnChange);
}

bool TUpDown::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Min") {
    // Raising the maximum along with it keeps SetRange from swapping the two: Min = 150 with Max
    // still 100 gives 150 to 150, and Max = 200 then makes it 150 to 200.
    SetRange(AsInteger(value), std::max(AsInteger(value), max_));
  } else if (name == "Max") {
    SetRange(std::min(AsInteger(value), min_), AsInteger(value));
  } else if (name == "Position") {
    // Clamped to the range set so far, so Min and Max have to come first: 150 becomes 100 while
    // Max is 100.
    SetPosition(AsInteger(value));
  } else if (name == "Associate") {
    associateName_ = AsIdentifier(value);
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

void TUpDown::Loaded() {
  if (associateName_.empty()) return;
  auto* edit = Owner().Find<TEdit>(associateName_);
  if (!edit) throw FormError(Name() + ".Associate: no edit field " + associateName_);
  SetAssociate(edit);
}

}  // namespace ui
