/*
 * Builds a small form in code, with two buttons, a prompt and an edit, runs it modally and copies
 * the edit's text back only after OK. The form is a local object, so each call starts with a fresh
 * dialog.
 */
#include "filebox/query_text_dialog.h"

#include "base/run_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace {

ui::TBitBtn* AddButton(ui::TForm& dialog, const char* name, ui::TBitBtnKind kind, const char* caption, int left) {
  auto* button = dialog.Create<ui::TBitBtn>(nullptr, name);
  button->SetBounds(left, 10, 90, 30);
  button->SetKind(kind);
  button->SetCaption(caption);
  button->SetHint("");
  return button;
}

}  // namespace

bool QueryTextDialog(const std::string& caption, const std::string& prompt, std::string& value) {
  ui::TForm dialog("QueryTextDialog");
  dialog.SetCaption(caption);
  dialog.SetWidth(355);
  dialog.SetHeight(150);
  if (ProgramFont) dialog.SetFont(*ProgramFont);
  AddButton(dialog, "OkButton", ui::TBitBtnKind::OK, "~Ok", 20);
  AddButton(dialog, "CancelButton", ui::TBitBtnKind::Cancel, "Cancel", 120);
  auto* label = dialog.Create<ui::TLabel>(nullptr, "PromptLabel");
  label->SetBounds(20, 90, 310, 20);
  label->SetCaption(prompt);
  auto* edit = dialog.Create<ui::TEdit>(nullptr, "ValueEdit");
  edit->SetBounds(20, 60, 310, 20);
  edit->SetText(value);
  // The focus is set when the form shows, not while it is being built. The captured edit is used
  // only while the form runs.
  dialog.OnShow = [edit](ui::TObject*) { edit->SetFocus(); };
  if (dialog.ShowModal() != ui::cmOK) return false;
  value = edit->Text();
  return true;
}
