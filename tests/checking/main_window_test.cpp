// The main window driven as a person drives it: load a list or choose a
// target, select, run, and the follow-up, with the program's own windows.

#include "support/run_harness.h"
#include "run_rows.h"

#include "checking/bad_files_window.h"
#include "checking/data_store_window.h"
#include "checking/filter_dialog.h"
#include "checking/main_window.h"
#include "checking/missing_files_window.h"
#include "checking/progress_window.h"
#include "checking/summary_window.h"
#include "filebox/file_open_dialog.h"
#include "checking/comment_editor.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "settings/settings_notebook.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/user_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr const char* kGood = "abc";  // CRC-32 352441C2
constexpr const char* kSfv = "a.txt 352441C2\r\nb.txt 352441C2\r\n";

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    WriteDefaultSettings(drive);
    drive.WriteFile("DATA/a.txt", kGood);
    drive.WriteFile("DATA/b.txt", "abd");
    drive.WriteFile("DATA/c.txt", kGood);
    drive.WriteFile("DATA/list.sfv", kSfv);
    harness_.otherShowing = [this](ui::ModalShowing& showing) { return Answer(showing); };
  }
  ~MainWindowTest() override {
    if (form.WindowOpen()) form.Close();
  }

  // The first showing of the main window, as the program starts it.
  void Start() { form.Show(); }

  // "Load " in verify mode, the program's file-open dialog accepting the list.
  void LoadList(const std::string& relative) {
    openAnswer = relative.empty() ? std::string() : drive.Os2(relative);
    form.LoadButton->Click();
  }
  // "Save" in create mode, the save dialog choosing the target and its type.
  void ChooseTarget(const std::string& relative, int type) {
    saveAnswer = drive.Os2(relative);
    saveType = type;
    form.RadioCreate->Click();
    form.LoadButton->Click();
  }
  void SelectAll() { form.FileListBox1->SetAllSelected(true); }
  std::vector<std::string> Selected() const {
    std::vector<std::string> names;
    for (int i : form.FileListBox1->SelectedIndices()) names.push_back(form.FileListBox1->Item(i));
    return names;
  }
  std::vector<std::string> Texts(const TTextList& list) const { return list.Items(); }

  int Answer(ui::ModalShowing& showing) {
    shownForms.push_back(showing.caption);
    if (showing.form == MyFileOpenDialog) {
      if (openAnswer.empty()) return ui::cmCancel;
      MyFileOpenDialog->FileName = openAnswer;
      return ui::cmOK;
    }
    if (showing.kind == ui::ModalShowing::Kind::SaveDialog) {
      if (saveAnswer.empty()) return ui::cmCancel;
      showing.fileName = saveAnswer;
      showing.filterIndex = saveType;
      return ui::cmOK;
    }
    if (showing.form != nullptr && showing.form == NotebookDlg1) {
      if (inNotebook) inNotebook(*NotebookDlg1);
      NotebookDlg1->OkButton->Click();
      return ui::cmNull;
    }
    if (showing.form == UebersichtsForm) {
      summaries.push_back(UebersichtsForm->Label5->Caption() + "/" + UebersichtsForm->Label6->Caption() + "/" +
                          UebersichtsForm->Label4->Caption());
      return ui::cmOK;
    }
    if (showing.form == FilterDialog && inFilter) {
      inFilter(*FilterDialog);
      return ui::cmCancel;  // "~Close"
    }
    if (showing.form == Form9 && inComments) inComments(*Form9);
    if (showing.form == InfoDataForm && inInfo) inInfo();
    if (showing.form == Form5) {
      heldAtMissingFiles = Form1->InputHeld();
      missingShown = Form5->ListBox1->Items();
      missingCaption = Form5->GroupBox1->Caption();
    }
    if (showing.form == Form5 || showing.form == Form6 || showing.form == InfoDataForm || showing.form == Form9)
      return ui::cmOK;
    return RunHarness::kPassOn;
  }

  RunHarness harness_;
  TempDrive& drive = harness_.drive;
  TForm1& form = *Form1;
  ui::NoPause noPause_;
  std::string openAnswer;
  std::string saveAnswer;
  int saveType = 1;
  std::function<void(TNotebookDlg1&)> inNotebook;
  std::function<void(TFilterDialog&)> inFilter;
  std::function<void(TForm9&)> inComments;
  std::function<void()> inInfo;
  std::vector<std::string> shownForms;
  std::vector<std::string> summaries;
  bool heldAtMissingFiles = false;
  std::vector<std::string> missingShown;  // the rows of the missing-files window at its last showing
  std::string missingCaption;
};

// Every control the window's state rules set, in one line.
std::string Controls(const TForm1& f) {
  auto on = [](const ui::TControl* c) { return c->Enabled() ? "1" : "0"; };
  auto tick = [](bool t) { return t ? "x" : "-"; };
  return "edit=" + f.Edit1->Text() + " verify=" + on(f.RadioVerify) + tick(f.RadioVerify->Checked()) +
         " create=" + on(f.RadioCreate) + tick(f.RadioCreate->Checked()) + " load=" + f.LoadButton->Caption() +
         on(f.LoadButton) + " size=" + on(f.FileSizeCheckBox) + tick(f.FileSizeCheckBox->Checked()) +
         " log=" + on(f.CheckBox2) + " filter=" + on(f.FilterButton) + (f.FilterButton->Visible() ? "v" : "h") +
         " next=" + on(f.NextButton) + " back=" + on(f.BackButton) + " comment=" + on(f.CommentButton) +
         " error=" + on(f.ErrorButton);
}

TEST_F(MainWindowTest, TheControlsFollowTheStateRules) {
  drive.WriteFile("DATA/sizes.sfv", ";  3 a.txt\r\n;!SFV_COMMENT_START\r\n;x\r\n;!SFV_COMMENT_END\r\na.txt 352441C2\r\n"
                                    "gone.txt 352441C2\r\n");
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string expected;
  };
  const std::vector<Step> steps = {
      {"start", [&] { Start(); },
       "edit= verify=1x create=1- load=Load 1 size=0x log=0 filter=0h next=0 back=0 comment=0 error=0"},
      {"Create clicked", [&] { form.RadioCreate->Click(); },
       "edit= verify=1- create=1x load=Save1 size=0x log=0 filter=0v next=0 back=0 comment=0 error=0"},
      {"Verify clicked", [&] { form.RadioVerify->Click(); },
       "edit= verify=1x create=1- load=Load1 size=0x log=1 filter=0h next=0 back=0 comment=0 error=0"},
      {"list with sizes, a comment and a missing name", [&] { LoadList("DATA\\sizes.sfv"); },
       "edit=sizes.sfv verify=1x create=0- load=Load1 size=1x log=1 filter=1h next=1 back=1 comment=1 error=1"},
      {"open dialog cancelled", [&] { LoadList(""); },
       "edit=sizes.sfv verify=1x create=0- load=Load1 size=0x log=1 filter=1h next=0 back=0 comment=1 error=1"},
      {"list without sizes", [&] { LoadList("DATA\\list.sfv"); },
       "edit=list.sfv verify=1x create=0- load=Load1 size=0- log=1 filter=1h next=1 back=1 comment=0 error=0"},
      {"Back", [&] { form.BackButton->Click(); },
       "edit= verify=1x create=1- load=Load1 size=0- log=1 filter=1h next=0 back=0 comment=0 error=0"},
      {"target chosen", [&] { ChooseTarget("DATA\\new.md5", 2); },
       "edit=new.md5 verify=0- create=1x load=Save1 size=0- log=0 filter=1v next=1 back=1 comment=1 error=0"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Controls(form), step.expected) << step.what;
  }
  // The target's type decides the checksum mode, whatever its extension says.
  EXPECT_EQ(ChecksumMode, 0);
  EXPECT_EQ(CreateMode, 1);
  EXPECT_EQ(InfoData.EditChecksum_File_Filename, drive.Os2("DATA\\new.md5"));
  EXPECT_EQ(form.Label2->Caption(), drive.Os2("DATA"));
}

