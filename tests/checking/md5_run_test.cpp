// The MD5 run in the GUI thread, driven through its real window.

#include "support/run_harness.h"
#include "run_rows.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "checking/md5_file_digest.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "support/faulty_file_system.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QListView>
#include <QWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Statuses = std::vector<CheckStatus>;

// Uses Qt's hash rather than the program's engine, so an engine mistake cannot confirm itself.
// toHex gives lower case; the run stores its computed checksums in upper case.
std::string Md5(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toUpper().toStdString();
}

// Fills the lists a run reads, then drives the real window through RunCheck, which returns only
// when the run is over and its window is closed.
class Md5RunTest : public ::testing::Test {
 protected:
  Md5RunTest() { ChecksumMode = 0; }

  // The two stored lists are parallel: a name and its checksum share an index, so both must be
  // added together. Without a given digest the entry gets the right one.
  void Listed(const std::string& name, const std::string& bytes, const std::string& digest = {}) {
    h.drive.WriteFile(name, bytes);
    InfoData.lbPreStoredFilename.Add(name);
    InfoData.lbPreStoredChecksum.Add(digest.empty() ? Md5(bytes) : digest);
  }
  // The selection decides which files are run and in what order the rows appear; the stored lists
  // only supply what to compare with.
  void Select(const Texts& names) {
    for (const std::string& name : names) InfoData.lbSelectedFiles.Add(name);
  }
  Statuses Rows() const { return RowStatuses(*h.md5Form.ListView1); }
  // Clicks the window's button at the first chance the digest gives the windows.
  void CancelAtFirstBlock() {
    // Queued, because a direct click would act before RunCheck has begun. The call waits until the
    // run first lets events through.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { h.md5Form.BitBtn1->Click(); },
                              Qt::QueuedConnection);
  }

  RunHarness h;
};

TEST_F(Md5RunTest, VerifyRunGivesGoodBadAndWrongFileRows) {
  OptionRecord.SoundEnabled = true;
  OptionRecord.WaveBadFile = "BAD.WAV";
  Listed("GOOD.BIN", "good");
  Listed("BAD.BIN", "bad", std::string(32, '0'));
  // The stored digest is turned to lower case and must still match, so the comparison ignores
  // case.
  std::string lower = Md5("lower");
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Listed("LOWER.BIN", "lower", lower);
  // On the disk and selected but without a stored entry: its row is csWrongFile and its checksum
  // text "INVALID". It counts neither as a bad file nor towards the bad-file sound.
  h.drive.WriteFile("EXTRA.BIN", "extra");
  Select({"BAD.BIN", "EXTRA.BIN", "GOOD.BIN", "LOWER.BIN"});
  h.md5Form.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csBad, csWrongFile, csGood, csGood}));
  EXPECT_EQ(InfoData.lbFilesChecksum.Items(), (Texts{Md5("bad"), "INVALID", Md5("good"), Md5("lower")}));
  EXPECT_EQ(InfoData.lbBadFiles.Items(), (Texts{"BAD.BIN"}));
  // The good and bad counters run from -1: two good rows give 1 and one bad row gives 0.
  // TotalCount is the plain number of files, 4.
  EXPECT_EQ(GoodCount, 1);
  EXPECT_EQ(BadCount, 0);
  EXPECT_EQ(TotalCount, 4);
  EXPECT_EQ(h.sounds.Played(), (Texts{"BAD.WAV"}));
  EXPECT_EQ(h.md5Form.Label4->Caption(), "0");  // files left while the last one was read
  EXPECT_EQ(h.md5Form.ProgressBar1->Position(), 100);
  EXPECT_EQ(h.runWindows, 1);
  EXPECT_FALSE(h.md5Form.WindowOpen());
  // A bad row of the MD5 window carries no size.
  EXPECT_EQ(h.md5Form.BitmapListBox1->Item(0), "BAD.BIN " + GetFileInfo("BAD.BIN").DateText + " " +
                                                   GetFileInfo("BAD.BIN").TimeText);
}

