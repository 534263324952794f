/*
 * Loads a text file into the shared CommentMemo and shows that store in the form's memo. File
 * bytes pass through TTextFile's buffer to ReadTextLine, and LoadCommentFile adds each line to the
 * store. ShowComment then copies the store to the screen, while typing travels back through
 * Memo1OnChange.
 */
#include "lists/comment_editor.h"

#include "lists/comment_memo.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/modal.h"

TForm9* Form9 = nullptr;

namespace {
const ui::FormClassRegistration<TForm9> kRegistered("TForm9", Form9);
}  // namespace

// True while an unread byte is buffered, reading the next block only when the last is used up. A
// read error counts as the end, and ended_ makes that final.
bool TTextFile::Fill() {
  if (position_ < length_) return true;
  if (ended_) return false;
  std::size_t got = 0;
  if (file_.Read(buffer_.data(), buffer_.size(), got) != dos::NO_ERROR || got == 0) {
    ended_ = true;
    return false;
  }
  position_ = 0;
  length_ = got;
  return true;
}

bool TTextFile::ReadByte(std::uint8_t& byte) {
  if (!Fill()) return false;
  byte = buffer_[position_++];
  return true;
}

bool TTextFile::Eof() { return !Fill(); }

std::string ReadTextLine(TTextFile& file) {
  std::string line;
  std::uint8_t byte = 0;
  while (file.ReadByte(byte)) {
    if (byte == '\r') {
      file.ReadByte(byte);  // the LF of a CR LF pair, whatever it is
      break;
    }
    if (byte == '\n') break;
    // Bytes past the limit are dropped but still consumed, so the tail of a long line does not
    // turn into a line of its own.
    if (line.size() < kMaxCommentLine) line.push_back(static_cast<char>(byte));
  }
  return line;
}

bool LoadCommentFile(const std::string& path) {
  dos::File file;
  if (file.Open(path, dos::Access::Read) != dos::NO_ERROR) {
    ui::ErrorBox("Unable to open file : " + path);
    return false;
  }
  TTextFile text(file);
  // An empty file still gives one line.
  do {
    // The end is tested after each line, so "a\r\n" adds just ";a" and no blank line after it.
    std::string line = ReadTextLine(text);
    if (line.empty() || line.front() != ';') line.insert(line.begin(), ';');
    CommentMemo.Add(line);
  } while (!text.Eof());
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
  // While set, Memo1OnChange ignores changes; otherwise filling the memo could write the lines
  // back and mark an untouched comment as modified.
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
