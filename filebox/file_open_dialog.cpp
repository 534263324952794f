#include "filebox/file_open_dialog.h"

#include "base/run_state.h"
#include "base/utilities.h"
#include "filebox/drive_not_ready_window.h"
#include "filebox/drive_table.h"
#include "filebox/hints.h"
#include "filebox/query_text_dialog.h"
#include "platform/dos/clock.h"
#include "platform/dos/current_folder.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/os2_path.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"

#include <memory>
#include <optional>

TMyFileOpenDialog* MyFileOpenDialog = nullptr;
std::string CurrentDir;
ui::TBitmap EntryBitmap, DisketteBitmap, FixedDriveBitmap, CDROMBitmap, FixedOtherBitmap, RemovableBitmap,
    DefaultDriveBitmap, FolderBitmap;

namespace {

const ui::FormClassRegistration<TMyFileOpenDialog> kRegistered("TMyFileOpenDialog", MyFileOpenDialog);

void ClearPictures() {
  for (ui::TBitmap* bitmap : {&EntryBitmap, &DisketteBitmap, &FixedDriveBitmap, &CDROMBitmap, &FixedOtherBitmap,
                              &RemovableBitmap, &DefaultDriveBitmap, &FolderBitmap})
    bitmap->Clear();
}

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  CurrentDir.clear();
  ClearPictures();
});

constexpr std::uint8_t kFolderMask = dos::faDirectory;
constexpr std::uint8_t kFileMask =
    dos::faReadOnly | dos::faHidden | dos::faSysFile | dos::faDirectory | dos::faArchive;  // 0x37

// Picture indexes of the image list.
enum Picture : int {
  piSfv = 0,
  piFolder = 1,
  piFixedDrive = 3,
  piCDROM = 4,
  piDiskette = 5,
  piOpenFolder = 6,
  piSheet = 7,
  piProgram = 8,
  piBook = 9,
  piCommand = 10,
  piPicture = 11,
  piMusic = 12,
  piZip = 13,
  piChip = 14,
  piRemovable = 15,
  piNetworkDrive = 16,
};

struct ExtensionPicture {
  const char* extension;
  int picture;
};

constexpr ExtensionPicture kExtensionPictures[] = {
    {".EXE", piProgram}, {".INF", piBook},    {".HLP", piBook},    {".CMD", piCommand},
    {".BAT", piCommand}, {".BMP", piPicture}, {".GIF", piPicture}, {".JPG", piPicture},
    {".SFV", piSfv},     {".WAV", piMusic},   {".MP3", piMusic},   {".ZIP", piZip},
};

// Signs that no new name may hold, in the order they are tested and shown.
constexpr char kForbiddenSigns[] = {'\\', '/', ':', '*', '?', '"', '<', '>', '|'};

bool HasForbiddenSign(const std::string& name) {
  for (char c : name)
    for (char sign : kForbiddenSigns)
      if (c == sign) return true;
  return false;
}

std::string ForbiddenSignsText() {
  std::string text = "The given filename must not have one of the following signs:\r";
  for (std::size_t i = 0; i < std::size(kForbiddenSigns); ++i) {
    if (i > 0) text += ' ';
    text += kForbiddenSigns[i];
  }
  return text;
}

// Empty, blank at the front, or a forbidden sign: the box says why, and false.
bool NewNameAccepted(const std::string& name) {
  if (name.empty() || name[0] == ' ') {
    ui::ErrorBox("Illegal Filename specified");
    return false;
  }
  if (HasForbiddenSign(name)) {
    ui::ErrorBox(ForbiddenSignsText());
    return false;
  }
  return true;
}

void LoadPicture(const ui::TImageList& list, int index, ui::TBitmap& bitmap) {
  bitmap.Clear();
  list.GetBitmap(index, bitmap);
}