// Each row shows its own file's date and time, as the digest found them: the
// file is looked up once, not again for its row.
TEST_F(Md5RunTest, RowsShowTheirFilesInformationFromOneLookUpEach) {
  const Texts names{"ONE.BIN", "TWO.BIN", "THREE.BIN"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    Listed(names[i], names[i]);
    // Gives each file a stamp of its own: 4 March 2001 at 5:00, 4 March 2002 at 6:00 and 4 March
    // 2003 at 7:00. A row showing another file's information would then differ.
    const std::chrono::sys_seconds stamp = std::chrono::sys_days{std::chrono::year{2001 + static_cast<int>(i)} / 3 / 4} +
                                           std::chrono::hours{static_cast<int>(i) + 5};
    const timespec times[2] = {{stamp.time_since_epoch().count(), 0}, {stamp.time_since_epoch().count(), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, h.drive.Linux(names[i]).c_str(), times, 0), 0);
  }
  Select(names);
  FaultyFileSystem counting;
  h.md5Form.RunCheck();
  // Checked before the loop below, whose own GetFileInfo calls would add to the count.
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::QueryPath), 3);
  ASSERT_EQ(Rows(), (Statuses{csGood, csGood, csGood}));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const TFileInfo file = GetFileInfo(names[i]);
    EXPECT_EQ(h.md5Form.BitmapListBox1->Item(static_cast<int>(i)), names[i] + " " + file.DateText + " " + file.TimeText);
  }
  EXPECT_NE(GetFileInfo("ONE.BIN").DateText, GetFileInfo("TWO.BIN").DateText);
}

// A name that reads like a drive path is an entry of the run's folder: its
// row shows that file's time, not the time of x in drive C's current folder.
TEST_F(Md5RunTest, AFileNamedLikeADrivePathShowsItsOwnTime) {
  Listed("a.txt", "a");
  h.drive.WriteFile("c:x", "colon");
  h.drive.WriteFile("x", "other");
  // Gives x a time in 2001, far from that of the just written c:x, so that a mix-up of the two
  // shows in the row.
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, h.drive.Linux("x").c_str(), old, 0), 0);
  Select({"c:x", "a.txt"});
  h.md5Form.RunCheck();
  ASSERT_EQ(Rows(), (Statuses{csWrongFile, csGood}));
  // Joining the folder in front keeps "c:" from being read as a drive. The inequality after it
  // makes sure the row comparison can tell the two files apart.
  const TFileInfo own = GetFileInfo(dos::PathInFolder(dos::CurrentDir(), "c:x"));
  ASSERT_NE(own.DateText, GetFileInfo("x").DateText);
  EXPECT_EQ(h.md5Form.BitmapListBox1->Item(0), "c:x " + own.DateText + " " + own.TimeText);
}

TEST_F(Md5RunTest, AMissingFileEndsTheRunAfterTheEnginesBox) {
  Listed("A.BIN", "a");
  Listed("GONE.BIN", "gone");
  Listed("C.BIN", "c");
  Select({"A.BIN", "GONE.BIN", "C.BIN"});
  // Removed only after Listed wrote it, so the entry and the selection stay while the file is
  // gone. The run stops there: C.BIN gets no row, and the cancel box follows the error box.
  std::remove(h.drive.Linux("GONE.BIN").c_str());
  h.md5Form.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood}));
  ASSERT_EQ(h.boxes.size(), 2u);
  EXPECT_EQ(h.boxes[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(h.boxes[1].text, "Operation canceled");
}

// What the symbol view shows, read from its model: each row's caption and picture.
struct ShownRows {
  Texts captions;
  std::vector<QImage> pictures;
  std::string file, left;  // Label2 and Label4
};

// Reads the view's model rather than the form's own lists, so rows still held back for the
// windows' turn are missing here. The cast relies on the view's widget being a QListView.
ShownRows Shown(const TMD5Form& form) {
  const ui::TListView& view = *form.ListView1;
  const QAbstractItemModel& model = *static_cast<QListView*>(view.Widget())->model();
  ShownRows shown{{}, {}, form.Label2->Caption(), form.Label4->Caption()};
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex item = model.index(row, 0);
    shown.captions.push_back(item.data().toString().toStdString());
    const QIcon icon = qvariant_cast<QIcon>(item.data(Qt::DecorationRole));
    shown.pictures.push_back(
        icon.pixmap(view.BitmapWidth(), view.BitmapHeight()).toImage().convertToFormat(QImage::Format_ARGB32));
  }
  return shown;
}

