/*
 * Checks the case-blind text list and the working store built from such lists. The list tests work
 * on local lists and ask for positions and counts after adding, appending, moving and clearing,
 * since an index that lags behind the entries would give wrong answers there. The store test looks
 * at what a clear empties and what it keeps. The last tests use the global InfoData under the
 * program fixture: a worker's change goes through the GUI thread, and in builds without NDEBUG a
 * direct change from another thread ends the process.
 */
#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/ui/application.h"
#include "support/program_fixture.h"

#include <QEventLoop>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TTextList ListOf(const std::vector<std::string>& items) {
  TTextList list;
  for (const auto& item : items) list.Add(item);
  return list;
}

struct IndexOfCase {
  std::vector<std::string> items;
  std::string name;
  int expected;
};

class TextListIndexOf : public testing::TestWithParam<IndexOfCase> {};

TEST_P(TextListIndexOf, FindsFirstMatch) {
  const auto& c = GetParam();
  EXPECT_EQ(ListOf(c.items).IndexOf(c.name), c.expected);
}

// The bracket row guards against folding by setting bit 0x20: that would turn "[a]" into "{a}" and
// answer 0 instead of 1. The two code page 850 rows differ in their first byte alone: 0x8E and
// 0x84 do not match each other, while "rger" and "RGER" behind an equal byte do.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextListIndexOf,
    testing::Values(
        IndexOfCase{{"a.txt", "FILE.TXT", "b.txt"}, "file.txt", 1},   // A to Z without case
        IndexOfCase{{"x", "File.Txt", "FILE.TXT"}, "FILE.TXT", 1},    // the first of two equal names
        IndexOfCase{{"dup", "dup"}, "DUP", 0},
        IndexOfCase{{"\x8E" "rger"}, "\x84" "rger", -1},             // code page 850 letters by value
        IndexOfCase{{"\x84" "rger"}, "\x84" "RGER", 0},
        IndexOfCase{{"abc"}, "ab", -1},                               // whole text against whole text
        IndexOfCase{{"ab"}, "abc", -1},
        IndexOfCase{{"", "a"}, "", 0},
        IndexOfCase{{"[a]", "{A}"}, "{a}", 1},                        // only letters fold: [ and { differ
        IndexOfCase{{}, "a", -1}));

TEST(TextList, ClearForgetsEntriesAndLaterAddsAreFound) {
  TTextList list = ListOf({"one", "two"});
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // An index that outlived the entries would still answer 0 here.
  EXPECT_EQ(list.IndexOf("one"), -1);
  list.Add("TWO");
  // Positions start again at 0 after a clear. The lookup ignores case, yet Get returns the
  // spelling that was added.
  EXPECT_EQ(list.IndexOf("two"), 0);
  EXPECT_EQ(list.Get(0), "TWO");
}

