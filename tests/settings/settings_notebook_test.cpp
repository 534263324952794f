/*
 * Drives the settings notebook through its controls as a user would and checks what reaches the
 * global OptionRecord, the option file, the program font and the timer state. Show runs a notebook
 * the test has built, while RunCommand goes through RunSettingsNotebook, which also saves and
 * switches timer mode after OK. In both, a scoped modal driver hands the notebook's showing to the
 * test's callback and records the other showings before answering them. The record, font and timer
 * flag are globals shared with the notebook, so tests set them before building one.
 */
#include "settings/settings_notebook.h"

#include "base/run_state.h"
#include "settings/font_dialog.h"
#include "settings/icon_preview.h"
#include "settings/numbers.h"
#include "settings/option_file.h"
#include "support/beep_counter.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/played_sounds.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/help.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Notebook = TNotebookDlg1;

// A record in which every field the notebook edits differs from its default.
// The marker-folder name and the timer folder are code page 850 bytes.
TOptionRecord FullRecord() {
  TOptionRecord r;
  r.CreateDirMessage = true;
  r.SaveWindowPos = true;
  r.PopupNotFound = false;
  r.ShowStatistic = true;
  // The literal is split after \x81 because the following f is a hex digit and would otherwise be
  // read as part of the escape.
  r.DirMessage = "Gepr\x81" "ft \x94k";
  r.IconCX = 32;
  r.IconCY = 16;
  r.SoundEnabled = true;
  r.IgnoreSfvComments = true;
  // All four folders below are filled, so index 2 means the same entry in the list box as in the
  // record.
  r.SoundPathIndex = 2;
  r.ProgressHeight = 400;
  r.ProgressWidth = 600;
  r.WaveBadFile = "C:\\SOUNDS\\BAD.WAV";
  r.WaveNotFound = "C:\\SOUNDS\\GONE.WAV";
  r.WaveWrongSize = "C:\\SOUNDS\\SIZE.WAV";
  r.WaveIoError = "C:\\SOUNDS\\IO.WAV";
  r.SoundPaths = {"C:\\SOUNDS", "D:\\WAVES", "E:\\M\x84RCHEN", "F:\\"};
  r.AutoDeleteConfirm = false;
  r.AutoDeleteNoConfirm = false;
  r.AutoRename = true;
  r.AutoFunctions = false;
  r.TimerPath = "D:\\ARCHIV\\\x8E" "RGER";
  r.TimerEnabled = true;
  r.TimerMinutes = 45;
  // Name, size and attributes repeat the ProgramFont set up by the fixture. OK copies the program
  // font into the record, so any difference here would make an untouched OK change it.
  r.ProgramFontName = "Helv";
  r.ProgramFontSize = 10;
  r.ProgramFontAttributes = ui::FontBold;
  r.SymbolView = false;
  r.DetailView = true;
  r.ErrorMode = 2;
  r.DisableStopTimer = true;
  return r;
}

// Fresh program state, a fixed font catalog, and a driver that hands the
// notebook's showing to the test and answers every other showing through
// `other` (OK when it is not set), keeping what they were.
class NotebookTest : public ProgramTest {
 protected:
  // The catalog is handed over by address, which works here because members are constructed before
  // the constructor body runs. The program font agrees with FullRecord, so tests that do not touch
  // the font can compare whole records.
  NotebookTest() {
    ui::SetFontCatalog(&fonts_);
    ProgramFont = ui::TFont{"Helv", 10, ui::FontBold, 8, 8, 8, false};
  }

  // Shows a notebook; inside, the test acts as the user and answers (cmNull:
  // the result a click set). The notebook's modal result comes back.
  int Show(Notebook& notebook, const std::function<void(Notebook&)>& act, int answer = ui::cmNull) {
    // The driver is in force just for this call. The lambda captures by reference, which holds
    // because ShowModal returns before act and answer go out of scope.
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) { return Answer(showing, &notebook, act, answer); });
    return notebook.ShowModal();
  }

  // The main window's command, with the same driver.
  int RunCommand(const std::function<void(Notebook&)>& act, int answer = ui::cmNull) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      // The command creates its own notebook, so the test has no pointer to compare with. The cast
      // recognises the notebook by type and yields null for another form, which sends that showing
      // to the recording branch of Answer.
      auto* notebook = dynamic_cast<Notebook*>(static_cast<ui::TForm*>(showing.form));
      return Answer(showing, notebook, act, answer);
    });
    return RunSettingsNotebook();
  }

  // OK without touching anything.
  void PressOk() {
    Notebook notebook;
    Show(notebook, [](Notebook& n) { n.OkButton->Click(); });
  }

  // Tests depend on these entries: Helv at 12 and Times New Roman at 20 must be accepted, Courier
  // must be unknown, and WarpSans 9 is the default that the font error boxes name.
  ui::FixedFontCatalog fonts_{{{"Helv", 8, 8, 8, false},
                               {"Helv", 10, 10, 10, false},
                               {"Helv", 12, 12, 12, false},
                               {"Times New Roman", 1, 72, 12, true}},
                              {"WarpSans", 9, 0, 1, 72, 9, true}};
  std::vector<ui::ModalShowing> shown;  // every showing but the notebook's
  // Gets the showing by reference, so a test can act on the dialog or fill in a chosen file name
  // before returning the modal result.
  std::function<int(ui::ModalShowing&)> other;

 private:
  int Answer(ui::ModalShowing& showing, Notebook* notebook, const std::function<void(Notebook&)>& act, int answer) {
    // The null check comes first because RunCommand passes null for showings that are not a
    // notebook; a showing without a form would otherwise compare equal and act would receive an
    // invalid reference. The act callback runs while the notebook is open, so its clicks decide
    // the result when answer is cmNull.
    if (notebook && showing.form == static_cast<ui::TForm*>(notebook)) {
      act(*notebook);
      return answer;
    }
    // The copy is taken before the answer is made, so shown holds each showing as the program
    // opened it; a file name filled in by the callback does not appear here.
    shown.push_back(showing);
    return other ? other(showing) : static_cast<int>(ui::cmOK);
  }
};