// The folder's path, or where it is gone, the path of the nearest folder
// above it still there by its exact name: a twin of another case that
// answers to a gone folder's path is never taken for it.
std::string NearestFolderStillThere(const std::string& folder) {
  std::optional<dos::Os2Path> path = dos::ParseFullPath(dos::ExpandPath(folder));
  if (!path) return folder;
  dos::FolderId id;
  while (!path->Names.empty() && dos::FolderIdOf(dos::JoinOs2Path(*path), id) != dos::NO_ERROR) path->Names.pop_back();
  return dos::JoinOs2Path(*path);
}

// Makes the folder current, or where it is gone, the nearest folder above it
// that is still there; where none is, the current folder stays.
void EnterNearestFolder(const std::string& folder) {
  if (dos::ChangeDir(folder) != dos::NO_ERROR) dos::ChangeDir(NearestFolderStillThere(folder));
}

}  // namespace

TMyFileOpenDialog::TMyFileOpenDialog() : TForm("MyFileOpenDialog") {
  DeclareEvent("OnCreate", OnCreate);
  DeclareEvent("OnDestroy", OnDestroy);
  DeclareEvent("OnDismissDlg", OnDismissDlg);
  Field("Edit1", Edit1);
  Field("OkButton", OkButton);
  Field("BitBtn2", BitBtn2);
  Field("BMPListBox", BMPListBox);
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("MainMenu1", MainMenu1);
  Field("MenuItem1", MenuItem1);
  Field("MenuItem2", MenuItem2);
  Field("MenuItem3", MenuItem3);
  Field("MenuItem4", MenuItem4);
  Field("MenuItem5", MenuItem5);
  Field("MenuItem6", MenuItem6);
  Field("FilterComboBox1", FilterComboBox1);
  Field("BitmapListBox1", BitmapListBox1);
  Field("TabSet1", TabSet1);
  Field("BitBtn1", BitBtn1);
  Field("ImageList1", ImageList1);
  Field("PopupMenu1", PopupMenu1);
  Field("MenuPopupDelete", MenuPopupDelete);
  Field("PopupMenuRename", PopupMenuRename);
  Field("BalloonHint1", BalloonHint1);
  Field("PopupMenuNewFolder", PopupMenuNewFolder);
  Handler("FileBoxFormOnCreate", &TMyFileOpenDialog::FileBoxFormOnCreate);
  Handler("FileBoxFormOnDestroy", &TMyFileOpenDialog::FileBoxFormOnDestroy);
  Handler("FileBoxFormOnSetupShow", &TMyFileOpenDialog::FileBoxFormOnSetupShow);
  Handler("FileBoxFormOnDismissDlg", &TMyFileOpenDialog::FileBoxFormOnDismissDlg);
  Handler("BitBtn1OnClick", &TMyFileOpenDialog::BitBtn1OnClick);
  Handler("BMPListBoxOnItemFocus", &TMyFileOpenDialog::BMPListBoxOnItemFocus);
  Handler("BMPListBoxOnItemSelect", &TMyFileOpenDialog::BMPListBoxOnItemSelect);
  Handler("TabSet1OnChange", &TMyFileOpenDialog::TabSet1OnChange);
  Handler("TabSet1OnMeasureTab", &TMyFileOpenDialog::TabSet1OnMeasureTab);
  Handler("TabSet1OnDrawTab", &TMyFileOpenDialog::TabSet1OnDrawTab);
  Handler("TabSet1OnClick", &TMyFileOpenDialog::TabSet1OnClick);
  Handler("FilterComboBox1OnChange", &TMyFileOpenDialog::FilterComboBox1OnChange);
  Handler("OkButtonOnClick", &TMyFileOpenDialog::OkButtonOnClick);
  Handler("MenuItem2OnClick", &TMyFileOpenDialog::MenuItem2OnClick);
  Handler("MenuItem3OnClick", &TMyFileOpenDialog::MenuItem3OnClick);
  Handler("MenuItem5OnClick", &TMyFileOpenDialog::MenuItem5OnClick);
  Handler("MenuItem6OnClick", &TMyFileOpenDialog::MenuItem6OnClick);
  Handler("MenuPopupDeleteOnClick", &TMyFileOpenDialog::MenuPopupDeleteOnClick);
  Handler("PopupMenuRenameOnClick", &TMyFileOpenDialog::PopupMenuRenameOnClick);
  Handler("PopupMenuNewFolderOnClick", &TMyFileOpenDialog::PopupMenuNewFolderOnClick);
  Load();
  Raise(OnCreate);
}

