#pragma once
// The screen's resolution fixed for a test; the real screen comes back afterwards.

#include "platform/ui/canvas.h"

class FixedResolution final : public ui::ScreenResolutionSource {
 public:
  explicit FixedResolution(ui::TResolution resolution) : resolution_(resolution) {
    ui::SetScreenResolutionSource(this);
  }
  ~FixedResolution() override { ui::SetScreenResolutionSource(nullptr); }
  FixedResolution(const FixedResolution&) = delete;
  FixedResolution& operator=(const FixedResolution&) = delete;

  ui::TResolution Resolution() override { return resolution_; }
  void Set(ui::TResolution resolution) { resolution_ = resolution; }

 private:
  ui::TResolution resolution_;
};
