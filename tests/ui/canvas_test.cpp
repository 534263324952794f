/*
 * Checks drawing by painting into an image or a control and reading the pixels back. Picture owns
 * the image, lends a TCanvas to a callback for the length of one Paint call, and turns the
 * canvas's upward y into image rows when it is read. With it the canvas tests fix which edge
 * pixels belong to a shape, how clips and the outer bound combine, and how colours and text reach
 * the surface. The later tests place a control that paints itself on a form and follow it through
 * resizing, showing, drawing and invalidating. Colours are compared as plain 0xRRGGBB numbers with
 * the alpha byte masked off.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "support/fixed_resolution.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;
constexpr int kWhite = 0xFFFFFF;

// A picture painted through a canvas and read back in the canvas's own
// coordinates: pixel (x, y) counts y upward from the bottom row.
class Picture {
 public:
  Picture(int width, int height, int background = kWhite) : image_(width, height, QImage::Format_RGB32) {
    // The colour constants carry a zero alpha byte. fromRgb ignores it and gives an opaque colour.
    image_.fill(QColor::fromRgb(static_cast<QRgb>(background)));
  }
  // Painter and canvas live for this one call, so the drawing is finished when it returns and
  // pixels can be read. A clip set in one call does not reach the next, while the image keeps its
  // pixels.
  void Paint(const std::function<void(ui::TCanvas&)>& paint) {
    QPainter painter(&image_);
    ui::TCanvas canvas(painter, image_.width(), image_.height());
    paint(canvas);
  }
  // The same with an outer limit, which the canvas keeps to whatever clip the callback sets or
  // removes.
  void Paint(const ui::TRect& bound, const std::function<void(ui::TCanvas&)>& paint) {
    QPainter painter(&image_);
    ui::TCanvas canvas(painter, image_.width(), image_.height(), bound);
    paint(canvas);
  }
  // In a picture 8 high, y 0 reads image row 7 and y 7 reads row 0. The point must lie inside the
  // image.
  int At(int x, int y) const { return static_cast<int>(image_.pixel(x, image_.height() - 1 - y) & 0xFFFFFF); }
  // Counts exact matches only, so a pixel blended at a smoothed edge would not be counted.
  int Count(int rgb) const {
    int n = 0;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) n += At(x, y) == rgb;
    return n;
  }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  QImage image_;
};

TEST(Canvas, RectanglesCountFromTheLowerLeftCornerAndLeaveRightAndTopOut) {
  Picture picture(10, 8);
  picture.Paint([](ui::TCanvas& c) {
    c.SetColor(kRed);
    c.FillRect({1, 0, 4, 2});
  });
  EXPECT_EQ(picture.At(1, 0), kRed);
  EXPECT_EQ(picture.At(3, 1), kRed);
  EXPECT_EQ(picture.At(0, 0), kWhite);
  EXPECT_EQ(picture.At(4, 0), kWhite);
  EXPECT_EQ(picture.At(1, 2), kWhite);
  // Columns 1 to 3 by rows 0 to 1: 3 * 2 = 6 pixels, which rules out strays the single points
  // above would miss.
  EXPECT_EQ(picture.Count(kRed), 6);
}

TEST(Canvas, LinesPolygonsAndCirclesInUpwardCoordinates) {
  Picture picture(40, 30);
  picture.Paint([](ui::TCanvas& c) {
    c.SetColor(kBlue);
    c.Line({0, 0}, {9, 0});                    // the bottom row
    // The first point is repeated at the end to close the figure.
    const std::vector<ui::TPoint> triangle{{20, 2}, {30, 2}, {20, 12}, {20, 2}};
    c.SetColor(kRed);
    c.FillPolygon(triangle);
    c.SetColor(kGreen);
    c.Circle({10, 20}, 4);
  });
  // A line includes both of its end points, so x runs from 0 to 9.
  for (int x = 0; x < 10; ++x) EXPECT_EQ(picture.At(x, 0), kBlue) << x;
  EXPECT_EQ(picture.At(0, 1), kWhite);
  // The triangle's right angle is at the bottom left; its outline belongs to it.
  EXPECT_EQ(picture.At(21, 3), kRed);
  // The corners themselves are painted, unlike the right and top edges of a rectangle.
  EXPECT_EQ(picture.At(20, 12), kRed);
  EXPECT_EQ(picture.At(30, 2), kRed);
  // The slanted side runs where x + y = 32; this point, at 40, lies well beyond it.
  EXPECT_EQ(picture.At(29, 11), kWhite);
  // A circle is an outline about its centre.
  EXPECT_EQ(picture.At(14, 20), kGreen);
  EXPECT_EQ(picture.At(10, 24), kGreen);
  EXPECT_EQ(picture.At(10, 16), kGreen);
  EXPECT_EQ(picture.At(10, 20), kWhite);
}

TEST(Canvas, ATwoPointShapeGivesALineAndRadiusZeroNothing) {
  Picture picture(20, 20);
  picture.Paint([](ui::TCanvas& c) {
    c.SetColor(kRed);
    const std::vector<ui::TPoint> stroke{{5, 2}, {5, 15}};
    c.FillPolygon(stroke);
    c.SetColor(kBlue);
    c.Circle({15, 15}, 0);
    c.FillCircle({15, 15}, 0);
  });
  for (int y = 2; y <= 15; ++y) EXPECT_EQ(picture.At(5, y), kRed) << y;
  // Two points enclose no area, so only the outline remains. Both ends count: rows 2 to 15 are 14
  // pixels.
  EXPECT_EQ(picture.Count(kRed), 14);
  EXPECT_EQ(picture.Count(kBlue), 0);
}

TEST(Canvas, AShapeCutOutOfTheClipKeepsExactlyItsPixelsWhenTheRestIsWiped) {
  // The shape is drawn, cut out, and the whole surface is wiped: what is left
  // must be exactly the shape as drawn alone, not a pixel more or less.
  const std::vector<ui::TPoint> hand{{20, 3}, {27, 18}, {20, 40}, {13, 18}, {20, 3}};
  Picture alone(41, 45);
  alone.Paint([&](ui::TCanvas& c) {
    c.SetColor(kRed);
    c.FillPolygon(hand);
  });
  // Starts in a third colour: a pixel that is neither drawn nor wiped stays green and so differs
  // from the other picture, which holds only red and white.
  Picture wiped(41, 45, kGreen);
  wiped.Paint([&](ui::TCanvas& c) {
    c.ClipToRect(c.ClientRect());
    c.SetColor(kRed);
    c.FillPolygon(hand);
    // The region cut out has to include the outline that FillPolygon paints. Were it one pixel
    // smaller, the wipe below would eat into the shape's edge.
    c.ExcludeClipPolygon(hand);
    EXPECT_FALSE(c.Visible({20, 20}));
    EXPECT_TRUE(c.Visible({2, 2}));
    c.SetColor(kWhite);
    c.FillRect(c.ClientRect());
  });
  // Guards against an empty success: if nothing were drawn in either picture, the comparison below
  // would still find them equal.
  ASSERT_GT(alone.Count(kRed), 100);
  // ASSERT ends the test at the first difference instead of reporting up to 41 * 45 = 1845 of
  // them.
  for (int y = 0; y < alone.Height(); ++y)
    for (int x = 0; x < alone.Width(); ++x) ASSERT_EQ(wiped.At(x, y), alone.At(x, y)) << x << "," << y;
}

TEST(Canvas, ClipRegionsShrinkByRectanglesAndComeBackWhenRemoved) {
  Picture picture(20, 10);
  picture.Paint([](ui::TCanvas& c) {
    EXPECT_FALSE(c.Clipped());
    c.ClipToRect({0, 0, 10, 10});
    c.ExcludeClipRect({0, 0, 5, 5});
    c.SetColor(kRed);
    // Asks for the whole 20 by 10 surface; only the 10 by 10 clip less its 5 by 5 corner may turn
    // red, 75 pixels.
    c.FillRect(c.ClientRect());
    c.RemoveClip();
    EXPECT_FALSE(c.Clipped());
    c.SetColor(kBlue);
    c.FillRect({15, 0, 20, 10});
  });
  EXPECT_EQ(picture.At(2, 2), kWhite);   // cut out
  EXPECT_EQ(picture.At(2, 7), kRed);
  EXPECT_EQ(picture.At(7, 2), kRed);
  EXPECT_EQ(picture.At(12, 2), kWhite);  // outside the clip rectangle
  EXPECT_EQ(picture.At(17, 5), kBlue);   // after the clip was removed
  EXPECT_EQ(picture.Count(kRed), 100 - 25);
}

TEST(Canvas, ExcludingFromNoRegionStartsFromTheWholeSurface) {
  Picture picture(10, 10);
  picture.Paint([](ui::TCanvas& c) {
    // No ClipToRect comes first. The region left is the whole surface less its lower half, so rows
    // 5 to 9 are painted, 10 * 5 = 50 pixels.
    c.ExcludeClipRect({0, 0, 10, 5});
    c.SetColor(kRed);
    c.FillRect(c.ClientRect());
  });
  EXPECT_EQ(picture.Count(kRed), 50);
  EXPECT_EQ(picture.At(0, 5), kRed);
  EXPECT_EQ(picture.At(0, 4), kWhite);
}

TEST(Canvas, ABoundHoldsWhateverTheClipSays) {
  Picture picture(10, 10);
  picture.Paint({0, 0, 5, 10}, [](ui::TCanvas& c) {
    // Neither a clip as large as the surface nor removing the clip widens the bound: 5 columns by
    // 10 rows stay paintable, and (7, 3) is not visible.
    c.ClipToRect(c.ClientRect());
    c.RemoveClip();
    c.SetColor(kRed);
    c.FillRect(c.ClientRect());
    EXPECT_FALSE(c.Visible({7, 3}));
  });
  EXPECT_EQ(picture.Count(kRed), 50);
  EXPECT_EQ(picture.At(6, 3), kWhite);
}

TEST(Canvas, ArcsTraceRoundedFiguresCounterClockwise) {
  Picture picture(30, 30);
  picture.Paint([](ui::TCanvas& c) {
    ui::TPath quarter;
    quarter.MoveTo({10, 10});
    quarter.Arc({10, 10}, 10, 0, 90);  // a line to (20, 10), the arc up to (10, 20)
    quarter.LineTo({10, 10});
    c.SetColor(kRed);
    c.FillPath(quarter);
  });
  EXPECT_EQ(picture.At(15, 13), kRed);   // inside the quarter above and right of the centre
  EXPECT_EQ(picture.At(19, 10), kRed);
  EXPECT_EQ(picture.At(10, 19), kRed);
  EXPECT_EQ(picture.At(5, 13), kWhite);  // the other quarters stay empty
  EXPECT_EQ(picture.At(15, 7), kWhite);
  // 8 right and 8 up of the centre is about 11.3 away, more than the radius of 10.
  EXPECT_EQ(picture.At(18, 18), kWhite);  // outside the arc
}

TEST(Canvas, OrMixAndHalftoneCombineWithWhatLiesBeneath) {
  Picture picture(8, 8, kGreen);
  picture.Paint([](ui::TCanvas& c) {
    c.SetMix(ui::TMix::Or);
    c.SetColor(kRed);
    c.FillRect({0, 0, 4, 8});
    // Back to plain painting first: under Or, blue on green would give 0x00FFFF and the counts of
    // pure blue below would fail.
    c.SetMix(ui::TMix::Overpaint);
    c.SetPattern(ui::TPattern::Halftone);
    c.SetColor(kBlue);
    c.FillRect({4, 0, 8, 8});
  });
  // Red and green joined bit by bit: 0xFF0000 | 0x00FF00 = 0xFFFF00.
  EXPECT_EQ(picture.At(0, 0), 0xFFFF00);
  EXPECT_EQ(picture.Count(0xFFFF00), 32);
  // The right half has 4 * 8 = 32 pixels. The halftone sets every second one and leaves the green
  // beneath the others alone.
  EXPECT_EQ(picture.Count(kBlue), 16);
  EXPECT_EQ(picture.Count(kGreen), 16);
  // Compares neighbours with each other, so it does not matter which of the two colours the
  // chessboard starts with.
  EXPECT_NE(picture.At(4, 0), picture.At(5, 0));  // a chessboard of dots
  EXPECT_NE(picture.At(4, 0), picture.At(4, 1));
  EXPECT_EQ(picture.At(4, 0), picture.At(5, 1));
}

TEST(Canvas, TextStandsOnTheLowerEdgeOfItsBox) {
  Picture picture(200, 60);
  ui::TSize extent;
  picture.Paint([&](ui::TCanvas& c) {
    extent = c.TextExtent("HHHH");
    EXPECT_EQ(extent.Height, c.FontHeight());
    // Without this the text also fills its box with the back colour, as the next test shows, and
    // the box rather than the letters would be measured.
    c.SetTextTransparent(true);
    c.SetColor(kRed);
    c.TextOut(10, 20, "HHHH");
  });
  ASSERT_GT(extent.Width, 0);
  int below = 0, inside = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      // Takes every shade that is not white as text, so smoothed letter edges are held to the box
      // as well.
      if (picture.At(x, y) == kWhite) continue;
      (y < 20 || y >= 20 + extent.Height || x < 10) ? ++below : ++inside;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(below, 0);
}

TEST(Canvas, OpaqueTextFillsItsBoxInTheBackColour) {
  Picture picture(200, 60);
  ui::TSize extent;
  picture.Paint([&](ui::TCanvas& c) {
    extent = c.TextExtent("x");
    c.SetBackColor(kBlue);
    c.SetColor(kRed);
    c.TextOut(0, 0, "x");
  });
  EXPECT_EQ(picture.At(0, 0), kBlue);
  EXPECT_EQ(picture.At(0, extent.Height - 1), kBlue);
  // The box covers rows 0 to Height - 1; this is the first row above it.
  EXPECT_EQ(picture.At(0, extent.Height), kWhite);
}

TEST(Canvas, SystemColoursComeFromTheStyle) {
  const QPalette palette = QApplication::palette();
  const auto rgb = [](const QColor& c) { return static_cast<int>(c.rgb() & 0xFFFFFF); };
  EXPECT_EQ(ui::ColorToRGB(ui::clInfo), rgb(palette.color(QPalette::ToolTipBase)));
  EXPECT_EQ(ui::ColorToRGB(ui::clInfoText), rgb(palette.color(QPalette::ToolTipText)));
  EXPECT_EQ(ui::ColorToRGB(ui::clDlgWindow), rgb(palette.color(QPalette::Window)));
  EXPECT_EQ(ui::ColorToRGB(ui::clWindow), rgb(palette.color(QPalette::Base)));
  // A plain colour passes through unchanged, while a negative value that names no known system
  // colour, as on the next line, falls back to the text colour.
  EXPECT_EQ(ui::ColorToRGB(0x123456), 0x123456);
  EXPECT_EQ(ui::ColorToRGB(-9999), rgb(palette.color(QPalette::Text)));

  Picture picture(4, 4, kRed);
  picture.Paint([](ui::TCanvas& c) {
    // System colours can be set directly; the canvas resolves them without the caller calling
    // ColorToRGB.
    c.SetColor(ui::clInfo);
    c.FillRect(c.ClientRect());
  });
  EXPECT_EQ(picture.At(1, 1), rgb(palette.color(QPalette::ToolTipBase)));
}

TEST(Canvas, TheScreenResolutionIsInPixelsPerMetreAndCanBeFixed) {
  const ui::TResolution real = ui::ScreenResolution();
  EXPECT_GT(real.X, 1000);  // some tens of pixels per centimetre
  EXPECT_GT(real.Y, 1000);
  {
    // The two values differ, so swapped axes would show. The fixed resolution ends with this
    // block, and the check after it expects the real one again.
    FixedResolution fixed({4000, 3780});
    EXPECT_EQ(ui::ScreenResolution(), (ui::TResolution{4000, 3780}));
  }
  EXPECT_EQ(ui::ScreenResolution(), real);
}

// ---- a control that paints itself ----

class TProbeSurface : public ui::TCustomControl {
 public:
  TProbeSurface(ui::TForm& owner, ui::TControl* parent) : TCustomControl(owner, parent) {}
  void Redraw(ui::TCanvas& canvas, const ui::TRect& rect) override {
    ++redraws;
    // The base comes first because it paints the background; called after the red square, it would
    // cover it.
    TCustomControl::Redraw(canvas, rect);
    canvas.SetColor(kRed);
    canvas.FillRect({0, 0, 3, 3});  // the lower-left corner
  }
  void Resize() override {
    sizes.push_back({Width(), Height()});
    TCustomControl::Resize();
  }
  // Writes to the same log as the form's OnSetupShow handler, which makes the order of the two
  // visible.
  void SetupShow() override { log.push_back("SetupShow"); }

  int redraws = 0;
  std::vector<ui::TSize> sizes;
  std::vector<std::string> log;
};

class SurfaceForm : public ui::TForm {
 public:
  SurfaceForm() : TForm("SurfaceForm") {
    LoadFromText("object SurfaceForm: TSurfaceForm\n  ClientWidth = 100\n  ClientHeight = 80\nend\n", "SurfaceForm");
    probe = Create<TProbeSurface>(nullptr, "Probe");
    // Both handlers capture this, so the form has to stay where it is for as long as the probe can
    // raise events.
    probe->OnSetupShow = [this](ui::TObject*) { probe->log.push_back("OnSetupShow"); };
    probe->OnResize = [this](ui::TObject*) { ++resizeEvents; };
  }
  TProbeSurface* probe = nullptr;
  int resizeEvents = 0;
};

// The control's picture in its own coordinates.
int Pixel(const ui::TCustomControl& control, int x, int y) {
  const QImage image = control.Widget()->grab().toImage();
  return static_cast<int>(image.pixel(x, image.height() - 1 - y) & 0xFFFFFF);
}

TEST(CustomControl, ResizeRunsOnEverySizeChangeAndRaisesOnResize) {
  SurfaceForm form;
  TProbeSurface& probe = *form.probe;
  // Building the form may already have sized the control; only the changes made below are to
  // count.
  probe.sizes.clear();
  form.resizeEvents = 0;
  probe.SetBounds(10, 10, 40, 30);
  probe.SetBounds(20, 20, 40, 30);  // moved, same size
  probe.SetWidth(50);
  // Three calls but two entries, because the second call only moves the control. The size has to
  // be right before the elements are read.
  ASSERT_EQ(probe.sizes.size(), 2u);
  EXPECT_EQ(probe.sizes[0], (ui::TSize{40, 30}));
  EXPECT_EQ(probe.sizes[1], (ui::TSize{50, 30}));
  EXPECT_EQ(form.resizeEvents, 2);
}

TEST(CustomControl, PaintsThroughRedrawInUpwardCoordinatesAndKeepsWhatWasDrawnLater) {
  SurfaceForm form;
  TProbeSurface& probe = *form.probe;
  probe.SetBounds(10, 10, 40, 30);
  probe.SetColor(kGreen);
  // Drawing before the window is shown has to be harmless and must leave no trace in the picture
  // checked below.
  probe.Draw([](ui::TCanvas& c) { c.FillRect(c.ClientRect()); });  // no window yet: nothing
  form.Show();
  EXPECT_EQ(probe.log, (std::vector<std::string>{"SetupShow", "OnSetupShow"}));
  EXPECT_EQ(Pixel(probe, 0, 0), kRed);
  // The red square covers columns 0 to 2, so this is the first background pixel beside it.
  EXPECT_EQ(Pixel(probe, 3, 0), kGreen);
  EXPECT_EQ(Pixel(probe, 0, 29), kGreen);
  const int redraws = probe.redraws;

  probe.Draw([](ui::TCanvas& c) {
    c.SetColor(kBlue);
    c.FillRect({30, 20, 40, 30});  // the upper-right corner
  });
  EXPECT_EQ(Pixel(probe, 39, 29), kBlue);
  EXPECT_EQ(Pixel(probe, 0, 0), kRed);
  // Each Pixel call grabs the widget and so makes it paint, yet Redraw has not run again: the
  // control shows the picture it keeps, with the later drawing in it.
  EXPECT_EQ(probe.redraws, redraws);  // drawing is not painting

  // Invalidate gives up the kept picture. The next grab goes through Redraw, which knows nothing
  // of the blue corner, so that turns back to the background.
  probe.Invalidate();
  EXPECT_EQ(Pixel(probe, 39, 29), kGreen);
  EXPECT_GT(probe.redraws, redraws);
  form.Close();
}

TEST(CustomControl, ParentColourFollowsTheParent) {
  SurfaceForm form;
  TProbeSurface& probe = *form.probe;
  probe.SetColor(kGreen);
  EXPECT_EQ(probe.Color(), kGreen);
  probe.SetParentColor(true);
  const QColor window = form.Widget()->palette().color(QPalette::Window);
  EXPECT_EQ(probe.Color(), static_cast<int>(window.rgb() & 0xFFFFFF));
  // Setting a colour of its own ends following the parent, with no call to SetParentColor(false).
  probe.SetColor(kRed);
  EXPECT_FALSE(probe.ParentColor());
  EXPECT_EQ(probe.Color(), kRed);
}

}  // namespace
