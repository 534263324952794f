/*
 * Fills a list box with the folders and files of one folder, an icon beside each name. The
 * handlers change the shared folder, mask or menu check marks and then mostly call FillList, which
 * reads them and runs the two listing passes in the chosen order. Both passes hand their finds to
 * AddEntry, which carries the icon in the shared Form10Icon. Importing the unit also registers the
 * form and its control classes at start-up.
 */
#include "filebox/directory_form.h"

#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/class_registry.h"

std::string Form10Folder;
// Without a start mask the first listing would find no file at all.
std::string Form10FileMask = "*.*";
ui::TBitmap Form10Icon;

namespace {
// Puts the globals back to the values they start with, so a changed starting value above must be
// changed here too.
const dos::StateReset kReset(dos::ResetStage::Program, [] {
  Form10Folder.clear();
  Form10FileMask = "*.*";
  Form10Icon = ui::TBitmap{};
});
}  // namespace

namespace {

constexpr std::uint8_t kSearchMask = 0x37;
// Compared with the whole attribute value, not tested as a bit: a directory that is also read-only
// does not count as a folder here.
constexpr std::uint8_t kFolderOnly = dos::faDirectory;
constexpr int kFileIcon = 1;
constexpr int kFolderIcon = 2;

}  // namespace

void MyDirectoryUnitInit() {
  ui::RegisterFormClass<TForm10>("TForm10");
  ui::RegisterComponentClass<ui::TDriveComboBox>("TDriveComboBox");
  ui::RegisterComponentClass<ui::TEdit>("TEdit");
  ui::RegisterComponentClass<ui::TFilterComboBox>("TFilterComboBox");
  ui::RegisterComponentClass<ui::TBitBtn>("TBitBtn");
  ui::RegisterComponentClass<TBitmapListBox>("TBitmapListBox");
  ui::RegisterComponentClass<ui::TListBox>("TListBox");
  ui::RegisterComponentClass<ui::TButton>("TButton");
  ui::RegisterComponentClass<ui::TLabel>("TLabel");
  ui::RegisterComponentClass<ui::TMainMenu>("TMainMenu");
  ui::RegisterComponentClass<ui::TMenuItem>("TMenuItem");
  ui::RegisterComponentClass<ui::TImageList>("TImageList");
}

namespace {
const bool kRegistered = (MyDirectoryUnitInit(), true);
}  // namespace

TForm10::TForm10() : TForm("Form10") {
  DeclareEvent("OnDismissDlg", OnDismissDlg);
  Field("DRIVECOMBOBOX1", DRIVECOMBOBOX1);
  Field("EDIT1", EDIT1);
  Field("FILTERCOMBOBOX1", FILTERCOMBOBOX1);
  Field("BITBTN1", BITBTN1);
  Field("BITBTN2", BITBTN2);
  Field("BMPLISTBOX", BMPLISTBOX);
  Field("LISTBOX1", LISTBOX1);
  Field("BUTTON1", BUTTON1);
  Field("LABEL1", LABEL1);
  Field("LABEL2", LABEL2);
  Field("MAINMENU1", MAINMENU1);
  Field("MENUITEM1", MENUITEM1);
  Field("MENUITEM2", MENUITEM2);
  Field("MENUITEM3", MENUITEM3);
  Field("MENUITEM5", MENUITEM5);
  Field("MENUITEM6", MENUITEM6);
  Field("MENUITEM4", MENUITEM4);
  Field("IMAGELIST1", IMAGELIST1);
  Handler("FORM10ONSETUPSHOW", &TForm10::FORM10ONSETUPSHOW);
  Handler("FORM10ONDISMISSDLG", &TForm10::FORM10ONDISMISSDLG);
  Handler("FILTERCOMBOBOX1ONCHANGE", &TForm10::FILTERCOMBOBOX1ONCHANGE);
  Handler("MENUITEM2ONCLICK", &TForm10::MENUITEM2ONCLICK);
  Handler("MENUITEM3ONCLICK", &TForm10::MENUITEM3ONCLICK);
  Handler("MENUITEM5ONCLICK", &TForm10::MENUITEM5ONCLICK);
  Handler("MENUITEM6ONCLICK", &TForm10::MENUITEM6ONCLICK);
  // Comes after the fields, events and handlers are declared; new ones belong above it.
  Load();
}

