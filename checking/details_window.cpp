/*
 * Shows one file's name, size and two checksums in a modal window. ShowDetails reuses the single
 * Form8, so each call overwrites the captions of the one before and then opens the window.
 */
#include "checking/details_window.h"

#include "platform/ui/class_registry.h"

TForm8* Form8 = nullptr;

namespace {
const ui::FormClassRegistration<TForm8> kRegistered("TForm8", Form8);
}  // namespace

TForm8::TForm8() : TForm("Form8") {
  Field("GroupBox1", GroupBox1);
  Field("OKButton", OKButton);
  Field("Label2", Label2);
  Field("Label_filesize", Label_filesize);
  Field("Label1", Label1);
  Field("Label_CRC1", Label_CRC1);
  Field("Label3", Label3);
  Field("Label_CRC2", Label_CRC2);
  Load();
  // People copy these values into other tools.
  for (ui::TLabel* value : {Label_filesize, Label_CRC1, Label_CRC2}) value->SetSelectable(true);
}

void ShowDetails(const std::string& fileName, const std::string& sizeText, const std::string& expected,
                 const std::string& computed) {
  if (Form8 == nullptr) return;  // only before start-up made the forms
  // All captions are set before ShowModal, which returns only once the window is closed.
  Form8->SetCaption(fileName);
  Form8->Label_filesize->SetCaption(sizeText);
  Form8->Label_CRC1->SetCaption(expected);
  Form8->Label_CRC2->SetCaption(computed);
  Form8->ShowModal();
}