// Builds the expected picture at the view's size and sends it through a pixmap and the same image
// format as Shown does. Otherwise equal pictures could compare as different.
QImage StatusPicture(CheckStatus status, const ui::TListView& view) {
  ui::TBitmap bitmap;
  bitmap.LoadFromResourceName(StatusPictureName(status));
  const QImage scaled = bitmap.Image().scaled(view.BitmapWidth(), view.BitmapHeight(), Qt::IgnoreAspectRatio);
  return QPixmap::fromImage(scaled).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Rows and labels wait for the windows' turn during the files; whatever waits
// is shown before a box waits for the user and when the run's window waits.
TEST_F(Md5RunTest, EveryRowIsShownInOrderWithItsPictureWhenABoxOrTheEndWaits) {
  struct Case {
    const char* last;  // the last selected file
    bool there;        // it is on the disk
    int boxes;         // the engine's or the window's error box, then "Operation canceled"
  };
  // The last file is good, missing, or in a subfolder. The third exists and has a matching entry,
  // yet gets two boxes and no row, because its name leads out of the run's folder.
  const Case cases[] = {{"LAST.BIN", true, 0}, {"LAST.BIN", false, 2}, {"SUB\\LAST.BIN", true, 2}};
  for (const Case& c : cases) {
    InfoData.ClearData();
    h.boxes.clear();
    Listed("A.BIN", "a");
    h.drive.WriteFile("EXTRA.BIN", "x");
    Listed("B.BIN", "b", std::string(32, '0'));
    Listed("LAST.BIN", "last");
    h.drive.WriteFile("SUB/LAST.BIN", "last");
    if (!c.there) std::remove(h.drive.Linux(c.last).c_str());
    InfoData.lbPreStoredFilename.Add("SUB\\LAST.BIN");
    InfoData.lbPreStoredChecksum.Add(Md5("last"));
    Select({"A.BIN", "EXTRA.BIN", "B.BIN", c.last});
    std::vector<ShownRows> seen;
    // Called before each message box, so the rows are captured at the moment the user would see
    // them.
    h.otherShowing = [&](ui::ModalShowing&) {
      seen.push_back(Shown(h.md5Form));
      return RunHarness::kPassOn;
    };
    // Takes the last capture while the run's window waits, then clicks to let RunCheck return.
    // Each case therefore has one capture more than boxes: 1, 3 and 3.
    h.atEnd = [&] {
      seen.push_back(Shown(h.md5Form));
      h.md5Form.BitBtn1->Click();
    };
    h.md5Form.RunCheck();

    const ui::TListView& view = *h.md5Form.ListView1;
    Texts captions{"A.BIN", "EXTRA.BIN", "B.BIN"};
    std::vector<QImage> pictures{StatusPicture(csGood, view), StatusPicture(csWrongFile, view),
                                 StatusPicture(csBad, view)};
    ASSERT_EQ(h.boxes.size(), static_cast<std::size_t>(c.boxes)) << c.last;
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.boxes + 1)) << c.last;
    if (c.boxes == 0) {
      captions.push_back(c.last);
      pictures.push_back(StatusPicture(csGood, view));
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].captions, captions) << c.last << " showing " << i;
      EXPECT_TRUE(seen[i].pictures == pictures) << c.last << " showing " << i;
      EXPECT_EQ(seen[i].file, c.last) << c.last << " showing " << i;
      // Even a last file that fails has already been named in the label and taken off the files
      // left.
      EXPECT_EQ(seen[i].left, "0") << c.last << " showing " << i;
    }
  }
}

TEST_F(Md5RunTest, AStoredNameLeadingOutOfTheFolderIsNeverOpened) {
  h.drive.WriteFile("OUT.BIN", "out");
  h.drive.WriteFile("SUB/IN.BIN", "in");
  ASSERT_EQ(dos::ChangeDir("SUB"), 0);
  InfoData.lbPreStoredFilename.Add("..\\OUT.BIN");
  // The stored checksum is right, so only the path can be the reason for refusing the file.
  InfoData.lbPreStoredChecksum.Add(Md5("out"));
  Select({"..\\OUT.BIN"});
  // Created after the files are written, so the count covers the run alone.
  FaultyFileSystem counting;
  h.md5Form.RunCheck();
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Open), 0);
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(h.boxes.size(), 2u);
  EXPECT_EQ(h.boxes[0].text.find("..\\OUT.BIN") != std::string::npos, true);
}

