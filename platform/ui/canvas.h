#pragma once
// TCanvas: the drawing surface that owner-drawn controls hand to the program.
// Coordinates are the window system's: x to the right, y upward from the
// lower-left corner of the control.

#include "platform/ui/component.h"
#include "platform/ui/pictures.h"

#include <string>

class QPainter;

namespace ui {

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  // The picture stretched to fill the rectangle, covering what was there.
  virtual void StretchDraw(const TRect& rect, const TBitmap& bitmap) = 0;
  // Text in the pen colour on a transparent background; (x, y) is the
  // lower-left corner of its box, descenders included.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;
  virtual int PenColor() const = 0;  // 0xRRGGBB
  virtual void SetPenColor(int rgb) = 0;
};

// A canvas over a Qt painter; height is the surface's height, to turn y upward.
class TPainterCanvas final : public TCanvas {
 public:
  TPainterCanvas(QPainter& painter, int height);
  void StretchDraw(const TRect& rect, const TBitmap& bitmap) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  int PenColor() const override;
  void SetPenColor(int rgb) override;

 private:
  QPainter& painter_;
  int height_;
};

}  // namespace ui
