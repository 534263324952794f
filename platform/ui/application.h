#pragma once
// The application's message loop, seen from program code.

namespace ui {

// Lets the GUI thread handle pending window messages. Does nothing when called
// from any other thread.
void ProcessMessages();

bool IsGuiThread();

}  // namespace ui