TEST_F(MainWindowTest, TheModeAndTheLogFollowTheBoxesHoweverTheUserChangesThem) {
  Start();
  const std::pair<const char*, std::function<void(ui::TControl&)>> actions[] = {
      {"space key", [](ui::TControl& c) { PressKey(c, Qt::Key_Space); }},
      {"Toggle action", [](ui::TControl& c) { ToggleByAccessibility(c); }},
  };
  for (const auto& [name, act] : actions) {
    act(*form.RadioCreate);
    EXPECT_FALSE(form.RadioVerify->Checked()) << name;
    EXPECT_EQ(CreateMode, 1) << name;
    EXPECT_EQ(VerifyMode, 0) << name;
    EXPECT_EQ(form.LoadButton->Caption(), "Save") << name;
    act(*form.RadioVerify);
    EXPECT_FALSE(form.RadioCreate->Checked()) << name;
    EXPECT_EQ(VerifyMode, 1) << name;
    EXPECT_EQ(CreateMode, 0) << name;
    act(*form.CheckBox2);
    EXPECT_TRUE(form.CheckBox2->Checked()) << name;
    EXPECT_EQ(LogEnabled, 1) << name;
    EXPECT_TRUE(form.Edit2->Visible()) << name;
    act(*form.CheckBox2);
    EXPECT_EQ(LogEnabled, 0) << name;
  }
}

TEST_F(MainWindowTest, AListSelectsItsFilesByNameWithoutCaseAndCollectsTheMissingOnes) {
  // b.txt in another case of A to Z, a.txt twice, an umlaut in another case.
  std::string list = "B.TXT 352441C2\r\na.txt 352441C2\r\na.txt 352441C2\r\n\x84.txt 352441C2\r\n";
  drive.WriteFile("DATA/\x8E.txt", kGood);
  for (int i = 0; i < 300; ++i) {
    const std::string name = "f" + std::to_string(1000 + i) + ".bin";
    drive.WriteFile("DATA/" + name, "");
    list += name + " 00000000\r\n";
  }
  drive.WriteFile("DATA/many.sfv", list);
  Start();
  OptionRecord.PopupNotFound = true;
  LoadList("DATA\\many.sfv");

  const std::vector<std::string> selected = Selected();
  ASSERT_EQ(selected.size(), 302u);  // a.txt once, b.txt, the 300 others however far down
  EXPECT_EQ(selected[0], "a.txt");
  EXPECT_EQ(selected[1], "b.txt");
  EXPECT_EQ(Texts(InfoData.lbFileNotFound), std::vector<std::string>{"\x84.txt"});
  EXPECT_TRUE(form.ErrorButton->Enabled());
  EXPECT_EQ(std::count(shownForms.begin(), shownForms.end(), Form5->Caption()), 1);
  EXPECT_TRUE(heldAtMissingFiles);  // nothing may empty the store while the list loads
  EXPECT_FALSE(form.InputHeld());
  EXPECT_FALSE(Form7->WindowOpen());
}

// A name twice is missing twice; a name whose only other case was taken by
// its exact name is missing; a name in another case of a file is found.
TEST_F(MainWindowTest, TheMissingFilesWindowListsExactlyTheMissingNamesInListOrder) {
  drive.WriteFile("DATA/gone.sfv",
                  "z.bin 00000000\r\nA.TXT 352441C2\r\nb.bin 00000000\r\nc.TXT 352441C2\r\n"
                  "a.txt 352441C2\r\nz.bin 00000000\r\n\x84.bin 00000000\r\n");
  Start();
  OptionRecord.PopupNotFound = true;
  LoadList("DATA\\gone.sfv");

  const std::vector<std::string> missing{"z.bin", "A.TXT", "b.bin", "z.bin", "\x84.bin"};
  EXPECT_EQ(Texts(InfoData.lbFileNotFound), missing);
  EXPECT_EQ(missingShown, missing);
  EXPECT_EQ(missingCaption, "5 File(s) could not be found");
  EXPECT_EQ(Selected(), (std::vector<std::string>{"a.txt", "c.txt"}));
}

TEST_F(MainWindowTest, NextWithNothingSelectedKeepsTheList) {
  Start();
  LoadList("DATA\\list.sfv");
  form.FileListBox1->SetAllSelected(false);
  form.NextButton->Click();
  ASSERT_EQ(harness_.boxes.size(), 1u);
  EXPECT_EQ(harness_.boxes[0].text, "No Files currently selected");
  EXPECT_EQ(harness_.runWindows, 0);
  EXPECT_EQ(InfoData.lbPreStoredFilename.Count(), 2);
  EXPECT_TRUE(form.NextButton->Enabled());
}

// "Info" finds a selected file's entry as the selection paired them: each
// case twin its own, and a twin that no name took none.
TEST_F(MainWindowTest, InfoFocusesTheEntryThePairingGaveEachSelectedFile) {
  struct Case {
    const char* what;
    std::vector<std::string> listed;
    std::string focused;  // name:index shown/row selected, "!" with the warning
  };
  const Case cases[] = {
      {"both listed", {"a.bin", "A.BIN"}, "a.bin:0/0 A.BIN:1/1 "},
      {"A.Bin listed: A.BIN takes it", {"A.Bin"}, "a.bin:-1/-1! A.BIN:0/0 "},
  };
  drive.WriteFile("TWINS/a.bin", kGood);
  drive.WriteFile("TWINS/A.BIN", kGood);
  Start();
  for (const Case& c : cases) {
    std::string list;
    for (const std::string& name : c.listed) list += name + " 352441C2\r\n";
    drive.WriteFile("TWINS/list.sfv", list);
    LoadList("TWINS\\list.sfv");
    SelectAll();
    std::string focused;
    inInfo = [&] {
      TInfoDataForm& info = *InfoDataForm;
      const std::vector<std::string> rows = info.lbSelectedFiles->Items();
      for (const std::string name : {"a.bin", "A.BIN"}) {
        const auto row = std::find(rows.begin(), rows.end(), name);
        ASSERT_NE(row, rows.end()) << name;
        ClickItem(*info.lbSelectedFiles, static_cast<int>(row - rows.begin()));
        focused += name + ":" + info.LabelReturnedIndex->Caption() + "/" +
                   std::to_string(info.lbPreStoredFilename->ItemIndex()) + (info.WarningLabel->Visible() ? "! " : " ");
      }
    };
    form.MenuItem3->Click();
    EXPECT_EQ(focused, c.focused) << c.what;
    form.BackButton->Click();
  }
  inInfo = nullptr;
}

