#include "checking/analog_clock.h"

#include "platform/ui/form.h"
#include "platform/ui/class_registry.h"
#include "support/fixed_clock.h"
#include "support/fixed_resolution.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kYellow = 0xFFFF00;
constexpr int kFace = 0x00FF00;
constexpr int kTicks = 0x000000;

dos::DateTime At(int hour, int minute, int second, int hundredths = 0) {
  dos::DateTime t;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.hundredths = hundredths;
  return t;
}

// A window holding one clock, as a form description places it.
class ClockForm : public ui::TForm {
 public:
  explicit ClockForm(int width = 200, int height = 200) : TForm("ClockForm") {
    Field("AnalogClock1", AnalogClock1);
    LoadFromText("object ClockForm: TClockForm\n"
                 "  ClientWidth = 300\n  ClientHeight = 300\n"
                 "  object AnalogClock1: TAnalogClock\n"
                 "    Left = 4\n    Bottom = 4\n"
                 "    Width = " + std::to_string(width) + "\n    Height = " + std::to_string(height) + "\n"
                 "    Color = " + std::to_string(kFace) + "\n"
                 "    PenColor = " + std::to_string(kTicks) + "\n"
                 "    HourColor = 16711680\n    MinuteColor = 255\n    SecondColor = 16776960\n"
                 "  end\nend\n",
                 "ClockForm");
  }
  TAnalogClock* AnalogClock1 = nullptr;
};

// The clock's picture, read in its own upward coordinates.
class Grab {
 public:
  explicit Grab(const TAnalogClock& clock) : image_(clock.Widget()->grab().toImage()) {}
  int At(int x, int y) const { return static_cast<int>(image_.pixel(x, image_.height() - 1 - y) & 0xFFFFFF); }
  // Whether any pixel of the column x between y0 and y1 has the colour.
  bool ColumnHas(int x, int y0, int y1, int rgb) const {
    for (int y = y0; y <= y1; ++y)
      if (At(x, y) == rgb) return true;
    return false;
  }

 private:
  QImage image_;
};

TEST(AnalogClock, StartsWithItsDefaultsAndIsRegisteredByClassName) {
  ClockForm form;
  ASSERT_NE(ui::FindComponentClass("TAnalogClock"), nullptr);
  TAnalogClock* clock = form.Create<TAnalogClock>(nullptr, "Fresh");
  EXPECT_EQ(clock->Width(), 150);
  EXPECT_EQ(clock->Height(), 150);
  EXPECT_TRUE(clock->ParentColor());
  EXPECT_EQ(clock->HourColor, 0);
  EXPECT_EQ(clock->MinuteColor, 0);
  EXPECT_EQ(clock->SecondColor, 0);
  EXPECT_EQ(clock->ClockTimer().Interval(), 1000);
  EXPECT_FALSE(clock->ClockTimer().Running());
  // The description's values replace the defaults.
  EXPECT_EQ(form.AnalogClock1->HourColor, kRed);
  EXPECT_EQ(form.AnalogClock1->MinuteColor, kBlue);
  EXPECT_EQ(form.AnalogClock1->SecondColor, kYellow);
  EXPECT_EQ(form.AnalogClock1->Color(), kFace);
}

TEST(AnalogClock, SineTableIsTheRoundedSineWithTheSecondHalfOneAboveTheNegatedFirst) {
  for (std::size_t p = 0; p <= 30; ++p)
    EXPECT_EQ(ClockSineTable[p], std::lround(std::sin(static_cast<double>(p) * 6 * M_PI / 180) * 1000)) << p;
  for (std::size_t p = 31; p < 60; ++p) EXPECT_EQ(ClockSineTable[p], 1 - ClockSineTable[p - 30]) << p;
}

struct FaceCase {
  const char* name;
  ui::TResolution resolution;
  int width, height;
  int scaleX, scaleY;
};

class FaceSize : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceSize, IsTheLargestSquareOfWholeMillimetresThatFits) {
  const FaceCase& c = GetParam();
  FixedResolution resolution(c.resolution);
  FixedClock clock(At(10, 0, 0));
  ClockForm form(c.width, c.height);
  form.Show();
  EXPECT_EQ(form.AnalogClock1->ResolutionX(), c.resolution.X);
  EXPECT_EQ(form.AnalogClock1->ResolutionY(), c.resolution.Y);
  EXPECT_EQ(form.AnalogClock1->ScaleX(), c.scaleX);
  EXPECT_EQ(form.AnalogClock1->ScaleY(), c.scaleY);
  form.Close();
}