TMyFileOpenDialog::~TMyFileOpenDialog() { Raise(OnDestroy); }

bool TMyFileOpenDialog::Execute() {
  const int result = ShowModal();
  return result == ui::cmOK || result == ui::cmYes;
}

void TMyFileOpenDialog::Renew() {
  FileBoxFormOnDestroy(this);
  MenuItem2->SetChecked(true);
  MenuItem3->SetChecked(false);
  MenuItem5->SetChecked(false);
  MenuItem6->SetChecked(true);
  BMPListBox->SetSorted(false);
  BMPListBox->Clear();
  BitmapListBox1->Clear();
  FilterComboBox1->SetItemIndex(0);
  Edit1->SetText("");
  TabSet1->ClearTabs();
  readFolder_ = {};
  FileName.clear();
  FileBoxFormOnCreate(this);
}

// ---- creation and the drive tabs ----

void TMyFileOpenDialog::FileBoxFormOnCreate(ui::TObject*) {
  BuildDriveTable();
  // The system's hard-error pop-ups have no counterpart here: a drive without
  // a medium always answers with a result code.
  LoadPicture(*ImageList1, piDiskette, DisketteBitmap);
  LoadPicture(*ImageList1, piFixedDrive, FixedDriveBitmap);
  LoadPicture(*ImageList1, piOpenFolder, FolderBitmap);
  LoadPicture(*ImageList1, piCDROM, CDROMBitmap);
  LoadPicture(*ImageList1, piChip, FixedOtherBitmap);
  LoadPicture(*ImageList1, piRemovable, RemovableBitmap);
  LoadPicture(*ImageList1, piNetworkDrive, DefaultDriveBitmap);
  EntryBitmap.Clear();
  std::string dir;
  if (dos::QueryCurrentDir(dos::CurrentDrive(), dir) != dos::NO_ERROR) return;
  CurrentDir = dir;
  FillDriveTabs();
}

void TMyFileOpenDialog::FileBoxFormOnDestroy(ui::TObject*) { ClearPictures(); }

void TMyFileOpenDialog::FileBoxFormOnSetupShow(ui::TObject*) {
  if (ProgramFont) SetFont(*ProgramFont);
  // A list loaded since the last showing made its own folder current: the
  // shown folder becomes current again, where it is still there.
  if (StillShowsItsFolder() && !ShownFolder().empty()) dos::ChangeDir(ShownFolder());
}

void TMyFileOpenDialog::FileBoxFormOnDismissDlg(ui::TObject*) {}

void TMyFileOpenDialog::FillDriveTabs() {
  for (const auto& [letter, drive] : dos::CurrentDriveMap().Drives()) TabSet1->AddTab(std::string(1, letter));
  const std::vector<std::string>& tabs = TabSet1->Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!CurrentDir.empty() && tabs[i][0] == CurrentDir[0]) {
      TabSet1->SetTabIndex(static_cast<int>(i));
      return;
    }
  }
}

