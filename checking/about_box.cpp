/*
 * Fills the about window's product name, version and authorship labels when FormShow runs, so
 * those strings are kept here in code.
 */
#include "checking/about_box.h"

#include "base/run_state.h"
#include "platform/ui/class_registry.h"

TAboutBox1* AboutBox1 = nullptr;

namespace {
const ui::FormClassRegistration<TAboutBox1> kRegistered("TAboutBox1", AboutBox1);
}  // namespace

TAboutBox1::TAboutBox1() : TForm("AboutBox1") {
  Field("Panel1", Panel1);
  Field("ProgramIcon", ProgramIcon);
  Field("ProductName", ProductName);
  Field("Version", Version);
  Field("Copyright", Copyright);
  Field("Comments", Comments);
  Field("OKButton", OKButton);
  Handler("FormShow", &TAboutBox1::FormShow);
  Load();
}

void TAboutBox1::FormShow(ui::TObject*) {
  // ProgramFont may be null; the form then keeps the font it already has.
  if (ProgramFont) SetFont(*ProgramFont);
  ProductName->SetCaption("Tarvelo");
  Version->SetCaption("2.0 (Build 115)");
  Copyright->SetCaption("Written by the Tarvelo developers");
}
