/*
 * Drives the file open dialog through its controls, over fixture drives whose folders are real
 * Linux directories. The fixture creates the files first and the dialog on first use, because the
 * dialog reads the drives and the current folder as it is made. Actions that open a window need a
 * ScopedModalDriver, which answers message boxes, question forms and the dialog itself. Two
 * folders matter throughout: the one on screen, held in CurrentDir, and the program's current
 * folder, which other code may move. Many tests set them apart and check that the dialog works in
 * the shown one.
 */
#include "filebox/file_open_dialog.h"

#include "base/run_state.h"
#include "filebox/drive_not_ready_window.h"
#include "filebox/drive_table.h"
#include "filebox/hints.h"
#include "platform/dos/file_system.h"
#include "support/beep_counter.h"
#include "support/fixture_drives.h"
#include "support/program_fixture.h"
#include "support/user_input.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Common ground for the dialog tests: DATA with one list and a plain file on C:, and one list on
// E:. Derived fixtures add files or canned answers.
class FileOpenDialog : public ProgramTest {
 protected:
  FileOpenDialog() {
    drives.MakeFolder('C', "DATA");
    drives.WriteFile('C', "DATA/LIST.SFV", "x 00000000\r\n");
    drives.WriteFile('C', "readme", "r");
    drives.WriteFile('E', "ON_E.SFV", "");
  }

  // The dialog, made once the drives are there.
  TMyFileOpenDialog& Dialog() {
    // Made late so that a test can still add folders, empty a drive or set the font before the
    // dialog reads them.
    if (!dialog_) dialog_ = std::make_unique<TMyFileOpenDialog>();
    return *dialog_;
  }

  Names Listed() { return Dialog().BMPListBox->Items(); }
  // The path box holds the shown folder as its single row.
  std::string Shown() { return Dialog().BitmapListBox1->Item(0); }
  int Row(const std::string& name) {
    const Names names = Listed();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    // The failure is recorded but does not stop the test, so a caller goes on with row -1.
    ADD_FAILURE() << name << " is not listed";
    return -1;
  }
  // What the user's double-click on an entry does.
  void Choose(const std::string& name) {
    auto* list = static_cast<QListWidget*>(Dialog().BMPListBox->Widget());
    // Emitting the signal directly reaches the dialog's handler without needing real mouse events
    // or a visible window.
    emit list->itemActivated(list->item(Row(name)));
  }
  // Sets the selection from code, which stands for an entry picked by the user before a menu
  // command.
  void Select(const std::string& name) { Dialog().BMPListBox->SetItemIndex(Row(name)); }
  int TabOf(char letter) {
    const Names& tabs = Dialog().TabSet1->Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i][0] == letter) return static_cast<int>(i);
    return -1;
  }
  // The picture an entry was listed with is picture `index` of the image list.
  bool ListedWith(const std::string& name, int index) {
    TMyFileOpenDialog& d = Dialog();
    ui::TBitmap expected;
    if (!d.ImageList1->GetBitmap(index, expected)) return false;
    // The list box keeps its own copies of the pictures, so its index differs from that of the
    // image list and the images themselves are compared. The test for a negative index must come
    // before the cast, which would turn -1 into a huge position.
    const int copy = d.BMPListBox->PictureIndexOf(Row(name));
    return copy >= 0 && d.BMPListBox->BitmapList()[static_cast<std::size_t>(copy)].Image() == expected.Image();
  }

  // Members are destroyed in reverse order, so the dialog goes first, while the drives it works on
  // still exist.
  FixtureDrives drives;
  BeepCounter sound;
  std::unique_ptr<TMyFileOpenDialog> dialog_;
};

// ---- drives and tabs ----

