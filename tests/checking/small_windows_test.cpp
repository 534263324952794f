// The missing-files, details and progress windows.

#include "checking/details_window.h"
#include "checking/missing_files_window.h"
#include "checking/progress_window.h"

#include "run_fixture.h"
#include "support/played_sounds.h"

#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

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
  for (const char* name : {"b.bin", "A.BIN", "c.bin"}) InfoData.lbFileNotFound.Add(name);
  std::vector<Seen> seen;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    seen.push_back({showing.caption, form.ListBox1->Items(), form.GroupBox1->Caption()});
    form.BitBtn1->Click();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  InfoData.lbFileNotFound.Add("d.bin");
  form.ShowModal();  // "Error(s)" opens it again

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].caption, "Warning !");
  EXPECT_EQ(seen[0].items, (Texts{"b.bin", "A.BIN", "c.bin"}));
  EXPECT_EQ(seen[0].group, "3 File(s) could not be found");
  EXPECT_EQ(seen[1].group, "4 File(s) could not be found");
  EXPECT_EQ(sounds.Played(), (Texts{"C:\\SOUNDS\\GONE.WAV", "C:\\SOUNDS\\GONE.WAV"}));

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
  ShowDetails("SECOND.BIN", "0", "", "CCCCCCCC");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (Texts{"FIRST.BIN", "1234", "AAAAAAAA", "BBBBBBBB"}));
  EXPECT_EQ(seen[1], (Texts{"SECOND.BIN", "0", "", "CCCCCCCC"}));
  EXPECT_EQ(form.ModalResult(), ui::cmOK);
  EXPECT_EQ(form.Label1->Caption(), "Expected Checksum :");
  EXPECT_EQ(form.Label3->Caption(), "Caculated Checksum :");
}

TEST(ProgressWindow, ShowsWithoutAModalLoopAndKeepsItsBar) {
  TForm7 form;
  EXPECT_EQ(form.Caption(), "Tarvelo   Processing Filelist ...");
  EXPECT_EQ(form.Label1->Caption(), "Please stand by while scanning SFV/MD5 File ...");
  form.Show();
  EXPECT_TRUE(form.WindowOpen());
  form.ProgressBar1->SetPosition(40);
  form.Close();
  EXPECT_FALSE(form.WindowOpen());
  form.Show();
  EXPECT_EQ(form.ProgressBar1->Position(), 40);
  form.Close();
}

}  // namespace