// ---- record to controls to record ----

TEST_F(NotebookTest, EveryFieldShowsInItsControlAndComesBackUnchangedOnOk) {
  // A separate copy is kept because OK writes to the global record, which could then no longer
  // serve as the expected value.
  const TOptionRecord full = FullRecord();
  OptionRecord = full;
  Notebook notebook;
  Show(notebook, [&](Notebook& n) {
    // Everything is turned into text so that one table can hold check marks, numbers and captions;
    // a checked box reads "1". The icon sizes appear twice, in the edit field and in its up-down
    // control, since the two must agree from the start. RadioGroup1 is disabled because FullRecord
    // has AutoFunctions off.
    struct Shown {
      const char* control;
      std::string actual;
      std::string expected;
    } table[] = {
        {"CheckBox1", std::to_string(n.CheckBox1->Checked()), "1"},
        {"CheckBox2", std::to_string(n.CheckBox2->Checked()), "1"},
        {"CheckBox3", std::to_string(n.CheckBox3->Checked()), "0"},
        {"CheckBox4", std::to_string(n.CheckBox4->Checked()), "1"},
        {"CheckBox5", std::to_string(n.CheckBox5->Checked()), "1"},
        {"CheckBox7", std::to_string(n.CheckBox7->Checked()), "1"},
        {"Edit1", n.Edit1->Text(), full.DirMessage},
        {"Edit2", n.Edit2->Text(), "32"},
        {"Edit3", n.Edit3->Text(), "16"},
        {"UpDown1", std::to_string(n.UpDown1->Position()), "32"},
        {"UpDown2", std::to_string(n.UpDown2->Position()), "16"},
        {"RadioAutoDeletewithConfirm", std::to_string(n.RadioAutoDeletewithConfirm->Checked()), "0"},
        {"RadioAutoDeletewithoutConfirm", std::to_string(n.RadioAutoDeletewithoutConfirm->Checked()), "0"},
        {"RadioAutoRename", std::to_string(n.RadioAutoRename->Checked()), "1"},
        {"AutoFunctionCheckBox", std::to_string(n.AutoFunctionCheckBox->Checked()), "0"},
        {"RadioGroup1 enabled", std::to_string(n.RadioGroup1->Enabled()), "0"},
        {"Edit4", n.Edit4->Text(), full.WaveBadFile},
        {"Edit5", n.Edit5->Text(), full.WaveNotFound},
        {"Edit6", n.Edit6->Text(), full.WaveWrongSize},
        {"Edit7", n.Edit7->Text(), full.WaveIoError},
        {"EditTimerPath", n.EditTimerPath->Text(), full.TimerPath},
        {"SpinTimerValue", std::to_string(n.SpinTimerValue->Value()), "45"},
        {"CheckBoxTimerControl", std::to_string(n.CheckBoxTimerControl->Checked()), "1"},
        {"TimerButton enabled", std::to_string(n.TimerButton->Enabled()), "1"},
        {"ListBox1 count", std::to_string(n.ListBox1->Count()), "4"},
        {"ListBox1 entry 2", n.ListBox1->Item(2), full.SoundPaths[2]},
        {"ListBox1 selected", std::to_string(n.ListBox1->ItemIndex()), "2"},
        {"RadioButton2", std::to_string(n.RadioButton2->Checked()), "1"},
        {"EditFontName", n.EditFontName->Text(), "Helv"},
        {"EditFontSize", n.EditFontSize->Text(), "10"},
        {"radioSymbolView", std::to_string(n.radioSymbolView->Checked()), "0"},
        {"RadioDetailView", std::to_string(n.RadioDetailView->Checked()), "1"},
        {"CheckBox6", std::to_string(n.CheckBox6->Checked()), "1"},
        {"LabelTimerStatus", n.LabelTimerStatus->Caption(), "Not running"},
        {"TimerButton", n.TimerButton->Caption(), "~Start Timer"},
        {"TimerInfoLabel visible", std::to_string(n.TimerInfoLabel->Visible()), "0"},
    };
    // A failing row does not stop the loop, so one run reports each control that is wrong, by
    // name, and still reaches OK.
    for (const Shown& row : table) EXPECT_EQ(row.actual, row.expected) << row.control;
    n.OkButton->Click();
  });
  EXPECT_EQ(notebook.ModalResult(), ui::cmOK);
  // Every byte as it was, the code page 850 texts included.
  EXPECT_EQ(EncodeOptionRecord(OptionRecord), EncodeOptionRecord(full));
}

