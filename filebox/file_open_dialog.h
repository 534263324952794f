#pragma once
// The program's own file-open dialog: one tab per drive with a picture of its
// kind, the folder's sub-folders and files with a picture per file type, a
// filter, an order and a sorting menu, and a popup menu that creates, renames
// and deletes entries. It changes the current drive and folder as the user
// browses and leaves them at the last folder it showed.
//
// Use: empty FileName, call Execute; after true, FileName is the chosen file's
// full path. After Cancel, or after a list that was read, call Renew so that
// the next use starts afresh in the folder left last.

#include "platform/dos/file_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/filter_combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menus.h"
#include "platform/ui/pictures.h"
#include "platform/ui/tab_set.h"
#include "platform/ui/bitmap_list_box.h"

#include <cstdint>
#include <string>

class TBalloonHint;

class TMyFileOpenDialog : public ui::TForm {
 public:
  TMyFileOpenDialog();
  ~TMyFileOpenDialog() override;

  // Shows the dialog modally; true when it ended with OK.
  bool Execute();
  // The dialog as a new instance would be: the description's settings, the
  // drives and the current folder read again, FileName empty.
  void Renew();

  // Handlers of the description.
  void FileBoxFormOnCreate(ui::TObject* sender);
  void FileBoxFormOnDestroy(ui::TObject* sender);
  void FileBoxFormOnSetupShow(ui::TObject* sender);
  void FileBoxFormOnDismissDlg(ui::TObject* sender);
  void BitBtn1OnClick(ui::TObject* sender);
  void BMPListBoxOnItemFocus(ui::TObject* sender, int index);
  void BMPListBoxOnItemSelect(ui::TObject* sender, int index);
  void TabSet1OnChange(ui::TObject* sender, int newTab, bool& allowChange);
  void TabSet1OnMeasureTab(ui::TObject* sender, int index, int& tabWidth);
  void TabSet1OnDrawTab(ui::TObject* sender, ui::TCanvas& canvas, const ui::TRect& rect, int index, bool selected);
  void TabSet1OnClick(ui::TObject* sender);
  void FilterComboBox1OnChange(ui::TObject* sender);
  void OkButtonOnClick(ui::TObject* sender);
  void MenuItem2OnClick(ui::TObject* sender);
  void MenuItem3OnClick(ui::TObject* sender);
  void MenuItem5OnClick(ui::TObject* sender);
  void MenuItem6OnClick(ui::TObject* sender);
  void MenuPopupDeleteOnClick(ui::TObject* sender);
  void PopupMenuRenameOnClick(ui::TObject* sender);
  void PopupMenuNewFolderOnClick(ui::TObject* sender);

  void FillDriveTabs();
  void ReadDirectory(const std::string& Dir);
  void ListDirectories(const std::string& Dir);
  void ListFiles(const std::string& Dir);
  void AddListEntry(const dos::SearchRec& rec);
  int GetEntryIconIndex(const dos::SearchRec& rec) const;
  void EnterDirectory(const std::string& path);
  void SetBusyCursor(std::uint8_t Busy);
  // The picture a drive tab shows; nullptr for the letter alone.
  const ui::TBitmap* TabPicture(int index) const;

  ui::TEdit* Edit1 = nullptr;
  ui::TBitBtn* OkButton = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;
  TBitmapListBox* BMPListBox = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TMainMenu* MainMenu1 = nullptr;
  ui::TMenuItem* MenuItem1 = nullptr;
  ui::TMenuItem* MenuItem2 = nullptr;
  ui::TMenuItem* MenuItem3 = nullptr;
  ui::TMenuItem* MenuItem4 = nullptr;
  ui::TMenuItem* MenuItem5 = nullptr;
  ui::TMenuItem* MenuItem6 = nullptr;
  ui::TFilterComboBox* FilterComboBox1 = nullptr;
  TBitmapListBox* BitmapListBox1 = nullptr;
  ui::TTabSet* TabSet1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TImageList* ImageList1 = nullptr;
  ui::TPopupMenu* PopupMenu1 = nullptr;
  ui::TMenuItem* MenuPopupDelete = nullptr;
  ui::TMenuItem* PopupMenuRename = nullptr;
  TBalloonHint* BalloonHint1 = nullptr;
  ui::TMenuItem* PopupMenuNewFolder = nullptr;
  std::string FileName;

  ui::TNotifyEvent OnCreate;
  ui::TNotifyEvent OnDestroy;
  ui::TNotifyEvent OnDismissDlg;

 private:
  // The selected entry of the file list; false when none is selected.
  bool SelectedEntry(std::string& name) const;
  std::string ShownFolder() const;  // the directory display's folder
  // An entry by its full path in the shown folder: a bare name such as
  // "c:SUB" would name a folder of drive C's current folder instead.
  std::string InShownFolder(const std::string& name) const;
  // True while the shown folder's path still leads to the folder read. Where
  // it does not (gone, replaced, or only a twin of another case answers to
  // it), the nearest folder still there is read instead and no entry of the
  // old listing may be acted on: false.
  bool StillShowsItsFolder();
  // The filter, the order: the shown folder read again, or where it went, the nearest.
  void ReadShownFolderAgain();
  int position_ = -1;               // where the next entry of the file list goes
  dos::HeldFolder readFolder_;      // the folder the listing on screen was read from
};

extern TMyFileOpenDialog* MyFileOpenDialog;

// The folder the dialog works in: "C:\" at a root, "C:\DATA" below it.
extern std::string CurrentDir;
// The pictures of the dialog, loaded from its image list when it is created.
extern ui::TBitmap EntryBitmap, DisketteBitmap, FixedDriveBitmap, CDROMBitmap, FixedOtherBitmap, RemovableBitmap,
    DefaultDriveBitmap, FolderBitmap;
