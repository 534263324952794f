#include "platform/ui/application.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Waits for a worker the way the program must: in a local event loop, so that
// calls the worker marshals to the GUI thread can run meanwhile.
void RunWorker(const std::function<void()>& body) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    body();
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  worker.join();
}

TEST(GuiThread, RunOnGuiThreadRunsThereAndWaits) {
  std::vector<bool> onGui;
  bool workerSawResult = false;
  RunWorker([&] {
    onGui.push_back(ui::IsGuiThread());
    int value = 0;
    ui::RunOnGuiThread([&] {
      onGui.push_back(ui::IsGuiThread());
      value = 42;
    });
    workerSawResult = value == 42;  // the call has finished when it returns
  });
  EXPECT_EQ(onGui, (std::vector<bool>{false, true}));
  EXPECT_TRUE(workerSawResult);
}

TEST(GuiThread, RunOnGuiThreadPassesExceptionsBack) {
  bool caught = false;
  RunWorker([&] {
    try {
      ui::RunOnGuiThread([] { throw std::runtime_error("halt"); });
    } catch (const std::runtime_error&) {
      caught = true;
    }
  });
  EXPECT_TRUE(caught);
}

TEST(GuiThread, OnTheGuiThreadEverythingRunsAtOnce) {
  int calls = 0;
  ui::RunOnGuiThread([&] { ++calls; });
  ui::UpdateOnGuiThread(&calls, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST(GuiThread, UpdatesWithOneKeyCoalesce) {
  std::vector<int> shown;
  int bar = 0, label = 0;
  std::thread worker([&] {  // the GUI thread handles nothing until the worker ends
    for (int percent = 0; percent <= 100; ++percent)
      ui::UpdateOnGuiThread(&bar, [&shown, percent] { shown.push_back(percent); });
    ui::UpdateOnGuiThread(&label, [&shown] { shown.push_back(-1); });
  });
  worker.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, (std::vector<int>{100, -1}));
}

TEST(GuiThread, UpdatesComeBeforeLaterCallsOfTheSameThread) {
  std::vector<int> shown;
  int bar = 0;
  RunWorker([&] {
    ui::UpdateOnGuiThread(&bar, [&shown] { shown.push_back(5); });
    ui::RunOnGuiThread([&] { shown.push_back(-1); });
  });
  EXPECT_EQ(shown, (std::vector<int>{5, -1}));
}

// A paced key runs at most once in its time; whatever of it still waits runs
// before a call the worker then waits for.
TEST(GuiThread, PacedUpdatesWaitTheirTimeButNotPastALaterCall) {
  using namespace std::chrono_literals;
  std::vector<int> shown;  // the GUI thread's
  std::atomic<int> ran{0};
  int rows = 0;
  const auto show = [&](int value) {
    return [&shown, &ran, value] {
      shown.push_back(value);
      ++ran;
    };
  };
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration secondAfter{};
  RunWorker([&] {
    ui::UpdateOnGuiThread(&rows, show(1), 300ms);  // the first at once
    while (ran < 1) std::this_thread::yield();
    ui::UpdateOnGuiThread(&rows, show(99), 300ms);
    ui::UpdateOnGuiThread(&rows, show(2), 300ms);  // replaces the one still waiting
    while (ran < 2) std::this_thread::yield();
    secondAfter = std::chrono::steady_clock::now() - start;
    ui::UpdateOnGuiThread(&rows, show(3), 3600s);
    ui::RunOnGuiThread([&] { shown.push_back(-1); });
  });
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, -1}));
  EXPECT_GE(secondAfter, 300ms);
}

TEST(GuiThread, ProcessMessagesIsANoOpOffTheGuiThread) {
  bool ran = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
  std::thread worker([] { ui::ProcessMessages(); });
  worker.join();
  EXPECT_FALSE(ran);
  ui::ProcessMessages();
  EXPECT_TRUE(ran);
}

}  // namespace

namespace {

TEST(GuiThread, ModalShowingsFromAWorkerShowOnTheGuiThread) {
  std::vector<bool> driverOnGui;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    driverOnGui.push_back(ui::IsGuiThread());
    return showing.kind == ui::ModalShowing::Kind::MessageBox ? ui::cmNo : ui::cmOK;
  });
  int answer = 0;
  RunWorker([&] {
    answer = ui::MessageBox("Delete ?", ui::BoxKind::Confirmation, ui::mbYes | ui::mbNo);
    ui::ErrorBox("Operation canceled");
  });
  EXPECT_EQ(answer, ui::cmNo);
  EXPECT_EQ(driverOnGui, (std::vector<bool>{true, true}));
}

}  // namespace
