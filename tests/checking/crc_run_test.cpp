// The CRC-32 run, driven through its real window: the worker reads real files
// on a temporary drive while the window is shown modally.

#include "support/run_harness.h"
#include "run_rows.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "platform/dos/result_codes.h"
#include "support/faulty_file_system.h"
#include "support/user_input.h"

#include <QAbstractItemModel>
#include <QListView>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Statuses = std::vector<CheckStatus>;

// CRC-32 as eight upper-case hex digits, padded with zeros, so no bytes at all give "00000000".
// The buffer holds the eight digits and the terminator. The case matters, because tests compare
// this text exactly with the computed checksums.
std::string Crc(const std::string& bytes) {
  char text[9];
  std::snprintf(text, sizeof text, "%08lX",
                crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  return text;
}

class CrcRunTest : public ::testing::Test {
 protected:
  // Set in the body, when h is already built, so nothing done by the harness's constructor can
  // undo it. Tests that leave the modes alone make a verify run; those for a create run set
  // VerifyMode to 0 and CreateMode to 1.
  CrcRunTest() { ChecksumMode = 1; }

  // A file on the drive and its list entry; size is the stored size text.
  void Listed(const std::string& name, const std::string& bytes, const std::string& checksum = {}) {
    // An empty checksum means "store the right one", so an entry whose stored checksum is empty
    // has to be made with Store.
    h.drive.WriteFile(name, bytes);
    Store(name, checksum.empty() ? Crc(bytes) : checksum, std::to_string(bytes.size()));
  }
  // Adds one entry across parallel lists. Leaving out the size makes the size list shorter than
  // the name list, so sizes added later no longer stand at their entry's index.
  void Store(const std::string& name, const std::string& checksum, const std::string& size = {}) {
    InfoData.lbPreStoredFilename.Add(name);
    InfoData.lbPreStoredChecksum.Add(checksum);
    if (!size.empty()) InfoData.lbPreStoredFilesize.Add(size);
  }
  // Adds to the selection without clearing it; a test that runs twice with new selections must
  // clear the list in between. The expected rows follow the order given here.
  void Select(const Texts& names) {
    for (const std::string& name : names) InfoData.lbSelectedFiles.Add(name);
  }
  Statuses Rows() const { return RowStatuses(*h.form4.ListView1); }

  RunHarness h;
};

TEST_F(CrcRunTest, VerifyRunShowsEveryOutcomeWithItsEffects) {
  OptionRecord.SoundEnabled = true;
  OptionRecord.WaveBadFile = "BAD.WAV";
  OptionRecord.WaveNotFound = "GONE.WAV";
  OptionRecord.WaveWrongSize = "SIZE.WAV";
  OptionRecord.WaveIoError = "IO.WAV";
  CheckFileSize = 1;
  Listed("GOOD.BIN", "good bytes");
  Listed("BAD.BIN", "bad bytes", "0badc0de");
  Listed("GONE.BIN", "vanishes");
  Listed("SIZE.BIN", "sized");
  Listed("LOCKED.BIN", "locked");
  // The sizes go in the order of the Listed calls: 10, 9, 8 and 6 are the true lengths of GOOD,
  // BAD, GONE and LOCKED, while SIZE.BIN has 5 bytes against a stored 99.
  InfoData.lbPreStoredFilesize.Clear();  // SIZE.BIN's stored size is 99
  for (const char* size : {"10", "9", "8", "99", "6"}) InfoData.lbPreStoredFilesize.Add(size);
  h.drive.WriteFile("EXTRA.BIN", "not listed");
  Select({"BAD.BIN", "EXTRA.BIN", "GONE.BIN", "GOOD.BIN", "LOCKED.BIN", "SIZE.BIN"});
  // Removed after it was listed and selected, which is what tells csNotFound from the csWrongFile
  // of EXTRA.BIN, a file that is there but has no entry.
  std::remove(h.drive.Linux("GONE.BIN").c_str());
  FaultyFileSystem faults;
  faults.Fail(FaultyFileSystem::Op::Open, "LOCKED.BIN", dos::ERROR_ACCESS_DENIED);

  h.form4.RunCheck();

  EXPECT_EQ(Rows(), (Statuses{csBad, csWrongFile, csNotFound, csGood, csIOError, csWrongSize}));
  // An I/O error row carries the system's text after a \r in its caption.
  EXPECT_EQ(RowCaptions(*h.form4.ListView1),
            (Texts{"BAD.BIN", "EXTRA.BIN", "GONE.BIN", "GOOD.BIN", "LOCKED.BIN\rAccess is denied.", "SIZE.BIN"}));
  EXPECT_EQ(h.form4.BitmapListBox1->Count(), 6);
  // A row without a computed checksum still gets "INVALID", so that the list has one item for each
  // row and a row's index finds its own checksum. The wrongly sized file is among these.
  EXPECT_EQ(InfoData.lbFilesChecksum.Items(),
            (Texts{Crc("bad bytes"), "INVALID", "INVALID", Crc("good bytes"), "INVALID", "INVALID"}));
  // These two are not tallies of the rows above: GOOD.BIN is csGood and BAD.BIN is csBad, yet both
  // counts are expected to be 0.
  EXPECT_EQ(GoodCount, 0);
  EXPECT_EQ(BadCount, 0);
  EXPECT_EQ(TotalCount, 6);
  // Bad content and wrong size go on this list; missing, unlisted and unreadable files do not.
  EXPECT_EQ(InfoData.lbBadFiles.Items(), (Texts{"BAD.BIN", "SIZE.BIN"}));
  // One wave for each failing row that has one, in row order; the good and the unlisted file play
  // nothing.
  EXPECT_EQ(h.sounds.Played(), (Texts{"BAD.WAV", "GONE.WAV", "IO.WAV", "SIZE.WAV"}));
  EXPECT_EQ(h.bugReports, 1);  // GONE.BIN was selected but had gone when its turn came
  EXPECT_EQ(h.form4.ModalResult(), ui::cmOK);
  EXPECT_EQ(h.form4.ProgressBar1->Position(), 100);
  EXPECT_EQ(CRCThread, nullptr);  // joined and freed
  EXPECT_FALSE(h.runEndedByItself);
  EXPECT_FALSE(h.drive.Exists("DONE"));
}

TEST_F(CrcRunTest, WithSoundOffNoRowPlays) {
  Listed("BAD.BIN", "x", "00000000");
  Select({"BAD.BIN", "NOTHERE.BIN"});
  h.form4.RunCheck();
  // NOTHERE.BIN is neither listed nor on the drive and gets csWrongFile: the missing entry
  // decides, not the missing file.
  EXPECT_EQ(Rows(), (Statuses{csBad, csWrongFile}));
  EXPECT_TRUE(h.sounds.Played().empty());
}

TEST_F(CrcRunTest, StoredTextsInLowerCaseMatch) {
  Store("a.bin", "");
  // Takes out the empty text that Store added, so that the lower-case checksum becomes the first
  // and only one.
  InfoData.lbPreStoredChecksum.Clear();
  std::string lower = Crc("lower");
  // The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  InfoData.lbPreStoredChecksum.Add(lower);
  h.drive.WriteFile("A.BIN", "lower");  // the only file of that name, in another case
  Select({"A.BIN"});
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood}));
  // The caption is the selected name, not the spelling stored in the list.
  EXPECT_EQ(RowCaptions(*h.form4.ListView1), (Texts{"A.BIN"}));
}

