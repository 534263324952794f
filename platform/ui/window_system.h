#pragma once
// What the windowing system lets a program do with its windows. Layer-internal.
// A Wayland compositor keeps both to itself: it places every window, tells a
// program no window's place on the screen (Qt reports 0,0 there), and lets a
// program minimise a window but not bring it back.

namespace ui {

// Whether a window's position on the screen is known to the program and can be
// set by it; where not, a pop-up is placed relative to its parent window and
// the compositor keeps it on the screen.
bool ScreenPositionsKnown();
// Whether a minimised window comes back when the program shows it normally.
bool MinimisedWindowsRestorable();

}  // namespace ui