TEST_F(Md5RunTest, CancelInTheMiddleOfAFileGivesItNoRowAndNoList) {
  VerifyMode = 0;
  CreateMode = 1;
  InfoData.EditChecksum_File_Filename = "NEW.MD5";
  h.drive.WriteFile("A.BIN", std::string(100000, 'a'));
  h.drive.WriteFile("B.BIN", "b");
  Select({"A.BIN", "B.BIN"});
  CancelAtFirstBlock();
  h.md5Form.RunCheck();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(InfoData.lbFilesChecksum.Count(), 0);
  // A cancel is no engine error, so the only box is the run's own. A half-read file leaves neither
  // row nor checksum, and no list is written.
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].text, "Operation canceled");
  EXPECT_FALSE(h.drive.Exists("NEW.MD5"));
}

// The window's close command during the files cancels the run and the window
// stays closed, with the rows made so far and their checksums.
TEST_F(Md5RunTest, ClosingTheWindowDuringTheFilesCancelsTheRunAndKeepsItsRows) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  Listed("A.BIN", "a");
  // Three blocks long, so there is more to read after the window is closed at the first read.
  Listed("B.BIN", std::string(3 * MD5FileBlockSize, 'b'));
  Listed("C.BIN", "c");
  Select({"A.BIN", "B.BIN", "C.BIN"});
  FaultyFileSystem files;
  files.BeforeRead("B.BIN", [this] {
    if (h.md5Form.WindowOpen()) h.md5Form.Widget()->close();  // as the frame's close button does
  });
  h.md5Form.RunCheck();
  EXPECT_NE(MD5CancelRequested, 0);
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].text, "Operation canceled");
  EXPECT_EQ(h.runWindows, 0);  // not shown again
  EXPECT_FALSE(h.md5Form.WindowOpen());
  EXPECT_EQ(Rows(), (Statuses{csGood}));
  EXPECT_EQ(InfoData.lbFilesChecksum.Items(), Texts{Md5("a")});
  EXPECT_EQ(h.md5Form.BitmapListBox1->Count(), 1);
  // The read under way is finished, but the second block is not asked for and C.BIN is not opened.
  EXPECT_EQ(files.Calls(FaultyFileSystem::Op::Read, "B.BIN"), 1);
  EXPECT_EQ(files.Calls(FaultyFileSystem::Op::Open, "C.BIN"), 0);
  // The one row made is good, yet a cancelled run leaves no marker.
  EXPECT_FALSE(h.drive.Exists("ALL_OK"));
}

TEST_F(Md5RunTest, ACreateRunWritesAListThatMd5sumVerifiesBeforeTheWindowWaits) {
  VerifyMode = 0;
  CreateMode = 1;
  OptionRecord.ShowStatistic = true;  // a create run waits all the same
  InfoData.EditChecksum_File_Filename = "NEW.MD5";
  h.drive.WriteFile("a.txt", "hello");
  // The space in the name checks that the list's format keeps such names whole for md5sum.
  h.drive.WriteFile("Data File.bin", std::string(20000, 'x'));
  Select({"a.txt", "Data File.bin"});
  bool listThere = false;
  // Looks for the list while the window is still waiting; checking after RunCheck could not show
  // that it was written before the wait.
  h.atEnd = [&] {
    listThere = h.drive.Exists("NEW.MD5");
    h.md5Form.BitBtn1->Click();
  };
  h.md5Form.RunCheck();
  EXPECT_TRUE(listThere);
  EXPECT_EQ(Rows(), (Statuses{csNewCRC, csNewCRC}));
  const std::string cd = "cd '" + h.drive.Root() + "' && ";
  // md5sum -c exits with 0 only if it could read the listed files and their digests match.
  EXPECT_EQ(std::system((cd + "md5sum -c NEW.MD5 >/dev/null 2>&1").c_str()), 0);
}

TEST_F(Md5RunTest, AllGoodWithTheSummaryMakesTheMarkerAndClosesWithoutWaiting) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  OptionRecord.ShowStatistic = true;
  Listed("A.BIN", "a");
  Select({"A.BIN"});
  h.md5Form.RunCheck();
  EXPECT_TRUE(h.drive.Exists("ALL_OK"));
  EXPECT_EQ(h.runWindows, 0);  // no modal showing
  EXPECT_FALSE(h.md5Form.WindowOpen());
  // One good file counted from -1 gives 0, which equals TotalCount - 1: the condition for the
  // marker.
  EXPECT_EQ(GoodCount, 0);
}

