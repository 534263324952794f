#include "checking/timer_mode.h"

#include "checking/timer_window.h"
#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "settings/option_file.h"
#include "support/bind_mount.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// What a pass did with one list's run.
struct ListRun {
  std::string list;  // CurrentFolder at the run
  int checksumMode;
  int checkFileSize;
  Strings selected;
};

// The main window and the runs, recorded. PrepareList selects the stored
// names that the list's folder holds and collects the others, as the main
// window does; a run counts the files whose name has "bad" in it as bad and
// marks its folder when all were good, as the runs do.
class RecordingHost : public TTimerModeHost {
 public:
  void SetTimerInterval(std::uint32_t ms) override { Log("interval " + std::to_string(ms)); }
  void StartTimer() override { Log("start timer"); }
  void StopTimer() override { Log("stop timer"); }
  void SetVerifyMode() override { Log("verify mode"); }
  void DisableInputControls() override { Log("disable inputs"); }
  void EnableInputControls() override { Log("enable inputs"); }
  void DisableActionButtons() override { Log("disable actions"); }
  void SetCaption(const std::string& caption) override { Log("caption " + caption); }
  void SetWaitPointer(bool wait) override { Log(wait ? "wait pointer" : "default pointer"); }
  void ShowTimerWindow() override { Log("show window"); }
  void ShowTimerPath(const std::string& path) override { shownPaths.push_back(path); }
  void CloseTimerWindow() override { Log("close window"); }
  void UnselectFiles() override { ++unselects; }
  bool PrepareList(const std::string& path) override {
    const std::string folder = SplitFileName(path, 1);
    // The list's folder becomes current, as on the main window.
    if (dos::ChangeDir(folder) != dos::NO_ERROR) return false;
    for (const std::string& name : InfoData.lbPreStoredFilename.Items()) {
      if (GetFileInfo(folder + "\\" + name).Found != 0)
        InfoData.lbSelectedFiles.Add(name);
      else
        InfoData.lbFileNotFound.Add(name);
    }
    return true;
  }
  void RunCheck() override {
    runs.push_back({CurrentFolder, ChecksumMode, CheckFileSize, InfoData.lbSelectedFiles.Items()});
    GoodCount = -1;
    BadCount = -1;
    for (const std::string& name : InfoData.lbSelectedFiles.Items())
      ++(name.find("bad") != std::string::npos ? BadCount : GoodCount);
    if (BadCount == -1) dos::MakeDir(SplitFileName(CurrentFolder, 1) + "\\" + OptionRecord.DirMessage);
    if (duringRun) duringRun();
  }
  void DeleteBadFiles() override { Log("delete bad files"); }
  void RenameBadFiles() override { Log("rename bad files"); }
  void Pause(int ms) override { Log("pause " + std::to_string(ms)); }
  int CloseCommands() override { return 0; }
  void CloseMainWindow() override { Log("close main window"); }

  void Log(const std::string& entry) { log.push_back(entry); }
  Strings RunLists() const {
    Strings lists;
    for (const ListRun& run : runs) lists.push_back(run.list);
    return lists;
  }

  Strings log;
  Strings shownPaths;
  std::vector<ListRun> runs;
  int unselects = 0;
  std::function<void()> duringRun;
};

constexpr const char* kMarker = "ALL_OK";
const std::string kDigest(32, 'A');

