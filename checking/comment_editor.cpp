/*
 * Keeps the window's memo and CommentMemo in step. The store fills the memo at set-up and after a
 * load, and changes made in the memo go back to the store. LoadCommentFile writes to the store
 * alone, so its caller has to refresh the memo.
 */
#include "checking/comment_editor.h"

#include "lists/comment_memo.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/text_reader.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"

TForm9* Form9 = nullptr;

namespace {
const ui::FormClassRegistration<TForm9> kRegistered("TForm9", Form9);
}  // namespace

bool LoadCommentFile(const std::string& path) {
  dos::File file;
  if (file.Open(path, dos::Access::Read) != dos::NO_ERROR) {
    ui::ErrorBox("Unable to open file : " + path);
    return false;
  }
  // The byte 26 is text here like any other.
  dos::TextReader text(file, kMaxCommentLine, false);
  // An empty file still gives one line.
  do {
    std::string line = text.ReadLine();
    // The empty test must come first, since front() needs a character. "abc" becomes ";abc",
    // ";abc" stays, and an empty line becomes ";".
    if (line.empty() || line.front() != ';') line.insert(line.begin(), ';');
    CommentMemo.Add(line);
  } while (!text.AtEnd());
  file.Close();
  return true;
}

TForm9::TForm9() : TForm("Form9") {
  Field("Memo1", Memo1);
  Field("Label1", Label1);
  Field("LoadButton", LoadButton);
  Field("BitBtn1", BitBtn1);
  Field("OpenDialog1", OpenDialog1);
  Handler("Form9OnSetupShow", &TForm9::Form9OnSetupShow);
  Handler("Memo1OnChange", &TForm9::Memo1OnChange);
  Handler("LoadButtonOnClick", &TForm9::LoadButtonOnClick);
  Load();
}

void TForm9::ShowComment() {
  // While this is set, Memo1OnChange ignores changes, so filling the memo does not write back into
  // the store.
  showing_ = true;
  Memo1->SetLines(CommentMemo.Lines());
  Memo1->SetReadOnly(CommentMemo.ReadOnly());
  showing_ = false;
}

void TForm9::Form9OnSetupShow(ui::TObject*) { ShowComment(); }

void TForm9::Memo1OnChange(ui::TObject*) {
  if (!showing_) CommentMemo.SetLines(Memo1->Lines());
}

void TForm9::LoadButtonOnClick(ui::TObject*) {
  OpenDialog1->Filter = "Text File|*.TXT";
  if (!OpenDialog1->Execute()) return;
  if (LoadCommentFile(OpenDialog1->FileName)) ShowComment();
}
