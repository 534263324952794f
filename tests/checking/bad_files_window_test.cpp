/*
 * Checks what happens to a run's bad files: deleting them, renaming them to .BAD, and the window
 * Form6 that offers both. The fixture puts three files in RUN and their names in
 * InfoData.lbBadFiles, which the batch functions and the window both read. Modal drivers and box
 * recorders answer the windows and message boxes, and some change the disk while one is up, as
 * another program could. After each action the tests compare the files on the drive, the boxes
 * shown and the list, which the batch actions leave as it is.
 */
#include "base/data_store.h"
#include "base/error_text.h"
#include "base/run_state.h"
#include "checking/bad_files_window.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"
#include "support/beep_counter.h"
#include "support/box_recorder.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// A run's folder with its bad files, the store as the run left it.
class BadFilesTest : public ProgramTest {
 protected:
  BadFilesTest() {
    CreateForms();
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) {
      drive_.WriteFile(std::string("RUN/") + name, name);
      InfoData.lbBadFiles.Add(name);
    }
    // A file of the same name in another folder, so that an action in the wrong place shows.
    drive_.WriteFile("OTHER/a.zip", "elsewhere");
    dos::ChangeDir("C:\\RUN");
    // The actions work in CurrentFolder. A test can therefore move the current folder elsewhere
    // and still expect the files in RUN to be handled.
    CurrentFolder = dos::CurrentDir();
  }
  bool InRun(const std::string& name) const { return drive_.Exists("RUN/" + name); }
  std::set<std::string> NamesInRun() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Linux("RUN")))
      names.insert(entry.path().filename().string());
    return names;
  }
  // On Linux a file's own mode does not prevent its removal, so the error 5 expected for a
  // read-only file has to come from the program's file layer.
  void ReadOnly(const std::string& name, bool readOnly) const {
    chmod(drive_.Linux("RUN/" + name).c_str(), readOnly ? 0444 : 0644);
  }

  TempDrive drive_;
};

TEST_F(BadFilesTest, DeleteAsksRetryOrCancelWhenADeleteFails) {
  struct Case {
    int answer;
    std::vector<bool> left;  // a, b, c still there
  };
  // a.zip is gone before b.zip fails. Retry tries b.zip again, which is writable by then, and goes
  // on to c.zip. Cancel stops there, so b.zip and c.zip stay.
  for (const Case& c : {Case{ui::cmRetry, {false, false, false}}, Case{ui::cmCancel, {false, true, true}}}) {
    SCOPED_TRACE(c.answer);
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) drive_.WriteFile(std::string("RUN/") + name, name);
    ReadOnly("b.zip", true);
    BeepCounter beeps;
    std::vector<ui::ModalShowing> boxes;
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      boxes.push_back(showing);
      ReadOnly("b.zip", false);  // the cause goes away while the box is up
      return c.answer;
    });
    DeleteBadFiles();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "File(s) could not be deleted, ErrorCode :5");
    EXPECT_EQ(boxes[0].caption, "Confirm");
    EXPECT_EQ(boxes[0].buttons, ui::mbCancel | ui::mbRetry);
    EXPECT_EQ(beeps.beeps, 0);
    EXPECT_EQ((std::vector<bool>{InRun("a.zip"), InRun("b.zip"), InRun("c.zip")}), c.left);
    EXPECT_EQ(InfoData.lbBadFiles.Count(), 3) << "the list itself stays";
  }
}

// Neither the name nor another spelling of it: b.zip.BAD never comes beside B.ZIP.bad.
TEST_F(BadFilesTest, RenameNeverReplacesAnExistingBadFileInAnyCase) {
  for (const char* existing : {"b.zip.BAD", "B.ZIP.bad"}) {
    SCOPED_TRACE(existing);
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) {
      // Clears what the round before renamed. This has to come before the existing file is
      // written, because b.zip.BAD is itself one of the names removed here.
      std::filesystem::remove(drive_.Linux(std::string("RUN/") + name + ".BAD"));
      drive_.WriteFile(std::string("RUN/") + name, name);
    }
    drive_.WriteFile(std::string("RUN/") + existing, "kept");
    BeepCounter beeps;
    BoxRecorder boxes;
    RenameBadFiles();
    // One refused rename does not stop the batch: b.zip brings one box and one beep, and a.zip and
    // c.zip still get their new names.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Rename of File : \rb.zip to File : b.zip.BAD failed\rErrorCode :5"}));
    EXPECT_EQ(beeps.beeps, 1);
    EXPECT_EQ(drive_.ReadFile(std::string("RUN/") + existing), "kept");
    EXPECT_EQ(drive_.ReadFile("RUN/b.zip"), "b.zip");
    EXPECT_EQ(drive_.ReadFile("RUN/a.zip.BAD"), "a.zip");
    EXPECT_EQ(drive_.ReadFile("RUN/c.zip.BAD"), "c.zip");
    EXPECT_EQ(NamesInRun(), (std::set<std::string>{"a.zip.BAD", "b.zip", "c.zip.BAD", existing}));
    std::filesystem::remove(drive_.Linux(std::string("RUN/") + existing));
  }
}