TEST_F(CrcRunTest, AnEmptyFileAndABlockPlusOneAreReadToTheEnd) {
  Listed("EMPTY.BIN", "");
  Listed("BLOCK.BIN", std::string(CRCReadBlockSize, 'b'));
  Listed("MORE.BIN", std::string(CRCReadBlockSize + 1, 'm'));
  Select({"BLOCK.BIN", "EMPTY.BIN", "MORE.BIN"});
  // No fault is set here; the object only counts calls and open handles.
  FaultyFileSystem counting;
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csGood, csGood}));
  EXPECT_EQ(InfoData.lbFilesChecksum[1], "00000000");
  // A file is read until a read brings nothing. One full block takes two reads, an empty file one,
  // and a block plus one byte three: the block, the single byte and the empty read.
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Read, "BLOCK.BIN"), 2);
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Read, "EMPTY.BIN"), 1);
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Read, "MORE.BIN"), 3);
  EXPECT_EQ(counting.OpenHandles(), 0);
}

TEST_F(CrcRunTest, AFailedReadIsAnIOErrorAndTheRunGoesOn) {
  Listed("TORN.BIN", std::string(70000, 't'));
  Listed("NEXT.BIN", "next");
  Select({"NEXT.BIN", "TORN.BIN"});
  FaultyFileSystem faults;
  // The fault comes after 40000 of 70000 bytes, so part of the file has already been read when it
  // strikes. The handle must be closed on this path too.
  faults.LimitReads("TORN.BIN", 40000, dos::ERROR_READ_FAULT);
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csIOError}));
  EXPECT_EQ(faults.OpenHandles(), 0);
}

