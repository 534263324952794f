/*
 * Drives the summary window, and the bad-files window opened from it, through a modal driver that
 * clicks their buttons. The tests set the global counters and lbBadFiles, show the summary, check
 * labels and buttons from inside the driver, and read the globals again after it closes. The good
 * and bad counters come in as count minus one and the showing raises them in place, so they must
 * be set again before a showing whose figures matter.
 */
#include "base/data_store.h"
#include "base/run_state.h"
#include "checking/bad_files_window.h"
#include "checking/summary_window.h"
#include "platform/ui/modal.h"
#include "support/beep_counter.h"
#include "support/program_fixture.h"
#include "support/user_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SummaryTest : public ProgramTest {
 protected:
  SummaryTest() { CreateForms(); }
};

TEST_F(SummaryTest, ShowsTheCountsAndRaisesTheCountersInPlace) {
  struct Case {
    int total, good, bad;  // the counters as a run leaves them (count - 1)
    const char* shownGood;
    const char* shownBad;
    bool badFiles;
  };
  // In the first case GoodCount 1 and BadCount 0 show as 2 and 1, while the total of 3 is shown as
  // it stands.
  const Case cases[] = {
      {3, 1, 0, "2", "1", true},
      {2, 1, -1, "2", "0", false},
      {0, -1, -1, "0", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    TotalCount = c.total;
    GoodCount = c.good;
    BadCount = c.bad;
    InfoData.lbBadFiles.Add("wrong.size");  // not counted: does not enable the button
    BeepCounter sound;
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.caption, "Information");
      EXPECT_EQ(UebersichtsForm->Label5->Caption(), std::to_string(c.total));
      EXPECT_EQ(UebersichtsForm->Label6->Caption(), c.shownGood);
      EXPECT_EQ(UebersichtsForm->Label4->Caption(), c.shownBad);
      EXPECT_EQ(UebersichtsForm->BitBtn2->Enabled(), c.badFiles);
      EXPECT_FALSE(UebersichtsForm->Image1->Picture().Empty());
      UebersichtsForm->BitBtn1->Click();
      return ui::cmNull;
    });
    EXPECT_EQ(UebersichtsForm->ShowModal(), ui::cmOK);
    EXPECT_EQ(GoodCount, c.good + 1);
    EXPECT_EQ(BadCount, c.bad + 1);
    EXPECT_EQ(sound.alarmKinds, std::vector<ui::Alarm>{ui::Alarm::Note});
  }
}

// Escape or Cancel closes the bad-files window only; the summary stays until its OK.
TEST_F(SummaryTest, BadFilesShowsTheViewOnlyListAndTheSummaryStays) {
  TotalCount = 3;
  GoodCount = 1;
  BadCount = 0;
  InfoData.lbBadFiles.Add("bad.zip");
  // Starts at 1, so the disabled buttons and the 0 at the end prove that opening the list from the
  // summary clears it.
  Form6->AllowActions = 1;
  BeepCounter sound;
  const std::function<void()> closings[] = {
      [] { PressKey(Form6->Widget(), Qt::Key_Escape); },
      [] { Form6->BitBtn3->Click(); },
  };
  for (const auto& close : closings) {
    int showings = 0;
    bool summaryOpen = false;
    // Runs twice in each round, the second time from inside the BitBtn2 click: that click opens
    // Form6, whose showing calls this before the click returns.
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      ++showings;
      if (showing.form == UebersichtsForm) {
        UebersichtsForm->BitBtn2->Click();
        // Form6 has closed by now; a result still at cmNull means the summary was not closed with
        // it.
        summaryOpen = UebersichtsForm->ModalResult() == ui::cmNull;
        UebersichtsForm->BitBtn1->Click();
        return ui::cmNull;
      }
      EXPECT_EQ(showing.form, Form6);
      EXPECT_FALSE(Form6->DeleteButton->Enabled());
      EXPECT_FALSE(Form6->BitBtn2->Enabled());
      EXPECT_EQ(Form6->ListView1->Count(), 1);
      close();
      return ui::cmNull;
    });
    EXPECT_EQ(UebersichtsForm->ShowModal(), ui::cmOK);
    EXPECT_TRUE(summaryOpen);
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(Form6->AllowActions, 0);
    EXPECT_EQ(InfoData.lbBadFiles.Count(), 1);
  }
}

}  // namespace
