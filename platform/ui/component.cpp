/*
 * Gives components their properties and events, and controls their place in the form's window. A
 * description is applied through SetProperty, where each class handles its own names and passes
 * the rest to its base; Loaded then does what needs the finished form, namely the anchor margins
 * and the popup menu. Bounds are stored in the form's units, and Place turns them into Qt geometry
 * and goes on to the children. Events are declared by name, filled by BindEvent and run by Raise.
 */
#include "platform/ui/component.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/menus.h"
#include "platform/ui/qt_convert.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace ui {

// ---- TComponent ----

TComponent::TComponent(TForm& owner) : owner_(owner) {}

// The end of the chain of SetProperty overrides: false tells the caller that no class knew the
// name.
bool TComponent::SetProperty(const std::string&, const FormValue&) { return false; }

bool TComponent::HasEvent(const std::string& name) const {
  return std::any_of(events_.begin(), events_.end(), [&](const EventSlot& e) { return name == e.name; });
}

bool TComponent::BindEvent(const std::string& name, const EventHandler& handler, std::string& error) {
  for (EventSlot& e : events_) {
    if (name != e.name) continue;
    // A slot takes only a handler of its own event type. A mismatch leaves the loop and gives the
    // same error as a name that was never declared.
    if (!e.bind(handler)) break;
    return true;
  }
  error = "handler does not fit event " + name;
  return false;
}

bool TComponent::HandlersListen() const { return !owner_.Dying() && !InternalErrorReported(); }

void TComponent::Raise(const TNotifyEvent& event) {
  // The first test matters because calling an empty std::function throws.
  if (event && HandlersListen()) event(this);
}

void TComponent::Raise(const TIndexEvent& event, int index) {
  if (event && HandlersListen()) event(this, index);
}

QObject* TComponent::Context() const { return owner_.ConnectionContext(); }

// ---- TControl ----