TEST_F(FileOpenDialog, OneTabPerDriveAndTheCurrentDriveListed) {
  TMyFileOpenDialog& d = Dialog();
  // B has no drive and therefore no tab, which is why tab positions and drive numbers differ: C is
  // tab 1 but drive 3.
  EXPECT_EQ(d.TabSet1->Tabs(), (Names{"A", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(d.TabSet1->TabIndex(), 1);
  EXPECT_EQ(CurrentDir, "C:\\");
  EXPECT_EQ(Shown(), "C:\\");
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
  EXPECT_EQ(d.Caption(), "Select File");
  EXPECT_EQ(d.ClientWidth(), 464);
  EXPECT_EQ(d.ClientHeight(), 307);
  EXPECT_FALSE(d.BitmapListBox1->Enabled());
  EXPECT_EQ(d.FilterComboBox1->Text(), "All Files (*.*)");
  EXPECT_TRUE(d.MenuItem2->Checked());
  EXPECT_TRUE(d.MenuItem6->Checked());
  EXPECT_EQ(d.FileName, "");
}

TEST_F(FileOpenDialog, TabsShowThePictureOfTheirDrive) {
  TMyFileOpenDialog& d = Dialog();
  const std::map<char, const ui::TBitmap*> expected = {
      {'A', &DisketteBitmap}, {'C', &FixedDriveBitmap}, {'D', &CDROMBitmap},
      {'E', &RemovableBitmap}, {'F', &DefaultDriveBitmap},  // remote: the fifth tab shows the network drive
      {'G', &FixedOtherBitmap},
  };
  for (const auto& [letter, picture] : expected) {
    EXPECT_EQ(d.TabPicture(TabOf(letter)), picture) << letter;
    EXPECT_FALSE(picture->Empty()) << letter;
  }
  // The third tab shows its letter alone when its type is none of the four.
  DriveTable[4].DriveType = dtRemote;
  EXPECT_EQ(d.TabPicture(2), nullptr);
  // The first tab gives the diskette picture even when its entry has no type, unlike the third tab
  // above.
  DriveTable[1].DriveType = dtNone;
  EXPECT_EQ(d.TabPicture(0), &DisketteBitmap);
  // Each tab has room for its picture.
  EXPECT_EQ(d.TabSet1->TabWidth(0) - 25,
            d.TabSet1->Widget()->fontMetrics().horizontalAdvance(QStringLiteral("A")));
}

TEST_F(FileOpenDialog, TabDrawsItsPictureBesideTheLetter) {
  TMyFileOpenDialog& d = Dialog();
  d.TabSet1->SetBounds(0, 0, 357, 21);
  QImage tabs = d.TabSet1->Widget()->grab().toImage();
  // The hard disk's green light of C: (the second tab), in the 16 x 16 square 2 from the left and 3 from the bottom.
  const int left = d.TabSet1->TabRect(1).Left;
  bool green = false;
  // With a height of 21 this scans rows 2 to 17 and the 16 columns from left + 2. One pixel of the
  // light's colour is enough.
  for (int y = 21 - 19; y < 21 - 3; ++y)
    for (int x = left + 2; x < left + 18; ++x) green = green || tabs.pixelColor(x, y) == QColor(0x30, 0xD0, 0x30);
  EXPECT_TRUE(green);
}

TEST_F(FileOpenDialog, ChoosingATabShowsThatDrivesOwnFolder) {
  drives.MakeFolder('G', "DEEP/ER");
  // Each drive remembers its own folder. G: is moved to DEEP\ER and the program then goes back to
  // C:, so the dialog opens on C: and has to take the deep folder from G: itself when the tab is
  // chosen.
  ASSERT_EQ(dos::ChangeDir("G:\\DEEP\\ER"), 0);
  ASSERT_EQ(dos::ChangeDir("C:\\"), 0);
  TMyFileOpenDialog& d = Dialog();
  EXPECT_TRUE(d.TabSet1->SetTabIndex(TabOf('G')));
  EXPECT_EQ(CurrentDir, "G:\\DEEP\\ER");
  EXPECT_EQ(Shown(), "G:\\DEEP\\ER");
  EXPECT_EQ(dos::CurrentDir(), "G:\\DEEP\\ER");
}

TEST_F(FileOpenDialog, NotReadyDriveCancelKeepsTheTabAndTheList) {
  // Emptied before the dialog is made; the drive must still get its tab, or TabOf below would
  // return -1.
  drives.SetReady('E', false);
  TMyFileOpenDialog& d = Dialog();
  int showings = 0;
  std::string letters;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    ++showings;
    EXPECT_EQ(showing.caption, "Warning");
    // The cast holds because the drive warning is the one window this test expects to open.
    auto* window = static_cast<TErrorForm1*>(showing.form);
    letters += window->Label3->Caption();
    window->BitBtn2->Click();
    return static_cast<int>(ui::cmNull);
  });
  d.TabSet1->ClickTab(TabOf('E'));
  EXPECT_EQ(showings, 1);
  EXPECT_EQ(sound.alarms, 1);
  // The refused tab change leaves index 1, the tab of C:, and the next click starts from there
  // again.
  EXPECT_EQ(d.TabSet1->TabIndex(), 1);
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
  EXPECT_EQ(CurrentDir, "C:\\");
  d.TabSet1->ClickTab(TabOf('D'));  // no disc at all
  EXPECT_EQ(showings, 2);
  EXPECT_EQ(letters, "ED");
  EXPECT_EQ(d.TabSet1->TabIndex(), 1);
}

TEST_F(FileOpenDialog, NotReadyDriveRetryAfterTheMediumIsBack) {
  drives.SetReady('E', false);
  TMyFileOpenDialog& d = Dialog();
  int showings = 0;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    auto* window = static_cast<TErrorForm1*>(showing.form);
    // The medium returns before the second Retry is pressed, so that press succeeds and no third
    // warning follows.
    if (++showings == 2) drives.SetReady('E', true);  // the user puts the medium in
    window->BitBtn1->Click();
    return static_cast<int>(ui::cmNull);
  });
  d.TabSet1->ClickTab(TabOf('E'));
  EXPECT_EQ(showings, 2);  // the first Retry met the drive still empty
  EXPECT_EQ(sound.alarms, 2);
  EXPECT_EQ(d.TabSet1->TabIndex(), TabOf('E'));
  EXPECT_EQ(CurrentDir, "E:\\");
  EXPECT_EQ(Listed(), Names{"ON_E.SFV"});
}

// ---- choosing ----

TEST_F(FileOpenDialog, ChoosingAFolderEntersItAndAFileEndsTheDialog) {
  TMyFileOpenDialog& d = Dialog();
  // The callback runs inside Execute. Entering DATA keeps the dialog open, while choosing the list
  // sets its result, and answering cmNull leaves that result in force.
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    Choose("DATA");
    EXPECT_EQ(CurrentDir, "C:\\DATA");
    EXPECT_EQ(Listed(), Names{"LIST.SFV"});
    Choose("LIST.SFV");
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(d.FileName, "C:\\DATA\\LIST.SFV");
  EXPECT_EQ(d.Edit1->Text(), "LIST.SFV");
  EXPECT_EQ(dos::CurrentDir(), "C:\\DATA");
}

// The Enter that enters a folder does not press OK as well.
TEST_F(FileOpenDialog, EnterOnAFolderEntersItAndNothingElse) {
  TMyFileOpenDialog& d = Dialog();
  Names boxes;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    // The same callback also gets message boxes that open while it is handling the dialog, so it
    // has to tell them apart by kind.
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) {
      boxes.push_back(showing.text);
      return static_cast<int>(ui::cmOK);
    }
    auto* list = static_cast<QListWidget*>(d.BMPListBox->Widget());
    list->setCurrentRow(Row("DATA"));
    // A real key press is sent because one key could both activate the entry and trigger OK. A
    // second action would look up a name and show up in boxes.
    PressKey(list, Qt::Key_Return);
    EXPECT_EQ(Shown(), "C:\\DATA");
    return static_cast<int>(ui::cmCancel);
  });
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(boxes, Names{});
}