// Load, select, run, the automatic rename, the summary, and back to the start.
TEST_F(MainWindowTest, AVerifyRunEndsInItsFollowUpAndTheStartState) {
  drive.WriteFile("DATA/b.txt.BAD", "older");  // a rename never replaces it
  drive.WriteFile("DATA/c.txt", "abd");
  drive.WriteFile("DATA/list.sfv", kSfv + std::string("c.txt 352441C2\r\n"));
  Start();
  OptionRecord.AutoFunctions = true;
  OptionRecord.AutoDeleteConfirm = false;
  OptionRecord.AutoRename = true;
  OptionRecord.ShowStatistic = true;
  form.RadioVerify->Click();  // the log box is there in verify mode
  LoadList("DATA\\list.sfv");
  form.CheckBox2->Click();
  form.Edit2->SetText(drive.Os2("bad.log"));
  drive.WriteFile("bad.log", "old contents");
  ASSERT_EQ(Selected().size(), 3u);

  form.NextButton->Click();

  EXPECT_EQ(harness_.runWindows, 1);
  EXPECT_EQ(summaries, std::vector<std::string>{"3/1/2"});
  EXPECT_EQ(drive.ReadFile("DATA/b.txt.BAD"), "older");
  EXPECT_TRUE(drive.Exists("DATA/b.txt"));
  EXPECT_EQ(drive.ReadFile("DATA/c.txt.BAD"), "abd");
  EXPECT_EQ(drive.ReadFile("bad.log"), "b.txt\r\nc.txt\r\n");
  EXPECT_FALSE(LogFile.IsOpen());
  EXPECT_EQ(Form6->AllowActions, 1);
  // Back at the start: the store empty, the folder listed again with nothing selected.
  EXPECT_EQ(InfoData.lbPreStoredFilename.Count(), 0);
  EXPECT_EQ(InfoData.lbBadFiles.Count(), 0);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(form.Edit1->Text(), "");
  EXPECT_FALSE(form.NextButton->Enabled());
  EXPECT_EQ(form.WindowState(), ui::TWindowState::Normal);
}

// Two files whose names differ only in case, a list naming one or both: each
// listed name is checked against the file of exactly its name, and against a
// file of another case only when no file has it exactly; each file against
// one name at most. The follow-up renames or deletes exactly the file that
// was checked, and when that one has gone meanwhile it says so and leaves
// its twin alone. The marker says every name of the list was found good.
TEST_F(MainWindowTest, NamesThatDifferOnlyInCaseAreEachCheckedAndActedOnAsThemselves) {
  enum class Then { Rename, Delete };
  struct Case {
    const char* what;
    std::uint8_t mode;                // 1 SFV, 0 MD5
    std::vector<std::string> listed;  // each with the checksum of kGood
    const char* lower;                // the bytes of a.bin and of A.BIN
    const char* upper;
    Then then;
    const char* goneAfterRun;  // removed before the follow-up
    std::string rows;          // the run's rows, name:outcome
    std::string after;         // the folder's files afterwards
    bool marker;
    std::vector<std::string> boxes;
  };
  const std::string renameGone = "Rename of File : \ra.bin to File : a.bin.BAD failed\rErrorCode :2";
  const std::string deleteGone = "File(s) could not be deleted, ErrorCode :2";
  const Case cases[] = {
      {"SFV, a.bin listed", 1, {"a.bin"}, "abd", kGood, Then::Delete, nullptr, "a.bin:bad", "A.BIN=abc", false, {}},
      {"SFV, both listed, A.BIN bad", 1, {"a.bin", "A.BIN"}, kGood, "abd", Then::Rename, nullptr,
       "A.BIN:bad a.bin:good", "A.BIN.BAD=abd a.bin=abc", false, {}},
      {"SFV, both listed, a.bin bad", 1, {"a.bin", "A.BIN"}, "abd", kGood, Then::Rename, nullptr,
       "A.BIN:good a.bin:bad", "A.BIN=abc a.bin.BAD=abd", false, {}},
      {"SFV, both listed and good", 1, {"A.BIN", "a.bin"}, kGood, kGood, Then::Delete, nullptr,
       "A.BIN:good a.bin:good", "A.BIN=abc a.bin=abc", true, {}},
      {"SFV, A.Bin listed: one file of another case", 1, {"A.Bin"}, "abd", kGood, Then::Delete, nullptr,
       "A.BIN:good", "A.BIN=abc a.bin=abd", true, {}},
      {"SFV, bad a.bin gone before the rename", 1, {"a.bin"}, "abd", "abd", Then::Rename, "a.bin", "a.bin:bad",
       "A.BIN=abd", false, {renameGone}},
      {"MD5, a.bin listed", 0, {"a.bin"}, "abd", kGood, Then::Delete, nullptr, "a.bin:bad", "A.BIN=abc", false, {}},
      {"MD5, both listed, a.bin bad", 0, {"a.bin", "A.BIN"}, "abd", kGood, Then::Rename, nullptr,
       "A.BIN:good a.bin:bad", "A.BIN=abc a.bin.BAD=abd", false, {}},
      {"MD5, a.bin and A.Bin listed: A.Bin takes the file left", 0, {"a.bin", "A.Bin"}, kGood, "abd", Then::Delete,
       nullptr, "A.BIN:bad a.bin:good", "a.bin=abc", false, {}},
      {"MD5, both listed and good", 0, {"a.bin", "A.BIN"}, kGood, kGood, Then::Rename, nullptr,
       "A.BIN:good a.bin:good", "A.BIN=abc a.bin=abc", true, {}},
      {"MD5, bad a.bin gone before the delete", 0, {"a.bin"}, "abd", "abd", Then::Delete, "a.bin", "a.bin:bad",
       "A.BIN=abd", false, {deleteGone}},
  };
  auto folderFiles = [&] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(drive.Linux("CASE"))) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.rfind("list.", 0) != 0)
        files.push_back(name + "=" + drive.ReadFile("CASE/" + name));
    }
    std::sort(files.begin(), files.end());
    return testing::PrintToString(files);
  };
  auto rows = [](const ui::TListView& view) {
    const std::vector<std::string> captions = RowCaptions(view);
    const std::vector<CheckStatus> statuses = RowStatuses(view);
    std::string text;
    for (std::size_t i = 0; i < captions.size() && i < statuses.size(); ++i)
      text += (text.empty() ? "" : " ") + captions[i] + ":" +
              (statuses[i] == csGood ? "good" : statuses[i] == csBad ? "bad" : "other");
    return text;
  };
  auto split = [](const std::string& words) {
    std::vector<std::string> parts;
    std::istringstream in(words);
    for (std::string word; in >> word;) parts.push_back(word);
    return testing::PrintToString(parts);
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(drive.Linux("CASE"));
    drive.WriteFile("CASE/a.bin", c.lower);
    drive.WriteFile("CASE/A.BIN", c.upper);
    std::string list;
    for (const std::string& name : c.listed)
      list += c.mode == 1 ? name + " 352441C2\r\n" : "900150983cd24fb0d6963f7d28e17f72 *" + name + "\r\n";
    const std::string listName = c.mode == 1 ? "list.sfv" : "list.md5";
    drive.WriteFile("CASE/" + listName, list);
    OptionRecord.AutoFunctions = true;
    OptionRecord.AutoDeleteConfirm = false;
    OptionRecord.AutoDeleteNoConfirm = c.then == Then::Delete;
    OptionRecord.AutoRename = c.then == Then::Rename;
    OptionRecord.CreateDirMessage = true;
    OptionRecord.DirMessage = "ALL_OK";
    OptionRecord.ShowStatistic = false;
    const char* gone = c.goneAfterRun;
    harness_.atEnd = [&, gone, mode = c.mode] {
      if (gone != nullptr) std::filesystem::remove(drive.Linux(std::string("CASE/") + gone));
      mode == 1 ? Form4->BitBtn1->Click() : MD5Form->BitBtn1->Click();
    };
    harness_.boxes.clear();

    LoadList("CASE\\" + listName);
    ASSERT_EQ(ChecksumMode, c.mode);
    form.NextButton->Click();

    EXPECT_EQ(rows(c.mode == 1 ? *Form4->ListView1 : *MD5Form->ListView1), c.rows);
    EXPECT_EQ(folderFiles(), split(c.after));
    EXPECT_EQ(drive.Exists("CASE/ALL_OK"), c.marker);
    std::vector<std::string> boxes;
    for (const ui::ModalShowing& box : harness_.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes, c.boxes);
  }
}

