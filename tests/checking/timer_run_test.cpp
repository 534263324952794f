// A timer pass over a tree with the program's own run windows: the good
// folders get the marker, the others stay as they were.

#include "support/run_harness.h"

#include "checking/timer_mode.h"
#include "checking/timer_window.h"
#include "base/utilities.h"
#include "platform/dos/result_codes.h"
#include "settings/option_file.h"
#include "support/faulty_file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The main window's part of a pass, kept to what the pass needs: the list's
// folder becomes current and every stored name it holds is selected.
class MainWindowPart : public TTimerWindowsHost {
 public:
  void SetTimerInterval(std::uint32_t) override {}
  void StartTimer() override { ++timerStarts; }
  void StopTimer() override {}
  void SetVerifyMode() override {}
  void DisableInputControls() override {}
  void EnableInputControls() override {}
  void DisableActionButtons() override {}
  void SetCaption(const std::string&) override {}
  void SetWaitPointer(bool) override {}
  void UnselectFiles() override {}
  bool PrepareList(const std::string& path) override {
    const std::string folder = SplitFileName(path, 1);
    if (dos::ChangeDir(folder) != dos::NO_ERROR) return false;
    for (const std::string& name : InfoData.lbPreStoredFilename.Items()) {
      if (GetFileInfo(folder + "\\" + name).Found != 0)
        InfoData.lbSelectedFiles.Add(name);
      else
        InfoData.lbFileNotFound.Add(name);
    }
    return true;
  }
  void DeleteBadFiles() override { ++deletes; }
  void RenameBadFiles() override { ++renames; }
  void Pause(int) override {}
  int CloseCommands() override { return 0; }
  void CloseMainWindow() override {}

  int timerStarts = 0;
  int deletes = 0;
  int renames = 0;
};

class TimerRunTest : public ::testing::Test {
 protected:
  TimerRunTest() { TimerForm = &timerForm_; }
  ~TimerRunTest() override { TimerForm = nullptr; }

  RunHarness harness_;
  TTimerForm timerForm_;
  MainWindowPart host_;
  TTimerMode mode_{host_};
};

TEST_F(TimerRunTest, APassMarksTheGoodFoldersAndLeavesTheOthers) {
  TempDrive& drive = harness_.drive;
  drive.WriteFile("TREE/GOOD/abc.txt", "abc");
  drive.WriteFile("TREE/GOOD/list.sfv", "abc.txt 352441C2\r\n");
  drive.WriteFile("TREE/BAD/abc.txt", "abd");
  drive.WriteFile("TREE/BAD/list.sfv", "abc.txt 352441C2\r\n");
  drive.WriteFile("TREE/MD5/abc.txt", "abc");
  drive.WriteFile("TREE/MD5/list.md5", "900150983cd24fb0d6963f7d28e17f72 *abc.txt\r\n");
  drive.WriteFile("TREE/GONE/list.sfv", "abc.txt 352441C2\r\n");
  OptionRecord.TimerPath = "C:\\TREE";
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.CreateDirMessage = true;
  OptionRecord.TimerEnabled = true;
  OptionRecord.ShowStatistic = true;  // the MD5 window closes by itself too
  OptionRecord.AutoDeleteNoConfirm = true;  // automatics off: the bad file stays

  mode_.Timer1OnTimer();

  EXPECT_TRUE(drive.Exists("TREE/GOOD/ALL_OK"));
  EXPECT_TRUE(drive.Exists("TREE/MD5/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/BAD/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/GONE/ALL_OK"));
  EXPECT_EQ(drive.ReadFile("TREE/BAD/abc.txt"), "abd");
  EXPECT_EQ(host_.deletes, 0);
  EXPECT_EQ(harness_.runWindows, 2);  // the two checking windows; the MD5 window closed by itself
  EXPECT_EQ(host_.timerStarts, 1);
  EXPECT_FALSE(timerForm_.WindowOpen());
  EXPECT_EQ(timerForm_.Label1->Caption(), "C:\\TREE\\MD5\\list.md5");
}

// A marker that appeared while a list's run went on and that the folder
// will not give up is told as a pass tells its other failures: in a box that
// waits for the user, after which the pass goes on with the next list.
TEST_F(TimerRunTest, AMarkerThatCannotBeRemovedIsToldAndThePassGoesOn) {
  TempDrive& drive = harness_.drive;
  drive.WriteFile("TREE/BAD/abc.txt", "abd");
  drive.WriteFile("TREE/BAD/list.sfv", "abc.txt 352441C2\r\n");
  drive.WriteFile("TREE/GOOD/abc.txt", "abc");
  drive.WriteFile("TREE/GOOD/list.sfv", "abc.txt 352441C2\r\n");
  OptionRecord.TimerPath = "C:\\TREE";
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.CreateDirMessage = true;
  OptionRecord.TimerEnabled = true;
  FaultyFileSystem faults;
  faults.BeforeRead("C:\\TREE\\BAD\\abc.txt",
                    [&drive] { std::filesystem::create_directory(drive.Linux("TREE/BAD/ALL_OK")); });
  faults.Fail(FaultyFileSystem::Op::RemoveDir, "C:\\TREE\\BAD\\ALL_OK", dos::ERROR_WRITE_PROTECT);

  mode_.Timer1OnTimer();

  ASSERT_EQ(harness_.boxes.size(), 1u);
  EXPECT_EQ(harness_.boxes[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(harness_.boxes[0].text,
            "Unable to remove Directory :C:\\TREE\\BAD\\ALL_OK\rError Code :150 The media is write protected.");
  EXPECT_TRUE(drive.Exists("TREE/GOOD/ALL_OK"));
  EXPECT_EQ(harness_.runWindows, 2);
  EXPECT_EQ(host_.timerStarts, 1);
}

}  // namespace