TEST_F(FileOpenDialog, OkWithATypedName) {
  TMyFileOpenDialog& d = Dialog();
  std::vector<int> answers;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    if (showing.kind != ui::ModalShowing::Kind::Form) return static_cast<int>(ui::cmOK);
    d.Edit1->SetText("data");  // a folder: entered, the dialog stays
    d.OkButton->Click();
    // CurrentDir keeps the name as typed, while the path box shows the case found on the disk. The
    // final FileName joins the folder in its disk case with the file name as typed.
    EXPECT_EQ(CurrentDir, "C:\\data");
    EXPECT_EQ(Shown(), "C:\\DATA");
    EXPECT_EQ(d.FileName, "C:\\data");
    d.Edit1->SetText("list.sfv");
    d.OkButton->Click();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(d.FileName, "C:\\DATA\\list.sfv");
}

TEST_F(FileOpenDialog, FocusingAnEntryWritesItsName) {
  TMyFileOpenDialog& d = Dialog();
  d.BMPListBox->SetItemIndex(Row("DATA"));
  // The handler is called directly, as the list box would call it when the user moves to the row.
  d.BMPListBoxOnItemFocus(d.BMPListBox, Row("DATA"));
  EXPECT_EQ(d.Edit1->Text(), "DATA");
}

// A name with wildcards is looked up as it stands, and a name that is not
// there leaves the dialog open with what it listed.
TEST_F(FileOpenDialog, OkLooksTheNameUpLiterallyAndStaysOpenWhenItIsNotThere) {
  // On Linux an asterisk may be part of a file name, so this entry can be told from a pattern:
  // read literally, "a*b.sfv" exists and "*.SFV" does not.
  drives.WriteFile('C', "DATA/a*b.sfv", "");
  TMyFileOpenDialog& d = Dialog();
  d.EnterDirectory("C:\\DATA");
  std::vector<std::string> boxes;
  bool formStillOpen = false;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) {
      boxes.push_back(showing.text);
      return static_cast<int>(ui::cmOK);
    }
    d.Edit1->SetText("*.SFV");
    d.OkButton->Click();
    // Taken right after the failed OK, because the second OK ends the dialog and Execute could not
    // tell the two apart.
    formStillOpen = d.WindowOpen() && d.ModalResult() == ui::cmNull;
    EXPECT_EQ(Listed(), (Names{"a*b.sfv", "LIST.SFV"}));
    d.Edit1->SetText("a*b.sfv");
    d.OkButton->Click();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_TRUE(formStillOpen);
  EXPECT_EQ(boxes, Names{"Findfirst faild"});
  EXPECT_EQ(sound.beeps, 1);
  EXPECT_EQ(d.FileName, "C:\\DATA\\a*b.sfv");
}

TEST_F(FileOpenDialog, LongPathsAreNotCut) {
  // The parts add up to 3 + 120 + 1 + 120 + 1 + 40 + 4 = 289 characters. Each part stays below the
  // 255 that Linux allows for one name, while the whole path exceeds that number.
  const std::string a(120, 'a'), b(120, 'b'), c(40, 'c');
  drives.WriteFile('C', a + "/" + b + "/" + c + ".SFV", "");
  TMyFileOpenDialog& d = Dialog();
  d.Edit1->SetText(a);
  // The handler runs without a showing, so acceptance is read from the button's ModalResult
  // further down instead of from Execute.
  d.OkButtonOnClick(d.OkButton);
  d.Edit1->SetText(b);
  d.OkButtonOnClick(d.OkButton);
  EXPECT_EQ(CurrentDir, "C:\\" + a + "\\" + b);
  d.Edit1->SetText(c + ".SFV");
  d.OkButtonOnClick(d.OkButton);
  EXPECT_EQ(d.OkButton->ModalResult(), ui::cmOK);
  EXPECT_EQ(d.FileName, "C:\\" + a + "\\" + b + "\\" + c + ".SFV");
  EXPECT_GT(d.FileName.size(), 255u);
}

TEST_F(FileOpenDialog, AnEntryGoneMeanwhileIsReportedAndTheFolderReadAgain) {
  // Called for its side effect: the listing must contain readme before the file is removed behind
  // the dialog's back.
  Dialog();
  fs::remove(drives.Linux('C', "readme"));
  std::vector<std::string> boxes;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    boxes.push_back(showing.text);
    return static_cast<int>(ui::cmOK);
  });
  Choose("readme");
  EXPECT_EQ(boxes, Names{"Findfirst returned : -2"});
  EXPECT_EQ(Listed(), Names{"DATA"});
}

TEST_F(FileOpenDialog, UpOneLevelAndAtTheRoot) {
  TMyFileOpenDialog& d = Dialog();
  d.EnterDirectory("C:\\DATA");
  d.BitBtn1->Click();
  EXPECT_EQ(CurrentDir, "C:\\");
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
  // At the root there is no parent, so a second press leaves folder and path as they are.
  d.BitBtn1->Click();
  EXPECT_EQ(CurrentDir, "C:\\");
  EXPECT_EQ(Shown(), "C:\\");
  EXPECT_EQ(d.BitBtn1->Hint(), "goes up one Level");
}