TEST_F(Md5RunTest, TheTimerModeDoesNotCloseIt) {
  // The CRC-32 checking window closes by itself in timer mode; the MD5 window must still be shown
  // and wait.
  OptionRecord.TimerEnabled = true;
  Listed("A.BIN", "a");
  Select({"A.BIN"});
  h.md5Form.RunCheck();
  EXPECT_EQ(h.runWindows, 1);
}

// With nothing selected the good counter stays at -1, which equals TotalCount - 1, so the run
// passes as all good and makes the marker. The window still waits.
TEST_F(Md5RunTest, AnEmptySelectionStillEndsTheRun) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  h.md5Form.RunCheck();
  EXPECT_EQ(TotalCount, 0);
  EXPECT_EQ(h.runWindows, 1);
  EXPECT_TRUE(h.drive.Exists("ALL_OK"));  // -1 = 0 - 1
}

TEST_F(Md5RunTest, DetailsForComputedRowsOnlyAndNoExpectedTextWithoutAnEntry) {
  Listed("GOOD.BIN", "good");
  h.drive.WriteFile("EXTRA.BIN", "x");
  Select({"EXTRA.BIN", "GOOD.BIN"});
  // Row 0 has no computed checksum, so selecting it opens no details; only row 1 adds a record.
  h.atEnd = [this] {
    h.md5Form.ListView1->Select(0);
    h.md5Form.ListView1->Select(1);
    h.md5Form.BitBtn1->Click();
  };
  h.md5Form.RunCheck();
  ASSERT_EQ(h.details.size(), 1u);
  EXPECT_EQ(h.details[0].caption, "GOOD.BIN");
  EXPECT_EQ(h.details[0].size, "4");
  EXPECT_EQ(h.details[0].expected, Md5("good"));
  EXPECT_EQ(h.details[0].computed, Md5("good"));

  // A create run: no entry, so nothing is read from the stored lists.
  InfoData.ClearData();
  // GOOD.BIN is still on the disk from the first half, but the cleared lists hold no entry for it.
  // The details must leave the expected text empty and still show the computed digest.
  VerifyMode = 0;
  CreateMode = 1;
  InfoData.EditChecksum_File_Filename = "NEW.MD5";
  Select({"GOOD.BIN"});
  h.atEnd = [this] {
    h.md5Form.ListView1->Select(0);
    h.md5Form.BitBtn1->Click();
  };
  h.md5Form.RunCheck();
  ASSERT_EQ(h.details.size(), 2u);
  EXPECT_EQ(h.details[1].expected, "");
  EXPECT_EQ(h.details[1].computed, Md5("good"));
}

// A twin's details take its own entry and its own file only: a.bin, gone
// since the run, has no size, not that of A.BIN.
TEST_F(Md5RunTest, DetailsOfATwinShowItsOwnEntryAndFileOnly) {
  // The two names differ only in case and the contents differ in length, 4 and 3 bytes, so details
  // taken from the wrong twin would show.
  Listed("a.bin", "abcd");
  Listed("A.BIN", "xyz");
  Select({"A.BIN", "a.bin"});
  h.atEnd = [this] {
    // Removed after both digests are made but before the details are opened: the rows stay good,
    // while the size is looked up only now.
    std::filesystem::remove(h.drive.Linux("a.bin"));
    for (int row = 0; row < 2; ++row) h.md5Form.ListView1->Select(row);
    h.md5Form.BitBtn1->Click();
  };
  h.md5Form.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csGood}));
  ExpectTwinsDetails(h.details, Md5("xyz"), Md5("abcd"));
}

TEST_F(Md5RunTest, ASecondRunDoesNotStartWhileOneIsUnderWay) {
  Listed("A.BIN", std::string(50000, 'a'));
  Select({"A.BIN"});
  bool nested = false;
  // Queued so that it runs inside the first RunCheck, when the digest gives the windows their
  // turn. Running() read there proves that the second call really came during the run.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, &nested] {
        nested = h.md5Form.Running();
        h.md5Form.RunCheck();  // returns at once
      },
      Qt::QueuedConnection);
  h.md5Form.RunCheck();
  EXPECT_TRUE(nested);
  EXPECT_EQ(h.runWindows, 1);
  // A single row shows that the inner call neither cleared the rows nor added its own.
  EXPECT_EQ(Rows(), (Statuses{csGood}));
}

}  // namespace