// The tree every pass test searches (C:\TREE):
//   A\first.sfv, A\second.MD5  two lists in one folder, each naming its own
//                              files; the first names a bad file
//   B\done.sfv + B\ALL_OK\     already marked
//   C\old.sfv + C\ALL_OK        a file named like the marker counts too
//   D\aa_broken.sfv            cannot be opened (set per test), before
//   D\bb_good.sfv              a good one in the same folder (passed over once
//                              the first one marked the folder)
//   E\bad.Sfv                  extension in mixed case; names a bad file
//   F\list.txt                 an MD5 list saved as .TXT: never a list
//   .hidden\h.sfv              hidden folder: not searched
//   link -> A                  a linked folder: never entered
//   LOCKED\l.sfv               a folder that cannot be read (set per test)
//   Z\deep\z.md5               found depth-first, last
class TimerPassTest : public ProgramTest {
 protected:
  TimerPassTest() {
    CreateForms();
    const auto sfv = [](const std::string& name) { return name + " 12345678\r\n"; };
    drive_.WriteFile("TREE/A/first.sfv", sfv("one.txt") + sfv("bad1.txt"));
    drive_.WriteFile("TREE/A/one.txt", "1");
    drive_.WriteFile("TREE/A/bad1.txt", "2");
    drive_.WriteFile("TREE/A/second.MD5", kDigest + " *three.txt\r\n");
    drive_.WriteFile("TREE/A/three.txt", "3");
    drive_.WriteFile("TREE/B/done.sfv", sfv("b.txt"));
    drive_.WriteFile("TREE/B/b.txt", "b");
    drive_.WriteFile("TREE/B/ALL_OK/keep", "");
    drive_.WriteFile("TREE/C/old.sfv", sfv("c.txt"));
    drive_.WriteFile("TREE/C/c.txt", "c");
    drive_.WriteFile("TREE/C/ALL_OK", "");
    drive_.WriteFile("TREE/D/aa_broken.sfv", sfv("d.txt"));
    drive_.WriteFile("TREE/D/bb_good.sfv", sfv("d.txt"));
    drive_.WriteFile("TREE/D/d.txt", "d");
    drive_.WriteFile("TREE/E/bad.Sfv", sfv("bad.bin"));
    drive_.WriteFile("TREE/E/bad.bin", "x");
    drive_.WriteFile("TREE/F/list.txt", kDigest + " *f.txt\r\n");
    drive_.WriteFile("TREE/F/f.txt", "f");
    drive_.WriteFile("TREE/.hidden/h.sfv", sfv("h.txt"));
    drive_.WriteFile("TREE/.hidden/h.txt", "h");
    std::filesystem::create_directory_symlink(drive_.Linux("TREE/A"), drive_.Linux("TREE/link"));
    drive_.WriteFile("TREE/LOCKED/l.sfv", sfv("l.txt"));
    drive_.WriteFile("TREE/LOCKED/l.txt", "l");
    drive_.WriteFile("TREE/Z/deep/z.md5", kDigest + " *z.txt\r\n");
    drive_.WriteFile("TREE/Z/deep/z.txt", "z");
    OptionRecord.DirMessage = kMarker;
    OptionRecord.TimerPath = "C:\\TREE";
    OptionRecord.TimerMinutes = 30;
  }

  static std::string Tree(const std::string& relative) { return "C:\\TREE\\" + relative; }

  TempDrive drive_;
  FixedClock clock_{[] {
    dos::DateTime t;
    t.hour = 7;
    t.minute = 5;
    t.second = 9;
    return t;
  }()};
  RecordingHost host_;
  TTimerMode mode_{host_};
};

TEST_F(TimerPassTest, SearchesTheTreeDepthFirstInNameOrderForListsOfEitherKind) {
  FaultyFileSystem fs;
  fs.Fail(FaultyFileSystem::Op::List, Tree("LOCKED\\*.*"), dos::ERROR_ACCESS_DENIED);
  InfoData.lbTimerDirs.Clear();
  ScanFolder("C:\\TREE");
  EXPECT_EQ(InfoData.lbTimerDirs.Items(),
            (Strings{Tree("A\\first.sfv"), Tree("A\\second.MD5"), Tree("B\\done.sfv"), Tree("C\\old.sfv"),
                     Tree("D\\aa_broken.sfv"), Tree("D\\bb_good.sfv"), Tree("E\\bad.Sfv"), Tree("Z\\deep\\z.md5")}));
}