TEST_F(FileOpenDialog, UpClimbsFromTheShownFolderWhereverTheProgramWentSince) {
  drives.MakeFolder('C', "DATA/SET B");
  // Where loading a list, or a run, left the program's current folder.
  for (const char* elsewhere : {"C:\\DATA\\SET B", "E:\\"}) {
    SCOPED_TRACE(elsewhere);
    TMyFileOpenDialog& d = Dialog();
    d.EnterDirectory("C:\\DATA");
    ASSERT_EQ(dos::ChangeDir(elsewhere), 0);
    d.BitBtn1->Click();
    EXPECT_EQ(Shown(), "C:\\");
    EXPECT_EQ(CurrentDir, "C:\\");
    EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
  }
}

TEST_F(FileOpenDialog, CancelLeavesTheLastFolderForTheNextUse) {
  TMyFileOpenDialog& d = Dialog();
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    Choose("DATA");
    d.BitBtn2->Click();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(dos::CurrentDir(), "C:\\DATA");
  // Sets files-first order, and the next line a stale result, so that Renew has something to undo.
  // The folder is kept, the order and FileName are reset, and six tabs mean that the drives were
  // not added a second time.
  d.MenuItem3OnClick(d.MenuItem3);
  d.FileName = "old";
  d.Renew();
  EXPECT_EQ(CurrentDir, "C:\\DATA");
  EXPECT_EQ(Listed(), Names{"LIST.SFV"});
  EXPECT_TRUE(d.MenuItem2->Checked());
  EXPECT_FALSE(d.MenuItem3->Checked());
  EXPECT_EQ(d.TabSet1->Tabs().size(), 6u);
  EXPECT_EQ(d.FileName, "");
}

TEST_F(FileOpenDialog, TakesTheProgramFontAndKeepsItsHints) {
  ui::TFont font;
  font.FaceName = "Courier";
  font.PointSize = 11;
  ProgramFont = font;
  TMyFileOpenDialog& d = Dialog();
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) { return static_cast<int>(ui::cmCancel); });
  d.Execute();
  EXPECT_EQ(d.Font(), font);
  EXPECT_EQ(d.OkButton->Hint(), "Accept a file");
  EXPECT_EQ(d.BitBtn2->Hint(), "Cancel loading of file");
  EXPECT_EQ(d.MenuPopupDelete->Hint(), "Delete all files within a directory (deltree)");
  ASSERT_NE(d.BalloonHint1, nullptr);
  EXPECT_EQ(ActiveBalloonHint, d.BalloonHint1);
  EXPECT_EQ(d.BalloonHint1->ShadowSize(), 10);
  // A size of 51 is refused and the previous 10 stays.
  d.BalloonHint1->SetShadowSize(51);
  EXPECT_EQ(d.BalloonHint1->ShadowSize(), 10);
}

// ---- masks, pictures, order ----

class FileOpenListing : public FileOpenDialog {
 protected:
  // The base constructor has prepared C: and E: without making the dialog. G: is filled here
  // before the first Dialog() call, and the tab change then reads it.
  FileOpenListing() {
    for (const char* file : {"list.sfv", "a.tar.zip", "NOTES", "prog.exe", "song.mp3", "help.inf", "run.cmd",
                             "pic.jpg", ".hidden"})
      drives.WriteFile('G', file, "");
    drives.MakeFolder('G', "SUB");
    drives.MakeFolder('G', ".secret");
    Dialog().TabSet1->SetTabIndex(TabOf('G'));
  }
};

TEST_F(FileOpenListing, PicturesByTypeAndHiddenFilesButNoHiddenFolders) {
  // The folder comes first, then the files by name without regard to case, so NOTES stands between
  // list.sfv and pic.jpg. The file .hidden is listed; the folder .secret is not.
  EXPECT_EQ(Listed(), (Names{"SUB", ".hidden", "a.tar.zip", "help.inf", "list.sfv", "NOTES", "pic.jpg", "prog.exe",
                             "run.cmd", "song.mp3"}));
  // Expected indexes in the image list. NOTES and .hidden share picture 7, so a leading dot does
  // not start a file type, and a.tar.zip gets a picture of its own despite its two dots.
  const std::map<std::string, int> pictures = {
      {"SUB", 1},     {"list.sfv", 0}, {"a.tar.zip", 13}, {"NOTES", 7},   {"prog.exe", 8},
      {"song.mp3", 12}, {"help.inf", 9}, {"run.cmd", 10},   {"pic.jpg", 11}, {".hidden", 7},
  };
  for (const auto& [name, picture] : pictures) EXPECT_TRUE(ListedWith(name, picture)) << name;
  EXPECT_EQ(Dialog().BitmapListBox1->Count(), 1);
  EXPECT_EQ(Dialog().BitmapListBox1->PictureIndexOf(0), 0);
}

TEST_F(FileOpenListing, TheSfvFilterKeepsEveryFolder) {
  Dialog().FilterComboBox1->Choose(1);
  EXPECT_EQ(Listed(), (Names{"SUB", "list.sfv"}));
  Dialog().FilterComboBox1->Choose(0);
  // One folder and nine files; .secret stays out.
  EXPECT_EQ(Listed().size(), 10u);
}

