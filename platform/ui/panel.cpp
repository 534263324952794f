/*
 * Draws a panel as a QFrame with a QLabel inside it for the caption. The bevel setters store their
 * value and call ShowBevel, which works out the one frame Qt can draw from all three values. Place
 * fits the label to the frame, and SetProperty turns the values of a form description into calls
 * of the setters.
 */
#include "platform/ui/panel.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace ui {

static const ComponentClassRegistration<TPanel> kRegistered("TPanel");

namespace {

TBevel BevelOf(const FormValue& value) {
  const std::string name = AsIdentifier(value);
  if (name == "bvNone") return TBevel::None;
  if (name == "bvLowered") return TBevel::Lowered;
  if (name == "bvRaised") return TBevel::Raised;
  // An unknown name is an error of the description, not a silent default.
  throw FormError("unknown bevel " + name);
}

}  // namespace

TPanel::TPanel(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QFrame(ParentWidgetFor(owner, parent))),
      frame_(static_cast<QFrame*>(Widget())),
      label_(new QLabel(frame_)) {
  // Plain text keeps markup characters in a caption visible as typed.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignCenter);
  // Mouse events on the caption go to the panel beneath, as if the label were not there.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ShowBevel();
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  label_->setText(ToDisplay(caption));
}

void TPanel::SetBevelOuter(TBevel bevel) {
  outer_ = bevel;
  ShowBevel();
}

void TPanel::SetBevelInner(TBevel bevel) {
  inner_ = bevel;
  ShowBevel();
}

void TPanel::SetBevelWidth(int width) {
  // A negative width counts as 0.
  bevelWidth_ = std::max(0, width);
  ShowBevel();
}

// Qt draws one bevel: the outer one, or the inner one when there is no outer.
void TPanel::ShowBevel() {
  const TBevel shown = outer_ != TBevel::None ? outer_ : inner_;
  frame_->setFrameShape(shown == TBevel::None ? QFrame::NoFrame : QFrame::Panel);
  frame_->setFrameShadow(shown == TBevel::Lowered ? QFrame::Sunken : QFrame::Raised);
  // Two bevels are drawn as one thicker line: outer raised, inner lowered and width 2 give a
  // raised frame of 2 * 2 = 4 pixels. Without any bevel the factor stays 1, but NoFrame draws
  // nothing.
  const int bevels = (outer_ != TBevel::None) + (inner_ != TBevel::None);
  frame_->setLineWidth(bevelWidth_ * std::max(1, bevels));
}

void TPanel::Place() {
  TControl::Place();
  // Done after TControl::Place, so the label is fitted to the frame as that leaves it. lower()
  // keeps the caption behind the panel's child controls.
  label_->setGeometry(frame_->contentsRect());
  label_->lower();
}

bool TPanel::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "BevelOuter") {
    SetBevelOuter(BevelOf(value));
  } else if (name == "BevelInner") {
    SetBevelInner(BevelOf(value));
  } else if (name == "BevelWidth") {
    SetBevelWidth(AsInteger(value));
  } else if (name == "BorderWidth") {
    // The value is read and dropped, and the property still counts as handled.
    AsInteger(value);  // Qt leaves the children where the description puts them
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