void TMyFileOpenDialog::TabSet1OnChange(ui::TObject*, int newTab, bool& allowChange) {
  for (;;) {
    const char letter = TabSet1->Tabs().at(static_cast<std::size_t>(newTab))[0];
    if (dos::ChangeDir(std::string{letter, ':'}) == dos::NO_ERROR) break;
    NotReadyDrive = letter;
    std::unique_ptr<TErrorForm1> own;  // when the program did not make the window
    TErrorForm1* window = ErrorForm1;
    if (window == nullptr) window = (own = std::make_unique<TErrorForm1>()).get();
    window->ShowModal();
    const int answer = window->ModalResult();
    if (answer == ui::cmRetry) continue;
    if (answer == ui::cmCancel) {
      allowChange = false;
      return;
    }
    break;
  }
  allowChange = true;
  const char letter = TabSet1->Tabs().at(static_cast<std::size_t>(newTab))[0];
  const int drive = letter - 'A' + 1;
  std::string dir;
  const int code = dos::QueryCurrentDir(letter, dir);
  if (code == dos::NO_ERROR) CurrentDir = dir;
  if (code == dos::NO_ERROR || code == dos::ERROR_NOT_READY) {
    ReadDirectory(CurrentDir);
    return;
  }
  ui::ErrorBox("Drive Byte : " + NumberToString(drive) + "Error Code :" + NumberToString(code));
  dos::Halt(0);
}

void TMyFileOpenDialog::TabSet1OnMeasureTab(ui::TObject*, int, int& tabWidth) { tabWidth += 25; }

const ui::TBitmap* TMyFileOpenDialog::TabPicture(int index) const {
  const std::string& letter = TabSet1->Tabs().at(static_cast<std::size_t>(index));
  const int drive = letter[0] - 'A' + 1;
  const std::uint32_t type = drive >= 1 && drive <= 26 ? DriveTable[static_cast<std::size_t>(drive)].DriveType : dtNone;
  // The last picture drawn stays visible; this is the order they are drawn in, backwards.
  if (type == dtFixed) return &FixedDriveBitmap;
  if (type == dtCDROM) return &CDROMBitmap;
  if (type == dtFixedOther) return &FixedOtherBitmap;
  if (type == dtRemovable) return &RemovableBitmap;
  if (index > 2) return &DefaultDriveBitmap;
  if (letter == "A" || letter == "B") return &DisketteBitmap;
  return nullptr;
}

void TMyFileOpenDialog::TabSet1OnDrawTab(ui::TObject*, ui::TCanvas& canvas, const ui::TRect& rect, int index,
                                         bool) {
  if (const ui::TBitmap* picture = TabPicture(index))
    canvas.StretchDraw({rect.Left + 2, rect.Bottom + 3, rect.Left + 18, rect.Bottom + 19}, *picture);
  canvas.SetTextTransparent(true);
  canvas.TextOut(rect.Left + 22, rect.Bottom, TabSet1->Tabs().at(static_cast<std::size_t>(index)));
}

void TMyFileOpenDialog::TabSet1OnClick(ui::TObject*) {}

// ---- the listing ----

void TMyFileOpenDialog::ReadDirectory(const std::string& Dir) {
  EnterNearestFolder(Dir);  // the list and the display always show the same folder
  const std::string shown = dos::CurrentDir();
  BMPListBox->BeginUpdate();
  position_ = -1;
  BMPListBox->Clear();
  SetBusyCursor(1);
  if (MenuItem2->Checked()) {
    ListDirectories(Dir);
    ListFiles(Dir);
  } else {
    ListFiles(Dir);
    ListDirectories(Dir);
  }
  // Only the first line of the display shows; the older ones go.
  BitmapListBox1->Clear();
  BitmapListBox1->InsertBitmapItem(0, shown, &FolderBitmap);
  readFolder_ = dos::HeldFolder(shown);
  SetBusyCursor(0);
  BMPListBox->EndUpdate();
}

void TMyFileOpenDialog::ListDirectories(const std::string&) {
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst("*.*", kFolderMask, rec); rc == dos::NO_ERROR; rc = search.FindNext(rec)) {
    if ((rec.Attr & dos::faDirectory) && rec.Name != "." && rec.Name != "..") AddListEntry(rec);
  }
  search.Close();
}