TEST_F(FileOpenListing, FilesFirstAndSorting) {
  TMyFileOpenDialog& d = Dialog();
  // Reverses the groups: the files come first and SUB moves to the end.
  d.MenuItem3->Click();
  EXPECT_TRUE(d.MenuItem3->Checked());
  EXPECT_FALSE(d.MenuItem2->Checked());
  EXPECT_EQ(Listed().front(), ".hidden");
  EXPECT_EQ(Listed().back(), "SUB");
  d.MenuItem2->Click();
  d.MenuItem5->Click();  // sorts what is shown, folders and files mixed
  EXPECT_EQ(Listed(), (Names{".hidden", "a.tar.zip", "help.inf", "list.sfv", "NOTES", "pic.jpg", "prog.exe",
                             "run.cmd", "song.mp3", "SUB"}));
  EXPECT_TRUE(ListedWith("SUB", 1));  // the pictures move with their entries
  d.FilterComboBox1->Choose(1);  // a new reading lists in search order again
  // SUB is in front again although MenuItem5 is still checked: sorting acts on the rows present at
  // the click and is not repeated by a new reading.
  EXPECT_EQ(Listed(), (Names{"SUB", "list.sfv"}));
  EXPECT_TRUE(d.MenuItem5->Checked());
  d.MenuItem6->Click();
  EXPECT_FALSE(d.MenuItem5->Checked());
  EXPECT_EQ(Listed(), (Names{"SUB", "list.sfv"}));
}

// ---- folder and file operations ----

class FileOpenOperations : public FileOpenDialog {
 protected:
  // Answers the question dialog with `typed` (or Cancel when empty), message
  // boxes with `answer`, and keeps every box's text.
  void Answer(std::string typed, int answer = ui::cmYes) {
    driver_.reset();  // drivers nest: the old one goes first
    driver_ = std::make_unique<ui::ScopedModalDriver>([this, typed, answer](ui::ModalShowing& showing) {
      if (showing.kind == ui::ModalShowing::Kind::MessageBox) {
        boxes.push_back(showing.text);
        return answer;
      }
      questions.push_back(showing.caption);
      auto* form = static_cast<ui::TForm*>(showing.form);
      if (typed.empty()) return static_cast<int>(ui::cmCancel);
      // The edit field is found by its name, so the same driver serves both New Folder and Rename.
      form->Find<ui::TEdit>("ValueEdit")->SetText(typed);
      return static_cast<int>(ui::cmOK);
    });
  }
  // One showing of the dialog: the folder and the entries it shows, and
  // "~Delete" on SUB answered Yes where SUB is listed.
  struct Seen {
    std::string shown;
    Names listed;
  };
  Seen ShowAndDeleteSub() {
    TMyFileOpenDialog& d = Dialog();
    Seen seen;
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      if (showing.kind == ui::ModalShowing::Kind::MessageBox) {
        boxes.push_back(showing.text);
        return static_cast<int>(ui::cmYes);
      }
      seen = {Shown(), Listed()};
      // Select would record a failure for a name that is not listed, and some callers expect SUB
      // to be absent.
      if (std::find(seen.listed.begin(), seen.listed.end(), "SUB") != seen.listed.end()) {
        Select("SUB");
        d.MenuPopupDelete->Click();
      }
      return static_cast<int>(ui::cmCancel);
    });
    d.Execute();
    return seen;
  }
  std::vector<std::string> boxes, questions;
  std::unique_ptr<ui::ScopedModalDriver> driver_;
};

// Shared by New Folder and Rename, which refuse the same signs with the same box; \r separates the
// two lines.
const std::string kSigns = "The given filename must not have one of the following signs:\r\\ / : * ? \" < > |";

TEST_F(FileOpenOperations, NewFolderInTheShownFolder) {
  TMyFileOpenDialog& d = Dialog();
  d.EnterDirectory("C:\\DATA");
  Answer("NEW");
  d.PopupMenuNewFolder->Click();
  EXPECT_TRUE(drives.Exists('C', "DATA/NEW"));
  EXPECT_EQ(Listed(), (Names{"NEW", "LIST.SFV"}));
  EXPECT_EQ(questions, Names{"Create a new folder"});
  // Each Answer replaces the driver before it. An existing name and a name with an inner space
  // both pass without a box, as the empty boxes at the end confirm.
  Answer("NEW");  // already there: nothing to say
  d.PopupMenuNewFolder->Click();
  Answer("A B");
  d.PopupMenuNewFolder->Click();
  EXPECT_TRUE(drives.Exists('C', "DATA/A B"));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileOpenOperations, NewFolderRefusesBadNames) {
  TMyFileOpenDialog& d = Dialog();
  struct Case {
    const char* name;
    // A leading space gets a message of its own, while the other four names contain a forbidden
    // sign.
    std::string box;
  } cases[] = {{"A*B", kSigns}, {"C:D", kSigns}, {"Q\"T", kSigns}, {"a/b", kSigns}, {" lead", "Illegal Filename specified"}};
  for (const Case& c : cases) {
    // Emptied for each name so that the comparison below sees one box and not those of earlier
    // names.
    boxes.clear();
    Answer(c.name);
    d.PopupMenuNewFolder->Click();
    EXPECT_EQ(boxes, Names{c.box}) << c.name;
  }
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
  // "a/b" must be refused as a whole, without its first part being created as a folder.
  EXPECT_FALSE(drives.Exists('C', "a"));
  Answer("");  // Cancel
  d.PopupMenuNewFolder->Click();
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
}

TEST_F(FileOpenOperations, RenameAndDeleteNeedASelectedEntry) {
  TMyFileOpenDialog& d = Dialog();
  // Were a question to appear, this would answer it and record it, so the empty lists below show
  // that the commands stopped before asking.
  Answer("OTHER");
  ASSERT_EQ(d.BMPListBox->ItemIndex(), -1);
  d.PopupMenuRename->Click();
  d.MenuPopupDelete->Click();
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(drives.Exists('C', "DATA/LIST.SFV"));
  EXPECT_EQ(Listed(), (Names{"DATA", "readme"}));
}

