#pragma once
// TAnalogClock: a clock face with hour, minute and second hands and 60 round
// tick marks, kept up to date by a timer of its own once a second. A tick
// draws the new hands first and cuts each out of the clipping region, then
// wipes the old ones in the background colour, so the hands never flicker.
//
// Geometry is integer arithmetic in clock units: x to the right, y upward,
// (0, 0) at the centre, 100 units half the face's side. Position p (0..59)
// turns a point clockwise by p x 6 degrees, position 0 pointing up.

#include "platform/ui/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

inline constexpr std::array<ui::TPoint, 5> HourHandShape{{{0, -15}, {7, 0}, {0, 60}, {-7, 0}, {0, -15}}};
inline constexpr std::array<ui::TPoint, 5> MinuteHandShape{{{0, -20}, {5, 0}, {0, 80}, {-5, 0}, {0, -20}}};
inline constexpr std::array<ui::TPoint, 2> SecondHandShape{{{0, 0}, {0, 80}}};

// sin(p x 6 degrees) x 1000. The second half is one more than the negated
// first half, not its exact negative: the hands' positions rely on it.
inline constexpr std::array<std::int32_t, 60> ClockSineTable{
    0,    105,  208,  309,  407,  500,  588,  669,  743,  809,  866,  914,  951,  978,  995,
    1000, 995,  978,  951,  914,  866,  809,  743,  669,  588,  500,  407,  309,  208,  105,
    0,    -104, -207, -308, -406, -499, -587, -668, -742, -808, -865, -913, -950, -977, -994,
    -999, -994, -977, -950, -913, -865, -808, -742, -668, -587, -499, -406, -308, -207, -104};

class TAnalogClock : public ui::TCustomControl {
 public:
  TAnalogClock(ui::TForm& owner, ui::TControl* parent);
  ~TAnalogClock() override;

  ui::TColor HourColor = 0;
  ui::TColor MinuteColor = 0;
  ui::TColor SecondColor = 0;

  std::int32_t ResolutionX() const { return resolutionX_; }
  std::int32_t ResolutionY() const { return resolutionY_; }
  std::int32_t ScaleX() const { return scaleX_; }
  std::int32_t ScaleY() const { return scaleY_; }
  std::uint16_t LastHourPos() const { return lastHourPos_; }
  std::uint16_t LastMinute() const { return lastMinute_; }
  std::uint16_t LastSecond() const { return lastSecond_; }
  std::uint16_t LastHundredths() const { return lastHundredths_; }
  ui::TTimer& ClockTimer() const { return *clockTimer_; }

  void SetupShow() override;
  void Resize() override;
  void Redraw(ui::TCanvas& canvas, const ui::TRect& rect) override;
  void TimerTick(ui::TObject* sender);
  // Turns, scales and centres the points in place, into the control's pixels
  // with y counted upward from its bottom edge.
  void RotatePoints(int pos, std::span<ui::TPoint> points) const;
  // One hand in the canvas's current colour, then cut out of its clipping region.
  void DrawHand(ui::TCanvas& canvas, std::uint16_t pos, std::span<const ui::TPoint> shape) const;

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;

 private:
  void DrawHands(ui::TCanvas& canvas, std::uint16_t hourPos, std::uint16_t minute, std::uint16_t second) const;

  std::int32_t resolutionX_ = 0;
  std::int32_t resolutionY_ = 0;
  std::int32_t scaleX_ = 0;
  std::int32_t scaleY_ = 0;
  std::uint16_t lastHourPos_ = 0;
  std::uint16_t lastMinute_ = 0;
  std::uint16_t lastSecond_ = 0;
  std::uint16_t lastHundredths_ = 0;
  std::unique_ptr<ui::TTimer> clockTimer_;
};

// The hour hand's position 0..59: five steps an hour and one every 12 minutes.
std::uint16_t HourHandPosition(int hour, int minute);
