/*
 * Draws shapes, text and pictures given in upward coordinates by flipping them into Qt's downward
 * rows and handing them to a QPainter. Shapes go through Draw, which applies the stored colour,
 * pattern, width and mix; text and pictures set up the painter themselves. Clipping joins a fixed
 * bound with an optional region, and each change to the region is passed to the painter at once.
 * The file also resolves system colours from the palette and reports the screen's resolution
 * through a source that can be replaced.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"

#include <QApplication>
#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

// ---- colours ----

int ColorToRGB(TColor color) {
  if (color >= 0) return color & 0xFFFFFF;
  const QPalette palette = QApplication::palette();
  QColor c;
  switch (color) {
    case clBackGround:
    case clDlgWindow: c = palette.color(QPalette::Window); break;
    case clWindow: c = palette.color(QPalette::Base); break;
    case clBtnFace: c = palette.color(QPalette::Button); break;
    case clBtnText: c = palette.color(QPalette::ButtonText); break;
    case clBtnHighlight: c = palette.color(QPalette::Light); break;
    case clBtnShadow: c = palette.color(QPalette::Dark); break;
    case clHighlight: c = palette.color(QPalette::Highlight); break;
    case clHighlightText: c = palette.color(QPalette::HighlightedText); break;
    case clInfo: c = palette.color(QPalette::ToolTipBase); break;
    case clInfoText: c = palette.color(QPalette::ToolTipText); break;
    case clGrayText: c = palette.color(QPalette::Disabled, QPalette::Text); break;
    default: c = palette.color(QPalette::Text); break;
  }
  // rgb() carries alpha in the top byte; left in, an opaque colour would become a negative int and
  // read as a system colour.
  return static_cast<int>(c.rgb() & 0xFFFFFF);
}

// ---- paths ----

void TPath::MoveTo(TPoint p) { steps_.push_back({Step::Kind::Move, p}); }
void TPath::LineTo(TPoint p) { steps_.push_back({Step::Kind::Line, p}); }

void TPath::Arc(TPoint centre, int radius, double startDegrees, double sweepDegrees) {
  steps_.push_back({Step::Kind::Arc, centre, radius, startDegrees, sweepDegrees});
}

TPath TPath::Polyline(std::span<const TPoint> points) {
  TPath path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0)
      path.MoveTo(points[i]);
    else
      path.LineTo(points[i]);
  }
  return path;
}

// ---- the canvas ----

namespace {

// Qt counts rows downward from the top: pixel (x, y) of ours is pixel
// (x, height - 1 - y) of Qt's.
QPointF ToQt(TPoint p, int height) { return QPointF(p.X, height - 1 - p.Y); }

// Top is the first row outside the rectangle, so it needs no - 1 as a point does. On a surface 100
// high, Bottom 20 and Top 50 give Qt row 50 and height 30, which is rows 50 to 79.
QRect ToQt(const TRect& r, int height) { return QRect(r.Left, height - r.Top, r.Right - r.Left, r.Top - r.Bottom); }

QPainterPath ToQt(const TPath& path, int height) {
  QPainterPath q;
  for (const TPath::Step& step : path.Steps()) {
    const QPointF p = ToQt(step.point, height);
    switch (step.kind) {
      case TPath::Step::Kind::Move: q.moveTo(p); break;
      case TPath::Step::Kind::Line: q.lineTo(p); break;
      case TPath::Step::Kind::Arc: {
        const double r = step.radius;
        // Angles run counter-clockwise on the screen in both systems.
        q.arcTo(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r), step.start, step.sweep);
        break;
      }
    }
  }
  return q;
}

QPolygonF ToQtPolygon(std::span<const TPoint> points, int height) {
  QPolygonF polygon;
  for (TPoint p : points) polygon << ToQt(p, height);
  return polygon;
}

// Areas are filled with their outline, so that thin shapes still show and the
// mask of a shape is the same set of pixels as its fill.
void PaintArea(QPainter& painter, const QPainterPath& path) {
  painter.drawPath(path);
}

}  // namespace

struct TCanvas::Clip {
  QRegion bound;                  // the surface, or the paint's rectangle
  std::optional<QRegion> region;  // none: no clipping region
  // A region that is present but empty lets nothing through, while no region at all leaves the
  // whole bound.
  QRegion Effective() const { return region ? bound.intersected(*region) : bound; }
};

TCanvas::TCanvas(QPainter& painter, int width, int height) : TCanvas(painter, width, height, {0, 0, width, height}) {}

TCanvas::TCanvas(QPainter& painter, int width, int height, const TRect& bound)
    : painter_(painter), width_(width), height_(height), clip_(std::make_unique<Clip>()) {
  // Pairs with the restore in the destructor, so canvases sharing a painter must end in the
  // reverse order of their creation.
  painter_.save();
  // Without smoothing a pixel is either painted or not, which ExcludeClipPath needs for its mask
  // to match the fill.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
  clip_->bound = QRegion(ToQt(bound, height_)).intersected(QRegion(0, 0, width_, height_));
  painter_.setClipRegion(clip_->bound);
}

TCanvas::~TCanvas() { painter_.restore(); }

void TCanvas::SetColor(TColor color) { color_ = color; }
void TCanvas::SetLineWidth(int width) { lineWidth_ = std::max(1, width); }

// Turns the stored state into painter settings just before paint runs, so the setters need not
// touch the painter. The mix is reset afterwards because TextOut draws without setting one. With
// Or, 0xFF0000 over 0x0000FF gives 0xFF00FF.
template <class Paint>
void TCanvas::Draw(Paint paint, bool area) {
  const QColor colour = ToQColor(ColorToRGB(color_));
  const bool halftone = area && pattern_ == TPattern::Halftone;
  const QBrush brush(colour, halftone ? Qt::Dense4Pattern : Qt::SolidPattern);
  // The pen shares the brush, so a halftone area gets a stippled outline too. Width 0 is Qt's pen
  // of exactly one pixel.
  painter_.setPen(QPen(brush, lineWidth_ == 1 ? 0 : lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(area ? brush : QBrush(Qt::NoBrush));
  painter_.setCompositionMode(mix_ == TMix::Or ? QPainter::RasterOp_SourceOrDestination
                                               : QPainter::CompositionMode_SourceOver);
  paint();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::FillRect(const TRect& rect) {
  if (rect.Right <= rect.Left || rect.Top <= rect.Bottom) return;
  // fillRect adds no outline, which keeps Right and Top outside: (0, 0, 10, 5) paints 10 x 5
  // pixels.
  Draw([&] { painter_.fillRect(ToQt(rect, height_), painter_.brush()); }, true);
}

void TCanvas::Line(TPoint from, TPoint to) {
  Draw([&] { painter_.drawLine(ToQt(from, height_), ToQt(to, height_)); }, false);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  const QPolygonF polygon = ToQtPolygon(points, height_);
  Draw([&] { painter_.drawPolyline(polygon); }, false);
}

void TCanvas::FillPolygon(std::span<const TPoint> points) { FillPath(TPath::Polyline(points)); }

void TCanvas::Circle(TPoint centre, int radius) {
  if (radius <= 0) return;
  Draw([&] { painter_.drawEllipse(ToQt(centre, height_), radius, radius); }, false);
}

void TCanvas::FillCircle(TPoint centre, int radius) {
  if (radius <= 0) return;
  Draw([&] { painter_.drawEllipse(ToQt(centre, height_), radius, radius); }, true);
}

void TCanvas::DrawPath(const TPath& path) {
  const QPainterPath q = ToQt(path, height_);
  Draw([&] { painter_.drawPath(q); }, false);
}

void TCanvas::FillPath(const TPath& path) {
  if (path.Empty()) return;
  const QPainterPath q = ToQt(path, height_);
  Draw([&] { PaintArea(painter_, q); }, true);
}

// ---- clipping ----

void TCanvas::ClipToRect(const TRect& rect) {
  // Replaces the region and with it every earlier exclusion, so the rectangle has to be set before
  // shapes are cut out.
  clip_->region = QRegion(ToQt(rect, height_));
  painter_.setClipRegion(clip_->Effective());
}

void TCanvas::ExcludeClipRect(const TRect& rect) {
  const QRegion all(0, 0, width_, height_);
  clip_->region = clip_->region.value_or(all).subtracted(QRegion(ToQt(rect, height_)));
  painter_.setClipRegion(clip_->Effective());
}

void TCanvas::ExcludeClipPath(const TPath& path) {
  if (path.Empty() || width_ <= 0 || height_ <= 0) return;
  // The pixels the fill would paint, painted the same way into a mask.
  QImage mask(width_, height_, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; alpha has to start at 0 because it alone marks the
  // painted ones.
  mask.fill(Qt::transparent);
  {
    // The inner block ends this painter before the image is read.
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::Antialiasing, false);
    // Must match the pen in Draw. The line width is the one set now, so a shape filled with width
    // 3 and cut out after a change to 1 would leave part of its outline in the region.
    maskPainter.setPen(QPen(Qt::black, lineWidth_ == 1 ? 0 : lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maskPainter.setBrush(Qt::black);
    PaintArea(maskPainter, ToQt(path, height_));
  }
  // Painted pixels become set bits of the bitmap, and a QRegion built from it consists of just
  // those bits.
  const QRegion shape(QBitmap::fromImage(mask.createAlphaMask()));
  const QRegion all(0, 0, width_, height_);
  clip_->region = clip_->region.value_or(all).subtracted(shape);
  painter_.setClipRegion(clip_->Effective());
}

void TCanvas::ExcludeClipPolygon(std::span<const TPoint> points) { ExcludeClipPath(TPath::Polyline(points)); }

void TCanvas::RemoveClip() {
  clip_->region.reset();
  painter_.setClipRegion(clip_->Effective());
}

bool TCanvas::Clipped() const { return clip_->region.has_value(); }

bool TCanvas::Visible(TPoint pixel) const {
  return clip_->Effective().contains(QPoint(pixel.X, height_ - 1 - pixel.Y));
}

// ---- text ----

void TCanvas::SetFont(const TFont& font) {
  if (!font.FaceName.empty()) painter_.setFont(ToQFont(font));
}

TSize TCanvas::TextExtent(const std::string& text) const {
  const QFontMetrics metrics(painter_.font());
  return {metrics.horizontalAdvance(ToDisplay(text)), metrics.height()};
}

int TCanvas::FontHeight() const { return QFontMetrics(painter_.font()).height(); }
int TCanvas::FontDescender() const { return QFontMetrics(painter_.font()).descent(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const TSize size = TextExtent(text);
  // y is the lower edge and Qt wants the upper: on a surface 100 high, y 10 and text 15 high give
  // row 75, covering rows 75 to 89.
  const QRect box(x, height_ - (y + size.Height), size.Width, size.Height);
  if (!transparentText_) painter_.fillRect(box, ToQColor(ColorToRGB(backColor_)));
  painter_.setPen(ToQColor(ColorToRGB(color_)));
  painter_.drawText(box, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, ToDisplay(text));
}

// ---- pictures ----

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) {
  if (bitmap.Empty() || rect.Right <= rect.Left || rect.Top <= rect.Bottom) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(ToQt(rect, height_), bitmap.Image());
}

// ---- the screen's resolution ----

namespace {

class RealScreenResolution final : public ScreenResolutionSource {
 public:
  TResolution Resolution() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen both values are 0, so a caller that divides by them has to check.
    if (screen == nullptr) return {};
    // An inch is 25.4 mm: 96 dots per inch give 3779.5, rounded to 3780 per metre.
    const auto perMetre = [](double dotsPerInch) { return static_cast<int>(std::lround(dotsPerInch * 1000.0 / 25.4)); };
    return {perMetre(screen->physicalDotsPerInchX()), perMetre(screen->physicalDotsPerInchY())};
  }
};

Replaceable<ScreenResolutionSource, RealScreenResolution> g_resolution;

}  // namespace

TResolution ScreenResolution() { return g_resolution.Current().Resolution(); }
void SetScreenResolutionSource(ScreenResolutionSource* source) { g_resolution.Replace(source); }

}  // namespace ui
