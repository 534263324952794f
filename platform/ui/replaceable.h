#pragma once
// A service with a real implementation that a test may replace: Current()
// gives the replacement when one is set, else the real one, made at first use.

namespace ui {

template <class Interface, class Real>
class Replaceable {
 public:
  Interface& Current() {
    static Real real;
    return replacement_ ? *replacement_ : real;
  }
  void Replace(Interface* replacement) { replacement_ = replacement; }  // nullptr: the real one again

 private:
  Interface* replacement_ = nullptr;
};

}  // namespace ui