// Folders mounted below the searched folder are searched like any other: a
// bind mount of a folder from elsewhere, a file system of its own. The
// kernel's own file systems are never entered, devtmpfs among them, though
// it tells itself a tmpfs to statfs.
TEST_F(TimerPassTest, MountedFoldersAreSearchedButNeverTheKernelsOwnFileSystems) {
  drive_.WriteFile("OUTSIDE/disk/sub/bound.sfv", "");
  for (const char* folder : {"BOUND", "DEV", "PROC", "RAM", "SYS"})
    std::filesystem::create_directories(drive_.Linux(std::string("TREE/") + folder));
  const BindMount bound(drive_.Linux("OUTSIDE/disk"), drive_.Linux("TREE/BOUND"));
  const FileSystemMount ram("tmpfs", drive_.Linux("TREE/RAM"), false);
  const FileSystemMount dev("devtmpfs", drive_.Linux("TREE/DEV"));
  const FileSystemMount proc("proc", drive_.Linux("TREE/PROC"));
  const FileSystemMount sys("sysfs", drive_.Linux("TREE/SYS"));
  if (!bound.Made() || !ram.Made() || !dev.Made() || !proc.Made() || !sys.Made()) GTEST_SKIP() << "no mounts here";
  drive_.WriteFile("TREE/RAM/ram.md5", "");
  FaultyFileSystem files;
  InfoData.lbTimerDirs.Clear();
  ScanFolder("C:\\TREE");
  EXPECT_EQ(InfoData.lbTimerDirs.Items(),
            (Strings{Tree("A\\first.sfv"), Tree("A\\second.MD5"), Tree("B\\done.sfv"), Tree("BOUND\\sub\\bound.sfv"),
                     Tree("C\\old.sfv"), Tree("D\\aa_broken.sfv"), Tree("D\\bb_good.sfv"), Tree("E\\bad.Sfv"),
                     Tree("LOCKED\\l.sfv"), Tree("RAM\\ram.md5"), Tree("Z\\deep\\z.md5")}));
  for (const char* kernel : {"DEV", "PROC", "SYS"})
    EXPECT_EQ(files.Calls(FaultyFileSystem::Op::List, Tree(kernel) + "\\*.*"), 0) << kernel;
}

// A tree deeper than the folder handles the search keeps open: every folder
// is listed once, a folder high up is found again for its next subfolder, and
// the windows get their turn while the search runs.
TEST_F(TimerPassTest, ADeepTreeIsSearchedOnceThroughWhileTheWindowsRun) {
  std::string chain = "DEEP";
  std::string level10, level49;
  for (int level = 1; level <= 100; ++level) {
    chain += "/a";
    if (level == 10) level10 = chain;
    if (level == 49) level49 = chain;
  }
  drive_.WriteFile(chain + "/x.sfv", "");
  drive_.WriteFile(level49 + "/b/y.sfv", "");
  drive_.WriteFile(level10 + "/m.sfv", "");
  const auto os2 = [this](const std::string& relative) {
    std::string path = relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return drive_.Os2(path);
  };
  int listedAtTurn = -1;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { listedAtTurn = InfoData.lbTimerDirs.Count(); }, Qt::QueuedConnection);
  FaultyFileSystem files;
  InfoData.lbTimerDirs.Clear();
  ScanFolder(os2("DEEP"));
  EXPECT_EQ(InfoData.lbTimerDirs.Items(),
            (Strings{os2(chain + "/x.sfv"), os2(level49 + "/b/y.sfv"), os2(level10 + "/m.sfv")}));
  EXPECT_EQ(files.Calls(FaultyFileSystem::Op::List), 102);  // DEEP, 100 times a, b
  EXPECT_EQ(listedAtTurn, 0);
}

