#pragma once
// TForm10: a folder and file chooser, a simpler sibling of the file-open
// dialog: one list of the folders and files of one folder with an icon each,
// a filter box and a menu for the order and the sorting. The program
// registers it at start-up for descriptions that name it and never makes one.

#include "platform/dos/file_system.h"
#include "platform/ui/bitmap_list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/drive_combo_box.h"
#include "platform/ui/filter_combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menus.h"
#include "platform/ui/pictures.h"

#include <string>

class TForm10 : public ui::TForm {
 public:
  TForm10();

  ui::TDriveComboBox* DRIVECOMBOBOX1 = nullptr;
  ui::TEdit* EDIT1 = nullptr;
  ui::TFilterComboBox* FILTERCOMBOBOX1 = nullptr;
  ui::TBitBtn* BITBTN1 = nullptr;
  ui::TBitBtn* BITBTN2 = nullptr;
  TBitmapListBox* BMPLISTBOX = nullptr;
  ui::TListBox* LISTBOX1 = nullptr;
  ui::TButton* BUTTON1 = nullptr;
  ui::TLabel* LABEL1 = nullptr;
  ui::TLabel* LABEL2 = nullptr;
  ui::TMainMenu* MAINMENU1 = nullptr;
  ui::TMenuItem* MENUITEM1 = nullptr;
  ui::TMenuItem* MENUITEM2 = nullptr;  // checked: folders first
  ui::TMenuItem* MENUITEM3 = nullptr;  // checked: files first
  ui::TMenuItem* MENUITEM5 = nullptr;  // checked: sorted
  ui::TMenuItem* MENUITEM6 = nullptr;  // checked: unsorted
  ui::TMenuItem* MENUITEM4 = nullptr;
  ui::TImageList* IMAGELIST1 = nullptr;

  void FORM10ONSETUPSHOW(ui::TObject* sender);
  void FORM10ONDISMISSDLG(ui::TObject* sender);
  void FILTERCOMBOBOX1ONCHANGE(ui::TObject* sender);
  void MENUITEM2ONCLICK(ui::TObject* sender);
  void MENUITEM3ONCLICK(ui::TObject* sender);
  void MENUITEM5ONCLICK(ui::TObject* sender);
  void MENUITEM6ONCLICK(ui::TObject* sender);

  ui::TNotifyEvent OnDismissDlg;

 private:
  void FillList();
  void ListFolders();
  void ListPlainEntries();
  void AddEntry(const dos::SearchRec& rec);
};

// The folder the form shows, the mask of its files ("*.*" at start) and the
// bitmap that carries each entry's icon into the list.
extern std::string Form10Folder;
extern std::string Form10FileMask;
extern ui::TBitmap Form10Icon;

// Registers the form's class and the classes of its controls.
void MyDirectoryUnitInit();