// md5sum -c passes all three files of this list and warns of its last line.
TEST_F(MainWindowTest, AStrayLineUnderAnMd5ListLeavesItsGoodFilesGood) {
  const std::string digest = "900150983cd24fb0d6963f7d28e17f72  ";  // of kGood, as md5sum writes it
  for (const char* name : {"a.bin", "b.bin", "c.bin"}) drive.WriteFile(std::string("MD5/") + name, kGood);
  drive.WriteFile("MD5/list.md5", digest + "a.bin\n" + digest + "b.bin\n" + digest + "c.bin\n \n");
  Start();
  OptionRecord.AutoFunctions = true;
  OptionRecord.AutoDeleteConfirm = false;
  OptionRecord.AutoRename = true;
  OptionRecord.ShowStatistic = true;
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";

  LoadList("MD5\\list.md5");
  EXPECT_EQ(ChecksumMode, 0);
  ASSERT_EQ(Selected().size(), 3u);
  form.NextButton->Click();

  EXPECT_EQ(summaries, std::vector<std::string>{"3/3/0"});
  for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
    EXPECT_EQ(drive.ReadFile(std::string("MD5/") + name), kGood) << name;
    EXPECT_FALSE(drive.Exists(std::string("MD5/") + name + ".BAD")) << name;
  }
  EXPECT_TRUE(drive.Exists("MD5/ALL_OK"));
  ASSERT_EQ(harness_.boxes.size(), 1u);  // the stray line, as any invalid entry
  EXPECT_EQ(harness_.boxes[0].text, "Invalid Entry in SFV File found\rEntry :  is invalid");
}

// md5sum escapes such names in its lists; no drive path can carry the one,
// and no run opens the other, though the folder lists it.
TEST_F(MainWindowTest, NamesWithABackslashOrALineBreakAreMissingThoughTheirFilesAreThere) {
  const std::string digest = "\\900150983cd24fb0d6963f7d28e17f72  ";
  drive.WriteFile("ESC/good.txt", kGood);
  for (const char* name : {"back\\slash", "line\nfeed"}) std::ofstream(drive.Linux("ESC") + "/" + name) << kGood;
  drive.WriteFile("ESC/list.md5", digest + "back\\\\slash\n" + digest.substr(1) + "good.txt\n" + digest + "line\\nfeed\n");
  Start();
  LoadList("ESC\\list.md5");
  EXPECT_EQ(ChecksumMode, 0);
  EXPECT_EQ(Selected(), std::vector<std::string>{"good.txt"});
  EXPECT_EQ(Texts(InfoData.lbFileNotFound), (std::vector<std::string>{"back\\slash", "line\nfeed"}));
  EXPECT_TRUE(harness_.boxes.empty());
}

TEST_F(MainWindowTest, TheSummaryFollowsWhetherTheRunWasCancelled) {
  struct Case {
    const char* what;
    std::uint8_t mode;
    const char* list;
    bool cancel;
    std::size_t summaries;
  };
  const Case cases[] = {
      {"CRC-32 run", 1, "list.sfv", false, 1},
      {"CRC-32 run cancelled", 1, "list.sfv", true, 0},
      {"MD5 run", 0, "list.md5", false, 1},
      {"MD5 run cancelled", 0, "list.md5", true, 0},
  };
  drive.WriteFile("DATA/list.md5", "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n");
  Start();
  OptionRecord.ShowStatistic = true;
  for (const Case& c : cases) {
    summaries.clear();
    LoadList(std::string("DATA\\") + c.list);
    ASSERT_EQ(ChecksumMode, c.mode) << c.what;
    harness_.duringRun = c.cancel && c.mode == 1 ? std::function<void()>([] { Form4->BitBtn1->Click(); }) : nullptr;
    // A file gone after it was selected cancels the MD5 run, as its Cancel button does.
    if (c.mode == 0 && c.cancel) std::remove(drive.Linux("DATA/a.txt").c_str());
    form.NextButton->Click();
    EXPECT_EQ(summaries.size(), c.summaries) << c.what;
    drive.WriteFile("DATA/a.txt", kGood);
  }
}

// The marker says every file of the list is fine: a run that finds otherwise
// takes an empty marker folder away; one that holds anything is the user's.
TEST_F(MainWindowTest, AFailedVerifyTakesAnEmptyMarkerFolderAway) {
  const std::string md5 = "900150983cd24fb0d6963f7d28e17f72 *";  // of "abc"
  struct Case {
    const char* what;
    std::string list;
    const char* marker;  // nullptr: none before the run, "": an empty folder, else a file in it
    const char* goneBeforeRun;
    bool cancel;
    bool markedAfter;
  };
  const Case cases[] = {
      {"all good", "a.txt 352441C2\r\n", nullptr, nullptr, false, true},
      {"all good, MD5", md5 + "a.txt\r\n", nullptr, nullptr, false, true},
      {"bad checksum", "a.txt 352441C2\r\nb.txt 352441C2\r\n", "", nullptr, false, false},
      {"bad checksum, MD5", md5 + "a.txt\r\n" + md5 + "b.txt\r\n", "", nullptr, false, false},
      {"wrong size", ";  4 a.txt\r\na.txt 352441C2\r\n", "", nullptr, false, false},
      {"missing from the folder", "a.txt 352441C2\r\ngone.txt 352441C2\r\n", "", nullptr, false, false},
      {"gone before the run", "a.txt 352441C2\r\nc.txt 352441C2\r\n", "", "c.txt", false, false},
      {"bad checksum, marker holds a file", "a.txt 352441C2\r\nb.txt 352441C2\r\n", "note.txt", nullptr, false,
       true},
      {"bad checksum, cancelled", "a.txt 352441C2\r\nb.txt 352441C2\r\n", "", nullptr, true, true},
  };
  Start();
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(drive.Linux("DATA/ALL_OK"));
    if (c.marker != nullptr) std::filesystem::create_directory(drive.Linux("DATA/ALL_OK"));
    if (c.marker != nullptr && *c.marker != '\0') drive.WriteFile(std::string("DATA/ALL_OK/") + c.marker, "");
    drive.WriteFile("DATA/c.txt", kGood);
    drive.WriteFile("DATA/check.lst", c.list);
    harness_.boxes.clear();
    LoadList("DATA\\check.lst");
    if (c.goneBeforeRun != nullptr) std::remove(drive.Linux(std::string("DATA/") + c.goneBeforeRun).c_str());
    harness_.duringRun = c.cancel ? std::function<void()>([] { Form4->BitBtn1->Click(); }) : nullptr;
    form.NextButton->Click();
    EXPECT_EQ(drive.Exists("DATA/ALL_OK"), c.markedAfter);
    if (c.marker != nullptr && *c.marker != '\0') {
      EXPECT_TRUE(drive.Exists(std::string("DATA/ALL_OK/") + c.marker));
    }
    EXPECT_TRUE(harness_.boxes.empty()) << harness_.boxes.front().text;
  }
}

