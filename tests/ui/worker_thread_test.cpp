/*
 * Runs small lambdas on a ui::TThread and checks how they hand work to the GUI thread, stop on
 * request, and end after an exception. Each test builds a Worker around its lambda, and all but
 * the last start it before waiting.
 */
#include "platform/ui/application.h"
#include "platform/ui/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace {

class Worker : public ui::TThread {
 public:
  explicit Worker(std::function<void(Worker&)> body) : body_(std::move(body)) {}
  // Waits here because body_ is destroyed right after this destructor's body, while Execute could
  // still be using it.
  ~Worker() override { WaitFor(); }
  using ui::TThread::Terminated;

 protected:
  void Execute() override { body_(*this); }

 private:
  std::function<void(Worker&)> body_;
};

TEST(WorkerThread, WaitForReturnsOnlyAfterEveryHandOverRan) {
  std::vector<int> seen;  // GUI thread only
  int key = 0;
  Worker worker([&](Worker&) {
    // The address of key only identifies the updates; its value is never read.
    for (int i = 0; i < 1000; ++i) ui::UpdateOnGuiThread(&key, [&seen, i] { seen.push_back(i); });
    ui::RunOnGuiThread([&] { seen.push_back(-1); });
    ui::UpdateOnGuiThread(&key, [&seen] { seen.push_back(1000); });  // queued, never waited for
  });
  EXPECT_FALSE(worker.Finished());
  worker.Start();
  worker.WaitFor();
  EXPECT_TRUE(worker.Finished());
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.back(), 1000);
  // Updates were coalesced, and the blocking call kept its place after them.
  EXPECT_LT(seen.size(), 1002u);
  const auto blocking = std::find(seen.begin(), seen.end(), -1);
  ASSERT_NE(blocking, seen.end());
  // The loop's last update, 999, must survive and run before the blocking call.
  EXPECT_EQ(*(blocking - 1), 999);
}

TEST(WorkerThread, TheTerminateFlagReachesTheWorker) {
  // Atomic because the worker sets it while the GUI thread polls it; the poll makes sure the body
  // is running before Terminate is called.
  std::atomic<bool> started{false};
  int rounds = 0;
  Worker worker([&](Worker& self) {
    started = true;
    while (!self.Terminated()) ++rounds;
  });
  worker.Start();
  while (!started) ui::ProcessMessages();
  worker.Terminate();
  worker.WaitFor();
  EXPECT_TRUE(worker.Terminated());
  EXPECT_TRUE(worker.Finished());
}

TEST(WorkerThread, AWorkerThatFailsStillEnds) {
  Worker worker([](Worker&) { throw std::runtime_error("broken"); });
  worker.Start();
  worker.WaitFor();
  EXPECT_TRUE(worker.Finished());
}

TEST(WorkerThread, NeverStartedIsNothingToWaitFor) {
  Worker worker([](Worker&) {});
  worker.WaitFor();
  EXPECT_FALSE(worker.Finished());
}

}  // namespace
