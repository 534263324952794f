/*
 * Checks the window that shows the global InfoData store: its counts, its copies of the lists, and
 * how focusing a row moves the selection in the three stored lists. SetUp fills InfoData and the
 * name pairing before any window opens, and the tests then work through a modal driver, because
 * ShowModal comes back only when the showing has ended. Within a showing, a click on a selected
 * file or a stored row is judged by StoredSelection and the captions. The last suite measures Qt
 * list widgets directly.
 */
#include "base/data_store.h"
#include "checking/data_store_window.h"
#include "base/run_state.h"
#include "platform/ui/modal.h"
#include "support/program_fixture.h"
#include "support/user_input.h"
#include "support/window_fit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Appends, so a second call on the same list adds to what it already holds.
void Fill(TTextList& list, const std::vector<std::string>& items) {
  for (const auto& item : items) list.Add(item);
}

// A store as a read list leaves it, and the window over it shown modally; the
// test acts inside the showing.
class InfoWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    Fill(InfoData.lbPreStoredFilename, {"A.TXT", "b.txt", "A.TXT"});
    Fill(InfoData.lbPreStoredChecksum, {"11111111", "22222222", "33333333"});
    // One size fewer than names and checksums: row 2 has no size, which the tests of uneven lists
    // rely on.
    Fill(InfoData.lbPreStoredFilesize, {"10", "20"});
    // Holds a.txt and a.TXT, which differ only in case, so the pairing has to decide which of them
    // A.TXT stands for.
    Fill(InfoData.lbSelectedFiles, {"a.txt", "missing.bin", "B.TXT", "a.TXT"});
    Fill(InfoData.lbFilesChecksum, {"11111111"});
    Fill(InfoData.lbFileNotFound, {"gone.txt", "lost.txt", "away.txt", "void.txt", "nil.txt"});
    InfoData.EditChecksum_File_Filename = "C:\\DATA\\NEW.SFV";
    // As the main window's selection leaves it.
    InfoData.SetPairing(
        std::make_shared<const TNamePairing>(InfoData.lbPreStoredFilename.Items(), InfoData.lbSelectedFiles.Items()));
  }
  // Runs act while the window is open; the cmOK handed back by the driver then ends the showing,
  // so form_ can be shown again by a later call.
  void ShowAndDo(const std::function<void()>& act) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.caption, "Information ");
      act();
      return static_cast<int>(ui::cmOK);
    });
    form_.ShowModal();
  }

  // Order is checksum, name, size, the same as FocusCase::stored; -1 stands for a list with
  // nothing selected.
  std::array<int, 3> StoredSelection() const {
    return {form_.lbPreStoredChecksum->ItemIndex(), form_.lbPreStoredFilename->ItemIndex(),
            form_.lbPreStoredFilesize->ItemIndex()};
  }

  TInfoDataForm form_;
};

TEST_F(InfoWindowTest, ShowsCountsAndTheStoredLists) {
  ShowAndDo([&] {
    EXPECT_EQ(form_.PreStoredChecksumAmount->Caption(), "3");
    EXPECT_EQ(form_.PreStoredFileNameAmount->Caption(), "3");
    EXPECT_EQ(form_.PrestroedFilesizeAmount->Caption(), "2");
    EXPECT_EQ(form_.ChecksumFromFileAmount->Caption(), "1");
    EXPECT_EQ(form_.SelectedEntrysAmount->Caption(), "4");
    EXPECT_EQ(form_.FilesnotFoundAmount->Caption(), "5");
    // Whole lists are compared, so order and the repeated A.TXT count too, not just the totals
    // above.
    EXPECT_EQ(form_.lbPreStoredFilename->Items(), InfoData.lbPreStoredFilename.Items());
    EXPECT_EQ(form_.lbSelectedFiles->Items(), InfoData.lbSelectedFiles.Items());
    EXPECT_EQ(form_.EditChecksum_File_Filename->Text(), "C:\\DATA\\NEW.SFV");
    EXPECT_FALSE(form_.WarningLabel->Visible());
  });
}

