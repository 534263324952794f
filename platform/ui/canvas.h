#pragma once
// TCanvas: drawing for controls and windows that paint themselves, in the
// program's coordinates: x grows to the right, y grows upward, pixel (0, 0) is
// the lower-left one. A rectangle is Left, Bottom, Right, Top with Right and
// Top outside it, so a client rectangle is (0, 0, width, height).
//
// The canvas keeps one current colour for lines, outlines, areas and text, a
// mix, an area pattern and a clipping region that can be set to a rectangle
// and then reduced by rectangles and shapes. Every filled shape covers its
// outline too, and a shape cut out of the clipping region takes exactly the
// pixels that filling it would paint, so wiping around a shape that was just
// drawn and cut out never touches it.

#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class QPainter;

namespace ui {

// 0xRRGGBB, or a negative system colour.
using TColor = int;

// The system colours: the current style's colours by role.
enum TSystemColor : int {
  clBackGround = -1,     // the desktop behind the windows
  clWindow = -2,         // the inside of edits and list boxes
  clWindowText = -3,
  clDlgWindow = -4,      // the face of windows and dialogs
  clBtnFace = -5,
  clBtnText = -6,
  clBtnHighlight = -7,   // the light edge of a raised frame
  clBtnShadow = -8,      // its dark edge
  clHighlight = -9,      // the background of selected items
  clHighlightText = -10,
  clInfo = -11,          // the background of hints
  clInfoText = -12,
  clGrayText = -13,      // the text of disabled controls
};

// 0xRRGGBB of a colour; a system colour as the current style shows it. An
// unknown negative value is taken as clWindowText.
int ColorToRGB(TColor color);

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
  int Top = 0;
  bool operator==(const TRect&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize&) const = default;
};

// A figure built of straight lines and circular arcs, traced from a start
// point; a figure that is filled is closed by a line back to its start.
class TPath {
 public:
  void MoveTo(TPoint p);
  void LineTo(TPoint p);
  // An arc of the circle about centre, from startDegrees sweeping sweepDegrees
  // (counter-clockwise from the positive x axis, negative sweeps clockwise);
  // a straight line leads from the current point to the arc's start.
  void Arc(TPoint centre, int radius, double startDegrees, double sweepDegrees);
  // The open outline through the points; the closed outline when the last
  // point repeats the first.
  static TPath Polyline(std::span<const TPoint> points);

  struct Step {
    enum class Kind { Move, Line, Arc } kind;
    TPoint point;  // the target; the centre of an arc
    int radius = 0;
    double start = 0, sweep = 0;
  };
  const std::vector<Step>& Steps() const { return steps_; }
  bool Empty() const { return steps_.empty(); }

 private:
  std::vector<Step> steps_;
};

// How new pixels combine with those beneath.
enum class TMix { Overpaint, Or };
// The area pattern: solid, or a regular dot stipple (every other pixel, as a
// chessboard) that leaves the pixels between its dots alone.
enum class TPattern { Solid, Halftone };

class TCanvas {
 public:
  // Draws through painter onto a surface of width x height pixels; bound, when
  // given, limits every drawing (a paint's update rectangle) whatever the
  // clipping region says. For the layer; program code is handed its canvas.
  TCanvas(QPainter& painter, int width, int height);
  TCanvas(QPainter& painter, int width, int height, const TRect& bound);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect ClientRect() const { return {0, 0, width_, height_}; }

  // --- state
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  void SetMix(TMix mix) { mix_ = mix; }
  void SetPattern(TPattern pattern) { pattern_ = pattern; }
  void SetLineWidth(int width);  // pixels, at least 1

  // --- drawing in the current colour
  void FillRect(const TRect& rect);
  void Line(TPoint from, TPoint to);
  // The outline through the points (the closed one when the last repeats the first).
  void Polyline(std::span<const TPoint> points);
  // The area inside the points, outline included; two points give a line.
  void FillPolygon(std::span<const TPoint> points);
  // The outline of a circle; radius 0 draws nothing.
  void Circle(TPoint centre, int radius);
  void FillCircle(TPoint centre, int radius);
  void DrawPath(const TPath& path);  // as lines
  void FillPath(const TPath& path);  // the area, outline included

  // --- clipping: drawing reaches only the pixels of the clipping region
  void ClipToRect(const TRect& rect);  // the region becomes the rectangle
  void ExcludeClipRect(const TRect& rect);
  // Takes out exactly the pixels that FillPolygon or FillPath would paint.
  void ExcludeClipPolygon(std::span<const TPoint> points);
  void ExcludeClipPath(const TPath& path);
  void RemoveClip();  // no region: the whole surface
  bool Clipped() const;
  // Whether drawing at the pixel would reach it now.
  bool Visible(TPoint pixel) const;

  // --- text in the current colour, in the canvas's font
  void SetFont(const TFont& font);  // an empty face keeps the surface's font
  TSize TextExtent(const std::string& text) const;  // the text box
  int FontHeight() const;
  int FontDescender() const;  // how far the baseline lies above a text box's lower edge
  // The text with the lower-left corner of its text box at (x, y).
  void TextOut(int x, int y, const std::string& text);
  // Transparent: only the letters are drawn; opaque: the box is first filled
  // in the background colour.
  void SetTextTransparent(bool transparent) { transparentText_ = transparent; }

  // --- pictures
  // The picture stretched to fill the rectangle, covering what was there.
  void StretchDraw(const TRect& rect, const TBitmap& bitmap);
  void SetBackColor(TColor color) { backColor_ = color; }

 private:
  struct Clip;
  template <class Paint>
  void Draw(Paint paint, bool area);

  QPainter& painter_;
  int width_;
  int height_;
  std::unique_ptr<Clip> clip_;
  TColor color_ = 0;
  TColor backColor_ = 0xFFFFFF;
  TMix mix_ = TMix::Overpaint;
  TPattern pattern_ = TPattern::Solid;
  int lineWidth_ = 1;
  bool transparentText_ = false;
};

// The screen's resolution in pixels per metre along x and y. Tests fix it.
struct TResolution {
  int X = 0;
  int Y = 0;
  bool operator==(const TResolution&) const = default;
};
class ScreenResolutionSource {
 public:
  virtual ~ScreenResolutionSource() = default;
  virtual TResolution Resolution() = 0;
};
TResolution ScreenResolution();
void SetScreenResolutionSource(ScreenResolutionSource* source);  // nullptr: the real screen

}  // namespace ui