TEST_F(NotebookTest, EachControlStoresIntoItsField) {
  // The change is made in the notebook, and the same change is made by hand to a copy of
  // FullRecord. Comparing the two whole records also catches a control that writes to a field
  // other than its own. The 300-letter case shows that the text is held to 255 bytes already in
  // memory, before any encoding.
  struct Case {
    const char* name;
    std::function<void(Notebook&)> change;
    std::function<void(TOptionRecord&)> expect;  // applied to the record before OK
  } cases[] = {
      {"CheckBox1", [](Notebook& n) { n.CheckBox1->Click(); }, [](TOptionRecord& r) { r.CreateDirMessage = false; }},
      {"CheckBox2", [](Notebook& n) { n.CheckBox2->Click(); }, [](TOptionRecord& r) { r.SaveWindowPos = false; }},
      {"CheckBox3", [](Notebook& n) { n.CheckBox3->Click(); }, [](TOptionRecord& r) { r.PopupNotFound = true; }},
      {"CheckBox4", [](Notebook& n) { n.CheckBox4->Click(); }, [](TOptionRecord& r) { r.ShowStatistic = false; }},
      {"CheckBox5", [](Notebook& n) { n.CheckBox5->Click(); }, [](TOptionRecord& r) { r.SoundEnabled = false; }},
      {"CheckBox7", [](Notebook& n) { n.CheckBox7->Click(); }, [](TOptionRecord& r) { r.IgnoreSfvComments = false; }},
      {"Edit1", [](Notebook& n) { n.Edit1->SetText("Alles gut"); }, [](TOptionRecord& r) { r.DirMessage = "Alles gut"; }},
      {"Edit1 long", [](Notebook& n) { n.Edit1->SetText(std::string(300, 'x')); },
       [](TOptionRecord& r) { r.DirMessage = std::string(255, 'x'); }},
      {"Edit2", [](Notebook& n) { n.Edit2->SetText("48"); }, [](TOptionRecord& r) { r.IconCX = 48; }},
      {"UpDown2", [](Notebook& n) { n.UpDown2->StepUp(); }, [](TOptionRecord& r) { r.IconCY = 17; }},
      {"RadioAutoDeletewithConfirm",
       [](Notebook& n) {
         // FullRecord has the automatic functions off, which disables the radio group, so the box
         // has to be ticked before a choice can be made. That is why the expected record changes
         // in three places: the switch, the newly chosen action, and AutoRename, which the choice
         // clears.
         n.AutoFunctionCheckBox->Click();
         n.RadioAutoDeletewithConfirm->Click();
       },
       [](TOptionRecord& r) {
         r.AutoFunctions = true;
         r.AutoDeleteConfirm = true;
         r.AutoRename = false;
       }},
      {"Edit4", [](Notebook& n) { n.Edit4->SetText("X.WAV"); }, [](TOptionRecord& r) { r.WaveBadFile = "X.WAV"; }},
      {"Edit5", [](Notebook& n) { n.Edit5->SetText("Y.WAV"); }, [](TOptionRecord& r) { r.WaveNotFound = "Y.WAV"; }},
      {"Edit6", [](Notebook& n) { n.Edit6->SetText(""); }, [](TOptionRecord& r) { r.WaveWrongSize.clear(); }},
      {"Edit7", [](Notebook& n) { n.Edit7->SetText("Z.WAV"); }, [](TOptionRecord& r) { r.WaveIoError = "Z.WAV"; }},
      {"EditTimerPath", [](Notebook& n) { n.EditTimerPath->SetText("C:\\"); }, [](TOptionRecord& r) { r.TimerPath = "C:\\"; }},
      {"SpinTimerValue", [](Notebook& n) { n.SpinTimerValue->SetValue(1000); }, [](TOptionRecord& r) { r.TimerMinutes = 1000; }},
      {"CheckBoxTimerControl", [](Notebook& n) { n.CheckBoxTimerControl->Click(); },
       [](TOptionRecord& r) { r.TimerEnabled = false; }},
      {"RadioButton1", [](Notebook& n) { n.RadioButton1->Click(); }, [](TOptionRecord& r) { r.ErrorMode = 1; }},
      {"RadioButton3", [](Notebook& n) { n.RadioButton3->Click(); }, [](TOptionRecord& r) { r.ErrorMode = 3; }},
      {"radioSymbolView", [](Notebook& n) { n.radioSymbolView->Click(); },
       [](TOptionRecord& r) {
         // The two view buttons exclude each other but are stored as two fields, so one click
         // changes both.
         r.SymbolView = true;
         r.DetailView = false;
       }},
      {"CheckBox6", [](Notebook& n) { n.CheckBox6->Click(); }, [](TOptionRecord& r) { r.DisableStopTimer = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh record, because the OK of the previous case has changed the
    // global one.
    OptionRecord = FullRecord();
    TOptionRecord expected = FullRecord();
    c.expect(expected);
    Notebook notebook;
    Show(notebook, [&](Notebook& n) {
      c.change(n);
      n.OkButton->Click();
    });
    EXPECT_EQ(OptionRecord, expected);
  }
}

// Covers a check box and a text. The font and the icon sizes, which take effect before OK, have
// their own Cancel checks further down.
TEST_F(NotebookTest, CancelStoresNothing) {
  OptionRecord = FullRecord();
  Notebook notebook;
  EXPECT_EQ(Show(notebook, [](Notebook& n) {
              n.CheckBox1->Click();
              n.Edit1->SetText("changed");
              n.CancelButton->Click();
            }),
            ui::cmCancel);
  EXPECT_EQ(OptionRecord, FullRecord());
}

// A marker name that names no folder would make timer passes find the list's
// folder itself and check nothing: OK refuses it and stores nothing.
TEST_F(NotebookTest, OkRefusesAMarkerNameThatNamesNoFolder) {
  const std::string box =
      "The Directory Message must be a valid directory name :\r"
      "not empty, not \".\" or \"..\", without a drive, \"\\\" or \"/\"";
  // One name for each rule in the message: empty, the two dot names, a backslash, a slash and a
  // drive colon.
  for (const std::string name : {"", ".", "..", "DONE\\OK", "DONE/OK", "C:OK"}) {
    SCOPED_TRACE(name);
    OptionRecord = FullRecord();
    shown.clear();
    Notebook notebook;
    const int result = Show(notebook, [&](Notebook& n) {
      // Starting on another page makes the later check for page 0 meaningful: the refused OK has
      // to bring the user back to the page with the message field.
      n.TabbedNotebook1->SetPageIndex(3);
      // A second, valid change shows that a refusal is all or nothing. It must not reach the
      // record with the refused OK, yet it must still be in the control and be stored by the
      // accepted one.
      n.CheckBox1->Click();
      n.Edit1->SetText(name);
      n.OkButton->Click();
      // A click sets the modal result but does not leave the callback, so the test can look at the
      // notebook after the refusal and go on to correct the name within the same showing.
      EXPECT_EQ(n.ModalResult(), ui::cmNull);  // still open
      EXPECT_EQ(n.TabbedNotebook1->PageIndex(), 0);
      EXPECT_EQ(OptionRecord, FullRecord());
      n.Edit1->SetText("Checked OK");
      n.OkButton->Click();
    });
    EXPECT_EQ(result, ui::cmOK);
    // Exactly one box: the first OK complains and the second, with a usable name, passes silently.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, box);
    EXPECT_EQ(OptionRecord.DirMessage, "Checked OK");
    EXPECT_NE(OptionRecord.CreateDirMessage, FullRecord().CreateDirMessage);
  }
  // A record holding such a name shows, and keeps on OK, the default name.
  OptionRecord.DirMessage = "..";
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    EXPECT_EQ(n.Edit1->Text(), "Tarvelo All Files checked 100% OK");
    n.OkButton->Click();
  });
  EXPECT_EQ(OptionRecord.DirMessage, "Tarvelo All Files checked 100% OK");
}