// The list getting the focus (the Tab key, the window activated) is no choice
// of the user's: after every reading nothing is selected until one is made.
TEST_F(FileOpenOperations, FocusAloneSelectsNothing) {
  TMyFileOpenDialog& d = Dialog();
  struct Reading {
    const char* what;
    std::function<void()> read;
  };
  // The order matters: the third reading starts in C:\DATA, where the second one left the dialog,
  // and climbs back to the root.
  const Reading readings[] = {
      {"first reading", [] {}},
      {"a folder entered", [&] { d.EnterDirectory("C:\\DATA"); }},
      {"up after an entry was selected", [&] {
         Select("LIST.SFV");
         d.BitBtn1->Click();
       }},
  };
  Answer("OTHER");
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.what);
    r.read();
    // Focusing an entry writes its name into the edit field, so this text would be lost if the
    // focus alone picked a row.
    d.Edit1->SetText("typed.sfv");
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
      // The events are sent straight to the widget, which makes the outcome independent of whether
      // the window system grants the focus.
      QFocusEvent in(QEvent::FocusIn, reason);
      QCoreApplication::sendEvent(d.BMPListBox->Widget(), &in);
      QFocusEvent out(QEvent::FocusOut, reason);
      QCoreApplication::sendEvent(d.BMPListBox->Widget(), &out);
    }
    EXPECT_EQ(d.BMPListBox->ItemIndex(), -1);
    EXPECT_EQ(d.Edit1->Text(), "typed.sfv");
    d.PopupMenuRename->Click();
    d.MenuPopupDelete->Click();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(boxes.empty());
  }
  EXPECT_TRUE(drives.Exists('C', "DATA"));
  EXPECT_TRUE(drives.Exists('C', "DATA/LIST.SFV"));
}

// A list loaded since the dialog was made has made its own folder current:
// the operations still name entries of the folder on screen.
TEST_F(FileOpenOperations, RenameAndDeleteActInTheShownFolderWhereverTheProgramWentSince) {
  // G: gets entries with the same names as those on C:, so an operation in the wrong folder would
  // succeed there and be noticed.
  drives.WriteFile('G', "DATA/kept.txt", "k");
  drives.WriteFile('G', "readme", "g");
  TMyFileOpenDialog& d = Dialog();
  ASSERT_EQ(dos::ChangeDir("G:\\"), 0);
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) return static_cast<int>(ui::cmYes);
    // A form other than the dialog is the question for the new name. Its callback runs nested,
    // while the one for the dialog waits in Click.
    if (showing.form != &d) {
      static_cast<ui::TForm*>(showing.form)->Find<ui::TEdit>("ValueEdit")->SetText("README.TXT");
      return static_cast<int>(ui::cmOK);
    }
    Select("readme");
    d.PopupMenuRename->Click();
    Select("DATA");
    d.MenuPopupDelete->Click();
    return static_cast<int>(ui::cmCancel);
  });
  d.Execute();
  EXPECT_TRUE(drives.Exists('C', "README.TXT"));
  EXPECT_FALSE(drives.Exists('C', "DATA"));
  EXPECT_TRUE(drives.Exists('G', "readme"));
  EXPECT_TRUE(drives.Exists('G', "DATA/kept.txt"));
}

// Linux names may hold a colon: "c:SUB" and "g:PHOTOS" are entries of the
// folder on screen, not the folder SUB of drive C nor G:\PHOTOS.
TEST_F(FileOpenOperations, RenameAndDeleteActOnlyOnAnEntryWhoseNameReadsLikeADrivePath) {
  struct Case {
    const char* entry;
    const char* renamedTo;  // nullptr: deleted
  } cases[] = {{"c:SUB", nullptr}, {"g:PHOTOS", nullptr}, {"c:REN", "renamed"}, {"g:PHOTOS", "renamed"}};
  const Names untouched = {"SUB/sub.txt", "REN/ren.txt"};
  TMyFileOpenDialog& d = Dialog();
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a fresh folder, CASE0 to CASE3, because the operation changes it.
    const std::string folder = "CASE" + std::to_string(n++);
    SCOPED_TRACE(folder + " " + c.entry);
    // The plain SUB and REN beside the entries with a colon are what "c:SUB" and "c:REN" would
    // reach if they were read as paths on drive C.
    for (const char* made : {"c:SUB/in.txt", "c:REN", "g:PHOTOS/in.txt", "SUB/sub.txt", "REN/ren.txt"})
      drives.WriteFile('C', folder + "/" + made, "x");
    drives.WriteFile('G', "PHOTOS/p.jpg", "p");
    d.EnterDirectory("C:\\" + folder);
    Select(c.entry);
    // The typed name matters for Rename; for Delete it is the Yes to the message box that counts.
    Answer(c.renamedTo ? c.renamedTo : "", ui::cmYes);
    (c.renamedTo ? d.PopupMenuRename : d.MenuPopupDelete)->Click();
    EXPECT_FALSE(drives.Exists('C', folder + "/" + c.entry));
    if (c.renamedTo) {
      EXPECT_TRUE(drives.Exists('C', folder + "/" + c.renamedTo));
    }
    for (const std::string& kept : untouched) EXPECT_TRUE(drives.Exists('C', folder + "/" + kept)) << kept;
    EXPECT_TRUE(drives.Exists('G', "PHOTOS/p.jpg"));
  }
}