INSTANTIATE_TEST_SUITE_P(
    AnalogClock, FaceSize,
    testing::Values(FaceCase{"wide_4000", {4000, 4000}, 200, 100, 100, 100},
                    FaceCase{"wide_3780_whole_millimetres", {3780, 3780}, 200, 100, 98, 98},
                    FaceCase{"timer_window", {4000, 4000}, 41, 37, 36, 36},
                    FaceCase{"unequal_resolutions", {4000, 2000}, 100, 100, 100, 50},
                    // A screen that reports no resolution: the pixels count as square.
                    FaceCase{"no_resolution", {0, 0}, 200, 100, 100, 100},
                    FaceCase{"no_resolution_along_y", {4000, 0}, 41, 37, 37, 37},
                    FaceCase{"negative_resolution", {-1, -1}, 50, 60, 50, 50}),
    [](const testing::TestParamInfo<FaceCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(AnalogClock, ResizeWithoutAResolutionNeverDivides) {
  // Before the first set-up the resolutions are 0; every size change resizes.
  ClockForm form;
  TAnalogClock& clock = *form.AnalogClock1;
  ASSERT_EQ(clock.ResolutionX(), 0);
  clock.SetBounds(0, 0, 80, 60);
  EXPECT_EQ(clock.ScaleX(), 60);
  EXPECT_EQ(clock.ScaleY(), 60);
  clock.SetBounds(0, 0, 0, 0);
  EXPECT_EQ(clock.ScaleX(), 0);
}

TEST(AnalogClock, ResizeFollowsEverySizeChange) {
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(10, 0, 0));
  ClockForm form;
  form.Show();
  form.AnalogClock1->SetWidth(100);
  EXPECT_EQ(form.AnalogClock1->ScaleX(), 100);
  form.Close();
}

struct TurnCase {
  int pos;
  ui::TPoint in, out;  // clock units around (0, 0), before scaling
};

TEST(AnalogClock, RotatePointsTurnsClockwiseAndTruncatesTowardZero) {
  // A face of 200 x 200 pixels with ScaleX = ScaleY = 200: one clock unit is
  // one pixel, and the centre lies at (100, 100).
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(10, 0, 0));
  ClockForm form;
  form.Show();
  const TAnalogClock& clock = *form.AnalogClock1;
  ASSERT_EQ(clock.ScaleX(), 200);
  const std::vector<TurnCase> cases{
      {0, {0, 80}, {0, 80}},     {15, {0, 80}, {80, 0}},   {30, {0, 80}, {0, -79}},
      {45, {0, 80}, {-79, 0}},   {5, {0, 80}, {40, 69}},   {15, {7, 0}, {0, -7}},
      {8, {0, 60}, {44, 40}},    {36, {0, 80}, {-46, -64}}, {20, {-5, 0}, {2, 4}},
  };
  for (const TurnCase& c : cases) {
    ui::TPoint p[1] = {c.in};
    clock.RotatePoints(c.pos, p);
    EXPECT_EQ(p[0], (ui::TPoint{c.out.X + 100, c.out.Y + 100})) << "position " << c.pos << " (" << c.in.X << ", "
                                                                 << c.in.Y << ")";
  }
  form.Close();
}

TEST(AnalogClock, RotatePointsScalesAndCentresInTheControl) {
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(10, 0, 0));
  ClockForm form(200, 100);  // ScaleX = ScaleY = 100, centre (100, 50)
  form.Show();
  ui::TPoint p[2] = {{0, 80}, {0, 0}};
  form.AnalogClock1->RotatePoints(15, p);
  EXPECT_EQ(p[0], (ui::TPoint{140, 50}));
  EXPECT_EQ(p[1], (ui::TPoint{100, 50}));
  form.Close();
}

struct HandCase {
  dos::DateTime time;
  int hourPos, minute, second;
};

TEST(AnalogClock, HandPositionsComeFromTheTimeAtSetUp) {
  FixedResolution resolution({4000, 4000});
  for (const HandCase& c : {HandCase{At(13, 36, 20, 55), 8, 36, 20}, HandCase{At(12, 59, 59), 4, 59, 59},
                            HandCase{At(0, 0, 0), 0, 0, 0}, HandCase{At(23, 11, 7), 55, 11, 7},
                            HandCase{At(11, 48, 0), 59, 48, 0}}) {
    FixedClock fixed(c.time);
    ClockForm form;
    form.Show();
    EXPECT_EQ(form.AnalogClock1->LastHourPos(), c.hourPos) << c.time.hour << ":" << c.time.minute;
    EXPECT_EQ(form.AnalogClock1->LastMinute(), c.minute);
    EXPECT_EQ(form.AnalogClock1->LastSecond(), c.second);
    EXPECT_EQ(form.AnalogClock1->LastHundredths(), c.time.hundredths);
    EXPECT_TRUE(form.AnalogClock1->ClockTimer().Running());
    form.Close();
  }
}