// The size check takes the size stored for the file's own entry, so that a
// deselected or missing file never makes the files after it wrongly sized.
TEST_F(CrcRunTest, SizeCheckComparesEachFileWithItsOwnEntry) {
  CheckFileSize = 1;
  // The stored sizes run 300, 100, 200, 5, while the rows are AA, BB, ZZ. Pairing them by row
  // number would hold AA.BIN's 100 bytes against 300 and BB.BIN's 5 against 100, and both would
  // come out wrongly sized.
  Listed("ZZ.BIN", std::string(300, 'z'));
  Listed("AA.BIN", std::string(100, 'a'));
  Listed("MM.BIN", std::string(200, 'm'));  // listed, not selected
  Listed("BB.BIN", std::string(5, 'b'));
  Select({"AA.BIN", "BB.BIN", "ZZ.BIN"});
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csGood, csGood}));
}

TEST_F(CrcRunTest, NoSizeCheckUnlessEveryEntryHasItsSizeLine) {
  CheckFileSize = 1;
  Listed("AA.BIN", "aaa");
  Listed("BB.BIN", "bbbb");
  InfoData.lbPreStoredFilesize.Clear();
  // 999 fits neither file, so if the check ran with this incomplete list, AA.BIN would be
  // csWrongSize. The check is dropped for the whole run, without a bug report.
  InfoData.lbPreStoredFilesize.Add("999");  // one size line for two entries
  Select({"AA.BIN", "BB.BIN"});
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csGood}));
  EXPECT_EQ(h.bugReports, 0);
}

TEST_F(CrcRunTest, AStoredNameLeadingOutOfTheFolderIsNeverOpened) {
  h.drive.WriteFile("OUTSIDE.BIN", "outside");
  h.drive.WriteFile("SUB/IN.BIN", "in");
  ASSERT_EQ(dos::ChangeDir("SUB"), 0);
  // The file exists one level up and its checksum is right, so csNotFound can only come from
  // turning the path down, not from a missing file or bad bytes.
  Store("..\\OUTSIDE.BIN", Crc("outside"));
  Listed("IN.BIN", "in");
  Select({"..\\OUTSIDE.BIN", "IN.BIN"});
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "DONE";
  FaultyFileSystem counting;
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csNotFound, csGood}));
  // Counted under the resolved path, which is where an open of the stored name would have ended
  // up.
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Open, "C:\\OUTSIDE.BIN"), 0);
  EXPECT_FALSE(h.drive.Exists("SUB/DONE"));  // it counts against "all good"
}