void TForm10::FORM10ONSETUPSHOW(ui::TObject*) {
  Form10Icon.Clear();
  Form10Folder = "E:\\OS2";
  FillList();
}

void TForm10::FORM10ONDISMISSDLG(ui::TObject*) { Form10Icon.Clear(); }

void TForm10::FILTERCOMBOBOX1ONCHANGE(ui::TObject*) {
  // The chosen entry's mask, "*.*" while none is chosen.
  Form10FileMask = FILTERCOMBOBOX1->Mask();
  FillList();
}

// The two order items act as a pair with one checked. The marks are set before FillList because it
// reads them to choose the order.
void TForm10::MENUITEM2ONCLICK(ui::TObject*) {
  MENUITEM3->SetChecked(false);
  MENUITEM2->SetChecked(true);
  FillList();
}

void TForm10::MENUITEM3ONCLICK(ui::TObject*) {
  MENUITEM2->SetChecked(false);
  MENUITEM3->SetChecked(true);
  FillList();
}

void TForm10::MENUITEM5ONCLICK(ui::TObject*) {
  MENUITEM5->SetChecked(true);
  MENUITEM6->SetChecked(false);
  BMPLISTBOX->SetSorted(true);
}

void TForm10::MENUITEM6ONCLICK(ui::TObject*) {
  MENUITEM5->SetChecked(false);
  MENUITEM6->SetChecked(true);
  // Sorting goes off before the refill, so the entries are added again in the order the searches
  // return them.
  BMPLISTBOX->SetSorted(false);
  FillList();
}

void TForm10::FillList() {
  BMPLISTBOX->Clear();
  BMPLISTBOX->SetBusyPointer(true);
  DRIVECOMBOBOX1->SetBusyPointer(true);
  // With neither order item checked, the list stays empty.
  if (MENUITEM2->Checked()) {
    ListFolders();
    ListPlainEntries();
  } else if (MENUITEM3->Checked()) {
    ListPlainEntries();
    ListFolders();
  }
  BMPLISTBOX->SetBusyPointer(false);
  DRIVECOMBOBOX1->SetBusyPointer(false);
}

// Folders with no further attribute, ".." among them.
void TForm10::ListFolders() {
  dos::DirSearch search;
  dos::SearchRec rec;
  // Searches with "*.*" instead of Form10FileMask, so a filter such as "*.txt" does not hide the
  // folders. Any result other than NO_ERROR ends the loop, whether the entries ran out or the
  // search failed.
  for (int rc = search.FindFirst(Form10Folder + "\\*.*", kSearchMask, rec); rc == dos::NO_ERROR;
       rc = search.FindNext(rec)) {
    if (rec.Attr == kFolderOnly && rec.Name != ".") AddEntry(rec);
  }
  search.Close();
}

// Everything else that matches the mask, a folder with a further attribute too.
void TForm10::ListPlainEntries() {
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(Form10Folder + "\\" + Form10FileMask, kSearchMask, rec); rc == dos::NO_ERROR;
       rc = search.FindNext(rec)) {
    // The exact opposite of the test in ListFolders, so no entry is listed by both passes. A
    // directory with a further attribute must match the mask to appear, and AddEntry gives it the
    // file icon.
    if (rec.Attr != kFolderOnly) AddEntry(rec);
  }
  search.Close();
}

void TForm10::AddEntry(const dos::SearchRec& rec) {
  // One bitmap serves all entries, so the previous icon is cleared before the next is fetched.
  Form10Icon.Clear();
  IMAGELIST1->GetBitmap(rec.Attr == kFolderOnly ? kFolderIcon : kFileIcon, Form10Icon);
  BMPLISTBOX->AddBitmapItem(rec.Name, &Form10Icon);
}