TEST_F(InfoWindowTest, ChecksumModeLabelFollowsTheMode) {
  const std::pair<std::uint8_t, const char*> cases[] = {{0, "MD5 Hash"}, {1, "SFV CRC-32"}, {2, "SFV CRC-32"}};
  for (const auto& [mode, text] : cases) {
    // Set before each showing; the same form is shown three times, so the caption has to be
    // renewed each time and not only at the first.
    ChecksumMode = mode;
    // The init capture is needed because C++17 lambdas cannot capture a structured binding by
    // name.
    ShowAndDo([&, text = text] { EXPECT_EQ(form_.LabelChecksumMode->Caption(), text); });
  }
}

struct FocusCase {
  int selected;
  std::string index;
  bool warning;
  std::array<int, 3> stored;  // checksum, name, size
};

TEST_F(InfoWindowTest, FocusedSelectedFileIsLookedUpAmongTheStoredNames) {
  // The order matters: hits and misses alternate, so a miss must clear the rows and a hit must
  // hide the warning left by the case before. For example, row 3 selects 0 in all three lists and
  // row 0 must then take them back to -1.
  const FocusCase cases[] = {
      {1, "-1", true, {-1, -1, -1}},  // missing: nothing selected, the warning shows
      {3, "0", false, {0, 0, 0}},     // other case of a to z, first of two equal names
      {0, "-1", true, {-1, -1, -1}},  // A.TXT stands for a.TXT, the lower by bytes, not for a.txt
      {2, "1", false, {1, 1, 1}},     // B.TXT: b.txt's file
      {1, "-1", true, {-1, -1, -1}},
  };
  ShowAndDo([&] {
    for (const FocusCase& c : cases) {
      SCOPED_TRACE(c.selected);
      ClickItem(*form_.lbSelectedFiles, c.selected);
      EXPECT_EQ(form_.LabelReturnedIndex->Caption(), c.index);
      EXPECT_EQ(form_.WarningLabel->Visible(), c.warning);
      EXPECT_EQ(StoredSelection(), c.stored);
    }
  });
}

TEST_F(InfoWindowTest, RowBeyondTheEndOfAShorterListSelectsNothingThere) {
  ShowAndDo([&] {
    // Puts all three lists on row 0 first, so the -1 expected for the sizes proves that an old
    // selection is cleared and not merely that none was made.
    ClickItem(*form_.lbSelectedFiles, 3);  // a.TXT again: index 0
    form_.SelectStoredRow(2);
    EXPECT_EQ(StoredSelection(), (std::array<int, 3>{2, 2, -1}));
  });
}

TEST_F(InfoWindowTest, FocusedStoredRowIsSelectedInAllThreeLists) {
  ShowAndDo([&] {
    ClickItem(*form_.lbPreStoredFilesize, 1);
    EXPECT_EQ(StoredSelection(), (std::array<int, 3>{1, 1, 1}));
    ClickItem(*form_.lbPreStoredChecksum, 0);
    EXPECT_EQ(StoredSelection(), (std::array<int, 3>{0, 0, 0}));
    // Row 2 exists among the names and checksums but not among the two sizes, hence 2, 2, -1.
    ClickItem(*form_.lbPreStoredFilename, 2);
    EXPECT_EQ(StoredSelection(), (std::array<int, 3>{2, 2, -1}));
  });
}

TEST_F(InfoWindowTest, EscapeAndTheWindowsCloseCommandEndIt) {
  const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
      {"Escape", [](QWidget* window) { PressKey(window, Qt::Key_Escape); }},
      {"close command", [](QWidget* window) { window->close(); }},
  };
  for (const auto& [name, end] : ways) {
    // Starts at cmNull so that a driver that never ran cannot pass for a cancelled window.
    int ended = ui::cmNull;
    ui::ScopedModalDriver driver([&, end = end](ui::ModalShowing& showing) {
      end(showing.window);
      // Read before the driver returns, so the cmCancel expected here can come only from the key
      // or the close command.
      ended = form_.ModalResult();
      return static_cast<int>(ui::cmNull);
    });
    EXPECT_EQ(form_.ShowModal(), ui::cmCancel) << name;
    EXPECT_EQ(ended, ui::cmCancel) << name;
    EXPECT_FALSE(form_.WindowOpen()) << name;
  }
}