void TMyFileOpenDialog::ListFiles(const std::string&) {
  dos::DirSearch search;
  dos::SearchRec rec;
  for (int rc = search.FindFirst(FilterComboBox1->Mask(), kFileMask, rec); rc == dos::NO_ERROR;
       rc = search.FindNext(rec)) {
    if (!(rec.Attr & dos::faDirectory)) AddListEntry(rec);
  }
  search.Close();
}

void TMyFileOpenDialog::AddListEntry(const dos::SearchRec& rec) {
  ++position_;
  LoadPicture(*ImageList1, GetEntryIconIndex(rec), EntryBitmap);
  BMPListBox->InsertBitmapItem(position_, rec.Name, &EntryBitmap);
}

int TMyFileOpenDialog::GetEntryIconIndex(const dos::SearchRec& rec) const {
  if (rec.Attr & dos::faDirectory) return piFolder;
  const std::string extension = SplitFileName(rec.Name, 3);
  for (const ExtensionPicture& known : kExtensionPictures)
    if (extension == known.extension) return known.picture;
  return piSheet;
}

void TMyFileOpenDialog::EnterDirectory(const std::string& path) {
  CurrentDir = path;
  ReadDirectory(CurrentDir);
}

void TMyFileOpenDialog::SetBusyCursor(std::uint8_t Busy) {
  if (Busy > 1) return;
  BMPListBox->SetBusyPointer(Busy == 1);
  FilterComboBox1->SetBusyPointer(Busy == 1);
}

// ---- choosing ----

std::string TMyFileOpenDialog::ShownFolder() const {
  return BitmapListBox1->Count() > 0 ? BitmapListBox1->Item(0) : std::string();
}

std::string TMyFileOpenDialog::InShownFolder(const std::string& name) const {
  return dos::PathInFolder(ShownFolder(), name);
}

bool TMyFileOpenDialog::StillShowsItsFolder() {
  if (ShownFolder().empty() || readFolder_.StillThere()) return true;
  EnterDirectory(NearestFolderStillThere(ShownFolder()));
  return false;
}

void TMyFileOpenDialog::ReadShownFolderAgain() {
  if (StillShowsItsFolder()) ReadDirectory(CurrentDir);
}

void TMyFileOpenDialog::BMPListBoxOnItemFocus(ui::TObject*, int index) {
  if (index >= 0 && index < BMPListBox->Count()) Edit1->SetText(BMPListBox->Item(index));
}

void TMyFileOpenDialog::BMPListBoxOnItemSelect(ui::TObject*, int index) {
  if (index < 0 || index >= BMPListBox->Count() || !StillShowsItsFolder()) return;
  const std::string entry = BMPListBox->Item(index);
  const std::string path = InShownFolder(entry);
  dos::PathInfo info;
  const int code = dos::QueryPath(path, info);
  if (code != dos::NO_ERROR || !info.Exists) {
    ui::ErrorBox("Findfirst returned : " + NumberToString(-(code != dos::NO_ERROR ? code : dos::ERROR_FILE_NOT_FOUND)));
    ReadDirectory(CurrentDir);  // the entry went away meanwhile: show what is there now
    return;
  }
  if (info.Entry.Attr & dos::faDirectory) {
    EnterDirectory(path);
    return;
  }
  Edit1->SetText(entry);
  OkButtonOnClick(OkButton);
  if (OkButton->ModalResult() == ui::cmOK) SetModalResult(ui::cmOK);
}

void TMyFileOpenDialog::OkButtonOnClick(ui::TObject*) {
  OkButton->SetModalResult(ui::cmNull);
  if (!StillShowsItsFolder()) return;
  FileName = RemoveTrailingBackslash(ShownFolder()) + "\\" + Edit1->Text();
  // The typed name is looked up as it stands: "*" and "?" in it are no pattern.
  dos::PathInfo info;
  if (dos::QueryPath(FileName, info) != dos::NO_ERROR || !info.Exists) {
    ui::ErrorBox("Findfirst faild");  // the dialog stays open
    return;
  }
  if (info.Entry.Attr & dos::faDirectory) {
    CurrentDir = FileName;
    ReadDirectory(FileName);
    return;
  }
  OkButton->SetModalResult(ui::cmOK);
}

