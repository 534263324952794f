#include "platform/ui/canvas.h"

#include "platform/ui/qt_convert.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace ui {

TPainterCanvas::TPainterCanvas(QPainter& painter, int height) : painter_(painter), height_(height) {}

void TPainterCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  painter_.drawImage(QRect(rect.Left, height_ - rect.Top, rect.Right - rect.Left, rect.Top - rect.Bottom),
                     bitmap.Image());
}

void TPainterCanvas::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics metrics = painter_.fontMetrics();
  painter_.drawText(QPoint(x, height_ - y - metrics.descent()), ToDisplay(text));
}

int TPainterCanvas::TextWidth(const std::string& text) const {
  return painter_.fontMetrics().horizontalAdvance(ToDisplay(text));
}

int TPainterCanvas::TextHeight(const std::string&) const { return painter_.fontMetrics().height(); }

int TPainterCanvas::PenColor() const { return static_cast<int>(painter_.pen().color().rgb() & 0xFFFFFF); }

void TPainterCanvas::SetPenColor(int rgb) { painter_.setPen(ToQColor(rgb)); }

}  // namespace ui
