#pragma once
// The screen's free area fixed for a test; the real screen comes back afterwards.

#include "platform/ui/form.h"

class FixedScreenArea final : public ui::ScreenAreaSource {
 public:
  FixedScreenArea(int width, int height) : area_{0, 0, width, height} { ui::SetScreenAreaSource(this); }
  ~FixedScreenArea() override { ui::SetScreenAreaSource(nullptr); }
  FixedScreenArea(const FixedScreenArea&) = delete;
  FixedScreenArea& operator=(const FixedScreenArea&) = delete;

  ui::TScreenArea Area() override { return area_; }

 private:
  ui::TScreenArea area_;
};