// ---- numbers typed into the icon fields ----

TEST(StrToNumber, TextsToBytes) {
  // A text that is not a number from end to end gives -99999, and blanks on either side already
  // count as failure, as does a value too large for 32 bits. The low byte of -99999 is 97, since
  // -99999 + 391 * 256 = 97. In the same way 300 gives 300 - 256 = 44 and -1 gives 255.
  struct Case {
    const char* text;
    std::int32_t number;
    std::uint8_t byte;
  } cases[] = {{"", -99999, 97}, {"300", 300, 44},   {"255", 255, 255}, {"256", 256, 0},  {"0", 0, 0},
               {"32", 32, 32},   {"-1", -1, 255},    {"+7", 7, 7},      {"abc", -99999, 97}, {"1 ", -99999, 97},
               {" 1", -99999, 97}, {"-", -99999, 97}, {"99999999999", -99999, 97}};
  for (const Case& c : cases) {
    EXPECT_EQ(StrToNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(LowByte(StrToNumber(c.text)), c.byte) << '"' << c.text << '"';
  }
}

// Sizes are neither refused nor limited to 255; they wrap. An empty field therefore stores 97, the
// low byte of the conversion's failure value, and 256 stores 0.
TEST_F(NotebookTest, IconFieldsStoreTheLowByteOfTheirNumber) {
  struct Case {
    const char* text;
    std::uint8_t stored;
  } cases[] = {{"", 97}, {"255", 255}, {"256", 0}, {"300", 44}, {"0", 0}};
  for (const Case& c : cases) {
    OptionRecord = FullRecord();
    Notebook notebook;
    Show(notebook, [&](Notebook& n) {
      n.Edit2->SetText(c.text);
      n.Edit3->SetText(c.text);
      n.OkButton->Click();
    });
    EXPECT_EQ(OptionRecord.IconCX, c.stored) << c.text;
    EXPECT_EQ(OptionRecord.IconCY, c.stored) << c.text;
  }
}

// A value that is too large also falls back to 1 and not to the upper end, so 1001 becomes 1
// although 1000 is accepted. Merely opening the notebook and pressing OK changes such a record.
TEST_F(NotebookTest, ATimerIntervalOutOfRangeShowsAndStoresOne) {
  for (std::int32_t minutes : {0, 1001, -5}) {
    OptionRecord = FullRecord();
    OptionRecord.TimerMinutes = minutes;
    Notebook notebook;
    Show(notebook, [](Notebook& n) {
      EXPECT_EQ(n.SpinTimerValue->Value(), 1);
      n.OkButton->Click();
    });
    EXPECT_EQ(OptionRecord.TimerMinutes, 1) << minutes;
  }
}

// An ErrorMode the notebook has no button for shows none checked and stays.
TEST_F(NotebookTest, AnErrorModeOutsideOneToThreeChecksNoButtonAndIsKept) {
  // The values just below and just above the range, and the largest byte. OK may write the field
  // only when one of the three buttons is checked; writing a fallback would change a setting the
  // user never touched.
  for (const std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{255}}) {
    OptionRecord = FullRecord();
    OptionRecord.ErrorMode = mode;
    Notebook notebook;
    Show(notebook, [](Notebook& n) {
      EXPECT_FALSE(n.RadioButton1->Checked());
      EXPECT_FALSE(n.RadioButton2->Checked());
      EXPECT_FALSE(n.RadioButton3->Checked());
      n.OkButton->Click();
    });
    EXPECT_EQ(OptionRecord.ErrorMode, mode);
  }
}

// ---- sound folders and wave files ----