// The folder is put back from a backup while the first error box waits; the
// batch then answers for the restored folder, where B.ZIP.bad waits.
TEST_F(BadFilesTest, RenameKeepsTheRuleInAFolderRestoredWhileAnErrorBoxWaits) {
  drive_.WriteFile("RUN/a.zip.BAD", "earlier");
  std::filesystem::copy(drive_.Linux("RUN"), drive_.Linux("BACKUP"));
  drive_.WriteFile("BACKUP/B.ZIP.bad", "kept");
  BoxRecorder boxes;
  boxes.whileShown = [&](const ui::ModalShowing&) {
    // The list already holds the box that is up, so the folder is swapped at the first box only.
    // The box for b.zip is the second and changes nothing.
    if (boxes.shown.size() != 1) return;
    std::filesystem::remove_all(drive_.Linux("RUN"));
    std::filesystem::copy(drive_.Linux("BACKUP"), drive_.Linux("RUN"));
  };
  RenameBadFiles();
  // a.zip fails on the a.zip.BAD written at the start. b.zip fails on B.ZIP.bad, which came with
  // the restored folder, so names read before the first box would not be enough.
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                               "Rename of File : \ra.zip to File : a.zip.BAD failed\rErrorCode :5",
                               "Rename of File : \rb.zip to File : b.zip.BAD failed\rErrorCode :5",
                           }));
  EXPECT_EQ(NamesInRun(), (std::set<std::string>{"B.ZIP.bad", "a.zip", "a.zip.BAD", "b.zip", "c.zip.BAD"}));
  EXPECT_EQ(drive_.ReadFile("RUN/B.ZIP.bad"), "kept");
  EXPECT_EQ(drive_.ReadFile("RUN/b.zip"), "b.zip");
}

TEST_F(BadFilesTest, ActsInTheRunsFolderWhateverIsCurrentAndNeverOutsideIt) {
  drive_.WriteFile("RUN/sub/x.zip", "x");
  drive_.WriteFile("x.zip", "root");
  InfoData.lbBadFiles.Clear();
  // Only a.zip is a plain name. The other four hold a folder, a parent step or a drive, and are
  // passed over without a box. RUN/sub/x.zip and the x.zip in the root exist, so acting on such a
  // name would show.
  for (const char* name : {"a.zip", "sub\\x.zip", "..\\x.zip", "C:\\x.zip", "C:x.zip"}) InfoData.lbBadFiles.Add(name);
  dos::ChangeDir("C:\\OTHER");
  BoxRecorder boxes;
  RenameBadFiles();
  EXPECT_EQ(drive_.ReadFile("RUN/a.zip.BAD"), "a.zip");
  drive_.WriteFile("RUN/a.zip", "again");
  DeleteBadFiles();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(InRun("a.zip"));
  EXPECT_EQ(drive_.ReadFile("OTHER/a.zip"), "elsewhere");
  EXPECT_FALSE(drive_.Exists("OTHER/a.zip.BAD"));
  EXPECT_EQ(drive_.ReadFile("RUN/sub/x.zip"), "x");
  EXPECT_EQ(drive_.ReadFile("x.zip"), "root");
  EXPECT_FALSE(drive_.Exists("x.zip.BAD") || drive_.Exists("RUN/sub/x.zip.BAD"));
}

TEST_F(BadFilesTest, WindowListsTheNamesAndItsButtonsFollowAllowActions) {
  for (const std::uint8_t allow : {std::uint8_t{0}, std::uint8_t{1}}) {
    Form6->AllowActions = allow;
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      EXPECT_EQ(Form6->DeleteButton->Enabled(), allow != 0);
      EXPECT_EQ(Form6->BitBtn2->Enabled(), allow != 0);
      EXPECT_TRUE(Form6->BitBtn3->Enabled());
      EXPECT_EQ(Form6->ListView1->Count(), 3);
      // EXPECT_EQ does not stop the test, so the third row is read only when it is there.
      if (Form6->ListView1->Count() == 3) {
        EXPECT_EQ(Form6->ListView1->Caption(2), "c.zip");
      }
      EXPECT_EQ(Form6->ListView1->PictureIndexOf(0), 0);
      Form6->BitBtn3->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(Form6->ShowModal(), ui::cmCancel);
    EXPECT_EQ(InfoData.lbBadFiles.Count(), 3);
    EXPECT_TRUE(InRun("a.zip"));
  }
}

