#pragma once
// A service with a real implementation that a test may replace: Current()
// gives the replacement when one is set, else the real one, made at first use.
// Declared at namespace scope only: the state reset puts the real one back.

#include "platform/dos/state_reset.h"

namespace ui {

template <class Interface, class Real>
class Replaceable {
 public:
  Replaceable() : reset_(dos::ResetStage::Services, [this] { Replace(nullptr); }) {}

  Interface& Current() {
    static Real real;
    return replacement_ ? *replacement_ : real;
  }
  void Replace(Interface* replacement) { replacement_ = replacement; }  // nullptr: the real one again

 private:
  Interface* replacement_ = nullptr;
  dos::StateReset reset_;
};

}  // namespace ui
