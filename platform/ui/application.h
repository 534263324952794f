#pragma once
// The application's message loop and the GUI thread, seen from program code.
// Only the GUI thread touches widgets; other threads reach them through
// RunOnGuiThread or, for frequent updates, UpdateOnGuiThread.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QEventLoop;

namespace ui {

class TForm;
class HeldCloseFilter;

// The application object: the Qt application behind every window (made here
// unless one exists already, as in the test binaries), the help file and the
// message loop. One at a time.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The command line's parameters after the program name, as the system gave
  // them (Qt's own options taken out).
  const std::vector<std::string>& Parameters() const { return parameters_; }
  void SetParameters(std::vector<std::string> parameters) { parameters_ = std::move(parameters); }

  // Names the help file; the help is tied to the main window when Run starts.
  void SetHelpFile(const std::string& name);
  const std::string& HelpFile() const { return helpFile_; }

  // Shows the main window and handles messages until it is closed. When the
  // help file cannot be loaded, an error box says so first and the program
  // goes on without help.
  void Run(TForm& mainForm);
  // Ends the message loop as closing the main window does.
  void Terminate();
  TForm* MainForm() const { return mainForm_; }
  // How many times the main window's close command has come: taken, or
  // dropped because a modal window held the main window back (a window behind
  // a modal one takes no close). Work that shows windows of its own can tell
  // from it that the user wants the program to end.
  int CloseCommands() const { return closeCommands_; }
  // For the layer: a window's close command came.
  void CloseCommandCame(const TForm& form);

 private:
  std::unique_ptr<QApplication> owned_;
  std::unique_ptr<HeldCloseFilter> heldCloses_;
  int closeCommands_ = 0;
  std::vector<std::string> parameters_;
  std::string helpFile_;
  bool helpLoaded_ = false;
  TForm* mainForm_ = nullptr;
  QEventLoop* loop_ = nullptr;
};

// The application object while one exists, else nullptr.
TApplication* Application();

// The Qt application the program's windows need, made so that an exception
// no handler caught comes to the handler below instead of unwinding through
// the message loop.
std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv);
// What the program does with such an exception: gets its text and does not
// return. Every one comes to it on the GUI thread, whichever thread raised it:
// one escaping an event's handler, one thrown by a call or an update another
// thread handed over, one that ended a worker's Execute. From the first on,
// hand-overs stop for good: nothing handed over runs any more, and a thread
// that hands a call over gets an exception that ends it, so that a worker acts
// no further while the handler reports. Without a handler (nullptr) the
// exception goes on: out of the event, back to the caller of RunOnGuiThread,
// or it ends its worker quietly. Setting a handler starts afresh.
using UncaughtExceptionHandler = void (*)(const std::string& what);
void SetUncaughtExceptionHandler(UncaughtExceptionHandler handler);
// True from the first such exception on, until a handler is set afresh: the
// program is ending behind the handler's report, and no event reaches a
// handler of the program any more (a timer's tick, a click, a window's
// showing), so that nothing acts while the report waits, however long.
bool InternalErrorReported();
// For the layer: the exception that ended a worker's Execute, handed to the
// handler from the worker thread. Dropped once hand-overs have stopped: it is
// then their stop, or comes after the first.
void WorkerFailed(std::exception_ptr failure);

// For the layer: a form that is not shown modally was closed; the message loop
// ends when it is the main window.
void FormClosed(const TForm& form);

// For a control that acts on a key press and leaves it unused, as a list does
// with the Enter that chose a row: the key press being delivered has done its
// work, so the controls and the window around that control do not act on it as
// well (the window's default button would take the same Enter).
void KeyPressUsed();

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
// For tests and benchmarks: delays return at once while it lives.
class NoPause final : public Pause {
 public:
  NoPause() { SetPause(this); }
  ~NoPause() override { SetPause(nullptr); }
  NoPause(const NoPause&) = delete;
  NoPause& operator=(const NoPause&) = delete;
  void Wait(int) override {}
};

// For data that belongs to the GUI thread: in debug builds, a call from any
// other thread ends the program with a message naming what it was about to
// change. While no application exists (tools without windows) the thread that
// started the program counts as the GUI thread. Release builds check nothing.
void AssertGuiThread(const char* what);

// Runs fn on the GUI thread and waits until it has run; runs it directly when
// called on the GUI thread. Handed over from another thread, an exception fn
// throws goes to the handler of uncaught exceptions (above), not back.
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
// later by the same thread. On the GUI thread fn runs at once. With every, an
// update of that key runs at most once in that time (the first at once), so
// the windows repaint what changed at that pace, however fast it changes.
void UpdateOnGuiThread(const void* key, std::function<void()> fn,
                       std::chrono::milliseconds every = std::chrono::milliseconds(0));

// For tests: sees every call and update handed over by another thread, on
// the GUI thread just before it runs, and may throw there to stand for a fault
// of that call. TimedUpdate is a paced update that its timer runs.
enum class HandOver { Call, Update, TimedUpdate };
class HandOverHook {
 public:
  virtual ~HandOverHook() = default;
  virtual void Before(HandOver handOver) = 0;
};
void SetHandOverHook(HandOverHook* hook);  // nullptr: none; caller keeps ownership

// Posts an empty call to the GUI thread, so that one sleeping in its event
// loop looks again at what it waits for.
void WakeGuiThread();

enum class TCursor { Default, HourGlass };
// The pointer over every window of the program.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

}  // namespace ui
