#include "filebox/directory_form.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"
#include "support/fixture_drives.h"
#include "support/program_fixture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class DirectoryForm : public ProgramTest {
 protected:
  DirectoryForm() {
    for (const char* folder : {"OS2/SUB", "OS2/ADIR", "OS2/.cfg"}) drives.MakeFolder('E', folder);
    for (const char* file : {"OS2/a.sfv", "OS2/b.md5", "OS2/c.txt"}) drives.WriteFile('E', file, "x");
  }

  // What the list shows when the form is shown.
  Names Shown() {
    Names listed;
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      listed = form.BMPLISTBOX->Items();
      return static_cast<int>(ui::cmCancel);
    });
    form.ShowModal();
    return listed;
  }
  // Whether entry i carries the image list's picture index.
  bool HasIcon(int i, int index) const {
    ui::TBitmap expected;
    form.IMAGELIST1->GetBitmap(index, expected);
    const int picture = form.BMPLISTBOX->PictureIndexOf(i);
    return picture >= 0 &&
           form.BMPLISTBOX->BitmapList()[static_cast<std::size_t>(picture)].Image() == expected.Image();
  }

  FixtureDrives drives;
  TForm10 form;
};

const Names kFolders = {"..", "ADIR", "SUB"};
// With every file: the folder with a further attribute (hidden) is listed among them.
const Names kFiles = {".cfg", "a.sfv", "b.md5", "c.txt"};

Names Join(const Names& a, const Names& b) {
  Names all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

TEST_F(DirectoryForm, ListsTheFoldersThenEveryEntryWithTheStartMask) {
  EXPECT_EQ(Form10FileMask, "*.*");
  EXPECT_EQ(Shown(), Join(kFolders, kFiles));
  EXPECT_EQ(Form10Folder, "E:\\OS2");
  EXPECT_TRUE(HasIcon(1, 2));  // a folder
  EXPECT_TRUE(HasIcon(3, 1));  // ".cfg"
  EXPECT_TRUE(HasIcon(4, 1));  // a file
  // The drive box offers the drives of the map, the current one chosen.
  const std::vector<char>& letters = form.DRIVECOMBOBOX1->Drives();
  EXPECT_NE(std::find(letters.begin(), letters.end(), 'E'), letters.end());
  EXPECT_EQ(form.DRIVECOMBOBOX1->Drive(), dos::CurrentDrive());
}

TEST_F(DirectoryForm, FiltersByTheChosenEntrysMask) {
  Shown();
  form.FILTERCOMBOBOX1->Choose(1);
  EXPECT_EQ(Form10FileMask, "*.SFV");
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFolders, {"a.sfv"}));
  form.FILTERCOMBOBOX1->Choose(2);
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFolders, {"b.md5"}));
  // A filter text without masks lists every entry.
  form.FILTERCOMBOBOX1->SetFilter("Nothing");
  form.FILTERCOMBOBOX1ONCHANGE(nullptr);
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFolders, kFiles));
}

TEST_F(DirectoryForm, TheMenuChoosesTheOrderAndTheSorting) {
  Shown();
  form.MENUITEM3->Click();
  EXPECT_TRUE(form.MENUITEM3->Checked());
  EXPECT_FALSE(form.MENUITEM2->Checked());
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFiles, kFolders));
  form.MENUITEM5->Click();
  EXPECT_TRUE(form.MENUITEM5->Checked());
  EXPECT_FALSE(form.MENUITEM6->Checked());
  EXPECT_TRUE(form.BMPLISTBOX->Sorted());
  form.MENUITEM6->Click();
  EXPECT_FALSE(form.BMPLISTBOX->Sorted());
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFiles, kFolders));  // listed again
  form.MENUITEM2->Click();
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFolders, kFiles));
  // Listing again and again finds the same: every search ends before the next.
  form.MENUITEM2->Click();
  EXPECT_EQ(form.BMPLISTBOX->Items(), Join(kFolders, kFiles));
}

TEST_F(DirectoryForm, ItsClassAndTheClassesOfItsControlsAreRegistered) {
  EXPECT_NE(ui::FindFormClass("TForm10"), nullptr);
  for (const char* name : {"TDriveComboBox", "TEdit", "TFilterComboBox", "TBitBtn", "TBitmapListBox", "TListBox",
                           "TButton", "TLabel", "TMainMenu", "TMenuItem", "TImageList"})
    EXPECT_NE(ui::FindComponentClass(name), nullptr) << name;
  EXPECT_EQ(ui::FindFormVariable("TForm10"), nullptr);  // no form of it is made at start-up
  form.FORM10ONDISMISSDLG(nullptr);
  EXPECT_TRUE(Form10Icon.Empty());
}

}  // namespace