// The list's folder LIST goes after loading, before "Next" or while the run's
// window waits at its end, and its twin "list" of another case stays, with
// files of the same names that the layer would find under the old path:
// nothing of the twin is checked, renamed, deleted or marked, no list is
// written there, and the box of a list that cannot be opened says why.
TEST_F(MainWindowTest, AListsFolderGoneBesideItsCaseTwinIsNeitherCheckedNorActedOn) {
  const std::string md5 = "900150983cd24fb0d6963f7d28e17f72 *";  // of "abc"
  const std::string cannotOpen = "Cannot Open SFV File\rError Code :3\rFilename :";
  struct Case {
    const char* what;
    const char* list;  // a list to verify, or a target to create
    std::string lines;
    bool create;
    bool goneAfterRun;
    const char* twinB;  // the bytes of the twin's b.txt
    bool rename;        // else delete
    int runs;
    std::string box;
  };
  const Case cases[] = {
      {"a new SFV list", "new.sfv", "", true, false, kGood, true, 0, "Cannot Create SFV File , Error Code 3"},
      {"SFV, the twin's files all good", "list.sfv", kSfv, false, false, kGood, true, 0,
       cannotOpen + drive.Os2("LIST\\list.sfv")},
      {"SFV, a bad file in the twin", "list.sfv", kSfv, false, false, "abd", true, 0,
       cannotOpen + drive.Os2("LIST\\list.sfv")},
      {"MD5, a bad file in the twin", "list.md5", md5 + "a.txt\r\n" + md5 + "b.txt\r\n", false, false, "abd", false, 0,
       cannotOpen + drive.Os2("LIST\\list.md5")},
      {"SFV, gone while the run's window waits", "list.sfv", kSfv, false, true, "abd", true, 1,
       cannotOpen + drive.Os2("LIST\\list.sfv")},
  };
  auto twin = [&] {  // its entries, a file with its bytes
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(drive.Linux("list"))) {
      const std::string name = entry.path().filename().string();
      entries.push_back(entry.is_regular_file() ? name + "=" + drive.ReadFile("list/" + name) : name);
    }
    std::sort(entries.begin(), entries.end());
    return testing::PrintToString(entries);
  };
  Start();
  OptionRecord.AutoFunctions = true;
  OptionRecord.AutoDeleteConfirm = false;
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.ShowStatistic = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(drive.Linux("list"));
    drive.WriteFile("LIST/a.txt", kGood);
    drive.WriteFile("LIST/b.txt", "abd");
    drive.WriteFile("list/a.txt", kGood);
    drive.WriteFile("list/b.txt", c.twinB);
    if (!c.create) {
      drive.WriteFile(std::string("LIST/") + c.list, c.lines);
      drive.WriteFile(std::string("list/") + c.list, c.lines);
    }
    const std::string before = twin();
    OptionRecord.AutoRename = c.rename;
    OptionRecord.AutoDeleteNoConfirm = !c.rename;
    harness_.boxes.clear();
    harness_.runWindows = 0;
    harness_.atEnd = [&, gone = c.goneAfterRun] {
      if (gone) std::filesystem::remove_all(drive.Linux("LIST"));
      ChecksumMode == 1 ? Form4->BitBtn1->Click() : MD5Form->BitBtn1->Click();
    };
    if (c.create) {
      ChooseTarget(std::string("LIST\\") + c.list, 1);
      SelectAll();
    } else {
      form.RadioVerify->Click();
      LoadList(std::string("LIST\\") + c.list);
    }
    ASSERT_EQ(Selected().size(), 2u);
    if (!c.goneAfterRun) std::filesystem::remove_all(drive.Linux("LIST"));

    form.NextButton->Click();

    EXPECT_EQ(harness_.runWindows, c.runs);
    EXPECT_EQ(twin(), before);
    std::vector<std::string> boxes;
    for (const ui::ModalShowing& box : harness_.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    EXPECT_FALSE(form.NextButton->Enabled());  // the start state: the list is not used
  }
}

TEST_F(MainWindowTest, TheWindowHoldsItsInputWhileAnMd5RunHandlesMessages) {
  drive.WriteFile("DATA/list.md5", "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n");
  Start();
  LoadList("DATA\\list.md5");
  bool heldDuringRun = false;
  harness_.atEnd = [&] {
    heldDuringRun = form.InputHeld();
    form.MenuItem3->Click();  // the "Info" window would copy into the running store
    MD5Form->BitBtn1->Click();
  };
  form.NextButton->Click();
  EXPECT_TRUE(heldDuringRun);
  EXPECT_FALSE(form.InputHeld());
  EXPECT_EQ(std::count(shownForms.begin(), shownForms.end(), InfoDataForm->Caption()), 0);
}

TEST_F(MainWindowTest, ALogThatCannotBeCreatedStopsTheRunUntilItsNameIsMended) {
  Start();
  form.RadioVerify->Click();  // the log box is there in verify mode
  LoadList("DATA\\list.sfv");
  form.CheckBox2->Click();
  form.Edit2->SetText(drive.Os2("NOFOLDER\\bad.log"));
  form.NextButton->Click();
  ASSERT_EQ(harness_.boxes.size(), 1u);
  EXPECT_EQ(harness_.boxes[0].text.rfind("Unable to create Logfile :" + drive.Os2("NOFOLDER\\bad.log") + "\rError Code :3 ", 0), 0u)
      << harness_.boxes[0].text;
  EXPECT_EQ(harness_.runWindows, 0);
  EXPECT_EQ(Selected().size(), 2u);

  form.Edit2->SetText(drive.Os2("bad.log"));
  form.NextButton->Click();
  EXPECT_EQ(harness_.runWindows, 1);
  EXPECT_EQ(Texts(InfoData.lbSelectedFiles).size(), 0u);  // emptied by the return to the start
  EXPECT_EQ(drive.ReadFile("bad.log"), "b.txt\r\n");
}

TEST_F(MainWindowTest, ConfirmedSettingsKeepTheRulesOfTheWindowsState) {
  Start();
  LoadList("DATA\\list.sfv");
  const std::string before = Controls(form);
  form.MenuPreferences->Click();
  EXPECT_EQ(Controls(form), before);
  EXPECT_EQ(form.Caption(), "Tarvelo");
}

// Timer mode started from the settings: a pass over a tree marks the good
// folders, deletes a bad file (automatics on) and leaves the window waiting.
TEST_F(MainWindowTest, ATimerPassStartedFromTheSettingsMarksTheGoodFolders) {
  drive.WriteFile("TREE/GOOD/a.txt", kGood);
  drive.WriteFile("TREE/GOOD/list.sfv", "a.txt 352441C2\r\n");
  drive.WriteFile("TREE/BAD/a.txt", "abd");
  drive.WriteFile("TREE/BAD/list.SFV", "a.txt 352441C2\r\n");
  drive.WriteFile("TREE/MISSING/list.sfv", "a.txt 352441C2\r\n");
  Start();
  OptionRecord.TimerPath = drive.Os2("TREE");
  OptionRecord.TimerMinutes = 30;
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.CreateDirMessage = true;
  OptionRecord.TimerEnabled = true;
  OptionRecord.AutoFunctions = true;
  OptionRecord.AutoDeleteConfirm = false;
  OptionRecord.AutoDeleteNoConfirm = true;
  inNotebook = [](TNotebookDlg1& n) {
    if (!n.CheckBoxTimerControl->Checked()) n.CheckBoxTimerControl->Click();
    n.TimerButton->Click();
  };
  form.MenuPreferences->Click();
  ASSERT_EQ(form.TimerMode().CurrentState(), TTimerMode::State::Waiting);
  EXPECT_EQ(form.Caption(), kWaitingCaption);
  EXPECT_EQ(form.Timer1->ActiveInterval(), 1800000);
  EXPECT_FALSE(form.LoadButton->Enabled());

  int notebooksDuringPass = -1;
  harness_.duringRun = [&] {
    const std::size_t shown = shownForms.size();
    form.MenuPreferences->Click();  // the settings never open during a pass
    notebooksDuringPass = static_cast<int>(shownForms.size() - shown);
  };
  form.Timer1->OnTimer(form.Timer1);

  EXPECT_TRUE(drive.Exists("TREE/GOOD/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/BAD/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/MISSING/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/BAD/a.txt"));  // deleted in the list's folder
  EXPECT_EQ(notebooksDuringPass, 0);
  EXPECT_EQ(form.Edit1->Text(), "<Timer controled>");
  EXPECT_FALSE(form.NextButton->Enabled());
  EXPECT_TRUE(form.Timer1->Running());

  // Stopping timer mode from the settings gives the window back in its start state.
  inNotebook = [](TNotebookDlg1& n) { n.TimerButton->Click(); };
  form.MenuPreferences->Click();
  EXPECT_EQ(form.TimerMode().CurrentState(), TTimerMode::State::Off);
  EXPECT_FALSE(form.Timer1->Running());
  EXPECT_EQ(form.Caption(), kProgramCaption);
  EXPECT_TRUE(form.RadioVerify->Enabled());
  EXPECT_TRUE(form.RadioCreate->Enabled());
  EXPECT_TRUE(form.LoadButton->Enabled());
}