// Deeper than the handles the search keeps, a folder high up is opened again
// when the search comes back to it. A folder above it swapped meanwhile, for
// a link to elsewhere or for another folder, is never searched through: the
// rest of that folder waits for the next pass.
TEST_F(TimerPassTest, AFolderSwappedAboveADeepSearchLeadsItNowhereElse) {
  struct Case {
    const char* name;
    bool link;  // else another folder in its place
  } cases[] = {{"a link", true}, {"another folder", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(drive_.Linux("DEEP"));
    std::filesystem::remove_all(drive_.Linux("MOVED"));
    std::filesystem::remove_all(drive_.Linux("OUT"));
    std::string chain = "DEEP", level5;
    for (int level = 1; level <= 40; ++level) {
      chain += "/a";
      if (level == 5) level5 = chain;
    }
    drive_.WriteFile(chain + "/x.sfv", "");
    drive_.WriteFile(level5 + "/b/in.sfv", "");
    drive_.WriteFile("OUT/a/a/a/b/out.sfv", "");  // where DEEP/a/a/a/a/a/b leads after the swap
    const auto os2 = [this](const std::string& relative) {
      std::string path = relative;
      std::replace(path.begin(), path.end(), '/', '\\');
      return drive_.Os2(path);
    };
    FaultyFileSystem files;
    int swaps = 0;
    files.BeforeList(os2(chain + "/*.*"), [&] {
      std::filesystem::rename(drive_.Linux("DEEP/a/a"), drive_.Linux("MOVED"));
      if (c.link)
        std::filesystem::create_directory_symlink(drive_.Linux("OUT"), drive_.Linux("DEEP/a/a"));
      else
        std::filesystem::rename(drive_.Linux("OUT"), drive_.Linux("DEEP/a/a"));
      ++swaps;
    });
    InfoData.lbTimerDirs.Clear();
    ScanFolder(os2("DEEP"));
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(InfoData.lbTimerDirs.Items(), Strings{os2(chain + "/x.sfv")});
  }
}

TEST_F(TimerPassTest, AnEmptyTimerPathSearchesTheCurrentDriveFromItsRoot) {
  ASSERT_EQ(dos::ChangeDir("C:\\TREE\\A"), dos::NO_ERROR);
  EXPECT_EQ(TimerSearchRoot(""), "C:\\");
  InfoData.lbTimerDirs.Clear();
  ScanFolder(TimerSearchRoot(""));
  ASSERT_GT(InfoData.lbTimerDirs.Count(), 0);
  EXPECT_EQ(InfoData.lbTimerDirs[0], Tree("A\\first.sfv"));
}

TEST_F(TimerPassTest, AddListFileTakesSfvAndMd5InAnyCaseOnly) {
  for (const char* path : {"C:\\X\\a.sfv", "C:\\X\\b.SFV", "C:\\X\\c.Md5", "C:\\X\\d.md5"}) AddListFile(path);
  for (const char* path : {"C:\\X\\e.txt", "C:\\X\\sfv", "C:\\X\\f.sfv.bak", "C:\\X\\g.md", "C:\\X.SFV\\h"})
    AddListFile(path);
  EXPECT_EQ(InfoData.lbTimerDirs.Items(), (Strings{"C:\\X\\a.sfv", "C:\\X\\b.SFV", "C:\\X\\c.Md5", "C:\\X\\d.md5"}));
}

TEST_F(TimerPassTest, AListIsProcessedWhenItsFolderHoldsAnEntryNamedLikeTheMarker) {
  EXPECT_TRUE(IsProcessed(Tree("B\\done.sfv")));   // a folder
  EXPECT_TRUE(IsProcessed(Tree("C\\old.sfv")));    // a plain file
  EXPECT_FALSE(IsProcessed(Tree("A\\first.sfv")));
  drive_.WriteFile("top.sfv", "");
  EXPECT_FALSE(IsProcessed("C:\\top.sfv"));
  drive_.WriteFile("ALL_OK/x", "");
  EXPECT_TRUE(IsProcessed("C:\\top.sfv"));  // a drive root keeps its one backslash
}

// Such a name would find the list's folder itself: the default name stands in.
TEST_F(TimerPassTest, AMarkerNameThatNamesNoFolderIsTheDefaultName) {
  for (const char* name : {"", ".", ".."}) {
    SCOPED_TRACE(name);
    OptionRecord.DirMessage = name;
    EXPECT_FALSE(IsProcessed(Tree("A\\first.sfv")));
    drive_.WriteFile("TREE/A/Tarvelo All Files checked 100% OK/x", "");
    EXPECT_TRUE(IsProcessed(Tree("A\\first.sfv")));
    std::filesystem::remove_all(drive_.Linux("TREE/A/Tarvelo All Files checked 100% OK"));
  }
}

TEST_F(TimerPassTest, APassVerifiesEveryUnmarkedListAndMarksTheGoodOnes) {
  FaultyFileSystem fs;
  fs.Fail(FaultyFileSystem::Op::List, Tree("LOCKED\\*.*"), dos::ERROR_ACCESS_DENIED);
  fs.Fail(FaultyFileSystem::Op::Open, Tree("D\\aa_broken.sfv"), dos::ERROR_ACCESS_DENIED);
  BoxRecorder boxes;
  CheckFileSize = 1;
  mode_.Timer1OnTimer();

  // The unreadable list was reported, and the lists after it were still checked.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find("aa_broken.sfv"), std::string::npos) << boxes.shown[0].text;
  EXPECT_EQ(host_.RunLists(), (Strings{Tree("A\\first.sfv"), Tree("A\\second.MD5"), Tree("D\\bb_good.sfv"),
                                       Tree("E\\bad.Sfv"), Tree("Z\\deep\\z.md5")}));
  // Each list's run takes only that list's files, in its own mode, without the size check.
  ASSERT_EQ(host_.runs.size(), 5u);
  EXPECT_EQ(host_.runs[0].selected, (Strings{"one.txt", "bad1.txt"}));
  EXPECT_EQ(host_.runs[0].checksumMode, 1);
  EXPECT_EQ(host_.runs[1].selected, (Strings{"three.txt"}));
  EXPECT_EQ(host_.runs[1].checksumMode, 0);
  for (const ListRun& run : host_.runs) EXPECT_EQ(run.checkFileSize, 0) << run.list;
  // Every list found was shown, the marked ones too.
  EXPECT_EQ(host_.shownPaths, InfoData.lbTimerDirs.Items());
  EXPECT_EQ(InfoData.LastTimerTime.Items(), (Strings{"07:05:09"}));
  EXPECT_EQ(InfoData.lbSelectedFiles.Count(), 0);  // the store is empty after each list

  EXPECT_TRUE(drive_.Exists("TREE/A/ALL_OK"));
  EXPECT_TRUE(drive_.Exists("TREE/D/ALL_OK"));
  EXPECT_FALSE(drive_.Exists("TREE/E/ALL_OK"));
  EXPECT_FALSE(drive_.Exists("TREE/.hidden/ALL_OK"));
  EXPECT_FALSE(drive_.Exists("TREE/LOCKED/ALL_OK"));
  EXPECT_FALSE(drive_.Exists("TREE/F/ALL_OK"));

  // The next pass leaves the marked folders alone.
  host_.runs.clear();
  mode_.Timer1OnTimer();
  EXPECT_EQ(host_.RunLists(), (Strings{Tree("E\\bad.Sfv")}));
}

TEST_F(TimerPassTest, APassEndsWithTheTimerRunningAndTheInputsDisabled) {
  OptionRecord.TimerPath = "C:\\TREE\\F";  // nothing to do
  mode_.Timer1OnTimer();
  EXPECT_EQ(host_.log, (Strings{"stop timer", "show window", "pause 600", "close window", "start timer",
                                "disable inputs", "disable actions"}));
  EXPECT_TRUE(host_.runs.empty());
  EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Off);  // never started
}

