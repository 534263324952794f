#include "platform/ui/worker_thread.h"

#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <exception>

namespace ui {

TThread::~TThread() { WaitFor(); }

void TThread::Start() {
  if (thread_.joinable() || finished_) return;
  thread_ = std::thread([this] { Body(); });
}

void TThread::Body() {
  try {
    Execute();
  } catch (...) {
    WorkerFailed(std::current_exception());
  }
  // A blocking hand-over runs after every update the worker queued before it,
  // so once it has run nothing of the worker is left waiting on the GUI thread.
  // Once hand-overs have stopped nothing waits there, and this one is refused.
  try {
    RunOnGuiThread([] {});
  } catch (...) {
    // An update that failed here has gone the way of every failure.
  }
  finished_ = true;
  WakeGuiThread();  // a WaitFor may sleep in its event loop
}

void TThread::WaitFor() {
  if (!thread_.joinable()) return;
  if (IsGuiThread()) {
    while (!finished_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  thread_.join();
}

}  // namespace ui