// A selected file whose name reads like a drive path is an entry of the run's
// folder: looked up there, not as "x" in drive C's current folder.
TEST_F(CrcRunTest, AFileNamedLikeADrivePathIsLookedUpInTheRunsFolder) {
  Listed("a.txt", "a");
  h.drive.WriteFile("c:x", "colon");
  Select({"a.txt", "c:x"});
  h.form4.RunCheck();
  EXPECT_EQ(h.bugReports, 0);  // it was there when its turn came
  // The file was found in the folder, but the list has no entry for it, hence csWrongFile.
  EXPECT_EQ(Rows(), (Statuses{csGood, csWrongFile}));
}

TEST_F(CrcRunTest, AllGoodMakesTheMarkerFolderOnceAndSaysNothingWhenItExists) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  Listed("ONE.BIN", "1");
  Listed("TWO.BIN", "2");
  // The list now has three entries for two names. Two good rows must be enough for the marker,
  // which counting entries would never allow.
  Store("ONE.BIN", Crc("1"));  // a second entry of the same name counts once
  Select({"ONE.BIN", "TWO.BIN"});
  h.form4.RunCheck();
  EXPECT_TRUE(h.drive.Exists("ALL_OK"));
  // The lists are kept, so the second run is all good again and meets the marker of the first.
  h.form4.RunCheck();
  EXPECT_TRUE(h.boxes.empty());
  EXPECT_EQ(h.runWindows, 2);
}

// A marker name that names no folder of the list's folder stands for the
// default name: the marker is one plain folder, never a path.
TEST_F(CrcRunTest, AMarkerNameThatNamesNoFolderIsTheDefaultName) {
  const std::string standard = "Tarvelo All Files checked 100% OK";
  OptionRecord.CreateDirMessage = true;
  Listed("ONE.BIN", "1");
  Select({"ONE.BIN"});
  for (const char* name : {"", "..", ".", "A\\B", "A/B", "C:X"}) {
    SCOPED_TRACE(name);
    OptionRecord.DirMessage = name;
    // Makes the folder A exist, so that a marker name taken as a path could really create A/B and
    // be noticed.
    h.drive.WriteFile("A/KEEP", "");
    h.form4.RunCheck();
    EXPECT_EQ(Rows(), (Statuses{csGood}));
    EXPECT_TRUE(h.drive.Exists(standard));
    EXPECT_FALSE(h.drive.Exists("A/B"));
    EXPECT_FALSE(h.drive.Exists("C:X"));
    EXPECT_FALSE(h.drive.Exists("X"));
    // Removed after each pass; otherwise the next name would find the old marker and pass without
    // having made one.
    std::filesystem::remove(h.drive.Linux(standard));
  }
  EXPECT_TRUE(h.boxes.empty());
}

TEST_F(CrcRunTest, NoMarkerWhenAStoredNameWasNotGood) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  Listed("ONE.BIN", "1");
  // Stored but not selected, so it gets no row. The marker needs every stored name to be good, not
  // just every row.
  Store("MISSING.BIN", "12345678");
  Select({"ONE.BIN"});
  h.form4.RunCheck();
  EXPECT_FALSE(h.drive.Exists("ALL_OK"));
}

// One combination of the two options and whether the window then closes without a press of its
// button. Either option is enough, and the modal result is cmOK in all four cases.
struct AutoCloseCase {
  bool statistic, timer;
  bool closesItself;
};

class AutoClose : public CrcRunTest, public ::testing::WithParamInterface<AutoCloseCase> {};

TEST_P(AutoClose, AVerifyRunClosesItselfForTheSummaryOrTheTimer) {
  OptionRecord.ShowStatistic = GetParam().statistic;
  OptionRecord.TimerEnabled = GetParam().timer;
  Listed("ONE.BIN", "1");
  Select({"ONE.BIN"});
  h.form4.RunCheck();
  EXPECT_EQ(h.runEndedByItself, GetParam().closesItself);
  EXPECT_EQ(h.form4.ModalResult(), ui::cmOK);
}

