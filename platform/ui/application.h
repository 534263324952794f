#pragma once
// The application's message loop and the GUI thread, seen from program code.
// Only the GUI thread touches widgets; other threads reach them through
// RunOnGuiThread or, for frequent updates, UpdateOnGuiThread.

#include <functional>

namespace ui {

// Lets the GUI thread handle pending window messages. Does nothing when called
// from any other thread.
void ProcessMessages();

bool IsGuiThread();

// Waits the given time while the windows keep handling their messages (on the
// GUI thread; another thread just sleeps). Goes through the pause in force,
// so that tests need not wait.
void Delay(int milliseconds);
class Pause {
 public:
  virtual ~Pause() = default;
  virtual void Wait(int milliseconds) = 0;
};
void SetPause(Pause* pause);  // nullptr restores the real one; caller keeps ownership

// Runs fn on the GUI thread and waits until it has run; runs it directly when
// called on the GUI thread. An exception fn throws comes back to the caller.
// The GUI thread must not be blocked waiting for the caller meanwhile (wait
// for a worker in a local event loop, never by joining it).
void RunOnGuiThread(const std::function<void()>& fn);
// The same for a function with a result.
template <class F>
auto OnGuiThread(F fn) -> decltype(fn()) {
  decltype(fn()) result{};
  RunOnGuiThread([&] { result = fn(); });
  return result;
}

// Runs fn on the GUI thread soon, without waiting. A later call with the same
// key replaces a call that has not run yet, so a fast producer cannot flood
// the GUI thread; updates keep their order against RunOnGuiThread calls made
// later by the same thread. On the GUI thread fn runs at once.
void UpdateOnGuiThread(const void* key, std::function<void()> fn);

enum class TCursor { Default, HourGlass };
// The pointer over every window of the program.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

}  // namespace ui
