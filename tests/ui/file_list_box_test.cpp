/*
 * Checks a file list box that a form description builds and that reads its files from a temporary
 * drive. The fixture writes the same files before each test, and the tests address that drive by
 * DOS paths under C:\DATA. They follow what the box lists for a folder and a mask, when it reads
 * the folder again, and how it takes a long list of indices to select.
 */
#include "platform/dos/file_system.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    OnChange = FileListBox1OnChange
  end
end
)";

struct FileForm : ui::TForm {
  FileForm() : TForm("FileForm") {
    Field("FileListBox1", FileListBox1);
    Handler("FileListBox1OnChange", &FileForm::FileListBox1OnChange);
    LoadFromText(kFileForm, "FileForm.frm");
  }
  void FileListBox1OnChange(ui::TObject*) { ++changes; }
  ui::TFileListBox* FileListBox1 = nullptr;
  int changes = 0;
};

class FileListBoxTest : public testing::Test {
 protected:
  // inner.txt lies one level deeper: it must stay out of the lists for C:\DATA and is the sole
  // entry once the box moves to the sub folder.
  void SetUp() override {
    for (const char* name : {"b.txt", "A.SFV", "c.md5", "noext", ".hidden"}) drive_.WriteFile(std::string("DATA/") + name, "x");
    drive_.WriteFile("DATA/sub/inner.txt", "x");
  }
  TempDrive drive_;
  FileForm form_;
};

TEST_F(FileListBoxTest, ListsTheFilesOfTheFolderUnderTheMaskInNameOrder) {
  ui::TFileListBox& box = *form_.FileListBox1;
  EXPECT_EQ(box.Mask(), "*.*");
  EXPECT_EQ(box.Count(), 0);
  box.SetDirectory("C:\\DATA");
  EXPECT_EQ(box.Directory(), "C:\\DATA");
  EXPECT_EQ(box.Items(), (std::vector<std::string>{".hidden", "A.SFV", "b.txt", "c.md5", "noext"}));
  // Letter case does not count and a semicolon joins masks. "?.*" wants exactly one character
  // before the dot, which leaves out ".hidden" and "noext".
  const std::pair<const char*, std::vector<std::string>> masks[] = {
      {"*.sfv", {"A.SFV"}},
      {"*.SFV;*.md5", {"A.SFV", "c.md5"}},
      {"?.*", {"A.SFV", "b.txt", "c.md5"}},
      {"nothing*", {}},
      {"", {".hidden", "A.SFV", "b.txt", "c.md5", "noext"}},  // empty counts as *.*
  };
  for (const auto& [mask, files] : masks) {
    SCOPED_TRACE(mask);
    box.SetMask(mask);
    EXPECT_EQ(box.Items(), files);
  }
  // Depends on the empty mask being the last case: the box reports it as *.*.
  EXPECT_EQ(box.Mask(), "*.*");
}

TEST_F(FileListBoxTest, ReadsAgainOnlyWhenMaskOrFolderChanges) {
  ui::TFileListBox& box = *form_.FileListBox1;
  box.SetDirectory("C:\\DATA");
  box.SelectIndices({1, 2});
  drive_.WriteFile("DATA/new.txt", "x");
  box.SetMask("*.*");
  box.SetDirectory("C:\\DATA\\");
  // The same folder again, in other letters and by way of its sub folder. A read here would find
  // new.txt and count 6.
  box.SetDirectory("c:\\data\\sub\\..");
  EXPECT_EQ(box.Count(), 5) << "read again although nothing changed";
  EXPECT_EQ(box.SelectedIndices(), (std::vector<int>{1, 2}));

  // "@" matches no file, so returning to *.* is a real change: new.txt appears, 5 + 1 = 6, and the
  // old selection is gone.
  box.SetMask("@");
  EXPECT_EQ(box.Count(), 0);
  box.SetMask("*.*");
  EXPECT_EQ(box.Count(), 6);
  EXPECT_TRUE(box.SelectedIndices().empty());

  box.SelectIndices({0});
  box.SetDirectory("C:\\DATA\\sub");
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"inner.txt"}));
  EXPECT_TRUE(box.SelectedIndices().empty());
}

TEST_F(FileListBoxTest, MultipleSelectionOfManyItemsAtOnce) {
  ui::TFileListBox& box = *form_.FileListBox1;
  std::vector<std::string> items;
  for (int i = 0; i < 3000; ++i) items.push_back("f" + std::to_string(i));
  box.SetItems(items);
  std::vector<int> wanted;
  // Runs 2999, 2996 down to 2, which is 1000 indices; 5 is among them already. The box must give
  // them back in rising order.
  for (int i = 2999; i >= 0; i -= 3) wanted.push_back(i);
  wanted.push_back(5);  // twice
  wanted.push_back(7000);  // beyond the end: ignored
  // Filling the box may have counted changes, so the count restarts just before the one call that
  // must report once.
  form_.changes = 0;
  box.SelectIndices(wanted);
  EXPECT_EQ(form_.changes, 1);
  const std::vector<int> selected = box.SelectedIndices();
  ASSERT_EQ(selected.size(), 1000u);
  EXPECT_EQ(selected.front(), 2);
  EXPECT_EQ(selected.back(), 2999);
  EXPECT_TRUE(box.Selected(2996));
  EXPECT_FALSE(box.Selected(2997));
  box.SetAllSelected(true);
  EXPECT_EQ(box.SelectedIndices().size(), 3000u);
  box.SetAllSelected(false);
  EXPECT_TRUE(box.SelectedIndices().empty());
}

TEST_F(FileListBoxTest, AFolderThatCannotBeReadShowsNoFiles) {
  ui::TFileListBox& box = *form_.FileListBox1;
  box.SetDirectory("C:\\DATA");
  box.SetDirectory("C:\\MISSING");
  EXPECT_EQ(box.Count(), 0);
}

}  // namespace
