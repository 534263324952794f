#pragma once
// The bad files of a run: DeleteBadFiles and RenameBadFiles act on every
// name in lbBadFiles, and the window "BAD Files  - Overview" lists them with
// the two actions as buttons (enabled only when AllowActions is set).
//
// The names are entries of the run's folder (CurrentFolder): they are acted
// on there, whatever the current folder is by then, and a name that is not a
// plain entry of that folder is left alone.

#include "platform/dos/file_system.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_view.h"

#include <cstdint>

class TForm6 : public ui::TForm {
 public:
  TForm6();

  void Form6OnSetupShow(ui::TObject* sender);
  void FormShow(ui::TObject* sender);
  void FormClose(ui::TObject* sender);  // only through the window's close command
  void BitBtn1Click(ui::TObject* sender);  // "Delete All"
  void BitBtn2Click(ui::TObject* sender);  // "Rename All"

  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TBitBtn* DeleteButton = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;
  ui::TBitBtn* BitBtn3 = nullptr;
  ui::TListView* ListView1 = nullptr;
  ui::TImageList* ImageList1 = nullptr;
  std::uint8_t AllowActions = 0;  // 1: "Delete All" and "Rename All" enabled

 private:
  // The window waits for the user: its buttons act only while the run's
  // folder is the one it showed, never in a case twin that took its path.
  bool RunFolderStillShown();
  dos::HeldFolder shownFolder_;
};

extern TForm6* Form6;

// Deletes every file named in lbBadFiles; a delete that fails asks Retry or
// Cancel, and Cancel leaves the rest. The list itself stays.
void DeleteBadFiles();
// Renames every file named in lbBadFiles to its name + ".BAD", never over an
// existing file; a failure is reported and the next goes on. Then ends Form6
// with OK when it is shown modally. The list itself stays.
void RenameBadFiles();