TEST_F(InfoWindowTest, ClearDataEmptiesTheStoreAndHidesTheWarning) {
  ShowAndDo([&] { ClickItem(*form_.lbSelectedFiles, 1); });
  // The warning outlasts the showing; without this check the EXPECT_FALSE after ClearData could
  // pass on a label that was never shown.
  ASSERT_TRUE(form_.WarningLabel->Visible());
  form_.ClearData();
  EXPECT_FALSE(form_.WarningLabel->Visible());
  EXPECT_EQ(InfoData.lbPreStoredFilename.Count(), 0);
  EXPECT_EQ(InfoData.lbSelectedFiles.Count(), 0);
  // The lookup test finds a.TXT at entry 0; -1 here means the pairing went with the lists. The
  // file name checked next is kept by ClearData.
  EXPECT_EQ(InfoData.StoredEntryOf("a.TXT"), -1);
  EXPECT_EQ(InfoData.EditChecksum_File_Filename, "C:\\DATA\\NEW.SFV");
}

// An MD5 digest or a long name is wider than the window's list boxes; each
// list scrolls sideways far enough to show its widest item whole, at the
// default font and at 12 points.
class InfoWindowWideItems : public InfoWindowTest, public testing::WithParamInterface<int> {
 protected:
  FixedApplicationFont fixedFont;
};

TEST_P(InfoWindowWideItems, EveryListScrollsToItsWidestItem) {
  const std::string digest = "D41D8CD98F00B204E9800998ECF8427E";  // as the program writes them
  const std::string name = "a_very_long_name_of_a_photo_taken_on_the_harbour_wall_01.jpg";
  // The long items are added last, after whatever SetUp put in, because the measuring loop takes
  // the last row as the widest.
  for (TTextList* list : {&InfoData.lbPreStoredChecksum, &InfoData.lbFilesChecksum}) list->Add(digest);
  for (TTextList* list :
       {&InfoData.lbPreStoredFilename, &InfoData.lbSelectedFiles, &InfoData.lbFileNotFound, &InfoData.lbBadFiles,
        &InfoData.lbTimerDirs, &InfoData.lbPreStoredFilesize, &InfoData.LastTimerTime})
    list->Add(name);
  ShowAndDo([&] {
    // A parameter of 0 keeps the default font. The events are processed afterwards so that the
    // change has reached the list boxes before they are measured.
    if (GetParam() > 0) form_.SetFont(TestFont(GetParam()));
    QCoreApplication::processEvents();
    for (const ui::TListBox* box :
         {form_.lbPreStoredChecksum, form_.lbPreStoredFilename, form_.lbPreStoredFilesize, form_.lbFilesChecksum,
          form_.lbSelectedFiles, form_.lbFileNotFound, form_.lbBadFiles, form_.lbTimerDirs, form_.LastTimerTime}) {
      SCOPED_TRACE(box->Name());
      auto& list = *static_cast<QListWidget*>(box->Widget());
      // Qt may put off laying out the items; doing it now brings the scroll bar's maximum up to
      // date.
      list.doItemsLayout();
      const QString widest = list.item(list.count() - 1)->text();
      // The rightmost pixel that scrolling can bring into view: a viewport of 120 with a maximum
      // of 80 reaches 200.
      const int reach = list.viewport()->width() + list.horizontalScrollBar()->maximum();
      // Qt's item delegate leaves the focus margin plus one pixel on each side of the text, so a
      // margin of 2 adds 6 in all.
      const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
      EXPECT_GE(reach, QFontMetrics(list.font()).horizontalAdvance(widest) + margins);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Fonts, InfoWindowWideItems, testing::Values(0, 12),
                         [](const testing::TestParamInfo<int>& font) {
                           // Gives DefaultFont and 12Points; googletest accepts only letters,
                           // digits and underscores here, and the names must differ.
                           return font.param == 0 ? std::string("DefaultFont") : std::to_string(font.param) + "Points";
                         });

}  // namespace