// A timer pass over a list whose name holds a colon checks and marks the
// list's own folder, never a folder named like the part before the colon.
TEST_F(MainWindowTest, ATimerPassChecksAListWithAColonInItsNameInItsOwnFolder) {
  drive.WriteFile("TREE/X/c:list.sfv", "a.txt 352441C2\r\n");
  drive.WriteFile("TREE/X/a.txt", kGood);
  drive.WriteFile("TREE/X/c/a.txt", "abd");
  Start();
  OptionRecord.TimerPath = drive.Os2("TREE");
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.CreateDirMessage = true;
  OptionRecord.AutoFunctions = true;
  OptionRecord.AutoDeleteConfirm = false;
  OptionRecord.AutoRename = true;
  form.StartTimerMode();

  form.Timer1->OnTimer(form.Timer1);
  form.StopTimerMode();

  EXPECT_EQ(harness_.runWindows, 1);
  EXPECT_TRUE(drive.Exists("TREE/X/ALL_OK"));
  EXPECT_FALSE(drive.Exists("TREE/X/c/ALL_OK"));
  EXPECT_EQ(drive.ReadFile("TREE/X/c/a.txt"), "abd");
  EXPECT_FALSE(drive.Exists("TREE/X/c/a.txt.BAD"));
}

// A click on the main window while a timer pass digests a file: the window
// holds its input for the whole pass, so the store stays as the list made it,
// the pass ends as usual and the bad list's folder gets no marker.
TEST_F(MainWindowTest, ClicksDuringATimerPassesMd5RunNeverReachTheStore) {
  struct Case {
    const char* what;
    std::function<void()> click;
  };
  const Case cases[] = {
      {"Next", [&] { form.NextButton->Click(); }},
      {"Back", [&] { form.BackButton->Click(); }},
      {"Info", [&] { form.MenuItem3->Click(); }},
  };
  drive.WriteFile("TREE/BAD/a.txt", "abd");
  drive.WriteFile("TREE/BAD/list.md5", "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n");
  Start();
  OptionRecord.TimerPath = drive.Os2("TREE");
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.CreateDirMessage = true;
  form.StartTimerMode();
  for (const Case& c : cases) {
    struct Store {
      std::vector<std::string> selected, names;
      int stored = -1;
    } seen;
    bool clicked = false;
    FaultyFileSystem files;
    files.BeforeRead(drive.Os2("TREE\\BAD\\a.txt"), [&] {
      if (std::exchange(clicked, true)) return;
      c.click();
      seen = {Texts(InfoData.lbSelectedFiles), Texts(InfoData.lbPreStoredFilename), InfoData.StoredEntryOf("a.txt")};
    });
    const int runWindows = harness_.runWindows;
    shownForms.clear();

    form.Timer1->OnTimer(form.Timer1);

    ASSERT_TRUE(clicked) << c.what;
    EXPECT_EQ(seen.selected, std::vector<std::string>{"a.txt"}) << c.what;
    EXPECT_EQ(seen.names, std::vector<std::string>{"a.txt"}) << c.what;
    EXPECT_EQ(seen.stored, 0) << c.what;                       // the entry the run checks a.txt against
    EXPECT_EQ(harness_.runWindows, runWindows + 1) << c.what;  // the MD5 window waited for its OK
    EXPECT_TRUE(shownForms.empty()) << c.what;
    EXPECT_EQ(BadCount, 0) << c.what;
    EXPECT_FALSE(drive.Exists("TREE/BAD/ALL_OK")) << c.what;
    EXPECT_EQ(form.TimerMode().CurrentState(), TTimerMode::State::Waiting) << c.what;
    EXPECT_EQ(form.Edit1->Text(), "<Timer controled>") << c.what;
    EXPECT_FALSE(form.InputHeld()) << c.what;
  }
}

// Timer events while "Info" or the settings are open: the pass comes as soon
// as the window closes, once however many events came, and not at all when
// the settings stopped timer mode.
TEST_F(MainWindowTest, ATimerEventWhileAWindowIsOpenGetsItsPassWhenTheWindowCloses) {
  struct Case {
    const char* what;
    std::function<void()> open;
    bool stopInSettings;
    int passesAfter;
  };
  const Case cases[] = {
      {"Info", [&] { form.MenuItem3->Click(); }, false, 1},
      {"settings kept", [&] { form.MenuPreferences->Click(); }, false, 1},
      {"settings stopped timer mode", [&] { form.MenuPreferences->Click(); }, true, 0},
  };
  drive.WriteFile("TREE/GOOD/a.txt", kGood);
  drive.WriteFile("TREE/GOOD/list.sfv", "a.txt 352441C2\r\n");
  Start();
  OptionRecord.TimerPath = drive.Os2("TREE");
  OptionRecord.TimerEnabled = true;
  for (const Case& c : cases) {
    inNotebook = [](TNotebookDlg1& n) {
      if (!n.CheckBoxTimerControl->Checked()) n.CheckBoxTimerControl->Click();
      if (n.TimerButton->Caption() != "~Stop Timer") n.TimerButton->Click();
    };
    form.MenuPreferences->Click();
    ASSERT_EQ(form.TimerMode().CurrentState(), TTimerMode::State::Waiting) << c.what;
    const int passes = InfoData.LastTimerTime.Count();
    int passesWhileOpen = -1;
    const auto tick = [&] {
      form.Timer1->OnTimer(form.Timer1);
      form.Timer1->OnTimer(form.Timer1);
      passesWhileOpen = InfoData.LastTimerTime.Count() - passes;
    };
    inInfo = tick;
    inNotebook = [&](TNotebookDlg1& n) {
      tick();
      if (c.stopInSettings) n.TimerButton->Click();
    };

    c.open();

    EXPECT_EQ(passesWhileOpen, 0) << c.what;
    EXPECT_EQ(InfoData.LastTimerTime.Count() - passes, c.passesAfter) << c.what;
    EXPECT_EQ(form.Timer1->Running(), !c.stopInSettings) << c.what;
    inInfo = nullptr;
  }
}

TEST_F(MainWindowTest, TheCommentWindowCoversItsButtonsOnlyForALoadedList) {
  Start();
  ChooseTarget("DATA\\new.sfv", 1);
  form.CommentButton->Click();
  EXPECT_EQ(Form9->Memo1->Align(), ui::TAlign::None);
  EXPECT_FALSE(Form9->Memo1->WordWrap());
  form.BackButton->Click();
  form.RadioVerify->Click();
  drive.WriteFile("DATA/c.sfv", ";!SFV_COMMENT_START\r\n;x\r\n;!SFV_COMMENT_END\r\na.txt 352441C2\r\n");
  LoadList("DATA\\c.sfv");
  form.CommentButton->Click();
  EXPECT_EQ(Form9->Memo1->Align(), ui::TAlign::Client);
  EXPECT_EQ(std::count(shownForms.begin(), shownForms.end(), Form9->Caption()), 2);
}

