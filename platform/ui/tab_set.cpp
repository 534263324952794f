/*
 * Draws and operates a row of tabs on a plain widget. TabSetWidget passes painting, clicks and
 * arrow keys to TTabSet, which holds the texts, the style and the selected index, -1 for none.
 * Positions are not stored: TabWidth measures a tab, and TabRect and TabAt add up widths from the
 * left, so painting and hit testing agree only while OnMeasureTab gives the same answers. User
 * input goes through ClickTab, which selects by SetTabIndex and then reports OnClick.
 */
#include "platform/ui/tab_set.h"

#include "platform/ui/canvas.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

const ui::ComponentClassRegistration<ui::TTabSet> kRegistered("TTabSet");

constexpr int kStandardPadding = 12;  // room around the text of a standard tab

}  // namespace

// Paints the tabs and hands clicks and arrow keys to the tab set.
class TabSetWidget final : public QWidget {
 public:
  // Takes the focus by click and by the Tab key; without it the arrow keys would not arrive.
  explicit TabSetWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  // Null until the TTabSet constructor fills it in, after the widget already exists, so the event
  // handlers test it first.
  ui::TTabSet* tabSet = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (tabSet) tabSet->Paint();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!tabSet || event->button() != Qt::LeftButton) return;
    const int index = tabSet->TabAt(event->position().toPoint().x());
    if (index >= 0) tabSet->ClickTab(index);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!tabSet) return;
    const int count = static_cast<int>(tabSet->Tabs().size());
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || count == 0) return QWidget::keyPressEvent(event);
    // With nothing selected either arrow goes to the first tab. The ends do not wrap: with 3 tabs,
    // Right on tab 2 gives 3 and is dropped.
    const int next = tabSet->TabIndex() < 0 ? 0 : tabSet->TabIndex() + step;
    if (next >= 0 && next < count) tabSet->ClickTab(next);
  }
};

namespace ui {

TTabSet::TTabSet(TForm& owner, TControl* parent)
    : TControl(owner, parent, new TabSetWidget(ParentWidgetFor(owner, parent))),
      widget_(static_cast<TabSetWidget*>(Widget())) {
  widget_->tabSet = this;
  DeclareEvent("OnChange", OnChange);
  DeclareEvent("OnMeasureTab", OnMeasureTab);
  DeclareEvent("OnDrawTab", OnDrawTab);
  DeclareEvent("OnClick", OnClick);
}

void TTabSet::AddTab(const std::string& text) {
  tabs_.push_back(text);
  widget_->update();
}

void TTabSet::ClearTabs() {
  tabs_.clear();
  // Set directly, without asking OnChange, since the old index no longer names a tab.
  tabIndex_ = -1;
  widget_->update();
}

bool TTabSet::SetTabIndex(int index) {
  if (index < -1 || index >= static_cast<int>(tabs_.size())) return false;
  // False therefore means that nothing changed, which covers a bad index, a refusal and a tab that
  // is already selected.
  if (index == tabIndex_) return false;
  if (index >= 0) {
    bool allow = true;
    // Asked while tabIndex_ still holds the old tab; the handler refuses by setting allow to
    // false. Deselecting with -1 does not ask.
    if (OnChange && HandlersListen()) OnChange(this, index, allow);
    if (!allow) return false;
  }
  tabIndex_ = index;
  widget_->update();
  return true;
}

void TTabSet::SetStyle(TTabStyle style) {
  style_ = style;
  widget_->update();
}

int TTabSet::TabWidth(int index) const {
  int width = QFontMetrics(widget_->font()).horizontalAdvance(ToDisplay(tabs_.at(static_cast<std::size_t>(index))));
  if (style_ == TTabStyle::OwnerDraw) {
    // The handler starts from the bare text width and may replace it; no padding is added to an
    // owner-drawn tab.
    if (OnMeasureTab && !Owner().Dying()) OnMeasureTab(const_cast<TTabSet*>(this), index, width);
  } else {
    width += kStandardPadding;
  }
  // A negative width would shift the tabs after it to the left.
  return std::max(width, 0);
}

TRect TTabSet::TabRect(int index) const {
  int left = 0;
  for (int i = 0; i < index; ++i) left += TabWidth(i);
  return {left, 0, left + TabWidth(index), Widget()->height()};
}

int TTabSet::TabAt(int x) const {
  int left = 0;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const int right = left + TabWidth(i);
    // The right edge belongs to the next tab: with widths 30 and 40, x = 30 hits tab 1 and x = 70
    // hits none. A tab of width 0 is never hit.
    if (x >= left && x < right) return i;
    left = right;
  }
  return -1;
}

void TTabSet::ClickTab(int index) {
  if (!Enabled()) return;
  // The result is not needed: OnClick also follows a click on the selected tab or a change that
  // was refused.
  SetTabIndex(index);
  if (OnClick && HandlersListen()) OnClick(this);
}

void TTabSet::Paint() {
  // Qt allows painting on a widget only during its paint event, so this is to be called from
  // paintEvent alone; elsewhere use update().
  QPainter painter(widget_);
  const QPalette& colours = widget_->palette();
  const int height = widget_->height();
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const TRect rect = TabRect(i);
    const QRect box(rect.Left, 0, rect.Right - rect.Left, height);
    const bool selected = i == tabIndex_;
    painter.fillRect(box, colours.color(selected ? QPalette::Base : QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the box is
    // reduced to keep it within the tab.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::WindowText));
    if (style_ == TTabStyle::OwnerDraw && OnDrawTab && !Owner().Dying()) {
      TCanvas canvas(painter, widget_->width(), height, rect);
      // rgb() carries alpha in its top byte; the mask leaves 0xRRGGBB.
      canvas.SetColor(static_cast<int>(colours.color(QPalette::WindowText).rgb() & 0xFFFFFF));
      canvas.SetTextTransparent(true);
      OnDrawTab(this, canvas, rect, i, selected);
    } else {
      painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ToDisplay(tabs_[static_cast<std::size_t>(i)]));
    }
  }
}

bool TTabSet::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Tabs") {
    // Clearing also drops the selection, so TabIndex has to be set after Tabs.
    ClearTabs();
    for (const std::string& tab : AsStrings(value)) AddTab(tab);
  } else if (name == "TabIndex") {
    SetTabIndex(AsInteger(value));
  } else if (name == "Style") {
    if (value.kind == FormValue::Kind::Integer) {
      const int style = AsInteger(value);
      if (style != 0 && style != 1) throw FormError("unknown tab style " + std::to_string(style));
      SetStyle(style == 1 ? TTabStyle::OwnerDraw : TTabStyle::Standard);
    } else {
      const std::string style = AsIdentifier(value);
      if (style != "tsStandard" && style != "tsOwnerDraw") throw FormError("unknown tab style " + style);
      SetStyle(style == "tsOwnerDraw" ? TTabStyle::OwnerDraw : TTabStyle::Standard);
    }
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