TEST_F(TimerPassTest, WithDisableStopTimerTheTimerKeepsRunningThroughThePass) {
  OptionRecord.DisableStopTimer = true;
  OptionRecord.TimerPath = "C:\\TREE\\F";
  mode_.Timer1OnTimer();
  EXPECT_EQ(std::count(host_.log.begin(), host_.log.end(), "stop timer"), 0);
  EXPECT_EQ(host_.log.front(), "show window");
}

TEST_F(TimerPassTest, ATimerEventDuringAPassIsIgnored) {
  FaultyFileSystem fs;
  fs.Fail(FaultyFileSystem::Op::List, Tree("LOCKED\\*.*"), dos::ERROR_ACCESS_DENIED);
  OptionRecord.DisableStopTimer = true;  // the timer keeps firing during the pass
  int nested = 0;
  host_.duringRun = [&] {
    EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Pass);
    EXPECT_TRUE(mode_.PassRunning());
    mode_.Timer1OnTimer();
    ++nested;
  };
  mode_.Timer1OnTimer();
  EXPECT_GT(nested, 0);
  EXPECT_EQ(std::count(host_.log.begin(), host_.log.end(), "show window"), 1);
  EXPECT_EQ(InfoData.LastTimerTime.Count(), 1);
  EXPECT_FALSE(mode_.PassRunning());
}

