#pragma once
// The comment editor "SFV Comment": its memo shows and edits the one store of
// comment lines (CommentMemo); "Load Comment" appends a text file as comment lines.
//
// Like every window, it belongs to the GUI thread.

#include "platform/ui/controls.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"

#include <cstddef>
#include <string>

// Lines longer than this are cut; no comment line reaches it.
constexpr std::size_t kMaxCommentLine = 4096;

// Appends the lines of a text file to CommentMemo, each made a comment line
// (";" in front unless it has one). False, after an error box, when the file
// cannot be opened.
bool LoadCommentFile(const std::string& path);

class TForm9 : public ui::TForm {
 public:
  TForm9();

  void Form9OnSetupShow(ui::TObject* sender);
  void Memo1OnChange(ui::TObject* sender);
  void LoadButtonOnClick(ui::TObject* sender);

  ui::TMemo* Memo1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TButton* LoadButton = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TOpenDialog* OpenDialog1 = nullptr;

 private:
  // The memo shows CommentMemo; only typing writes back into it.
  void ShowComment();
  bool showing_ = false;
};

extern TForm9* Form9;