INSTANTIATE_TEST_SUITE_P(Options, AutoClose,
                         ::testing::Values(AutoCloseCase{false, false, false}, AutoCloseCase{true, false, true},
                                           AutoCloseCase{false, true, true}, AutoCloseCase{true, true, true}));

TEST_F(CrcRunTest, ACreateRunWritesAListThatCksfvVerifiesAndStaysOpen) {
  // Both options that make a verify run close itself are on, to show that a create run heeds
  // neither.
  OptionRecord.ShowStatistic = true;
  OptionRecord.TimerEnabled = true;
  VerifyMode = 0;
  CreateMode = 1;
  h.drive.WriteFile("a.txt", "hello");
  // The space in the name matters, since a list line separates name and checksum with a space as
  // well.
  h.drive.WriteFile("Data File.bin", std::string(70000, 'x'));
  h.drive.WriteFile("LOCKED.BIN", "locked");
  Select({"a.txt", "Data File.bin", "LOCKED.BIN"});
  InfoData.EditChecksum_File_Filename = "NEW.SFV";
  FaultyFileSystem faults;
  faults.Fail(FaultyFileSystem::Op::Open, "LOCKED.BIN", dos::ERROR_ACCESS_DENIED);
  // Starts as the opposite of what is expected, so the test fails if the hook never runs.
  bool skipEnabled = true;
  h.duringRun = [&] { skipEnabled = h.form4.BitBtn2->Enabled(); };

  h.form4.RunCheck();

  EXPECT_FALSE(skipEnabled);
  EXPECT_FALSE(h.runEndedByItself);  // a create run waits for OK
  EXPECT_EQ(Rows(), (Statuses{csNewCRC, csNewCRC, csIOError}));
  // Each line is the name, a space, the checksum and CR LF. The unreadable file is left out and
  // named in a box, while the list is still written for the others.
  const std::string list = h.drive.ReadFile("NEW.SFV");
  EXPECT_NE(list.find("a.txt " + Crc("hello") + "\r\n"), std::string::npos);
  EXPECT_EQ(list.find("LOCKED.BIN"), std::string::npos);  // it could not be read, and the user is told
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].text, "These files were left out of the list, because they could not be read:\rLOCKED.BIN");
  // cksfv looks up the listed names in its current folder, so the command first changes to the
  // drive's root. A missing cksfv makes the shell return non-zero, and the test fails.
  const std::string cd = "cd '" + h.drive.Root() + "' && ";
  EXPECT_EQ(std::system((cd + "cksfv -q -f NEW.SFV >/dev/null 2>&1").c_str()), 0);
}

TEST_F(CrcRunTest, SkipFileCanBePressedOnlyWhileAVerifyRunReads) {
  Listed("GOOD.BIN", "good");
  // The same window runs twice, so that a button state left over from the first run would show in
  // the second.
  for (int run = 1; run <= 2; ++run) {
    Select({"GOOD.BIN"});
    // Both flags start as the opposite of what is expected, which makes a hook that did not run
    // show up as a failure.
    bool skipDuring = false;
    bool skipAtEnd = true;
    h.duringRun = [&] { skipDuring = h.form4.BitBtn2->Enabled(); };
    h.atEnd = [&] {
      skipAtEnd = h.form4.BitBtn2->Enabled();
      h.form4.BitBtn1->Click();
    };
    h.form4.RunCheck();
    EXPECT_TRUE(skipDuring) << run;
    EXPECT_FALSE(skipAtEnd) << run;
    // Without this the second pass would add GOOD.BIN again and the run would have two rows.
    InfoData.lbSelectedFiles.Clear();
  }
}

