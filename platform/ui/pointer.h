#pragma once
// The pointer as controls ask about it: whether the application is the
// active one, and whether the pointer lies over a control. Tests replace it.

namespace ui {

class TControl;

class PointerState {
 public:
  virtual ~PointerState() = default;
  virtual bool ApplicationActive() = 0;
  virtual bool Over(const TControl& control) = 0;
};

bool ApplicationActive();
bool PointerOver(const TControl& control);
void SetPointerState(PointerState* state);  // nullptr: the real one; the caller keeps ownership

}  // namespace ui