TEST(TextList, ReadingBeyondTheEndThrows) {
  const TTextList list = ListOf({"only"});
  EXPECT_THROW(list.Get(1), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
}

// The late duplicate sits at index 100000 and must not take over index 0 from "file0.bin". A
// search from the front for each name would need about five billion comparisons, so a lookup that
// lost its index shows as a very slow test.
TEST(TextList, HundredThousandEntriesAreAllFoundAtTheirFirstIndex) {
  TTextList list;
  constexpr int kCount = 100000;
  for (int i = 0; i < kCount; ++i) list.Add("file" + std::to_string(i) + ".bin");
  list.Add("FILE0.BIN");  // a later duplicate in another case
  int misses = 0;
  // Misses are summed so that a broken lookup gives one failure, not a hundred thousand.
  for (int i = 0; i < kCount; ++i) misses += list.IndexOf("FILE" + std::to_string(i) + ".BIN") != i;
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(list.Count(), kCount + 1);
}

// Appended entries shift by the count already there: in the second case "b.txt" is number 1 of the
// added list and lands at 2 + 1 = 3. A name present in both lists keeps its earlier place, so "x"
// stays at 1 although "X" arrives at 2.
TEST(TextList, AddAllMovesEveryEntryBehindAndFindsTheFirstOfEachName) {
  struct Case {
    std::vector<std::string> before, added;
    std::vector<std::string> after;
    std::vector<std::pair<std::string, int>> found;
  } cases[] = {
      {{}, {"b.txt", "A.TXT", "a.txt"}, {"b.txt", "A.TXT", "a.txt"}, {{"a.TXT", 1}, {"B.TXT", 0}, {"c", -1}}},
      {{"a.txt", "x"}, {"X", "b.txt", "A.TXT"}, {"a.txt", "x", "X", "b.txt", "A.TXT"},
       {{"A.txt", 0}, {"x", 1}, {"B.txt", 3}, {"\x84", -1}}},
      {{"one"}, {}, {"one"}, {{"ONE", 0}}},
  };
  for (const Case& c : cases) {
    TTextList list = ListOf(c.before);
    TTextList other = ListOf(c.added);
    list.AddAll(std::move(other));
    EXPECT_EQ(list.Items(), c.after);
    for (const auto& [name, index] : c.found) EXPECT_EQ(list.IndexOf(name), index) << name;
    EXPECT_EQ(other.Count(), 0);  // left empty, and usable again
    // The emptied list must forget its names too. The third case adds nothing, so the empty text
    // is asked for, which an empty list does not hold either.
    EXPECT_EQ(other.IndexOf(c.added.empty() ? "" : c.added[0]), -1);
    other.Add("later");
    EXPECT_EQ(other.IndexOf("LATER"), 0);
    // Lands right behind the joined entries, at 5 in the second case; the "later" put into the
    // other list must not show up here.
    list.Add("LATER");
    EXPECT_EQ(list.IndexOf("later"), static_cast<int>(c.after.size()));
  }
}

// The index is made at the first question, whatever was added before it, and
// follows every entry added after it.
TEST(TextList, NamesAddedBeforeAndAfterTheFirstQuestionAreFoundAndCounted) {
  TTextList list = ListOf({"b.txt", "A.TXT", "B.TXT"});
  EXPECT_EQ(list.DistinctCount(), 2);
  EXPECT_EQ(list.IndexOf("b.TXT"), 0);
  list.Add("c.txt");
  list.Add("a.txt");
  EXPECT_EQ(list.IndexOf("C.TXT"), 3);
  EXPECT_EQ(list.IndexOf("a.txt"), 1);
  // Five entries by now, but "a.txt" repeats "A.TXT" and so adds no new name: b, a and c remain.
  EXPECT_EQ(list.DistinctCount(), 3);
  EXPECT_EQ(ListOf({}).DistinctCount(), 0);
}

TEST(TextList, AListMovedAwayIsEmptyAndTakesEntriesAgain) {
  TTextList list = ListOf({"a.txt", "b.txt"});
  const TTextList taken = std::move(list);
  // The first question comes after the move and on a const list, so the lookup has to work without
  // any earlier call on a changeable one.
  EXPECT_EQ(taken.IndexOf("B.TXT"), 1);
  EXPECT_EQ(list.IndexOf("a.txt"), -1);  // moved from: empty, and usable again
  list.Add("c.txt");
  EXPECT_EQ(list.IndexOf("C.TXT"), 0);
}

TEST(DataStore, ClearDataEmptiesTheRunsListsAndKeepsTheTimerListsAndTarget) {
  TInfoDataStore store;
  TTextList* run[] = {&store.lbSelectedFiles, &store.lbPreStoredFilename, &store.lbPreStoredChecksum,
                      &store.lbPreStoredFilesize, &store.lbFilesChecksum, &store.lbBadFiles,
                      &store.lbFileNotFound};
  TTextList* kept[] = {&store.lbTimerDirs, &store.LastTimerTime};
  for (TTextList* list : run) list->Add("x");
  for (TTextList* list : kept) list->Add("12:00:00");
  store.EditChecksum_File_Filename = "C:\\DATA\\NEW.SFV";
  store.SetPairing(std::make_shared<const TNamePairing>(std::vector<std::string>{"x"}, std::vector<std::string>{"x"}));
  // Has to hold before the clear, or the -1 expected afterwards would prove nothing about the
  // pairing.
  ASSERT_EQ(store.StoredEntryOf("x"), 0);

  store.ClearData();

  for (TTextList* list : run) EXPECT_EQ(list->Count(), 0);
  for (TTextList* list : kept) EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(store.EditChecksum_File_Filename, "C:\\DATA\\NEW.SFV");
  EXPECT_EQ(store.StoredEntryOf("x"), -1);
  EXPECT_EQ(store.lbPreStoredFilename.IndexOf("x"), -1);
}

}  // namespace

namespace {

class StoreThreads : public ProgramTest {};

TEST_F(StoreThreads, AWorkerChangesTheStoreThroughTheGuiThread) {
  QEventLoop loop;
  std::thread worker([&] {
    ui::RunOnGuiThread([] {
      InfoData.lbBadFiles.Add("BAD.BIN");
      InfoData.SetPairing(std::make_shared<const TNamePairing>(std::vector<std::string>{"BAD.BIN"},
                                                               std::vector<std::string>{"BAD.BIN"}));
    });
    // Queued, so the quit is carried out by the loop's own thread once exec runs; a direct call
    // made before exec would be lost and the loop would never end.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // The GUI thread has to process events here for the worker's change to be carried out; joining
  // first would leave nobody to run it.
  loop.exec();
  worker.join();
  EXPECT_EQ(InfoData.lbBadFiles.Items(), std::vector<std::string>{"BAD.BIN"});
  EXPECT_EQ(InfoData.StoredEntryOf("BAD.BIN"), 0);
}

#ifndef NDEBUG
using StoreThreadsDeathTest = StoreThreads;

TEST_F(StoreThreadsDeathTest, AChangeFromAnotherThreadEndsTheProgram) {
  // This style starts the test program afresh for the dying statement instead of going on from a
  // bare fork, which matters because the statement starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The change runs in the child process of the death test, so InfoData in this process stays as
  // it was.
  auto onWorker = [](void (*change)()) {
    std::thread worker(change);
    worker.join();
  };
  EXPECT_DEATH(onWorker([] { InfoData.lbFilesChecksum.Add("1234ABCD"); }),
               "the working data store changed outside the GUI thread");
  EXPECT_DEATH(onWorker([] { InfoData.ClearData(); }), "outside the GUI thread");
  EXPECT_DEATH(onWorker([] { InfoData.SetPairing(nullptr); }), "outside the GUI thread");
}
#endif

}  // namespace