TEST_F(CrcRunTest, DetailsOpenForAComputedRowOnly) {
  Listed("GOOD.BIN", "good");
  Listed("BAD.BIN", "bad", "DEADBEEF");
  h.drive.WriteFile("EXTRA.BIN", "x");
  Select({"BAD.BIN", "EXTRA.BIN", "GOOD.BIN"});
  h.atEnd = [this] {
    // Three rows are selected but two windows are expected: the unlisted file has no computed
    // checksum to show.
    for (int row = 0; row < 3; ++row) h.form4.ListView1->Select(row);
    h.form4.BitBtn1->Click();
  };
  h.form4.RunCheck();
  ASSERT_EQ(h.details.size(), 2u);
  EXPECT_EQ(h.details[0].caption, "BAD.BIN");
  EXPECT_EQ(h.details[0].size, "3");
  EXPECT_EQ(h.details[0].expected, "DEADBEEF");
  EXPECT_EQ(h.details[0].computed, Crc("bad"));
  EXPECT_EQ(h.details[1].caption, "GOOD.BIN");
  EXPECT_EQ(h.details[1].expected, Crc("good"));
  EXPECT_EQ(h.details[1].computed, Crc("good"));
}

// Each twin's details show the entry the run checked it against, also when a
// file of A.Bin's exact name has appeared in the folder since, and the size of
// the twin's own file only: a.bin, gone since, has none.
TEST_F(CrcRunTest, DetailsShowTheEntryTheRunCheckedEachTwinAgainst) {
  Listed("a.bin", "abcd");
  h.drive.WriteFile("A.BIN", "xyz");
  // Both stored names match A.BIN when case is ignored. a.bin takes the entry with its exact name,
  // so A.BIN belongs to this one.
  Store("A.Bin", Crc("xyz"), "3");
  Select({"A.BIN", "a.bin"});
  h.atEnd = [this] {
    // Changed only after the run. A fresh lookup by name would now find the new file, so the
    // details have to rest on what the run itself matched.
    h.drive.WriteFile("A.Bin", "new");
    std::filesystem::remove(h.drive.Linux("a.bin"));
    for (int row = 0; row < 2; ++row) h.form4.ListView1->Select(row);
    h.form4.BitBtn1->Click();
  };
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csGood}));
  EXPECT_TRUE(h.boxes.empty());
  // Expected checksums in row order: A.BIN first, then a.bin.
  ExpectTwinsDetails(h.details, Crc("xyz"), Crc("abcd"));
}

TEST_F(CrcRunTest, ACreateRunsRowShowsTheFindFileBoxAndNoDetails) {
  VerifyMode = 0;
  CreateMode = 1;
  h.drive.WriteFile("A.BIN", "a");
  // The file is on the drive, but nothing is stored for it. Opening its row gives the box and one
  // beep in place of the details.
  Select({"A.BIN"});
  InfoData.EditChecksum_File_Filename = "NEW.SFV";
  h.atEnd = [this] {
    h.form4.ListView1->Select(0);
    h.form4.BitBtn1->Click();
  };
  h.form4.RunCheck();
  EXPECT_TRUE(h.details.empty());
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].text, "Function \"FindFile\" unable to find file A.BIN");
  EXPECT_EQ(h.beeps.beeps, 1);
}

// Enter on a row opens the row's window; answering that window leaves the
// checking window open.
TEST_F(CrcRunTest, EnterOnARowOpensItsWindowAndNothingElse) {
  struct Case {
    const char* run;
    bool create;
    std::size_t details, boxes;  // what the Enter opened
  };
  const Case cases[] = {{"verify: the details window", false, 1, 0}, {"create: the FindFile box", true, 0, 1}};
  InfoData.EditChecksum_File_Filename = "NEW.SFV";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    // Clears what the first case stored and selected, so the second starts without its entry for
    // A.BIN.
    InfoData.ClearData();
    VerifyMode = c.create ? 0 : 1;
    CreateMode = c.create ? 1 : 0;
    if (c.create)
      h.drive.WriteFile("A.BIN", "a");
    else
      Listed("A.BIN", "a");
    Select({"A.BIN"});
    h.details.clear();
    h.boxes.clear();
    bool openAfterEnter = false;
    h.atEnd = [&] {
      auto* view = static_cast<QListView*>(h.form4.ListView1->Widget());
      // The key acts on the current row, so one has to be set before Enter is pressed.
      view->setCurrentIndex(view->model()->index(0, 0));
      PressKey(view, Qt::Key_Return);
      // Read before the button is clicked: cmNull means that the Enter did not also end the
      // checking window.
      openAfterEnter = h.form4.ModalResult() == ui::cmNull;
      h.form4.BitBtn1->Click();
    };
    h.form4.RunCheck();
    EXPECT_EQ(h.details.size(), c.details);
    EXPECT_EQ(h.boxes.size(), c.boxes);
    EXPECT_TRUE(openAfterEnter);
  }
}