// The folder on screen went while the dialog was closed, and the program made
// a folder current that holds an entry of the same name: the next showing
// lists the nearest folder still there, and the program's folder is untouched.
TEST_F(FileOpenOperations, AShowingWhoseFolderWentListsTheNearestFolderStillThere) {
  TMyFileOpenDialog& d = Dialog();
  // The program's folder is once on the same drive as the shown one and once on another.
  for (const char* elsewhere : {"C:\\ELSE", "G:\\"}) {
    SCOPED_TRACE(elsewhere);
    drives.WriteFile('C', "ELSE/SUB/theirs.txt", "t");
    drives.WriteFile('G', "SUB/theirs.txt", "t");
    drives.WriteFile('C', "DATA/SHOWN/SUB/mine.txt", "m");
    d.EnterDirectory("C:\\DATA\\SHOWN");
    // Removed through the Linux path, so the dialog is not told and still has DATA\SHOWN as its
    // folder.
    fs::remove_all(drives.Linux('C', "DATA/SHOWN"));
    ASSERT_EQ(dos::ChangeDir(elsewhere), 0);  // a list loaded meanwhile
    // DATA holds no SUB, so nothing should be deleted. Had the showing listed the program's
    // folder, the helper would have found SUB there and removed theirs.txt.
    const Seen seen = ShowAndDeleteSub();
    EXPECT_EQ(seen.shown, "C:\\DATA");
    EXPECT_EQ(seen.listed, Names{"LIST.SFV"});
    EXPECT_EQ(CurrentDir, "C:\\DATA");
    EXPECT_TRUE(drives.Exists('C', "ELSE/SUB/theirs.txt"));
    EXPECT_TRUE(drives.Exists('G', "SUB/theirs.txt"));
  }
}

// The folder on screen goes while the dialog is open: the next reading shows
// the nearest folder still there, and what the user does acts there.
TEST_F(FileOpenOperations, AFolderGoneWhileOpenIsReadAsTheNearestFolderStillThere) {
  drives.MakeFolder('C', "DATA/SHOWN/DEEP");
  TMyFileOpenDialog& d = Dialog();
  d.EnterDirectory("C:\\DATA\\SHOWN\\DEEP");
  // Takes two levels at once, DEEP and SHOWN, so the dialog has to climb past SHOWN to DATA.
  fs::remove_all(drives.Linux('C', "DATA/SHOWN"));
  // Choosing a filter reads the folder again, which is when the loss is noticed.
  d.FilterComboBox1->Choose(1);
  EXPECT_EQ(Shown(), "C:\\DATA");
  EXPECT_EQ(Listed(), Names{"LIST.SFV"});
  Answer("NEW");
  d.PopupMenuNewFolder->Click();
  EXPECT_TRUE(drives.Exists('C', "DATA/NEW"));
  Choose("LIST.SFV");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(d.FileName, "C:\\DATA\\LIST.SFV");
}

// The shown folder A\B goes while A\b, a twin of another case with its own
// SUB, stays: the layer would find the twin under the old path. Whether the
// dialog was shut meanwhile or stayed open, it reads A, by its exact name,
// and nothing the user does with the old listing reaches the twin.
class TwinOfAGoneFolder : public FileOpenOperations {
 protected:
  // A\B shown, then gone; the twin as it was.
  void ShowThenRemove() {
    // Clears what an earlier round left, since the test below calls this once per case.
    fs::remove_all(drives.Linux('C', "A"));
    for (const char* made : {"A/B/SUB/mine.txt", "A/B/mine.txt", "A/b/SUB/theirs.txt", "A/b/theirs.txt"})
      drives.WriteFile('C', made, "x");
    Dialog().EnterDirectory("C:\\A\\B");
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_EQ(Listed(), (Names{"SUB", "mine.txt"}));
    fs::remove_all(drives.Linux('C', "A/B"));
  }
  // Every entry below the twin, as a text.
  std::string Twin() {
    Names entries;
    for (const auto& entry : fs::recursive_directory_iterator(drives.Linux('C', "A/b")))
      entries.push_back(fs::relative(entry.path(), drives.Linux('C', "A/b")).string());
    // The directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    return testing::PrintToString(entries);
  }
  // Printed the same way as Twin(), so a mismatch shows both lists in the failure text.
  const std::string twin_ = testing::PrintToString(Names{"SUB", "SUB/theirs.txt", "theirs.txt"});
};

TEST_F(TwinOfAGoneFolder, ANewShowingReadsTheNearestFolderByItsExactName) {
  ShowThenRemove();
  const Seen seen = ShowAndDeleteSub();
  EXPECT_EQ(seen.shown, "C:\\A");
  // A holds just the twin b. SUB is not among the entries, so the helper deletes nothing.
  EXPECT_EQ(seen.listed, Names{"b"});
  EXPECT_EQ(CurrentDir, "C:\\A");
  EXPECT_EQ(Twin(), twin_);
}