// The lines of a list read stay for viewing until create mode is chosen.
TEST_F(MainWindowTest, ANewListHoldsOnlyTheCommentsTypedForIt) {
  drive.WriteFile("DATA/c.sfv", ";!SFV_COMMENT_START\r\n;from c.sfv\r\n;!SFV_COMMENT_END\r\na.txt 352441C2\r\n");
  Start();
  LoadList("DATA\\c.sfv");
  form.BackButton->Click();
  ChooseTarget("DATA\\new.sfv", 1);
  std::vector<std::string> shownLines{"not shown"};
  inComments = [&](TForm9& comments) {
    shownLines = comments.Memo1->Lines();
    TypeText(*comments.Memo1, ";typed");
  };
  form.CommentButton->Click();
  EXPECT_EQ(shownLines, std::vector<std::string>{});
  SelectAll();
  form.NextButton->Click();

  const std::string written = drive.ReadFile("DATA/new.sfv");
  EXPECT_NE(written.find(";!SFV_COMMENT_START\r\n;typed\r\n;!SFV_COMMENT_END\r\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("from c.sfv"), std::string::npos) << written;
}

// The filter works on this window's file list; the selection it makes is
// the one "Next" takes.
TEST_F(MainWindowTest, TheFilterSelectsTheFilesOfATargetByAMask) {
  drive.WriteFile("DATA/d.jpg", "");
  Start();
  ChooseTarget("DATA\\photos.sfv", 1);
  inFilter = [](TFilterDialog& filter) {
    filter.ComboBox1->SetText("*.JPG");
    filter.FileSelectionButton->Click();
  };
  form.FilterButton->Click();
  EXPECT_EQ(form.FileListBox1->Items(), std::vector<std::string>{"d.jpg"});
  EXPECT_EQ(Selected(), std::vector<std::string>{"d.jpg"});
  form.BackButton->Click();  // the next start state shows every entry again
  EXPECT_EQ(form.FileListBox1->Mask(), "*.*");
  EXPECT_GT(form.FileListBox1->Count(), 1);
}

TEST_F(MainWindowTest, HelpShowsTheMainWindowsPanel) {
  struct RecordingHelp final : ui::HelpViewer {
    void ShowPanel(int panel) override { panels.push_back(panel); }
    std::vector<int> panels;
  } help;
  ui::SetHelpViewer(&help);
  Start();
  form.HelpButton->Click();
  ui::SetHelpViewer(nullptr);
  EXPECT_EQ(help.panels, std::vector<int>{8});
}

// ---- the command line, start and shutdown ----

class CommandLineTest : public MainWindowTest {
 protected:
  void StartWith(const std::string& parameter) {
    ui::Application()->SetParameters({parameter, "IGNORED"});
    Start();
  }
  ~CommandLineTest() override { ui::Application()->SetParameters({}); }
  RecordingHalt halt_;
};

TEST_F(CommandLineTest, AGoodListIsLoadedReadyToVerify) {
  StartWith(drive.Linux("DATA/list.sfv"));  // a Linux path, as the shell gives it
  EXPECT_EQ(form.Edit1->Text(), "list.sfv");
  EXPECT_EQ(Selected(), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_TRUE(form.NextButton->Enabled());
  EXPECT_FALSE(form.RadioCreate->Enabled());
  EXPECT_EQ(CurrentFolder, drive.Os2("DATA"));
  EXPECT_EQ(halt_.calls, 0);
}

TEST_F(CommandLineTest, AListThatCannotBeReadEndsTheProgramWithoutSavingTheSettings) {
  drive.WriteFile("DATA/empty.sfv", "");
  for (const char* list : {"DATA/missing.sfv", "DATA/empty.sfv"}) {
    EXPECT_THROW(StartWith(drive.Linux(list)), HaltCalled) << list;
    EXPECT_EQ(halt_.lastExitCode, 0);
    form.Close();
  }
  ASSERT_GE(harness_.boxes.size(), 1u);  // the missing list's box; an empty list ends silently
  EXPECT_EQ(harness_.boxes.size(), 1u);
}

// The argument is a Linux path: a "\\" in it is part of a name, so such a
// path has no drive path and is refused as a list that cannot be opened, never
// read as the folders its backslashes would make.
TEST_F(CommandLineTest, APathWithABackslashInANameIsRefused) {
  drive.WriteFile("DATA/sub/list.sfv", kSfv);
  std::filesystem::create_directories(drive.Root() + "/DATA/x\\sub");  // one name with a backslash
  std::ofstream(drive.Root() + "/DATA/x\\sub/list.sfv") << kSfv;
  for (const std::string& argument : {drive.Root() + "/DATA/x\\..\\list.sfv", std::string("DATA\\sub/list.sfv"),
                                      std::string("DATA/x\\sub/list.sfv")}) {
    SCOPED_TRACE(argument);
    harness_.boxes.clear();
    EXPECT_THROW(StartWith(argument), HaltCalled);
    EXPECT_EQ(halt_.lastExitCode, 0);
    ASSERT_EQ(harness_.boxes.size(), 1u);
    EXPECT_EQ(harness_.boxes[0].text, "Cannot Open SFV File\rError Code :3\rFilename :" + argument);
    EXPECT_EQ(InfoData.lbPreStoredFilename.Count(), 0);
    form.Close();
  }
}

// An argument is a Linux path: relative to the working folder whatever its
// first letters, its folder as the kernel finds it through links. What names
// no list that can be opened is told as a missing list is, and the program ends.
TEST_F(CommandLineTest, AnArgumentNamesTheListTheKernelOpens) {
  namespace fs = std::filesystem;
  drive.WriteFile("WORK/c:list.sfv", "mine.txt 352441C2\r\n");
  drive.WriteFile("WORK/mine.txt", kGood);
  drive.WriteFile("WORK/list.sfv", "other.txt 352441C2\r\n");
  drive.WriteFile("WORK/other.txt", kGood);
  drive.WriteFile("FAR/list.sfv", "far.txt 352441C2\r\n");
  drive.WriteFile("FAR/far.txt", kGood);
  fs::create_directories(drive.Linux("FAR/sub"));
  fs::create_directory_symlink(drive.Linux("FAR/sub"), drive.Linux("WORK/lnk"));
  fs::create_symlink("nowhere.sfv", drive.Linux("WORK/dangling.sfv"));
  const auto cannotOpen = [this](int code, const std::string& name) {
    return "Cannot Open SFV File\rError Code :" + std::to_string(code) + "\rFilename :" + name;
  };
  struct Case {
    std::string argument;
    std::string folder;    // where the list is loaded; empty when it is refused
    std::string selected;  // the file the list names
    std::string box;       // what a refused list is told with
  } cases[] = {
      {"c:list.sfv", "WORK", "mine.txt", ""},
      {"list.sfv", "WORK", "other.txt", ""},
      {"lnk/../list.sfv", "FAR", "far.txt", ""},
      {drive.Os2("WORK\\list.sfv"), "", "", cannotOpen(3, drive.Os2("WORK\\list.sfv"))},
      {"dangling.sfv", "", "", cannotOpen(2, drive.Os2("WORK\\dangling.sfv"))},
      {"missing.sfv", "", "", cannotOpen(2, drive.Os2("WORK\\missing.sfv"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ASSERT_EQ(dos::ChangeDir(drive.Os2("WORK")), dos::NO_ERROR);
    harness_.boxes.clear();
    if (c.box.empty()) {
      StartWith(c.argument);
      EXPECT_EQ(form.Edit1->Text(), c.argument.substr(c.argument.rfind('/') + 1));
      EXPECT_EQ(CurrentFolder, drive.Os2(c.folder));
      EXPECT_EQ(Selected(), std::vector<std::string>{c.selected});
      EXPECT_TRUE(harness_.boxes.empty());
      form.CLEARALL();  // the next start finds nothing selected, as a new program would
    } else {
      EXPECT_THROW(StartWith(c.argument), HaltCalled);
      std::vector<std::string> boxes;
      for (const ui::ModalShowing& box : harness_.boxes) boxes.push_back(box.text);
      EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    }
    form.Close();
  }
}

// A list named by the time of day, loaded by its full path while the working
// folder holds files of the same names: the list's own folder's files are
// checked and renamed, and the name field shows the whole name.
TEST_F(CommandLineTest, AListWithAColonInItsNameIsCheckedInItsOwnFolder) {
  const std::string list = "backup 2026-12-18 12:00.sfv";
  for (const bool commandLine : {false, true}) {
    SCOPED_TRACE(commandLine ? "command line" : "dialog");
    drive.WriteFile("WORK/a.txt", "abd");
    drive.WriteFile("WORK/b.txt", "abd");
    drive.WriteFile("WORK/data/" + list, kSfv);
    drive.WriteFile("WORK/data/a.txt", kGood);
    drive.WriteFile("WORK/data/b.txt", "abd");
    std::filesystem::remove(drive.Linux("WORK/data/b.txt.BAD"));
    ASSERT_EQ(dos::ChangeDir(drive.Os2("WORK")), dos::NO_ERROR);
    if (commandLine) {
      StartWith(drive.Linux("WORK/data/" + list));
    } else {
      Start();
      LoadList("WORK\\data\\" + list);
    }
    OptionRecord.AutoFunctions = true;
    OptionRecord.AutoDeleteConfirm = false;
    OptionRecord.AutoRename = true;
    EXPECT_EQ(form.Edit1->Text(), list);
    EXPECT_EQ(CurrentFolder, drive.Os2("WORK\\data"));
    ASSERT_EQ(Selected(), (std::vector<std::string>{"a.txt", "b.txt"}));

    form.NextButton->Click();

    EXPECT_EQ(drive.ReadFile("WORK/data/b.txt.BAD"), "abd");
    EXPECT_TRUE(drive.Exists("WORK/data/a.txt"));
    EXPECT_EQ(drive.ReadFile("WORK/a.txt"), "abd");
    EXPECT_EQ(drive.ReadFile("WORK/b.txt"), "abd");
    EXPECT_FALSE(drive.Exists("WORK/a.txt.BAD"));
    EXPECT_FALSE(drive.Exists("WORK/b.txt.BAD"));
    form.Close();
  }
}

// A list whose folder cannot be entered (it went while the list was read) is
// not used: it is told as a list that cannot be opened, nothing is loaded or
// run, and no file of the working folder, which holds the same names, is
// checked. A target whose folder is not there is not chosen either.
TEST_F(CommandLineTest, AListWhoseFolderCannotBeEnteredIsRefused) {
  namespace fs = std::filesystem;
  enum class How { Dialog, CommandLine, TimerPass, Target };
  const struct Case {
    const char* what;
    How how;
    const char* list;
  } cases[] = {
      {"dialog", How::Dialog, "GOES\\list.sfv"},
      {"command line", How::CommandLine, "GOES\\list.sfv"},
      {"timer pass", How::TimerPass, "GOES\\list.sfv"},
      {"target", How::Target, "GONE\\new.sfv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(drive.Linux("GONE"));
    drive.WriteFile("GOES/list.sfv", "a.txt 352441C2\r\n");
    drive.WriteFile("GOES/a.txt", kGood);
    drive.WriteFile("WORK/a.txt", kGood);
    ASSERT_EQ(dos::ChangeDir(drive.Os2("WORK")), dos::NO_ERROR);
    FaultyFileSystem files;
    bool moved = false;
    files.BeforeRead(drive.Os2("GOES\\list.sfv"), [&] {
      if (!std::exchange(moved, true)) fs::rename(drive.Linux("GOES"), drive.Linux("GONE"));
    });
    harness_.boxes.clear();
    harness_.runWindows = 0;
    switch (c.how) {
      case How::Dialog:
        Start();
        LoadList(c.list);
        break;
      case How::CommandLine:
        EXPECT_THROW(StartWith(drive.Linux("GOES/list.sfv")), HaltCalled);
        ui::Application()->SetParameters({});
        break;
      case How::TimerPass:
        Start();
        OptionRecord.TimerPath = drive.Os2("GOES");
        OptionRecord.DirMessage = "ALL_OK";
        form.StartTimerMode();
        form.Timer1->OnTimer(form.Timer1);
        form.StopTimerMode();
        break;
      case How::Target:
        Start();
        ChecksumMode = 0;
        ChooseTarget(c.list, 1);
        break;
    }
    std::vector<std::string> boxes;
    for (const ui::ModalShowing& box : harness_.boxes) boxes.push_back(box.text);
    const std::string box = c.how == How::Target ? "Cannot Create SFV File , Error Code 3"
                                                 : "Cannot Open SFV File\rError Code :3\rFilename :" + drive.Os2(c.list);
    EXPECT_EQ(boxes, std::vector<std::string>{box});
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_FALSE(form.NextButton->Enabled());
    EXPECT_EQ(InfoData.lbPreStoredFilename.Count(), 0);
    EXPECT_EQ(harness_.runWindows, 0);
    // The dialog makes the folder it shows current; the failed load leaves it so.
    EXPECT_EQ(dos::CurrentDir(), c.how == How::Dialog ? ::CurrentDir : drive.Os2("WORK"));
    if (c.how == How::Target) {
      EXPECT_EQ(ChecksumMode, 0);  // the type of a target not chosen is not taken
    }
    form.Close();
  }
}

class ShutdownTest : public MainWindowTest {
 protected:
  // The program's message loop until a posted call closes the main window.
  void RunTheProgram() {
    std::thread closer([] { ui::RunOnGuiThread([] { Form1->Close(); }); });
    ui::Application()->Run(form);
    closer.join();
    harness_.program.Root().Shutdown();
  }
  TOptionRecord SavedRecord() const {
    TOptionBytes bytes{};
    const std::string text = drive.ReadFile("PROG/OptionFile.OPT");
    std::copy(text.begin(), text.end(), bytes.begin());
    return DecodeOptionRecord(bytes);
  }
};

TEST_F(ShutdownTest, TheSettingsAreSavedWithTheCheckingWindowsSize) {
  RunTheProgram();
  const TOptionRecord saved = SavedRecord();
  EXPECT_EQ(saved.ProgressHeight, 404);
  EXPECT_EQ(saved.ProgressWidth, 661);
}

TEST_F(ShutdownTest, SettingsThatCouldNotBeReadAreNeverOverwritten) {
  drive.WriteFile("PROG/OptionFile.OPT", std::string(OptionRecordSize, '\1'));
  {
    FaultyFileSystem faults;
    faults.Fail(FaultyFileSystem::Op::Open, drive.Os2("PROG\\OptionFile.OPT"), dos::ERROR_ACCESS_DENIED);
    RunTheProgram();
  }
  EXPECT_EQ(drive.ReadFile("PROG/OptionFile.OPT"), std::string(OptionRecordSize, '\1'));
}

}  // namespace
