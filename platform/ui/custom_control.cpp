/*
 * Connects a control to the DrawingSurface that is its widget. When the surface needs painting it
 * calls the nested Painter, which prepares the canvas and calls the control's virtual Redraw; Draw
 * and Invalidate go the other way, from control to surface. Place watches the widget's size and
 * reports changes through Resize. Colours are worked out on every request, either from the
 * control's own value or from its parent's.
 */
#include "platform/ui/custom_control.h"

#include "platform/ui/drawing_surface.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"

#include <QPalette>
#include <QWidget>

namespace ui {

// Keeps the surface independent of TCustomControl. Colour and font are set before each Redraw, so
// an override starts from the control's current settings.
class TCustomControl::Painter final : public SurfacePainter {
 public:
  explicit Painter(TCustomControl& control) : control_(control) {}
  void Redraw(TCanvas& canvas, const TRect& rect) override {
    canvas.SetBackColor(control_.Color());
    canvas.SetFont(control_.Font());
    control_.Redraw(canvas, rect);
  }

 private:
  TCustomControl& control_;
};

namespace {

// A parent's colour as the program sees it.
TColor ParentColorOf(const TControl* parent, bool pen) {
  // A custom parent answers through its own getter, which may in turn ask its parent, so the
  // colour is followed up the chain.
  if (const auto* custom = dynamic_cast<const TCustomControl*>(parent))
    return pen ? custom->PenColor() : custom->Color();
  // Without a parent control the standard dialog colours stand in.
  if (parent == nullptr) return pen ? clWindowText : clDlgWindow;
  const QColor c = parent->ClientWidget()->palette().color(pen ? QPalette::WindowText : QPalette::Window);
  // Drops the alpha byte that QColor::rgb adds: 0xFFC0C0C0 becomes 0xC0C0C0.
  return static_cast<int>(c.rgb() & 0xFFFFFF);
}

}  // namespace

// The surface starts with a null painter, because painter_ is built only after the base class has
// received its widget.
TCustomControl::TCustomControl(TForm& owner, TControl* parent)
    : TControl(owner, parent, new DrawingSurface(ParentWidgetFor(owner, parent), nullptr)), painter_(std::make_unique<Painter>(*this)) {
  surface_ = static_cast<DrawingSurface*>(Widget());
  surface_->SetPainter(painter_.get());
  DeclareEvent("OnResize", OnResize);
}

// The painter dies with this object while the surface belongs to its Qt parent, so the pointer is
// cleared before a later paint event could use it.
TCustomControl::~TCustomControl() { surface_->SetPainter(nullptr); }

TColor TCustomControl::Color() const { return parentColor_ ? ParentColorOf(Parent(), false) : color_; }

void TCustomControl::SetColor(int color) {
  color_ = color;
  parentColor_ = false;
}

// The control's own colour is kept meanwhile, so turning this off brings back the last SetColor
// value.
void TCustomControl::SetParentColor(bool parent) { parentColor_ = parent; }

TColor TCustomControl::ParentBackground() const { return ParentColorOf(Parent(), false); }

TColor TCustomControl::PenColor() const { return parentPenColor_ ? ParentColorOf(Parent(), true) : penColor_; }

void TCustomControl::SetPenColor(int color) {
  penColor_ = color;
  parentPenColor_ = false;
}

void TCustomControl::SetParentPenColor(bool parent) { parentPenColor_ = parent; }

void TCustomControl::Redraw(TCanvas& canvas, const TRect& rect) {
  canvas.SetColor(Color());
  canvas.FillRect(rect);
}

void TCustomControl::Resize() { Raise(OnResize); }

void TCustomControl::Draw(const std::function<void(TCanvas&)>& draw) {
  if (HasWindow()) surface_->Draw(draw);
}

void TCustomControl::Invalidate() { surface_->Invalidate(); }

bool TCustomControl::HasWindow() const { return Owner().WindowOpen(); }

int TCustomControl::PaintWidth() const { return Widget()->width(); }
int TCustomControl::PaintHeight() const { return Widget()->height(); }

// The base class goes first, since the comparison reads the widget's new size. A mere move raises
// nothing; 100 x 50 to 120 x 50 does. The remembered size starts at -1, so the first call always
// counts as a change. It is stored before Resize, so placing again at the same size from there
// ends at once.
void TCustomControl::Place() {
  TControl::Place();
  if (PaintWidth() == lastWidth_ && PaintHeight() == lastHeight_) return;
  lastWidth_ = PaintWidth();
  lastHeight_ = PaintHeight();
  Resize();
}

bool TCustomControl::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Color") {
    SetColor(AsInteger(value));
  } else if (name == "PenColor") {
    SetPenColor(AsInteger(value));
  } else if (name == "ParentColor") {
    SetParentColor(AsBoolean(value));
  } else if (name == "ParentPenColor") {
    SetParentPenColor(AsBoolean(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
