/*
 * Checks the dialog that narrows a file list to a mask and selects or deselects its entries. The
 * list belongs to a small form loaded from text, and the fixture hands it to the dialog through
 * FileList. Tests press the dialog's buttons inside Showing and read the outcome from files_.
 * Dialog and list both outlive a showing, so the mask and the history of masks carry over to the
 * next one within a test.
 */
#include "checking/filter_dialog.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Stands in for the main window's file list.
const char* const kFileForm = R"(
object FileForm: TFileForm
  ClientWidth = 300
  ClientHeight = 200
  object FileListBox1: TFileListBox
    Left = 0
    Bottom = 0
    Width = 300
    Height = 200
    MultiSelect = True
    ExtendedSelect = True
  end
end
)";

struct FileForm : ui::TForm {
  FileForm() : TForm("FileForm") {
    // The name must match the object in kFileForm, and the binding comes before the load that uses
    // it; the fixture dereferences the pointer as soon as the form is built.
    Field("FileListBox1", FileListBox1);
    LoadFromText(kFileForm, "FileForm.frm");
  }
  ui::TFileListBox* FileListBox1 = nullptr;
};

class FilterDialogTest : public ProgramTest {
 protected:
  FilterDialogTest() {
    // The files are written before SetDirectory so that the list finds them when it reads the
    // folder.
    for (const char* name : {"a.sfv", "b.SFV", "c.txt", "d.md5"}) drive_.WriteFile(std::string("DATA/") + name, "x");
    CreateForms();
    files_.SetDirectory("C:\\DATA");
    // Tests begin with nothing selected, so any selection seen later was made by the test or the
    // dialog.
    files_.SetItemIndex(-1);
    FilterDialog->FileList = &files_;
  }

  // One showing of the dialog: the steps, then "~Close".
  void Showing(const std::function<void()>& steps) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.caption, "File Selection Filter");
      steps();
      FilterDialog->CloseButton->Click();
      // cmNull leaves the result to the Close button, which must make ShowModal return cmCancel.
      return ui::cmNull;
    });
    EXPECT_EQ(FilterDialog->ShowModal(), ui::cmCancel);
  }
  static void Select(const std::string& mask) {
    FilterDialog->ComboBox1->SetText(mask);
    FilterDialog->FileSelectionButton->Click();
  }
  // Counts the entries at the time of the call, so use it after Select; an empty list gives an
  // empty vector.
  std::vector<int> AllIndices() const {
    std::vector<int> all;
    for (int i = 0; i < files_.Count(); ++i) all.push_back(i);
    return all;
  }

  TempDrive drive_;
  FileForm form_;
  // Bound through form_, which must therefore stay declared above it.
  ui::TFileListBox& files_ = *form_.FileListBox1;
};

TEST_F(FilterDialogTest, SelectRestrictsTheListToTheMaskAndSelectsEveryEntry) {
  struct Case {
    const char* text;
    const char* mask;
    std::vector<std::string> items;
  };
  // *.zip empties the list first, so the blank text that follows has to bring all four files back
  // as *.*.
  const Case cases[] = {
      {"*.zip", "*.zip", {}},
      {"", "*.*", {"a.sfv", "b.SFV", "c.txt", "d.md5"}},
      {"*.sfv", "*.sfv", {"a.sfv", "b.SFV"}},
  };
  Showing([&] {
    EXPECT_EQ(FilterDialog->ComboBox1->Text(), "*.*");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      Select(c.text);
      EXPECT_EQ(files_.Mask(), c.mask);
      EXPECT_EQ(files_.Items(), c.items);
      EXPECT_EQ(files_.SelectedIndices(), AllIndices());
    }
  });
  EXPECT_EQ(files_.Mask(), "*.sfv") << "the list keeps the mask after the dialog";
}

TEST_F(FilterDialogTest, SameMaskAgainSelectsAllWithoutReadingTheFolderAndTheHistoryHoldsItOnce) {
  Showing([&] { Select("*.sfv"); });
  // A new match for the current mask: its absence from the items below shows that the folder was
  // not read again.
  drive_.WriteFile("DATA/e.sfv", "x");
  files_.SetSelected(0, false);
  Showing([&] {
    EXPECT_EQ(FilterDialog->ComboBox1->Items(), std::vector<std::string>{"*.sfv"}) << "kept between showings";
    Select("*.sfv");
    EXPECT_EQ(files_.Items(), (std::vector<std::string>{"a.sfv", "b.SFV"}));
    EXPECT_EQ(files_.SelectedIndices(), AllIndices());
    // Differs from *.sfv only in case, so the history gains no entry; *.txt is then added after
    // the first.
    Select("*.SFV");
    Select("*.txt");
  });
  EXPECT_EQ(FilterDialog->ComboBox1->Items(), (std::vector<std::string>{"*.sfv", "*.txt"}));
}

TEST_F(FilterDialogTest, DeselectClearsTheSelectionAndKeepsTheMask) {
  Showing([&] {
    Select("*.sfv");
    FilterDialog->FileDeSelectButton->Click();
  });
  EXPECT_EQ(files_.Mask(), "*.sfv");
  EXPECT_EQ(files_.Items(), (std::vector<std::string>{"a.sfv", "b.SFV"}));
  EXPECT_TRUE(files_.SelectedIndices().empty());
}

TEST_F(FilterDialogTest, WithoutTheMainWindowsListTheButtonsDoNothing) {
  FilterDialog->FileList = nullptr;
  // A lone selected row as a marker: Select would extend it to every entry and the deselect button
  // would clear it.
  files_.SetSelected(1, true);
  Showing([&] {
    Select("*.sfv");
    FilterDialog->FileDeSelectButton->Click();
  });
  EXPECT_EQ(files_.Mask(), "*.*");
  EXPECT_EQ(files_.SelectedIndices(), std::vector<int>{1});
  // Without a list, even the mask typed is not put into the history.
  EXPECT_TRUE(FilterDialog->ComboBox1->Items().empty());
}

}  // namespace