void TMyFileOpenDialog::BitBtn1OnClick(ui::TObject*) {
  // From the folder on screen: a list loaded meanwhile has made its own folder current.
  dos::ChangeDir(RemoveTrailingBackslash(ShownFolder()) + "\\..");  // at a root nothing changes
  CurrentDir = dos::CurrentDir();
  ReadDirectory(CurrentDir);
}

void TMyFileOpenDialog::FilterComboBox1OnChange(ui::TObject*) { ReadShownFolderAgain(); }

// ---- order and sorting ----

void TMyFileOpenDialog::MenuItem2OnClick(ui::TObject*) {
  MenuItem3->SetChecked(false);
  MenuItem2->SetChecked(true);
  ReadShownFolderAgain();
}

void TMyFileOpenDialog::MenuItem3OnClick(ui::TObject*) {
  MenuItem2->SetChecked(false);
  MenuItem3->SetChecked(true);
  ReadShownFolderAgain();
}

// Sorts what is shown; a later reading lists in search order again, check mark or not.
void TMyFileOpenDialog::MenuItem5OnClick(ui::TObject*) {
  MenuItem5->SetChecked(true);
  MenuItem6->SetChecked(false);
  BMPListBox->SetSorted(true);
}

void TMyFileOpenDialog::MenuItem6OnClick(ui::TObject*) {
  MenuItem5->SetChecked(false);
  MenuItem6->SetChecked(true);
  BMPListBox->SetSorted(false);
  ReadShownFolderAgain();
}

// ---- folder and file operations ----

bool TMyFileOpenDialog::SelectedEntry(std::string& name) const {
  const int index = BMPListBox->ItemIndex();
  if (index < 0 || index >= BMPListBox->Count()) return false;
  name = BMPListBox->Item(index);
  return !name.empty();
}

void TMyFileOpenDialog::PopupMenuNewFolderOnClick(ui::TObject*) {
  std::string name;
  if (ShownFolder().empty() || !StillShowsItsFolder()) return;  // nothing read: no folder to create it in
  if (!QueryTextDialog("Create a new folder", "Please specify a new folder name :", name)) return;
  if (!NewNameAccepted(name) || !StillShowsItsFolder()) return;  // it may go while the name is asked for
  dos::MakeDir(InShownFolder(name));  // an existing name: nothing to say
  ReadDirectory(CurrentDir);
}

void TMyFileOpenDialog::PopupMenuRenameOnClick(ui::TObject*) {
  std::string entry;
  if (!SelectedEntry(entry)) return;  // an empty name would reach the folder itself
  if (!StillShowsItsFolder()) return;
  std::string name = entry;
  QueryTextDialog("File Rename", "Please specify a new filename :", name);  // Cancel keeps the old name
  if (name != entry) {
    if (!NewNameAccepted(name) || !StillShowsItsFolder()) return;  // it may go while the name is asked for
    dos::Rename(InShownFolder(entry), InShownFolder(name));  // refused when another entry has the name, in any case
  }
  ReadDirectory(CurrentDir);
}

void TMyFileOpenDialog::MenuPopupDeleteOnClick(ui::TObject*) {
  std::string entry;
  if (!SelectedEntry(entry) || !StillShowsItsFolder()) return;
  // Taken before asking: what goes is the folder asked about, whatever is
  // put in its place or above it while the question is up.
  const TDirectoryTree tree(InShownFolder(entry));
  if (ui::MessageBox("Are you sure you want permanently delete\r" + entry, ui::BoxKind::Warning,
                     ui::mbYes | ui::mbNo) != ui::cmYes)
    return;
  tree.Delete();
  ReadDirectory(CurrentDir);
}