TEST_F(NotebookTest, SoundFolderList) {
  // The list box holds just the non-empty folders, moved to the front, and OK writes them back in
  // that order and clears the remaining slots. The stored index is the low byte of the list box
  // index, so no selection, -1, becomes 255. An empty list is the exception: the old index stays,
  // as the case with both folders deleted shows with 1.
  struct Case {
    const char* name;
    std::array<std::string, 4> paths;
    std::uint8_t index;
    std::function<void(Notebook&)> act;
    std::array<std::string, 4> storedPaths;
    std::uint8_t storedIndex;
  } cases[] = {
      {"two, the second selected", {"A:\\ONE", "B:\\TWO", "", ""}, 0,
       [](Notebook& n) { n.ListBox1->SetItemIndex(1); }, {"A:\\ONE", "B:\\TWO", "", ""}, 1},
      {"both deleted keeps the index", {"A:\\ONE", "B:\\TWO", "", ""}, 1,
       [](Notebook& n) {
         // After the first delete the second folder moves up to position 0, so selecting 0 again
         // and deleting empties the list.
         n.ListBox1->SetItemIndex(0);
         n.DeletePathButton->Click();
         n.ListBox1->SetItemIndex(0);
         n.DeletePathButton->Click();
         EXPECT_EQ(n.ListBox1->Count(), 0);
       },
       {"", "", "", ""}, 1},
      {"an index past the list selects nothing", {"A:\\ONE", "", "", ""}, 1,
       [](Notebook& n) { EXPECT_EQ(n.ListBox1->ItemIndex(), -1); }, {"A:\\ONE", "", "", ""}, 255},
      {"gaps close up", {"", "B:\\TWO", "", "D:\\FOUR"}, 0, [](Notebook&) {}, {"B:\\TWO", "D:\\FOUR", "", ""}, 0},
      {"delete without a selection does nothing", {"A:\\ONE", "", "", ""}, 7,
       [](Notebook& n) { n.DeletePathButton->Click(); }, {"A:\\ONE", "", "", ""}, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionRecord = FullRecord();
    OptionRecord.SoundPaths = c.paths;
    OptionRecord.SoundPathIndex = c.index;
    Notebook notebook;
    Show(notebook, [&](Notebook& n) {
      c.act(n);
      n.OkButton->Click();
    });
    EXPECT_EQ(OptionRecord.SoundPaths, c.storedPaths);
    EXPECT_EQ(OptionRecord.SoundPathIndex, c.storedIndex);
  }
}

TEST_F(NotebookTest, AddingFoldersUpToFour) {
  OptionRecord = FullRecord();
  OptionRecord.SoundPaths = {"A:\\ONE", "B:\\TWO", "", ""};
  other = [](ui::ModalShowing& showing) {
    // The refusal box also comes through this callback; only the folder dialog is given a name.
    if (showing.kind != ui::ModalShowing::Kind::ChangeDirDialog) return static_cast<int>(ui::cmOK);
    // Each dialog returns the same folder, so the test also shows that a folder may be stored
    // twice: the third and the fourth entry are both C:\NEW.
    showing.fileName = "C:\\NEW";
    return static_cast<int>(ui::cmOK);
  };
  BeepCounter beeps;
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    n.AddPath->Click();
    EXPECT_EQ(n.ListBox1->Items(), (std::vector<std::string>{"A:\\ONE", "B:\\TWO", "C:\\NEW"}));
    // FullRecord's index 2 lies past the two folders, so nothing was selected at first. Adding a
    // folder then selects the first entry, not the new one.
    EXPECT_EQ(n.ListBox1->ItemIndex(), 0);
    n.AddPath->Click();
    n.AddPath->Click();  // a fifth: refused
    EXPECT_EQ(n.ListBox1->Count(), 4);
    n.OkButton->Click();
  });
  // Two folder dialogs and one message box: the fifth attempt is refused before a folder dialog
  // opens.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].kind, ui::ModalShowing::Kind::MessageBox);
  EXPECT_EQ(shown[2].text, "4 Paths are already stored, cannot add more");
  EXPECT_EQ(beeps.beeps, 1);
  EXPECT_EQ(OptionRecord.SoundPaths[3], "C:\\NEW");
}

TEST_F(NotebookTest, WaveFilesAreChosenFromTheSelectedFolderAndPlayed) {
  OptionRecord = FullRecord();
  OptionRecord.SoundPaths = {"C:\\SOUNDS", "F:\\", "", ""};
  OptionRecord.SoundPathIndex = 0;
  std::vector<std::string> startNames;
  std::string choose = "C:\\SOUNDS\\DING.WAV";
  // The callback captures choose by reference, so the test decides between clicks what the next
  // file dialog returns; an empty name means the user cancels.
  other = [&](ui::ModalShowing& showing) {
    EXPECT_EQ(showing.kind, ui::ModalShowing::Kind::OpenDialog);
    startNames.push_back(showing.fileName);
    if (choose.empty()) return static_cast<int>(ui::cmCancel);
    showing.fileName = choose;
    return static_cast<int>(ui::cmOK);
  };
  PlayedSounds sounds;
  Notebook notebook;
  Show(notebook, [&](Notebook& n) {
    n.LoadButton1->Click();
    EXPECT_EQ(n.Edit4->Text(), "C:\\SOUNDS\\DING.WAV");
    n.ListBox1->SetItemIndex(1);
    choose = "F:\\PING.WAV";
    n.LoadButton4->Click();
    EXPECT_EQ(n.Edit7->Text(), "F:\\PING.WAV");
    // With no folder selected the file dialog has to start with the bare pattern "*.WAV".
    n.ListBox1->SetItemIndex(-1);
    choose.clear();  // cancelled: nothing changes
    n.LoadButton2->Click();
    EXPECT_EQ(n.Edit5->Text(), "C:\\SOUNDS\\GONE.WAV");
    // Play uses the text in the edit field, not the record: the first sound was chosen a moment
    // ago and has not been stored, while the third still shows the name from the record.
    n.PlayButton1->Click();
    n.PlayButton3->Click();
    n.CancelButton->Click();
  });
  EXPECT_EQ(startNames, (std::vector<std::string>{"C:\\SOUNDS\\*.WAV", "F:\\*.WAV", "*.WAV"}));
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"C:\\SOUNDS\\DING.WAV", "C:\\SOUNDS\\SIZE.WAV"}));
}

// ---- timer ----