TEST_F(CrcRunTest, AReportClosedWithoutEndingReadsNothingPastTheLists) {
  Listed("A.BIN", "a");
  Select({"A.BIN"});
  h.atEnd = [this] {
    // Row 0 is still in the view but has no checksum behind it. Selecting it must give one bug
    // report and, once that is closed, stop there without opening details.
    InfoData.lbFilesChecksum.Clear();  // as if the store had lost the row
    h.form4.ListView1->Select(0);
    h.form4.BitBtn1->Click();
  };
  h.form4.RunCheck();
  EXPECT_EQ(h.bugReports, 1);
  EXPECT_TRUE(h.details.empty());
}

// --- skip and cancel, with the worker held inside a file ---

class HeldRunTest : public CrcRunTest {
 protected:
  // Arranges for act to run while the worker is stopped inside a read of the named file. The order
  // is what makes this repeatable: wait until the worker is there, act, then let it go. Releasing
  // first could let it finish the file before the click, and an act that waited for the worker
  // itself would never return.
  void HoldIn(const std::string& name, std::function<void()> act) {
    held_ = std::make_unique<HeldReads>(name);
    h.duringRun = [this, act] {
      PumpUntil([this] { return held_->Reached(); });
      act();
      held_->Release();
    };
  }
  // Made before the run starts and kept as a member, because the hook uses it while RunCheck is
  // under way.
  std::unique_ptr<HeldReads> held_;
};

TEST_F(HeldRunTest, SkipPassesOverTheFileBeingReadAndTheRunGoesOn) {
  Listed("A.BIN", "a");
  Listed("B.BIN", "b");
  Listed("C.BIN", "c");
  Select({"A.BIN", "B.BIN", "C.BIN"});
  HoldIn("B.BIN", [this] { h.form4.BitBtn2->Click(); });
  h.form4.RunCheck();
  EXPECT_EQ(Rows(), (Statuses{csGood, csSkipped, csGood}));
  // The skipped file keeps its place with "INVALID", so C.BIN's checksum stays at the index of its
  // row.
  EXPECT_EQ(InfoData.lbFilesChecksum.Items(), (Texts{Crc("a"), "INVALID", Crc("c")}));
  EXPECT_EQ(GoodCount, 1);
}

TEST_F(HeldRunTest, CancelInAVerifyRunBeepsAndLeavesNoMarker) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  Listed("A.BIN", "a");
  Listed("B.BIN", "b");
  Listed("C.BIN", "c");
  Select({"A.BIN", "B.BIN", "C.BIN"});
  // While the run is going BitBtn1 cancels it; after the end the same button gives cmOK.
  HoldIn("B.BIN", [this] { h.form4.BitBtn1->Click(); });
  h.form4.RunCheck();
  EXPECT_EQ(h.form4.ModalResult(), ui::cmCancel);
  // A.BIN was finished before the hold and keeps its row; B.BIN was being read and C.BIN had not
  // begun.
  EXPECT_EQ(Rows(), (Statuses{csGood}));  // the file being read gets no row
  EXPECT_EQ(h.beeps.beeps, 1);
  EXPECT_FALSE(h.drive.Exists("ALL_OK"));
  EXPECT_EQ(CRCThread, nullptr);
}

