// The missing-files, details and progress windows.

#include "checking/details_window.h"
#include "checking/missing_files_window.h"
#include "checking/progress_window.h"

#include "support/run_fixture.h"
#include "support/played_sounds.h"
#include "support/user_input.h"
#include "support/window_fit.h"

#include "platform/ui/modal.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// What one showing displayed, copied inside the driver callback so that the checks can run after
// ShowModal has returned and a later showing has changed the controls.
struct Seen {
  std::string caption;
  Texts items;
  std::string group;
};

TEST(MissingFilesWindow, ListsTheMissingNamesAndSoundsAtEveryShowing) {
  FreshRunState state;
  PlayedSounds sounds;
  TForm5 form;
  OptionRecord.SoundEnabled = true;
  OptionRecord.WaveNotFound = "C:\\SOUNDS\\GONE.WAV";
  // Neither sorted nor in one case: a list box that sorted would put A.BIN first, so the item
  // check also proves that the order of adding is kept.
  for (const char* name : {"b.bin", "A.BIN", "c.bin"}) InfoData.lbFileNotFound.Add(name);
  std::vector<Seen> seen;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    seen.push_back({showing.caption, form.ListBox1->Items(), form.GroupBox1->Caption()});
    form.BitBtn1->Click();
    // The driver hands back no result of its own, so the cmOK expected from ShowModal has to come
    // from the click on BitBtn1.
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  // Added between two showings of the same form: the group caption must go from 3 to 4, so the
  // window has to read the list again at the second showing.
  InfoData.lbFileNotFound.Add("d.bin");
  form.ShowModal();  // "Error(s)" opens it again

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].caption, "Warning !");
  EXPECT_EQ(seen[0].items, (Texts{"b.bin", "A.BIN", "c.bin"}));
  EXPECT_EQ(seen[0].group, "3 File(s) could not be found");
  EXPECT_EQ(seen[1].group, "4 File(s) could not be found");
  EXPECT_EQ(sounds.Played(), (Texts{"C:\\SOUNDS\\GONE.WAV", "C:\\SOUNDS\\GONE.WAV"}));

  // The driver is still in place and closes this third showing too, adding to seen, so the size of
  // seen has to be checked before it.
  OptionRecord.SoundEnabled = false;
  form.ShowModal();
  EXPECT_EQ(sounds.Played().size(), 2u);
}

using DetailsWindow = ProgramTest;

TEST_F(DetailsWindow, EachShowingCarriesOnlyItsOwnRow) {
  CreateForms();
  TForm8& form = *Form8;
  std::vector<Texts> seen;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    seen.push_back({showing.caption, form.Label_filesize->Caption(), form.Label_CRC1->Caption(),
                    form.Label_CRC2->Caption()});
    form.OKButton->Click();
    return static_cast<int>(ui::cmNull);
  });
  ShowDetails("FIRST.BIN", "1234", "AAAAAAAA", "BBBBBBBB");
  // The empty expected checksum must replace the AAAAAAAA of the first row, since both calls fill
  // the same Form8.
  ShowDetails("SECOND.BIN", "0", "", "CCCCCCCC");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (Texts{"FIRST.BIN", "1234", "AAAAAAAA", "BBBBBBBB"}));
  EXPECT_EQ(seen[1], (Texts{"SECOND.BIN", "0", "", "CCCCCCCC"}));
  EXPECT_EQ(form.ModalResult(), ui::cmOK);
  EXPECT_EQ(form.Label1->Caption(), "Expected Checksum :");
  EXPECT_EQ(form.Label3->Caption(), "Caculated Checksum :");
}

// A 32-digit digest and the labels beside it show whole at the default font
// and at a larger one; the values can be selected and copied.
TEST_F(DetailsWindow, ShowsAWholeDigestThatCanBeCopied) {
  const FixedApplicationFont fixedFont;
  CreateForms();
  TForm8& form = *Form8;
  const std::string digest = "D41D8CD98F00B204E9800998ECF8427E";
  // 0 leaves the font alone; it goes first, while SetFont has not yet touched the form that both
  // rounds share.
  for (int points : {0, 12}) {
    SCOPED_TRACE(points);
    const ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      if (points > 0) form.SetFont(TestFont(points));
      for (const ui::TControl* label :
           {form.Label1, form.Label2, form.Label3, form.Label_filesize, form.Label_CRC1, form.Label_CRC2}) {
        EXPECT_EQ(FitFaults(*label), std::vector<std::string>{});
      }
      // Both rounds copy the same digest, so without clearing, the text left by the first would
      // let the second pass even if copying failed.
      QApplication::clipboard()->clear();
      form.Label_CRC2->SetFocus();
      PressKey(*form.Label_CRC2, Qt::Key_A, Qt::ControlModifier);
      PressKey(*form.Label_CRC2, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text().toStdString(), digest);
      return static_cast<int>(ui::cmOK);
    });
    ShowDetails("EMPTY.TXT", "209900000000", digest, digest);
  }
}

TEST(ProgressWindow, ShowsWithoutAModalLoopAndKeepsItsBar) {
  TForm7 form;
  EXPECT_EQ(form.Caption(), "Tarvelo   Processing Filelist ...");
  EXPECT_EQ(form.Label1->Caption(), "Please stand by while scanning SFV/MD5 File ...");
  form.Show();
  EXPECT_TRUE(form.WindowOpen());
  // Set before closing and read after the second Show, so reopening must not reset the bar.
  form.ProgressBar1->SetPosition(40);
  form.Close();
  EXPECT_FALSE(form.WindowOpen());
  form.Show();
  EXPECT_EQ(form.ProgressBar1->Position(), 40);
  form.Close();
}

}  // namespace