TEST_F(NotebookTest, TimerStatesAcrossNotebooks) {
  // The value after OK is the state left by the button, but 0 whenever the timer box is unticked.
  // Starting from 1, one press gives 0 and two presses give 1 again; started from 0 and then
  // unticked, the result is 0.
  struct Case {
    const char* name;
    std::uint8_t runningBefore;
    bool enabled;
    std::function<void(Notebook&)> act;
    int presses;
    std::uint8_t runningAfter;
  } cases[] = {
      {"running, untouched", 1, true, nullptr, 0, 1},
      {"running, pressed once", 1, true, nullptr, 1, 0},
      {"running, pressed twice", 1, true, nullptr, 2, 1},
      {"off, started", 0, true, nullptr, 1, 1},
      {"off, untouched", 0, true, nullptr, 0, 0},
      // Timer mode runs only while it is enabled.
      {"running, box unticked", 1, true, [](Notebook& n) { n.CheckBoxTimerControl->Click(); }, 0, 0},
      {"started, box unticked", 0, true, [](Notebook& n) { n.CheckBoxTimerControl->Click(); }, 1, 0},
      {"running, box never ticked", 1, false, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionRecord = FullRecord();
    OptionRecord.TimerEnabled = c.enabled;
    TimerRunning = c.runningBefore;
    Notebook notebook;
    Show(notebook, [&](Notebook& n) {
      const bool running = c.runningBefore == 1;
      EXPECT_EQ(n.LabelTimerStatus->Caption(), running ? "Running ..." : "Not running");
      EXPECT_EQ(n.TimerButton->Caption(), running ? "~Stop Timer" : "~Start Timer");
      // Presses come before act, so in the case that starts the timer and unticks the box, the
      // start happens while the timer is still enabled.
      for (int i = 0; i < c.presses; ++i) {
        // The caption is read before the press because it names what the press will do; the
        // expected caption, status and info label all follow from it. The info label shows after a
        // start and disappears after a stop.
        const bool wasStart = n.TimerButton->Caption() == "~Start Timer";
        n.TimerButtonOnClick(n.TimerButton);
        EXPECT_EQ(n.TimerButton->Caption(), wasStart ? "~Stop Timer" : "~Start Timer");
        EXPECT_EQ(n.LabelTimerStatus->Caption(), wasStart ? "Running ..." : "not Running");
        EXPECT_EQ(n.TimerInfoLabel->Visible(), wasStart);
      }
      // Most cases pass nullptr, which makes an empty std::function; calling that would throw.
      if (c.act) c.act(n);
      n.OkButton->Click();
    });
    EXPECT_EQ(TimerRunning, c.runningAfter);
  }
}

TEST_F(NotebookTest, TheTimerBoxLocksTheTimerControls) {
  OptionRecord = FullRecord();
  // FullRecord has the timer enabled, so it is switched off here to show the locked state first.
  // The browse button stays usable in that state.
  OptionRecord.TimerEnabled = false;
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    EXPECT_FALSE(n.EditTimerPath->Enabled());
    EXPECT_FALSE(n.SpinTimerValue->Enabled());
    EXPECT_FALSE(n.TimerButton->Enabled());
    EXPECT_TRUE(n.ButtonTimerBrowse->Enabled());
    n.CheckBoxTimerControl->Click();
    EXPECT_TRUE(n.EditTimerPath->Enabled());
    EXPECT_TRUE(n.TimerButton->Enabled());
    // The box for the automatic functions, off in FullRecord, controls its radio group in the same
    // way.
    n.AutoFunctionCheckBox->Click();
    EXPECT_TRUE(n.RadioGroup1->Enabled());
    EXPECT_TRUE(n.RadioAutoRename->Enabled());
    n.CancelButton->Click();
  });
}

TEST_F(NotebookTest, TheCommandSavesAndSwitchesTimerModeOnOkOnly) {
  TempDrive drive;
  drive.WriteFile("PROG/keep", "");
  // The directory ends in a backslash because the option file's name is appended to it directly.
  ProgramDir = drive.Os2("PROG\\");
  OptionRecord = FullRecord();
  std::vector<bool> switched;
  // Replaces the real switch with a recorder, so the test sees both whether the command asked for
  // a change and in which direction.
  SetTimerModeSwitch([&](bool run) { switched.push_back(run); });

  // The timer button is pressed here too, but its effect waits for OK: after Cancel the flag is
  // still 0, the switch has not been called and no file exists.
  EXPECT_EQ(RunCommand([](Notebook& n) {
              n.TimerButton->Click();
              n.Edit1->SetText("Cancelled");
              n.CancelButton->Click();
            }),
            ui::cmCancel);
  EXPECT_EQ(OptionRecord, FullRecord());
  EXPECT_TRUE(switched.empty());
  EXPECT_EQ(TimerRunning, 0);
  EXPECT_FALSE(drive.Exists("PROG/OptionFile.OPT"));

  EXPECT_EQ(RunCommand([](Notebook& n) {
              n.TimerButton->Click();
              n.OkButton->Click();
            }),
            ui::cmOK);
  EXPECT_EQ(switched, std::vector<bool>{true});
  // Only the timer's running state was changed, and that is not part of the record. The saved file
  // must therefore equal the encoded FullRecord byte for byte, with nothing before or after it.
  const TOptionBytes saved = EncodeOptionRecord(FullRecord());
  EXPECT_EQ(drive.ReadFile("PROG/OptionFile.OPT"), std::string(saved.begin(), saved.end()));
  // The global pointer must not outlive the notebook the command created.
  EXPECT_EQ(NotebookDlg1, nullptr);

  // Closed by its window's close command: as Cancel.
  EXPECT_EQ(RunCommand([](Notebook& n) { n.Close(); }), ui::cmCancel);
  // Still the one call from the OK above; closing the window added none.
  EXPECT_EQ(switched.size(), 1u);
}

