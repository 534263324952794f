#include "platform/ui/application.h"

#include "platform/ui/form.h"
#include "platform/ui/held_close.h"
#include "platform/ui/help.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/modal.h"
#include "platform/ui/replaceable.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace ui {
namespace {

// Qt's event queue is not built for ThreadSanitizer, so the order it gives a
// hand-over is invisible there; these state it. A call handed over is built
// as Arriving: making it (its last member) marks what the sender did so far,
// running it and destroying it take that over.
struct HandOverEdge {
  HandOverEdge() { Release(); }
  HandOverEdge(const HandOverEdge&) { Release(); }
  HandOverEdge(HandOverEdge&&) noexcept { Release(); }
  HandOverEdge& operator=(const HandOverEdge&) = delete;
  HandOverEdge& operator=(HandOverEdge&&) = delete;
  ~HandOverEdge() { Acquire(); }

  static void Acquire() {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&token);
#endif
  }
  static void Release() {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(&token);
#endif
  }
#if defined(__SANITIZE_THREAD__)
  static inline int token = 0;
#endif
};

template <class F>
struct Arriving {
  F fn;
  HandOverEdge edge{};
  void operator()() const {
    HandOverEdge::Acquire();
    fn();
    HandOverEdge::Release();
  }
};
template <class F>
Arriving(F) -> Arriving<F>;

using Clock = std::chrono::steady_clock;

// Read by every thread that handles events.
std::atomic<UncaughtExceptionHandler> g_uncaught{nullptr};
// Set by the first exception on its way to the handler: from then on nothing
// handed over runs, however the handler's report takes its time.
std::atomic<bool> g_stopped{false};

// What a thread that hands a call over gets once hand-overs have stopped. No
// std::exception, so that nothing on its way out takes it for a fault of its own.
struct HandOversStopped {};

class NoHandOverHook final : public HandOverHook {
 public:
  void Before(HandOver) override {}
};

Replaceable<HandOverHook, NoHandOverHook> g_handOverHook;

struct PendingUpdate {
  std::function<void()> fn;
  std::chrono::milliseconds every{0};  // paced: at most once in this time
  bool timed = false;                  // a timer runs it when its time comes
};

struct PendingUpdates {
  std::mutex mutex;
  std::map<const void*, PendingUpdate> byKey;
  std::map<const void*, Clock::time_point> lastRun;  // of paced keys, while it still counts
};

PendingUpdates& Pending() {
  static PendingUpdates pending;
  return pending;
}

// Where an update runs from: its own posted call, its timer, or a call of the
// same thread that must come after it.
enum class Turn { Posted, Timer, BeforeCall };

void RunPending(const void* key, Turn turn) {
  const bool whenDue = turn == Turn::Posted;
  std::function<void()> fn;
  std::optional<std::chrono::milliseconds> wait;
  {
    std::lock_guard lock(Pending().mutex);
    auto found = Pending().byKey.find(key);
    if (found == Pending().byKey.end()) return;
    PendingUpdate& update = found->second;
    if (update.every.count() > 0) {
      const Clock::time_point now = Clock::now();
      std::erase_if(Pending().lastRun, [&](const auto& run) { return now - run.second >= update.every; });
      const auto last = Pending().lastRun.find(key);
      if (whenDue && last != Pending().lastRun.end()) {
        if (update.timed) return;
        update.timed = true;
        wait = std::chrono::ceil<std::chrono::milliseconds>(update.every - (now - last->second));
      } else {
        Pending().lastRun[key] = now;
      }
    }
    if (!wait) {
      fn = std::move(update.fn);
      Pending().byKey.erase(found);
    }
  }
  if (wait) {
    QTimer::singleShot(*wait, Qt::PreciseTimer, QCoreApplication::instance(), [key] { RunPending(key, Turn::Timer); });
    return;
  }
  g_handOverHook.Current().Before(turn == Turn::Timer ? HandOver::TimedUpdate : HandOver::Update);
  fn();
}

// Before a call another thread waits for: what it handed over earlier comes first.
void RunAllPending() {
  std::vector<const void*> keys;
  {
    std::lock_guard lock(Pending().mutex);
    for (const auto& entry : Pending().byKey) keys.push_back(entry.first);
  }
  for (const void* key : keys) RunPending(key, Turn::BeforeCall);
}

