/*
 * Paints the clock and moves its hands with the current time. SetupShow reads the screen
 * resolution, has Resize work out the scales, stores the present time as the last drawn positions
 * and only then starts the timer. TimerTick draws the new hands, wipes those at the stored
 * positions and stores the new ones; Redraw paints from the same stored positions. RotatePoints
 * turns clock units into pixels for hands and tick marks alike.
 */
#include "checking/analog_clock.h"

#include "platform/dos/clock.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <algorithm>
#include <vector>

namespace {

const ui::ComponentClassRegistration<TAnalogClock> kRegistered("TAnalogClock");

}  // namespace

std::uint16_t HourHandPosition(int hour, int minute) {
  // At 15:40 this is 75 % 60 + 40 / 12 = 15 + 3 = 18. Hours 0 and 12 both give 0, so 24-hour
  // values work.
  return static_cast<std::uint16_t>((hour * 5) % 60 + minute / 12);
}

TAnalogClock::TAnalogClock(ui::TForm& owner, ui::TControl* parent)
    : TCustomControl(owner, parent), clockTimer_(std::make_unique<ui::TTimer>(owner, nullptr)) {
  SetName("AnalogClock");
  clockTimer_->SetInterval(1000);
  SetColor(0);
  SetParentColor(true);
  SetWidth(150);
  SetHeight(150);
}

TAnalogClock::~TAnalogClock() {
  clockTimer_->Stop();
  clockTimer_.reset();
}

void TAnalogClock::SetupShow() {
  TCustomControl::SetupShow();
  const ui::TResolution resolution = ui::ScreenResolution();
  resolutionX_ = resolution.X;
  resolutionY_ = resolution.Y;
  Resize();
  const dos::DateTime now = dos::CurrentClock().Now();
  lastHourPos_ = HourHandPosition(now.hour, now.minute);
  lastMinute_ = static_cast<std::uint16_t>(now.minute);
  lastSecond_ = static_cast<std::uint16_t>(now.second);
  lastHundredths_ = static_cast<std::uint16_t>(now.hundredths);
  clockTimer_->OnTimer = [this](ui::TObject* sender) { TimerTick(sender); };
  clockTimer_->Start();
}

void TAnalogClock::Resize() {
  TCustomControl::Resize();
  if (resolutionX_ <= 0 || resolutionY_ <= 0) {
    // No resolution known (before the first set-up, or a screen that reports
    // none): the pixels count as square.
    scaleX_ = scaleY_ = std::min(PaintWidth(), PaintHeight());
    return;
  }
  // The sides in whole millimetres; the face is the largest square of equal
  // physical width and height that fits.
  const std::int32_t w = PaintWidth() * 1000 / resolutionX_;
  // With 150 x 150 pixels at resolutions 4000 and 3000, w is 37 and h is 50, so m is 37 and the
  // scales become 148 and 111 pixels.
  const std::int32_t h = PaintHeight() * 1000 / resolutionY_;
  const std::int32_t m = w < h ? w : h;
  scaleX_ = resolutionX_ * m / 1000;
  scaleY_ = resolutionY_ * m / 1000;
}

void TAnalogClock::RotatePoints(int pos, std::span<ui::TPoint> points) const {
  pos = ((pos % 60) + 60) % 60;
  const std::int32_t s = ClockSineTable[static_cast<std::size_t>(pos)];
  // The cosine is the sine a quarter turn, 15 positions, further on.
  const std::int32_t c = ClockSineTable[static_cast<std::size_t>((pos + 15) % 60)];
  for (ui::TPoint& p : points) {
    const std::int32_t x1 = (p.X * c + p.Y * s) / 1000;
    const std::int32_t y1 = (p.Y * c - p.X * s) / 1000;
    // The face's side is 200 units. With both scales and the paint area at 150, point (0, 80) at
    // position 15 turns to (80, 0) and lands at (135, 75).
    p = {x1 * scaleX_ / 200 + PaintWidth() / 2, y1 * scaleY_ / 200 + PaintHeight() / 2};
  }
}

void TAnalogClock::DrawHand(ui::TCanvas& canvas, std::uint16_t pos, std::span<const ui::TPoint> shape) const {
  std::vector<ui::TPoint> points(shape.begin(), shape.end());
  RotatePoints(pos, points);
  canvas.FillPolygon(points);
  canvas.ExcludeClipPolygon(points);
}

void TAnalogClock::DrawHands(ui::TCanvas& canvas, std::uint16_t hourPos, std::uint16_t minute,
                             std::uint16_t second) const {
  canvas.SetColor(HourColor);
  DrawHand(canvas, hourPos, HourHandShape);
  canvas.SetColor(MinuteColor);
  DrawHand(canvas, minute, MinuteHandShape);
  canvas.SetColor(SecondColor);
  DrawHand(canvas, second, SecondHandShape);
}

void TAnalogClock::TimerTick(ui::TObject* sender) {
  if (!HasWindow() || sender != clockTimer_.get()) return;
  const dos::DateTime now = dos::CurrentClock().Now();
  const std::uint16_t hourPos = HourHandPosition(now.hour, now.minute);
  const auto minute = static_cast<std::uint16_t>(now.minute);
  const auto second = static_cast<std::uint16_t>(now.second);
  Draw([&](ui::TCanvas& canvas) {
    canvas.ClipToRect(canvas.ClientRect());
    DrawHands(canvas, hourPos, minute, second);
    // From here on the hands are wiped. The new ones are already cut out of the clipping region,
    // so an old hand lying under a new one cannot erase it.
    canvas.SetColor(Color());
    DrawHand(canvas, lastSecond_, SecondHandShape);
    if (hourPos != lastHourPos_ || minute != lastMinute_) {
      DrawHand(canvas, lastHourPos_, HourHandShape);
      DrawHand(canvas, lastMinute_, MinuteHandShape);
    }
    canvas.RemoveClip();
  });
  // The drawing above reads the old positions, so they are replaced only after it.
  lastHourPos_ = hourPos;
  lastMinute_ = minute;
  lastSecond_ = second;
  lastHundredths_ = static_cast<std::uint16_t>(now.hundredths);
}

void TAnalogClock::Redraw(ui::TCanvas& canvas, const ui::TRect& rect) {
  // DrawHand cuts each hand out of the clipping region, so what the base class paints next leaves
  // the hands standing.
  DrawHands(canvas, lastHourPos_, lastMinute_, lastSecond_);
  TCustomControl::Redraw(canvas, rect);
  canvas.SetColor(PenColor());
  for (int i = 0; i < 60; ++i) {
    // The ticks sit 90 units out, beyond the 80 that the longest hands reach.
    ui::TPoint tick[1] = {{0, 90}};
    RotatePoints(i, tick);
    canvas.Circle(tick[0], (i % 5 == 0 ? 4 : 1) * scaleX_ / 200);
  }
}

bool TAnalogClock::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name == "HourColor") {
    HourColor = ui::AsInteger(value);
  } else if (name == "MinuteColor") {
    MinuteColor = ui::AsInteger(value);
  } else if (name == "SecondColor") {
    SecondColor = ui::AsInteger(value);
  } else {
    return TCustomControl::SetProperty(name, value);
  }
  return true;
}