namespace {

unsigned AnchorsOf(const FormValue& value) {
  return AsFlagSet(value, "Anchors",
                   {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
}

}  // namespace

TControl::TControl(TForm& owner, TControl* parent, QWidget* widget)
    : TComponent(owner), parent_(parent), widget_(widget) {
  // Parent and child hold plain pointers to each other and neither owns the other here. The
  // destructor clears both directions, so the two can be destroyed in either order.
  if (parent_) parent_->children_.push_back(this);
  DeclareEvent("OnSetupShow", OnSetupShow);
}

TControl::~TControl() {
  if (parent_) std::erase(parent_->children_, this);
  for (TControl* child : children_) child->parent_ = nullptr;
}

QWidget* TControl::ParentWidgetFor(TForm& owner, TControl* parent) {
  return parent ? parent->ClientWidget() : owner.ClientWidget();
}

void TControl::StoreBounds(int left, int bottom, int width, int height) {
  left_ = left;
  bottom_ = bottom;
  width_ = width;
  height_ = height;
}

void TControl::SetLeft(int left) { SetBounds(left, bottom_, width_, height_); }
void TControl::SetBottom(int bottom) { SetBounds(left_, bottom, width_, height_); }
void TControl::SetWidth(int width) { SetBounds(left_, bottom_, width, height_); }
void TControl::SetHeight(int height) { SetBounds(left_, bottom_, width_, height); }

void TControl::SetBounds(int left, int bottom, int width, int height) {
  // Negative sizes become 0, while Left and Bottom may be negative.
  StoreBounds(left, bottom, std::max(0, width), std::max(0, height));
  Place();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  Place();
}

// Bounds are in the form's units; the scale turns edges, not sizes, into
// pixels, so that controls that touch keep touching.
void TControl::Place() {
  QWidget* parentWidget = widget_->parentWidget();
  if (align_ == TAlign::Client && parentWidget != nullptr) {
    widget_->setGeometry(parentWidget->rect());
    widget_->raise();
  } else {
    const TForm& form = Owner();
    const int parentWidth = parentWidget ? parentWidget->width() : 0;
    const int parentHeight = parentWidget ? parentWidget->height() : 0;
    // Both edges are converted before any size is taken. If one control ends at 50 units and the
    // next starts at 50, both edges land on the same pixel, which rounding the widths separately
    // would not ensure.
    int x0 = form.PixelsX(left_);
    int x1 = form.PixelsX(left_ + width_);
    int y0 = form.PixelsY(bottom_);  // up from the parent's bottom edge
    int y1 = form.PixelsY(bottom_ + height_);
    // Example at one pixel per unit: Left 200, Width 90 and a right margin of 10 in a parent
    // widened from 300 to 340. The right edge moves from 290 to 330. With akRight alone x0 moves
    // by the same 40 and the width stays 90; with akLeft as well x0 stays at 200 and the width
    // grows to 130.
    if ((anchors_ & akRight) != 0) {
      const int right = parentWidth - form.PixelsX(rightMargin_);
      if ((anchors_ & akLeft) == 0) x0 += right - x1;
      x1 = right;
    }
    if ((anchors_ & akTop) != 0) {
      const int bar = parentWidget == form.Widget() ? form.MenuBarHeight() : 0;  // above the client area
      const int top = parentHeight - bar - form.PixelsY(topMargin_);
      if ((anchors_ & akBottom) == 0) y0 += top - y1;
      y1 = top;
    }
    // Qt counts y down from the top, so the upper edge y1 is taken from the parent's height:
    // Bottom 20 and Height 30 in a parent 400 high give y = 350. The size is held at 0 when a
    // stretched control's parent becomes too small.
    widget_->setGeometry(x0, parentHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
  }
  // The children's y depends on this widget's height, so they must be placed after it.
  PlaceChildren();
}

void TControl::PlaceChildren() {
  for (TControl* child : children_) child->Place();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
  // The children's own earlier settings are overwritten: enabling a container also enables a
  // control that was disabled separately.
  for (TControl* child : children_) child->SetEnabled(enabled);
}

// isHidden asks about this widget alone, so a control still counts as visible while its form is
// not shown.
bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  // hint_ keeps the text even when hints are off, so Hint and ShowHint can come in either order.
  SetObjectHint(*widget_, showHint_ ? hint : std::string());
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(ToQFont(font));
  if (this == &Owner()) Owner().FitLayout();  // the window's text changed size
}

void TControl::SetColor(int rgb) {
  // Qt widgets differ in the palette role they paint their background with, so the colour goes
  // into all three.
  SetPaletteColor(*widget_, {QPalette::Window, QPalette::Base, QPalette::Button}, rgb);
  widget_->setAutoFillBackground(rgb >= 0);
}

void TControl::SetPenColor(int rgb) {
  SetPaletteColor(*widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, rgb,
                  ColorWhenDisabled::Style);
}

void TControl::SetFocus() { widget_->setFocus(); }

void TControl::SetBusyPointer(bool busy) {
  if (busy)
    widget_->setCursor(Qt::WaitCursor);
  else
    widget_->unsetCursor();
}

bool TControl::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Left") {
    SetLeft(AsInteger(value));
  } else if (name == "Bottom") {
    SetBottom(AsInteger(value));
  } else if (name == "Width") {
    SetWidth(AsInteger(value));
  } else if (name == "Height") {
    SetHeight(AsInteger(value));
  } else if (name == "Visible") {
    SetVisible(AsBoolean(value));
  } else if (name == "Enabled") {
    SetEnabled(AsBoolean(value));
  } else if (name == "Hint") {
    SetHint(AsString(value));
  } else if (name == "ShowHint") {
    showHint_ = AsBoolean(value);
    SetHint(hint_);
  } else if (name == "Font") {
    SetFont(FontFromText(AsString(value)));
  } else if (name == "Color") {
    SetColor(AsInteger(value));
  } else if (name == "PenColor") {
    SetPenColor(AsInteger(value));
  } else if (name == "Anchors") {
    // Only stored here; the margins follow in Loaded, when the bounds are final whatever the order
    // of the properties.
    anchors_ = AnchorsOf(value);
  } else if (name == "PopupMenu") {
    // Only the name is kept, because the menu may come later in the description than the control.
    popupMenuName_ = AsIdentifier(value);
  } else if (name == "TabStop") {
    widget_->setFocusPolicy(AsBoolean(value) ? Qt::StrongFocus : Qt::NoFocus);
  } else if (name == "TabOrder" || name == "ZOrder") {
    AsInteger(value);  // Qt keeps the order in which the controls were made
  } else if (name == "ParentFont" || name == "ParentColor" || name == "ParentPenColor" || name == "ParentShowHint") {
    AsBoolean(value);  // inheriting from the parent is what Qt does anyway
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui

namespace ui {

void TControl::Loaded() {
  KeepAnchoredMargins();
  if (popupMenuName_.empty()) return;
  auto* menu = Owner().Find<TPopupMenu>(popupMenuName_);
  // A name that leads to no menu throws, naming both the control and the menu.
  if (!menu) throw FormError(Name() + ": no popup menu " + popupMenuName_);
  SetPopupMenu(menu);
}

// The distances to the right and top sides as the description places the control.
void TControl::KeepAnchoredMargins() {
  // The form itself has no parent to keep a distance to.
  if (this == &Owner()) return;
  const bool onForm = parent_ == nullptr || parent_ == &Owner();
  const int parentWidth = onForm ? Owner().ClientWidth() : parent_->Width();
  const int parentHeight = onForm ? Owner().ClientHeight() : parent_->Height();
  // In the form's units, not pixels: a client width of 300 with Left 200 and Width 90 gives a
  // right margin of 10.
  rightMargin_ = parentWidth - left_ - width_;
  topMargin_ = parentHeight - bottom_ - height_;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
  widget_->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
  // Removes the connection of an earlier call; without this, setting a menu twice would pop it up
  // twice for one click.
  QObject::disconnect(widget_, &QWidget::customContextMenuRequested, nullptr, nullptr);
  if (!menu) return;
  // Qt sends this signal only under the CustomContextMenu policy, with the position relative to
  // the widget. The menu is read at the time of the click.
  QObject::connect(widget_, &QWidget::customContextMenuRequested, Context(), [this](const QPoint& at) {
    if (popupMenu_) popupMenu_->Popup(*this, at.x(), at.y());
  });
}

}  // namespace ui