TEST_F(TimerPassTest, ARelativeTimerPathIsMadeAbsoluteWhenThePassStarts) {
  FaultyFileSystem fs;
  fs.Fail(FaultyFileSystem::Op::List, Tree("LOCKED\\*.*"), dos::ERROR_ACCESS_DENIED);
  ASSERT_EQ(dos::ChangeDir("C:\\"), dos::NO_ERROR);
  OptionRecord.TimerPath = "TREE";
  mode_.Timer1OnTimer();
  EXPECT_EQ(InfoData.lbTimerDirs[0], Tree("A\\first.sfv"));
  // Each run leaves its list's folder current; the lists after it are still found.
  EXPECT_EQ(host_.RunLists(), (Strings{Tree("A\\first.sfv"), Tree("A\\second.MD5"), Tree("D\\aa_broken.sfv"),
                                       Tree("E\\bad.Sfv"), Tree("Z\\deep\\z.md5")}));
}

struct AutomaticsCase {
  const char* name;
  bool autoFunctions, deleteNoConfirm, rename, deleteConfirm;
  Strings expected;
};

class TimerAutomatics : public TimerPassTest, public testing::WithParamInterface<AutomaticsCase> {};

TEST_P(TimerAutomatics, BadFilesAreTouchedOnlyWithTheAutomaticFunctionsEnabled) {
  const AutomaticsCase& c = GetParam();
  OptionRecord.TimerPath = "C:\\TREE\\E";
  OptionRecord.AutoFunctions = c.autoFunctions;
  OptionRecord.AutoDeleteNoConfirm = c.deleteNoConfirm;
  OptionRecord.AutoRename = c.rename;
  OptionRecord.AutoDeleteConfirm = c.deleteConfirm;
  mode_.Timer1OnTimer();
  ASSERT_EQ(host_.runs.size(), 1u);
  Strings touched;
  for (const std::string& entry : host_.log)
    if (entry.find("bad files") != std::string::npos) touched.push_back(entry);
  EXPECT_EQ(touched, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TimerPass, TimerAutomatics,
    testing::Values(AutomaticsCase{"off", false, true, true, true, {}},
                    AutomaticsCase{"delete", true, true, false, false, {"delete bad files"}},
                    AutomaticsCase{"rename", true, false, true, false, {"rename bad files"}},
                    AutomaticsCase{"both", true, true, true, false, {"delete bad files", "rename bad files"}},
                    // Deleting with confirmation is never done by a pass.
                    AutomaticsCase{"confirm_only", true, false, false, true, {}}),
    [](const testing::TestParamInfo<AutomaticsCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TimerPassTest, GoodRunsNeverTouchFiles) {
  OptionRecord.TimerPath = "C:\\TREE\\Z";
  OptionRecord.AutoFunctions = OptionRecord.AutoDeleteNoConfirm = OptionRecord.AutoRename = true;
  mode_.Timer1OnTimer();
  EXPECT_EQ(host_.runs.size(), 1u);
  for (const std::string& entry : host_.log) EXPECT_EQ(entry.find("bad files"), std::string::npos) << entry;
}

TEST_F(TimerPassTest, AListWithMissingFilesOrNoSelectionGetsNoRun) {
  drive_.WriteFile("TREE/G/missing.sfv", "one.txt 12345678\r\ngone.txt 12345678\r\n");
  drive_.WriteFile("TREE/G/one.txt", "1");
  OptionRecord.TimerPath = "C:\\TREE\\G";
  mode_.Timer1OnTimer();
  EXPECT_TRUE(host_.runs.empty());
  EXPECT_EQ(host_.unselects, 1);
  EXPECT_FALSE(drive_.Exists("TREE/G/ALL_OK"));
}

// ---- start and stop ----

struct IntervalCase {
  std::int32_t minutes;
  std::uint32_t milliseconds;
};

TEST(TimerInterval, IsMinutesTimesSixtyThousandWithinTheSettingsRange) {
  for (const IntervalCase& c : {IntervalCase{30, 1'800'000}, IntervalCase{1000, 60'000'000}, IntervalCase{1, 60'000},
                                // Only a damaged option file holds these.
                                IntervalCase{0, 60'000}, IntervalCase{-7, 60'000}, IntervalCase{71583, 60'000'000}})
    EXPECT_EQ(TimerIntervalOf(c.minutes), c.milliseconds) << c.minutes;
}

class TimerModeStateTest : public ProgramTest {
 protected:
  RecordingHost host_;
  TTimerMode mode_{host_};
};

TEST_F(TimerModeStateTest, StartWaitsAtTheIntervalAndStopReturnsToTheStartState) {
  OptionRecord.TimerMinutes = 30;
  EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Off);
  mode_.Start();
  EXPECT_EQ(host_.log, (Strings{"verify mode", "disable inputs", "caption Tarvelo - Waiting for Timer Event",
                                "interval 1800000", "start timer", "wait pointer"}));
  EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Waiting);
  host_.log.clear();
  mode_.Stop();
  EXPECT_EQ(host_.log, (Strings{"enable inputs", "caption Tarvelo", "stop timer", "default pointer"}));
  EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Off);
}