TEST_F(HeldRunTest, CancelInACreateRunSaysSoAndWritesNoList) {
  VerifyMode = 0;
  CreateMode = 1;
  InfoData.EditChecksum_File_Filename = "NEW.SFV";
  h.drive.WriteFile("A.BIN", "a");
  h.drive.WriteFile("B.BIN", "b");
  Select({"A.BIN", "B.BIN"});
  HoldIn("B.BIN", [this] { h.form4.BitBtn1->Click(); });
  h.form4.RunCheck();
  EXPECT_EQ(h.form4.ModalResult(), ui::cmCancel);
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].text, "Operation canceled");
  // A.BIN had been read by then, yet no list with only part of the files is written.
  EXPECT_FALSE(h.drive.Exists("NEW.SFV"));
}

TEST_F(HeldRunTest, TheWindowsCloseCommandCancelsAsCancelDoes) {
  OptionRecord.CreateDirMessage = true;
  OptionRecord.DirMessage = "ALL_OK";
  // Differs from the 720 set during the run, so the last check can tell that the width was saved
  // on this way out too.
  OptionRecord.ProgressWidth = 700;
  Listed("A.BIN", "a");
  Listed("B.BIN", "b");
  Select({"A.BIN", "B.BIN"});
  HoldIn("A.BIN", [this] {
    h.form4.SetWidth(720);
    h.form4.Close();
  });
  h.form4.RunCheck();
  EXPECT_EQ(h.form4.ModalResult(), ui::cmCancel);
  // The first file was still being read, so there is no row at all.
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(h.drive.Exists("ALL_OK"));
  EXPECT_EQ(OptionRecord.ProgressWidth, 720);
}

TEST_F(CrcRunTest, TheWindowsSizeAtOkIsTheNextRunsSize) {
  Listed("A.BIN", "a");
  Select({"A.BIN"});
  h.atEnd = [this] {
    h.form4.SetHeight(444);
    h.form4.SetWidth(777);
    h.form4.BitBtn1->Click();
  };
  h.form4.RunCheck();
  EXPECT_EQ(OptionRecord.ProgressHeight, 444);
  EXPECT_EQ(OptionRecord.ProgressWidth, 777);
  // The second run ends without the resizing hook, and its height is taken while it runs.
  h.atEnd = nullptr;
  int heightAtSetup = 0;
  h.duringRun = [&] { heightAtSetup = h.form4.Height(); };
  h.form4.RunCheck();
  // The saved height is used by the same window when it opens again.
  EXPECT_EQ(heightAtSetup, 444);
}

// A size kept from a smaller layout or an older version opens at the layout's.
TEST_F(CrcRunTest, AKeptSizeBelowTheLayoutOpensAtTheLayout) {
  Listed("A.BIN", "a");
  Select({"A.BIN"});
  OptionRecord.ProgressHeight = 200;
  OptionRecord.ProgressWidth = 300;
  int width = 0;
  int height = 0;
  // Measured during the run, so these are the sizes the window opened with.
  h.duringRun = [&] {
    width = h.form4.Width();
    height = h.form4.Height();
  };
  h.form4.RunCheck();
  // 653 by 376 is the layout's inner size; the frame is added because Width and Height measure the
  // whole window. The kept 300 by 200 lies below it in both directions.
  EXPECT_EQ(width, 653 + ui::TForm::kFrameWidth);
  EXPECT_EQ(height, 376 + ui::TForm::kFrameHeight);
}

TEST_F(CrcRunTest, AnEmptySelectionIsReportedAndTheWindowWaits) {
  // Nothing is selected, so the run gives a bug report and no rows, and its button never turns
  // into OK.
  h.form4.RunCheck();
  EXPECT_EQ(h.bugReports, 1);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(h.form4.ModalResult(), ui::cmCancel);  // its button is still Cancel
}

}  // namespace
