#pragma once
// The checking window "Progress" of a CRC-32 run. RunCheck starts the worker
// (crc_worker.h), shows the window modally while the worker reads the files,
// and returns once the worker has ended. The window, its lists, the working
// data store and the counters belong to the GUI thread; the worker hands its
// rows, labels and progress over to it.

#include "checking/status_rows.h"
#include "platform/ui/bitmap_list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"

#include <cstdint>
#include <string>

class TForm4 : public ui::TForm {
 public:
  TForm4();
  ~TForm4() override;

  // Verifies or creates as VerifyMode and CreateMode say, over
  // lbSelectedFiles in the current folder. Returns after the modal showing
  // and the worker have both ended; ModalResult() is then cmOK (OK button or
  // an automatic close) or cmCancel (Cancel or the window's close command).
  virtual void RunCheck();
  // Whether a run is under way (between RunCheck's start and its return).
  bool Running() const;

  // One status row (GUI thread).
  void SHOWSTATUS(CheckStatus Status, const std::string& Name);
  // The same with the file's information the worker looked up for Name.
  void SHOWSTATUS(CheckStatus Status, const std::string& Name, const TFileInfo& Known);

  void Form4OnSetupShow(ui::TObject* sender);
  void ListView1OnSetupShow(ui::TObject* sender);
  void FormShow(ui::TObject* sender);
  void FormClose(ui::TObject* sender);
  void BitBtn1Click(ui::TObject* sender);  // Cancel, or OK once the run is done
  void BitBtn2Click(ui::TObject* sender);  // "Skip File"
  void ListView1OnItemSelect(ui::TObject* sender, int Index);

  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;  // the file being read
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;  // files after the current one
  ui::TProgressBar* ProgressBar1 = nullptr;
  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TListView* ListView1 = nullptr;
  TBitmapListBox* BitmapListBox1 = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;

  // The window's height and width into the settings.
  void StoreWindowSize();

 private:
  TStatusViews Views();
};

extern TForm4* Form4;
// The picture of the row being added, and the index of the last row. GUI thread.
extern ui::TBitmap StatusBitmap;
extern std::int32_t ResultRow;

// The stored entry of lbSelectedFiles[i] among the stored names, or -1 after
// the box "Function "FindFile" unable to find file ...". GUI thread.
std::int32_t FindFile(std::int32_t i);