TEST(AnalogClock, PictureShowsEachHandInItsColourAtItsTip) {
  // 9:00:15: the hour hand points left, the minute hand up, the second hand right.
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(9, 0, 15));
  ClockForm form;
  form.Show();
  const Grab grab(*form.AnalogClock1);
  EXPECT_EQ(grab.At(44, 100), kRed);      // hour tip (0, 60) at 45 -> (-59, 0)
  EXPECT_EQ(grab.At(100, 176), kBlue);    // minute tip (0, 80) at 0
  EXPECT_EQ(grab.At(176, 100), kYellow);  // second tip (0, 80) at 15
  EXPECT_EQ(grab.At(30, 100), kFace);     // beyond the hour hand's tip
  EXPECT_EQ(grab.At(100, 20), kFace);     // nothing points down
  // Tick marks: circles of radius 4 at every fifth position (ScaleX 200).
  EXPECT_EQ(grab.At(100, 194), kTicks);   // about (0, 90) at 0 -> (100, 190)
  EXPECT_EQ(grab.At(100, 190), kFace);    // an outline, not filled
  form.Close();
}

TEST(AnalogClock, ATickMovesTheSecondHandAndWipesTheOldOne) {
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(9, 0, 15));
  ClockForm form;
  form.Show();
  TAnalogClock& clock = *form.AnalogClock1;
  fixed.Set(At(9, 0, 30));
  clock.ClockTimer().OnTimer(&clock.ClockTimer());
  const Grab grab(clock);
  EXPECT_EQ(grab.At(176, 100), kFace);     // the old second hand is gone
  EXPECT_EQ(grab.At(100, 24), kYellow);    // the new one points down: (0, -79)
  EXPECT_EQ(grab.At(44, 100), kRed);       // hour and minute hands stand
  EXPECT_EQ(grab.At(100, 176), kBlue);
  EXPECT_EQ(clock.LastSecond(), 30);
  form.Close();
}

TEST(AnalogClock, WhenTheMinuteMovesTheOldHourAndMinuteHandsAreWiped) {
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(9, 0, 15));
  ClockForm form;
  form.Show();
  TAnalogClock& clock = *form.AnalogClock1;
  fixed.Set(At(9, 15, 45));  // hour at 46, minute right, second left
  clock.TimerTick(&clock.ClockTimer());
  const Grab grab(clock);
  EXPECT_EQ(grab.At(100, 176), kFace);  // the old minute hand
  EXPECT_EQ(grab.At(176, 100), kBlue);  // the new minute hand over the old second hand
  EXPECT_EQ(grab.At(23, 100), kYellow); // the new second hand
  EXPECT_EQ(clock.LastHourPos(), 46);
  EXPECT_EQ(clock.LastMinute(), 15);
  form.Close();
}

TEST(AnalogClock, TicksFromElsewhereOrBeforeTheWindowChangeNothing) {
  FixedResolution resolution({4000, 4000});
  FixedClock fixed(At(9, 0, 15));
  ClockForm form;
  TAnalogClock& clock = *form.AnalogClock1;
  fixed.Set(At(10, 30, 40));
  clock.TimerTick(&clock.ClockTimer());  // no window yet
  EXPECT_EQ(clock.LastSecond(), 0);
  EXPECT_EQ(clock.LastMinute(), 0);

  fixed.Set(At(9, 0, 15));
  form.Show();
  fixed.Set(At(10, 30, 40));
  clock.TimerTick(&clock);  // not the clock's timer
  EXPECT_EQ(clock.LastSecond(), 15);
  EXPECT_EQ(Grab(clock).At(176, 100), kYellow);
  form.Close();
  clock.TimerTick(&clock.ClockTimer());  // the window is gone again
  EXPECT_EQ(clock.LastSecond(), 15);
}

TEST(AnalogClock, SmallFacesDrawTickMarksOnlyWhereTheirRadiusIsAboveZero) {
  // 5000 pixels per metre and 150 x 150: ScaleX 150, radius 3 at every fifth
  // position and 0 (no circle) elsewhere.
  FixedResolution resolution({5000, 5000});
  FixedClock fixed(At(6, 30, 30));  // every hand points down
  ClockForm form(150, 150);
  form.Show();
  ASSERT_EQ(form.AnalogClock1->ScaleX(), 150);
  const Grab grab(*form.AnalogClock1);
  EXPECT_EQ(grab.At(75, 145), kTicks);  // about (75, 142) at position 0
  EXPECT_EQ(grab.At(81, 141), kFace);   // position 1 has radius 0
  form.Close();
}

}  // namespace