// The save after OK is refused while the option file could not be read; the
// user learns that the settings hold for this session only.
TEST_F(NotebookTest, OkWhileTheOptionFileIsKeptSaysTheSettingsLastThisSession) {
  TempDrive drive;
  drive.WriteFile("PROG/keep", "");
  ProgramDir = drive.Os2("PROG\\");
  // A good file with recognisable content is put in place first, so the last comparison can prove
  // that the refused save left it alone.
  const TOptionBytes mine = EncodeOptionRecord(FullRecord());
  drive.WriteFile("PROG/OptionFile.OPT", std::string(mine.begin(), mine.end()));
  BeepCounter beeps;
  {
    // The fault lasts only for this block, so the file can be opened again by the time OK is
    // pressed. A refusal then comes from the remembered failure to read, not from the file system.
    FaultyFileSystem faults;
    faults.Fail(FaultyFileSystem::Op::Open, drive.Os2("PROG\\OptionFile.OPT"), dos::ERROR_ACCESS_DENIED);
    // Answers any box the failed read brings up. This driver does not record into shown, so the
    // count checked after OK covers that OK alone.
    ui::ScopedModalDriver boxes([](ui::ModalShowing&) { return static_cast<int>(ui::cmOK); });
    ReadOptionFile();
  }
  ASSERT_TRUE(OptionFileKept());

  EXPECT_EQ(RunCommand([](Notebook& n) {
              // Sound is off in the record at this point, so one click turns it on and gives the
              // test a change to look for in memory.
              n.CheckBox5->Click();
              n.OkButton->Click();
            }),
            ui::cmOK);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].boxKind, ui::BoxKind::Information);
  EXPECT_NE(shown[0].text.find("could not be read"), std::string::npos);
  EXPECT_NE(shown[0].text.find("this session only"), std::string::npos);
  EXPECT_NE(shown[0].text.find("OptionFile.OPT"), std::string::npos);
  EXPECT_TRUE(OptionRecord.SoundEnabled);  // the change holds for the session
  EXPECT_EQ(drive.ReadFile("PROG/OptionFile.OPT"), std::string(mine.begin(), mine.end()));

  // Cancel says nothing.
  shown.clear();
  RunCommand([](Notebook& n) { n.CancelButton->Click(); });
  EXPECT_TRUE(shown.empty());

  // Reading successfully is what ends the kept state; neither the earlier OK nor the Cancel did.
  ReadOptionFile();  // the file reads again: later saves are no longer refused
  EXPECT_FALSE(OptionFileKept());
}

TEST_F(NotebookTest, TheOkWithAReadableFileSaysNothing) {
  OptionRecord = FullRecord();
  ASSERT_FALSE(OptionFileKept());
  PressOk();
  EXPECT_TRUE(shown.empty());
}

// ---- font ----

TEST_F(NotebookTest, TheFontLoopRefusesAFontWithoutNameOrSize) {
  OptionRecord = FullRecord();
  BeepCounter beeps;
  int fontShowings = 0;
  other = [&](ui::ModalShowing& showing) {
    // The cast tells the font dialog from the error boxes between its showings; the boxes are
    // simply answered with OK.
    auto* dialog = dynamic_cast<TNewFontDialog*>(static_cast<ui::TForm*>(showing.form));
    if (!dialog) return static_cast<int>(ui::cmOK);  // the error boxes
    EXPECT_EQ(dialog, FontDialog);
    // One click on the font button leads to three showings: the dialog returns after each refused
    // choice until it has both a known face and a usable size.
    switch (++fontShowings) {
      case 1:  // no size
        dialog->SizeCombo->SetText("abc");
        break;
      case 2:  // no face of the catalog
        dialog->NameCombo->SetText("Courier");
        break;
      default:
        // The font name is given as size, dot, face, with attributes after a further dot, as in
        // "20.Times New Roman.Italic" below.
        dialog->SetFontName("12.Helv");
        break;
    }
    return static_cast<int>(ui::cmOK);
  };
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    n.FontButton->Click();
    EXPECT_EQ(n.EditFontName->Text(), "Helv");
    EXPECT_EQ(n.EditFontSize->Text(), "12");
    // The accepted font is also applied to the notebook itself, while it is still open.
    EXPECT_EQ(n.Font().PointSize, 12);
    n.OkButton->Click();
  });
  EXPECT_EQ(fontShowings, 3);
  std::vector<std::string> boxes;
  for (const ui::ModalShowing& s : shown)
    if (s.kind == ui::ModalShowing::Kind::MessageBox) boxes.push_back(s.text);
  // The order of the boxes follows the showings, size first and then name. The defaults they name
  // come from the fixture's catalog.
  EXPECT_EQ(boxes, (std::vector<std::string>{"Keine Font Größe ausgewählt ! Standart ist : 9",
                                             "Kein Font Name ausgewählt ! Standart Font ist : WarpSans"}));
  EXPECT_EQ(beeps.beeps, 2);
  EXPECT_EQ(FontDialog, nullptr);
  ASSERT_TRUE(ProgramFont.has_value());
  EXPECT_EQ(ProgramFont->FaceName, "Helv");
  EXPECT_EQ(ProgramFont->PointSize, 12);
  EXPECT_EQ(OptionRecord.ProgramFontName, "Helv");
  EXPECT_EQ(OptionRecord.ProgramFontSize, 12);
  // The program font was bold before. "12.Helv" names no attributes, so the new font replaces the
  // old attributes and does not inherit them.
  EXPECT_EQ(OptionRecord.ProgramFontAttributes, 0u);
}

// Accepting a font changes ProgramFont at once, and Cancel does not undo that. It restores only
// the record, so the two disagree until a later OK copies the program font into the record.
TEST_F(NotebookTest, AFontAcceptedAndThenCancelledStaysTheProgramFontOnly) {
  OptionRecord = FullRecord();
  other = [](ui::ModalShowing& showing) {
    if (auto* dialog = dynamic_cast<TNewFontDialog*>(static_cast<ui::TForm*>(showing.form)))
      dialog->SetFontName("20.Times New Roman.Italic");
    return static_cast<int>(ui::cmOK);
  };
  RunCommand([](Notebook& n) {
    n.FontButton->Click();
    n.CancelButton->Click();
  });
  ASSERT_TRUE(ProgramFont.has_value());
  EXPECT_EQ(ProgramFont->FaceName, "Times New Roman");
  EXPECT_EQ(ProgramFont->Attributes, ui::FontItalic);
  EXPECT_EQ(OptionRecord.ProgramFontName, "Helv");  // the record is put back

  // The next notebook shows the new font, and its OK stores it.
  Notebook next;
  Show(next, [](Notebook& n) {
    EXPECT_EQ(n.EditFontName->Text(), "Times New Roman");
    EXPECT_EQ(n.EditFontSize->Text(), "20");
    n.OkButton->Click();
  });
  EXPECT_EQ(OptionRecord.ProgramFontName, "Times New Roman");
  EXPECT_EQ(OptionRecord.ProgramFontSize, 20);
  EXPECT_EQ(OptionRecord.ProgramFontAttributes, ui::FontItalic);
}