TEST_F(BadFilesTest, DeleteAllAndRenameAllEndTheWindowWithOkAndKeepTheList) {
  Form6->AllowActions = 1;
  {
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      Form6->BitBtn2->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(Form6->ShowModal(), ui::cmOK);
  }
  EXPECT_EQ(drive_.ReadFile("RUN/c.zip.BAD"), "c.zip");
  // The renames took the files away, so they are written again for the delete button.
  for (const char* name : {"a.zip", "b.zip", "c.zip"}) drive_.WriteFile(std::string("RUN/") + name, name);
  {
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      Form6->DeleteButton->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(Form6->ShowModal(), ui::cmOK);
  }
  EXPECT_FALSE(InRun("a.zip") || InRun("b.zip") || InRun("c.zip"));
  EXPECT_EQ(InfoData.lbBadFiles.Count(), 3);
  // A later showing lists the same names again.
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    EXPECT_EQ(Form6->ListView1->Count(), 3);
    return ui::cmCancel;
  });
  Form6->ShowModal();
}

// The run's folder goes while the window waits, and a twin of another case
// takes its path: neither button touches the twin's files.
TEST_F(BadFilesTest, ButtonsActOnlyInTheFolderTheWindowShowed) {
  Form6->AllowActions = 1;
  for (ui::TBitBtn* button : {Form6->DeleteButton, Form6->BitBtn2}) {
    SCOPED_TRACE(button->Name());
    // The round before left the twin's files in run, and RUN was moved away, so both are cleared
    // and RUN is built anew.
    std::filesystem::remove_all(drive_.Linux("RUN"));
    std::filesystem::remove_all(drive_.Linux("run"));
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) drive_.WriteFile(std::string("RUN/") + name, name);
    std::vector<std::string> boxes;
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      // The driver is called for the window and again for the message box that the click brings
      // up. The box is only noted and answered, so the folder is swapped once.
      if (showing.kind == ui::ModalShowing::Kind::MessageBox) {
        boxes.push_back(showing.text);
        return ui::cmOK;
      }
      // After this, C:\RUN can be matched only by run, which differs in case. The action has to
      // notice that this is not the folder it showed.
      std::filesystem::rename(drive_.Linux("RUN"), drive_.Linux("gone"));
      for (const char* name : {"a.zip", "b.zip", "c.zip"}) drive_.WriteFile(std::string("run/") + name, "twin");
      button->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(Form6->ShowModal(), ui::cmOK);
    // The missing folder is reported once for the whole batch, not once for each name, and the
    // window still ends with cmOK.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Unable to find Directory :C:\\RUN\r" +
                                               ErrorCodeLine(dos::ERROR_PATH_NOT_FOUND)}));
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) EXPECT_EQ(drive_.ReadFile(std::string("run/") + name), "twin");
    EXPECT_FALSE(drive_.Exists("run/a.zip.BAD"));
    std::filesystem::remove_all(drive_.Linux("gone"));
  }
}

TEST_F(BadFilesTest, OnlyTheCloseCommandEmptiesTheList) {
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    Form6->Close();
    return ui::cmNull;
  });
  // Close gives the same result as BitBtn3, cmCancel, so a caller can tell the two apart only by
  // the list: empty here, still three names after the button.
  EXPECT_EQ(Form6->ShowModal(), ui::cmCancel);
  EXPECT_EQ(InfoData.lbBadFiles.Count(), 0);
}

TEST_F(BadFilesTest, NothingToDoWithAnEmptyList) {
  InfoData.lbBadFiles.Clear();
  BoxRecorder boxes;
  DeleteBadFiles();
  RenameBadFiles();
  Form6->AllowActions = 1;
  // An empty list is no error: both buttons end the window with cmOK, no box appears, and a.zip
  // stays although it is on the disk.
  for (ui::TBitBtn* button : {Form6->DeleteButton, Form6->BitBtn2}) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      EXPECT_EQ(Form6->ListView1->Count(), 0);
      button->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(Form6->ShowModal(), ui::cmOK);
  }
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(InRun("a.zip"));
  EXPECT_FALSE(InRun("a.zip.BAD"));
}

}  // namespace