TEST_F(TimerModeStateTest, AfterAPassTheModeIsWaitingAgain) {
  TempDrive drive;
  drive.WriteFile("EMPTY/readme", "");
  OptionRecord.TimerPath = "C:\\EMPTY";
  mode_.Start();
  mode_.Timer1OnTimer();
  EXPECT_EQ(mode_.CurrentState(), TTimerMode::State::Waiting);
}

// ---- the timer window ----

TEST_F(TimerModeStateTest, TheTimerWindowShowsThePathBesideAClock) {
  CreateForms();
  ASSERT_NE(TimerForm, nullptr);
  EXPECT_EQ(TimerForm->Caption(), "Timer");
  EXPECT_EQ(TimerForm->ClientWidth(), 701);
  EXPECT_EQ(TimerForm->ClientHeight(), 47);
  EXPECT_EQ(TimerForm->Label1->Caption(), "Checking for not processed SFV Files ...");
  const TAnalogClock& clock = *TimerForm->AnalogClock1;
  EXPECT_EQ(clock.Left(), 4);
  EXPECT_EQ(clock.Bottom(), 4);
  EXPECT_EQ(clock.Width(), 41);
  EXPECT_EQ(clock.Height(), 37);
  EXPECT_EQ(clock.HourColor, 0xFF0000);
  EXPECT_EQ(clock.MinuteColor, 0x0000FF);
  EXPECT_EQ(clock.SecondColor, 0xFFFF00);
  const Qt::WindowFlags flags = TimerForm->Widget()->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

}  // namespace