TEST_F(NotebookTest, WithoutAProgramFontTheFontFieldsStayAsTheyAre) {
  // With no program font there is nothing to show. OK must then leave the record's font fields
  // alone and not overwrite them with the empty texts of the controls.
  ProgramFont.reset();
  OptionRecord = FullRecord();
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    EXPECT_EQ(n.EditFontName->Text(), "");
    EXPECT_EQ(n.EditFontSize->Text(), "");
    n.OkButton->Click();
  });
  EXPECT_EQ(OptionRecord, FullRecord());
}

// ---- help and the preview ----

class RecordingHelp final : public ui::HelpViewer {
 public:
  // Panels are kept in call order, so the test can check the sequence as well as the numbers.
  void ShowPanel(int panel) override { panels.push_back(panel); }
  std::vector<int> panels;
};

TEST_F(NotebookTest, HelpOpensThePanelOfTheCurrentPage) {
  RecordingHelp help;
  // The viewer is registered by the address of a local object, so it has to be unregistered before
  // the test returns.
  ui::SetHelpViewer(&help);
  BeepCounter beeps;
  Notebook notebook;
  Show(notebook, [](Notebook& n) {
    // Panels count from 1 and pages from 0, so page 5 opens panel 6. The pages are visited out of
    // order to show that the current page decides, not the number of calls. Each help request also
    // beeps once.
    for (int page : {5, 0, 6}) {
      n.TabbedNotebook1->SetPageIndex(page);
      n.HelpButton->Click();
    }
    n.CancelButton->Click();
  });
  ui::SetHelpViewer(nullptr);
  EXPECT_EQ(help.panels, (std::vector<int>{6, 1, 7}));
  EXPECT_EQ(beeps.beeps, 3);
}

TEST_F(NotebookTest, PagesCaptionsAndButtons) {
  Notebook notebook;
  // The notebook is not shown here: captions, hints and button roles must be complete once the
  // constructor has run.
  EXPECT_EQ(notebook.Caption(), "Tarvelo - Settings");
  // The trailing blank in "Timer " is part of the caption and is compared too.
  const char* const captions[] = {"General", "Automatic", "Timer ", "Appearance", "Sounds 1/2", "Sounds 2/2", "Errors"};
  ASSERT_EQ(notebook.TabbedNotebook1->PageCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(notebook.TabbedNotebook1->Page(i).Caption(), captions[i]);
  EXPECT_EQ(notebook.TabbedNotebook1->Page(4).PageHint(), "");
  EXPECT_EQ(notebook.TabbedNotebook1->Page(6).PageHint(), "Controls what to due with invalid Entrys in Checksumfiles");
  // The tilde marks the letter that serves as the button's mnemonic.
  EXPECT_EQ(notebook.OkButton->Caption(), "~Ok");
  EXPECT_EQ(notebook.CancelButton->Caption(), "~Cancel");
  EXPECT_TRUE(notebook.CancelButton->Cancel());
  EXPECT_TRUE(notebook.OkButton->Default());
  EXPECT_EQ(notebook.ChangeDirDialog2->Title, "Select directory");
}

class PreviewTest : public NotebookTest {
 protected:
  // The preview needs Form11, which CreateForms makes. The base constructor has already run, so
  // the font catalog and the program font are in place by then.
  PreviewTest() { CreateForms(); }
};

TEST_F(PreviewTest, EachPreviewAddsALineAndDrawsAllAtTheTypedSize) {
  ASSERT_NE(Form11, nullptr);
  OptionRecord = FullRecord();
  std::vector<std::pair<int, int>> drawn;
  other = [&](ui::ModalShowing& showing) {
    // The preview is the only other form expected in this test, so an error box would fail here.
    // The bitmap size is read at each showing, because the next preview changes it.
    EXPECT_EQ(showing.form, static_cast<ui::TForm*>(Form11));
    drawn.emplace_back(Form11->ListView1->BitmapWidth(), Form11->ListView1->BitmapHeight());
    return static_cast<int>(ui::cmOK);
  };
  RunCommand([](Notebook& n) {
    struct Case {
      const char* cx;
      // The pairs cover ordinary sizes, zero, and texts that go through the low-byte conversion:
      // an empty field gives 97 and 300 gives 44.
      const char* cy;
    } cases[] = {{"32", "16"}, {"0", "0"}, {"48", "48"}, {"", "300"}};
    for (const Case& c : cases) {
      n.Edit2->SetText(c.cx);
      n.Edit3->SetText(c.cy);
      n.Button1->Click();
    }
    // Each preview writes the typed sizes to the record before OK, so Cancel has to restore them.
    EXPECT_EQ(OptionRecord.IconCX, 97);  // written at once
    EXPECT_EQ(OptionRecord.IconCY, 44);
    n.CancelButton->Click();
  });
  // The list is not cleared between previews, so four clicks leave four lines. The captions give
  // the sizes as stored, which is why the second says 0 although it is drawn at 24.
  const ui::TListView& view = *Form11->ListView1;
  ASSERT_EQ(view.Count(), 4);
  EXPECT_EQ(view.Caption(0), "Sample CX : 32 CY : 16");
  EXPECT_EQ(view.Caption(1), "Sample CX : 0 CY : 0");
  EXPECT_EQ(view.Caption(3), "Sample CX : 97 CY : 44");
  // 0 takes the sample's own size, 24 x 24.
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{32, 16}, {24, 24}, {48, 48}, {97, 44}}));
  // Drawing at other sizes must not alter the sample bitmap, or a later 0 would no longer mean 24.
  EXPECT_EQ(PreviewBitmap.Width(), 24);
  // Cancel put the record back; the lines stay.
  EXPECT_EQ(OptionRecord.IconCX, 32);
  EXPECT_EQ(OptionRecord.IconCY, 16);
}

}  // namespace
