#pragma once
// The window "MD5 Checksum in progress": an MD5 run, in the GUI thread. The
// window is shown without a modal loop while the files are digested (the
// digest lets the windows handle their messages between blocks) and modally
// at the end, unless a verify run closes it for the summary.

#include "base/name_pairing.h"
#include "base/utilities.h"
#include "checking/status_rows.h"
#include "platform/ui/bitmap_list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMD5Form : public ui::TForm {
 public:
  TMD5Form();

  // Verifies or creates as VerifyMode and CreateMode say, over
  // lbSelectedFiles in the current folder; returns when the window has closed.
  // A call while a run is under way does nothing.
  virtual void RunCheck();
  bool Running() const { return running_; }

  // known: the file's information as the digest found it, which the row
  // takes instead of asking again (nullptr: the row asks).
  void ShowStatus(CheckStatus Status, const std::string& FileName, const TFileInfo* known = nullptr);
  void CompareDigest(const std::string& FileName, const TFileInfo* known = nullptr);
  std::int32_t FindStoredEntry(std::int32_t i);
  // During the files, rows and the two labels wait for the windows' turn (at
  // most 25 a second), so that each turn lays out and paints them at once.
  // This shows them now: at a turn, before a box and when the files end.
  void ShowPending();

  void BitBtn1OnClick(ui::TObject* sender);
  // The window's close command while the files are digested cancels the run,
  // as Cancel does, and the window stays closed.
  void FormClose(ui::TObject* sender);
  void ListView1OnSetupShow(ui::TObject* sender);
  void ListView1OnItemSelect(ui::TObject* sender, int Index);

  ui::TListView* ListView1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;  // the file being digested
  ui::TLabel* Label3 = nullptr;
  ui::TLabel* Label4 = nullptr;  // files after the current one
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TProgressBar* ProgressBar1 = nullptr;
  TBitmapListBox* BitmapListBox1 = nullptr;

 private:
  std::int32_t GetLastIndex() const;
  void ResetRun(std::int32_t last);
  std::string DigestOf(const std::string& name, TFileInfo& info);
  // True when the user cancelled (Cancel, the window's close command). A file
  // that cannot be digested ends the files too, but that is no cancel of the
  // user's.
  bool DigestFiles(std::int32_t last);
  void HoldRows();  // the rows from here join the views at ShowPending
  bool running_ = false;
  bool digesting_ = false;  // the files of the run are under way
  bool rowsHeld_ = false;   // both views are in an update that ShowPending ends
  bool labelsPending_ = false;
  std::string pendingName_;  // Label2's and Label4's texts for the next turn
  std::string pendingLeft_;
  TTimedTurn turn_;  // the windows' turns in this run
  // Which stored entry each file of this run is checked against; the store gets it too.
  std::shared_ptr<const TNamePairing> pairing_ = std::make_shared<const TNamePairing>();
  std::vector<std::uint8_t> readBuffer_;  // the digest's reads, one buffer for every file
};

extern TMD5Form* MD5Form;
extern std::string MD5ComputedDigest;
extern std::string MD5ExpectedDigest;
extern ui::TBitmap MD5StatusBitmap;
extern std::int32_t MD5ResultRow;