// What waits is dropped, and nothing handed over later runs.
void StopHandOvers() {
  std::lock_guard lock(Pending().mutex);
  g_stopped = true;
  Pending().byKey.clear();
  Pending().lastRun.clear();
}

std::string TextOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// The one way to the handler, on the GUI thread.
void Report(const std::exception_ptr& failure, UncaughtExceptionHandler handler) {
  StopHandOvers();
  handler(TextOf(failure));
}

// A key press goes from the control with the focus out through its parents to
// its window until one of them takes it. A key press that a control marked as
// used goes no further.
class KeyPresses final : public QObject {
 public:
  // For the time of one key press's delivery; deliveries nest in modal loops.
  class Delivery {
   public:
    Delivery(KeyPresses& presses, const QEvent* key) : presses_(presses) { presses_.keys_.push_back({key, false}); }
    ~Delivery() { presses_.keys_.pop_back(); }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

   private:
    KeyPresses& presses_;
  };

  void Used() {
    if (!keys_.empty()) keys_.back().used = true;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || keys_.empty() || keys_.back().event != event || !keys_.back().used)
      return false;
    event->accept();
    return true;
  }

 private:
  struct Key {
    const QEvent* event;
    bool used;
  };
  std::vector<Key> keys_;
};

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { installEventFilter(&keyPresses_); }
  ~GuardedApplication() override { removeEventFilter(&keyPresses_); }

  KeyPresses& Keys() { return keyPresses_; }

  bool notify(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return Guarded(receiver, event);
    const KeyPresses::Delivery delivery(keyPresses_, event);
    return Guarded(receiver, event);
  }

 private:
  bool Guarded(QObject* receiver, QEvent* event) {
    const UncaughtExceptionHandler handler = g_uncaught.load();
    if (handler == nullptr) return QApplication::notify(receiver, event);
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      // After the first, what comes (the handler's own way out in a test) goes on.
      if (g_stopped) throw;
      Report(std::current_exception(), handler);
    }
    return true;
  }

  KeyPresses keyPresses_;
};

TCursor g_cursor = TCursor::Default;
[[maybe_unused]] const std::thread::id g_startThread = std::this_thread::get_id();  // static initialisation runs there
TApplication* g_application = nullptr;

class RealPause final : public Pause {
 public:
  void Wait(int milliseconds) override {
    if (milliseconds <= 0) return;
    if (!IsGuiThread()) {
      QThread::msleep(static_cast<unsigned long>(milliseconds));
      return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  }
};

Replaceable<Pause, RealPause> g_pause;

}  // namespace

void Delay(int milliseconds) { g_pause.Current().Wait(milliseconds); }
void SetPause(Pause* pause) { g_pause.Replace(pause); }

TApplication::TApplication(int& argc, char** argv) {
  if (g_application != nullptr) throw std::logic_error("a second application object");
  if (QCoreApplication::instance() == nullptr) owned_ = MakeQtApplication(argc, argv);
  for (int i = 1; i < argc; ++i) parameters_.emplace_back(argv[i]);
  // The program ends when its main window closes, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallHints();
  heldCloses_ = std::make_unique<HeldCloseFilter>([this](WId window) {
    if (mainForm_ != nullptr && mainForm_->Widget()->internalWinId() == window) CloseCommandCame(*mainForm_);
  });
  QCoreApplication::instance()->installNativeEventFilter(heldCloses_.get());
  g_application = this;
}

TApplication::~TApplication() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(heldCloses_.get());
  g_application = nullptr;
}

void TApplication::CloseCommandCame(const TForm& form) {
  if (&form == mainForm_) ++closeCommands_;
}

void TApplication::SetHelpFile(const std::string& name) {
  helpFile_ = name;
  helpLoaded_ = ui::SetHelpFile(name);
}

void TApplication::Run(TForm& mainForm) {
  mainForm_ = &mainForm;
  if (!helpLoaded_) ErrorBox("Application failed to initialize help.");
  mainForm.Show();
  if (mainForm.WindowOpen()) {  // a handler of the first showing may have closed it already
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  mainForm_ = nullptr;
}

void TApplication::Terminate() {
  if (loop_ != nullptr) loop_->quit();
}

TApplication* Application() { return g_application; }

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv) {
  return std::make_unique<GuardedApplication>(argc, argv);
}

void SetUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
  g_uncaught.store(handler);
  g_stopped = false;
}

bool InternalErrorReported() { return g_stopped; }

void WorkerFailed(std::exception_ptr failure) {
  if (g_uncaught.load() == nullptr || g_stopped) return;
  try {
    RunOnGuiThread([&failure] { std::rethrow_exception(failure); });
  } catch (...) {
    // Hand-overs have stopped: the handler has it, or there is none to tell.
  }
}

void SetHandOverHook(HandOverHook* hook) { g_handOverHook.Replace(hook); }

void FormClosed(const TForm& form) {
  if (g_application != nullptr && g_application->MainForm() == &form) g_application->Terminate();
}

bool IsGuiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void AssertGuiThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
  const bool guiThread =
      QCoreApplication::instance() != nullptr ? IsGuiThread() : std::this_thread::get_id() == g_startThread;
  if (!guiThread) {
    std::fprintf(stderr, "Tarvelo: %s changed outside the GUI thread\n", what);
    std::abort();
  }
#endif
}

void KeyPressUsed() {
  if (auto* app = dynamic_cast<GuardedApplication*>(QCoreApplication::instance())) app->Keys().Used();
}

void ProcessMessages() {
  if (IsGuiThread()) QCoreApplication::processEvents();
}

void RunOnGuiThread(const std::function<void()>& fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || IsGuiThread()) {
    fn();
    return;
  }
  if (g_stopped) throw HandOversStopped{};
  // Waited for with a mutex of our own rather than Qt's blocking connection,
  // so that the order it gives is one a thread checker sees.
  struct Waiter {
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
  } waiter;
  std::exception_ptr failure;
  QMetaObject::invokeMethod(app, Arriving{[&] {
                              std::exception_ptr raised;
                              if (!g_stopped) {
                                try {
                                  RunAllPending();
                                  g_handOverHook.Current().Before(HandOver::Call);
                                  fn();
                                } catch (...) {
                                  raised = std::current_exception();
                                }
                              }
                              const UncaughtExceptionHandler handler = g_uncaught.load();
                              const bool report = raised && handler != nullptr && !g_stopped;
                              if (report) StopHandOvers();  // before the caller goes on
                              failure = g_stopped ? std::make_exception_ptr(HandOversStopped{}) : raised;
                              {
                                // Notified under the lock: the caller's waiter lives until it has it back.
                                std::lock_guard lock(waiter.mutex);
                                waiter.done = true;
                                waiter.ran.notify_one();
                              }
                              // The caller's frame may be gone from here on.
                              if (report)
                                Report(raised, handler);
                              else if (raised && handler != nullptr)
                                std::rethrow_exception(raised);  // after the first: it goes on
                            }},
                            Qt::QueuedConnection);
  {
    std::unique_lock lock(waiter.mutex);
    waiter.ran.wait(lock, [&] { return waiter.done; });
  }
  if (failure) std::rethrow_exception(failure);
}

void UpdateOnGuiThread(const void* key, std::function<void()> fn, std::chrono::milliseconds every) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || IsGuiThread()) {
    {
      std::lock_guard lock(Pending().mutex);
      Pending().byKey.erase(key);  // an older update must not come after this one
    }
    fn();
    return;
  }
  bool posted;
  {
    std::lock_guard lock(Pending().mutex);
    if (g_stopped) return;
    auto [entry, inserted] = Pending().byKey.try_emplace(key);
    entry->second.fn = std::move(fn);
    entry->second.every = every;
    posted = !inserted;
  }
  if (!posted) {
    QMetaObject::invokeMethod(app, Arriving{[key] { RunPending(key, Turn::Posted); }}, Qt::QueuedConnection);
  }
}

void WakeGuiThread() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, Arriving{[] {}}, Qt::QueuedConnection);
  }
}

void SetScreenCursor(TCursor cursor) {
  if (cursor == g_cursor) return;
  if (g_cursor != TCursor::Default) QApplication::restoreOverrideCursor();
  if (cursor == TCursor::HourGlass) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  g_cursor = cursor;
}

TCursor ScreenCursor() { return g_cursor; }

}  // namespace ui