TEST_F(TwinOfAGoneFolder, WhileOpenNoEntryOfTheOldListingIsActedOn) {
  TMyFileOpenDialog& d = Dialog();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // Each action meets the old listing with B already gone. It is expected to read A instead and to
  // drop what was asked, without even a question or an error box.
  const Case cases[] = {
      {"Delete answered Yes", [&] {
         Select("SUB");
         Answer("", ui::cmYes);
         d.MenuPopupDelete->Click();
       }},
      {"Rename", [&] {
         Select("SUB");
         Answer("OTHER");
         d.PopupMenuRename->Click();
       }},
      {"New Folder", [&] {
         Answer("NEW");
         d.PopupMenuNewFolder->Click();
       }},
      {"choosing", [&] { Choose("SUB"); }},
      {"OK", [&] {
         // This name exists in the twin but not in B or A, so finding it would mean that the old
         // path had led into b.
         d.Edit1->SetText("theirs.txt");
         d.OkButton->Click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowThenRemove();
    boxes.clear();
    d.FileName.clear();
    c.act();
    EXPECT_EQ(Shown(), "C:\\A");
    EXPECT_EQ(Listed(), Names{"b"});
    EXPECT_EQ(Twin(), twin_);
    EXPECT_EQ(d.FileName, "");
    // The streamed part is evaluated when the expectation fails, and then boxes holds at least one
    // text, so front() is valid.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

TEST_F(FileOpenOperations, RenameChangesLetterCaseButNeverReplaces) {
  TMyFileOpenDialog& d = Dialog();
  drives.WriteFile('C', "keep", "kept bytes");
  // The file keep was written after the dialog had listed the folder, so a new reading is needed
  // to show it.
  d.ReadDirectory(CurrentDir);
  Select("readme");
  // On a lookup that ignores case the new name matches the entry itself. That must not count as a
  // name already taken.
  Answer("README");
  d.PopupMenuRename->Click();
  EXPECT_EQ(questions, Names{"File Rename"});
  EXPECT_EQ(Listed(), (Names{"DATA", "keep", "README"}));
  Select("README");
  // The name belongs to another file, so the rename is dropped without a box.
  Answer("keep");
  d.PopupMenuRename->Click();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Listed(), (Names{"DATA", "keep", "README"}));
  EXPECT_EQ(drives.Exists('C', "keep"), true);
  // Existence alone would not reveal that README had replaced the file, so its contents are read
  // too.
  std::ifstream kept(drives.Linux('C', "keep"));
  std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "kept bytes");
  Select("README");
  Answer("sub\\x");
  d.PopupMenuRename->Click();
  EXPECT_EQ(boxes, Names{kSigns});
  EXPECT_TRUE(drives.Exists('C', "README"));
}

TEST_F(FileOpenOperations, DeleteTakesTheTreeButNothingOutsideIt) {
  drives.WriteFile('C', "TREE/a.txt", "a");
  drives.WriteFile('C', "TREE/.git/objects/x", "x");
  drives.WriteFile('C', "TREE/KEEP/ro.txt", "ro");
  drives.WriteFile('C', "OUTSIDE/target.txt", "t");
  // The link is an entry of the tree and must go, but the delete must not follow it into OUTSIDE.
  fs::create_directory_symlink(drives.Linux('C', "OUTSIDE"), drives.Linux('C', "TREE/link"));
  // The missing write permission protects this file from the delete, and its folder KEEP stays
  // with it.
  fs::permissions(drives.Linux('C', "TREE/KEEP/ro.txt"), fs::perms::owner_read);
  TMyFileOpenDialog& d = Dialog();
  d.ReadDirectory(CurrentDir);
  Select("TREE");
  Answer("", ui::cmNo);
  d.MenuPopupDelete->Click();
  EXPECT_EQ(boxes, Names{"Are you sure you want permanently delete\rTREE"});
  EXPECT_TRUE(drives.Exists('C', "TREE/a.txt"));
  boxes.clear();
  Select("TREE");
  Answer("", ui::cmYes);
  d.MenuPopupDelete->Click();
  // The box names the folder KEEP, not the file in it. TREE, which stays because KEEP does, gets
  // no box of its own.
  EXPECT_EQ(boxes, (Names{"Are you sure you want permanently delete\rTREE", "File can not be deleted\rC:\\TREE\\KEEP"}));
  EXPECT_FALSE(drives.Exists('C', "TREE/a.txt"));
  EXPECT_FALSE(drives.Exists('C', "TREE/.git"));
  EXPECT_FALSE(drives.Exists('C', "TREE/link"));
  EXPECT_TRUE(drives.Exists('C', "TREE/KEEP/ro.txt"));
  EXPECT_TRUE(drives.Exists('C', "OUTSIDE/target.txt"));
  EXPECT_EQ(Listed(), (Names{"DATA", "OUTSIDE", "TREE", "readme"}));
}

// While the question is up, the shown folder's parent is moved away and a
// link to elsewhere put in its place: the delete still takes the folder the
// user was asked about, and nothing that the link leads to.
TEST_F(FileOpenOperations, DeleteTakesTheFolderAskedAboutWhenAFolderAboveIsSwappedForALink) {
  drives.WriteFile('C', "UP/SHOWN/TREE/asked.txt", "a");
  drives.WriteFile('C', "ELSE/SHOWN/TREE/kept.txt", "k");
  TMyFileOpenDialog& d = Dialog();
  d.EnterDirectory("C:\\UP\\SHOWN");
  Select("TREE");
  driver_.reset();
  driver_ = std::make_unique<ui::ScopedModalDriver>([this](ui::ModalShowing& showing) {
    boxes.push_back(showing.text);
    // The swap happens during the first box, between the question and the Yes. From then on
    // C:\UP\SHOWN\TREE leads through the link to ELSE/SHOWN/TREE, and the folder asked about lies
    // under MOVED.
    if (boxes.size() == 1) {
      fs::rename(drives.Linux('C', "UP"), drives.Linux('C', "MOVED"));
      fs::create_directory_symlink(drives.Linux('C', "ELSE"), drives.Linux('C', "UP"));
    }
    return static_cast<int>(ui::cmYes);
  });
  d.MenuPopupDelete->Click();
  EXPECT_EQ(boxes, Names{"Are you sure you want permanently delete\rTREE"});
  EXPECT_TRUE(drives.Exists('C', "ELSE/SHOWN/TREE/kept.txt"));
  // The right folder has to be found although its path has changed, so holding on to the path text
  // would not be enough.
  EXPECT_FALSE(drives.Exists('C', "MOVED/SHOWN/TREE"));
}

TEST_F(FileOpenOperations, DeleteOfAPlainFileLeavesIt) {
  TMyFileOpenDialog& d = Dialog();
  Select("readme");
  Answer("", ui::cmYes);
  d.MenuPopupDelete->Click();
  // One box is the question itself; after the Yes the file stays, and no error box follows.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(drives.Exists('C', "readme"));
}

}  // namespace
