#pragma once
// TThread: a worker thread. Execute runs on a thread of its own from Start on.
// The worker touches no widget: it reaches windows and the program's shared
// data through RunOnGuiThread and UpdateOnGuiThread (application.h). The
// terminate flag is how the GUI thread asks the worker to stop; Execute polls it.
// An exception that ends Execute goes to the handler of uncaught exceptions
// (application.h), as one raised on the GUI thread does.

#include <atomic>
#include <thread>

namespace ui {

class TThread {
 public:
  TThread() = default;
  // Waits for the thread's end (WaitFor) if it still runs.
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts Execute on a new thread; a second call does nothing.
  void Start();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // Execute has returned and every hand-over it made has run (or was dropped,
  // once an exception stopped hand-overs).
  bool Finished() const { return finished_; }
  // Returns once the thread has ended, joined. On the GUI thread it waits in a
  // local event loop, so that the worker's hand-overs still run meanwhile.
  void WaitFor();

 protected:
  virtual void Execute() = 0;

 private:
  void Body();
  std::thread thread_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
};

}  // namespace ui
