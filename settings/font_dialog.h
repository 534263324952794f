#pragma once
// TNewFontDialog: the program's own font chooser, built in code. The user
// picks a face of the screen's fonts, a point size and five style attributes;
// the example button shows the font chosen so far. Its texts come from the
// string table, from FontDialogStringBase on.
//
// The font name text: the point size, ".", the face, then attribute words each
// after a "." ("12.Times New Roman.Italic.Underscore"). A face whose name holds
// " Bold" or " Italic" is bold or italic itself: no word and no bit for it.

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"

#include <cstdint>
#include <optional>
#include <string>

class TNewFontDialog : public ui::TForm {
 public:
  TNewFontDialog();

  // Shows the chooser modally; true when it was closed with OK.
  bool Execute();

  std::string GetFontName();
  void SetFontName(const std::string& text);
  // The font of the catalog for the chosen face, attributes and size; none
  // when the catalog has no such face.
  std::optional<ui::TFont> GetEditFont();
  std::uint32_t GetAttributes();
  // The size field as a point size: a whole number from 1 to 999, else 0; the
  // default font's size for "System Default Font".
  int GetPointSize();

  ui::TComboBox* NameCombo = nullptr;
  ui::TComboBox* SizeCombo = nullptr;
  ui::TButton* ExampleButton = nullptr;
  ui::TCheckBox* ItalicCheck = nullptr;
  ui::TCheckBox* BoldCheck = nullptr;
  ui::TCheckBox* OutlineCheck = nullptr;
  ui::TCheckBox* UnderscoreCheck = nullptr;
  ui::TCheckBox* StrikeOutCheck = nullptr;
  ui::TBitBtn* AcceptButton = nullptr;
  ui::TBitBtn* CancelButton = nullptr;
  ui::TBitBtn* HelpButton = nullptr;

  void NameComboOnItemSelect(ui::TObject* sender, int index);
  void SizeComboOnItemSelect(ui::TObject* sender, int index);
  void StyleCheckBoxOnClick(ui::TObject* sender);

 private:
  void SetupComponent();
  using ui::TForm::SetupShow;  // the layer's own set-up step stays visible beside the handler
  void SetupShow(ui::TObject* sender);
  std::string GetFaceWithAttributes();
  void UpdateExample();
  void FillSizeList(std::optional<ui::TFont>& f);
  std::string Text(int k) const;
};

// The face followed by ".Italic", ".Bold", ".Outline", ".Strikeout",
// ".Underscore" for the bits set, in that order; no ".Italic" or ".Bold" for
// a face that is italic or bold itself.
std::string AddAttributeSuffixes(const std::string& face, std::uint32_t attributes);

// The string-table number of the chooser's first text.
extern std::uint16_t FontDialogStringBase;
// The chooser that the settings' Font button is running.
extern TNewFontDialog* FontDialog;
