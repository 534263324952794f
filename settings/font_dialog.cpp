/*
 * Lets the user put together a font from a face, a size and style boxes, and turns the choice into
 * text such as "12.Helvetica.Bold" and back. SetFontName fills the controls from such a text and
 * the getters read them again, so the controls themselves hold the choice. Selections and style
 * clicks lead to UpdateExample, which brings the controls in line with the face, refills the size
 * list through FillSizeList and shows the resulting font on the example button.
 */
#include "settings/font_dialog.h"

#include "settings/numbers.h"
#include "settings/option_file.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/string_table.h"

#include <algorithm>
#include <vector>

std::uint16_t FontDialogStringBase = 0;
TNewFontDialog* FontDialog = nullptr;

namespace {

const dos::StateReset kReset(dos::ResetStage::Program, [] {
  FontDialogStringBase = 0;
  FontDialog = nullptr;
});

constexpr const char* kSystemDefault = ui::kSystemDefaultFont;
constexpr int kLightGrey = 0xCCCCCC;

// Changes only a to z and keeps the length, so a position found in the upper-case copy is valid in
// the text itself.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Where the word (upper case, with its blank) stands in the text, letters a to z without case.
std::size_t FindWord(const std::string& text, const char* word) { return Upper(text).find(word); }
bool HasWord(const std::string& text, const char* word) { return FindWord(text, word) != std::string::npos; }

int DefaultPointSize() { return ui::CurrentFontCatalog().DefaultFont().PointSize; }

// Where several entries carry the same face, the first in catalog order stands for it.
std::optional<ui::FontInfo> FirstCatalogEntry(const std::string& face) {
  for (const ui::FontInfo& info : ui::CurrentFontCatalog().Fonts())
    if (info.FaceName == face) return info;
  return std::nullopt;
}

// From the larger of the minimum and 4 upward, below 48 and not above the
// maximum; by 1 from an odd size, by 2 from an even one.
std::vector<int> SizesOf(int minimum, int maximum) {
  std::vector<int> sizes;
  // 7 to 12 gives 7, 8, 10, 12; 0 to 9 gives 4, 6, 8; a maximum below 4 gives an empty list.
  for (int size = std::max(minimum, 4); size < 48 && size <= maximum; size += size % 2 ? 1 : 2) sizes.push_back(size);
  return sizes;
}

// An entry as a size for ordering: entries below 4 count as 4; none for text.
std::optional<int> SizeOfEntry(const std::string& entry) {
  const std::optional<std::int32_t> value = WholeNumber(entry);
  if (!value) return std::nullopt;
  return std::max(*value, 4);
}

// Puts size into the list at its place in ascending order, once.
void InsertSize(ui::TComboBox& list, int size) {
  const std::string text = std::to_string(size);
  if (list.IndexOf(text) >= 0) return;
  // The size goes before the first larger number: 9 into 8, 10, 12 lands at index 1. Without a
  // larger one it is appended; entries that are not numbers are passed over.
  int at = list.Count();
  for (int i = 0; i < list.Count(); ++i) {
    const std::optional<int> entry = SizeOfEntry(list.Item(i));
    if (entry && *entry > size) {
      at = i;
      break;
    }
  }
  list.Insert(at, text);
}

}  // namespace

// Italic and bold get no suffix when the face already names them: "Helvetica Italic" with both
// attributes becomes "Helvetica Italic.Bold".
std::string AddAttributeSuffixes(const std::string& face, std::uint32_t attributes) {
  std::string text = face;
  if ((attributes & ui::FontItalic) && !HasWord(face, " ITALIC")) text += ".Italic";
  if ((attributes & ui::FontBold) && !HasWord(face, " BOLD")) text += ".Bold";
  if (attributes & ui::FontOutline) text += ".Outline";
  if (attributes & ui::FontStrikeOut) text += ".Strikeout";
  if (attributes & ui::FontUnderscore) text += ".Underscore";
  return text;
}

TNewFontDialog::TNewFontDialog() : TForm("FontDialog") { SetupComponent(); }

std::string TNewFontDialog::Text(int k) const { return ui::LoadStr(FontDialogStringBase + k); }

void TNewFontDialog::SetupComponent() {
  // Has to be set before the first call of Text, which adds its number to it: Text(3) loads string
  // 419.
  FontDialogStringBase = 416;
  SetCaption(Text(0));
  SetWidth(400);
  SetHeight(330);
  SetColor(kLightGrey);
  OnSetupShow = [this](ui::TObject* sender) { SetupShow(sender); };

  Create<ui::TGroupBox>(nullptr, "Frame")->SetBounds(5, 5, 280, Height() - 40);
  auto label = [this](const char* name, int left, int bottom, int width, int k) {
    auto* l = Create<ui::TLabel>(nullptr, name);
    l->SetBounds(left, bottom, width, 20);
    l->SetCaption(Text(k));
  };
  // The combo boxes' given heights hold their drop-down lists; the entry field sits at the top.
  constexpr int kField = 24;
  label("NameLabel", 12, 270, 80, 1);
  NameCombo = Create<ui::TComboBox>(nullptr, "NameCombo");
  // The full height of 120 from 150 upward ends at 270. The field takes the top 24 of it, so it
  // starts at 246 and meets the label above it at 270.
  NameCombo->SetBounds(12, 150 + 120 - kField, 200, kField);
  NameCombo->SetStyle(ui::TComboBox::Style::DropDownList);
  NameCombo->SetSorted(true);
  NameCombo->OnItemSelect = [this](ui::TObject* s, int i) { NameComboOnItemSelect(s, i); };
  label("SizeLabel", 218, 270, 50, 2);
  SizeCombo = Create<ui::TComboBox>(nullptr, "SizeCombo");
  SizeCombo->SetBounds(218, 150 + 120 - kField, 60, kField);
  SizeCombo->SetStyle(ui::TComboBox::Style::DropDown);
  SizeCombo->OnItemSelect = [this](ui::TObject* s, int i) { SizeComboOnItemSelect(s, i); };

  auto group = [this](const char* name, int left, int width, int k) {
    auto* g = Create<ui::TGroupBox>(nullptr, name);
    g->SetBounds(left, 150, width, 90);
    g->SetCaption(Text(k));
  };
  auto check = [this](const char* name, int left, int bottom, int width, int k) {
    auto* c = Create<ui::TCheckBox>(nullptr, name);
    c->SetBounds(left, bottom, width, 20);
    c->SetCaption(Text(k));
    c->OnClick = [this](ui::TObject* s) { StyleCheckBoxOnClick(s); };
    return c;
  };
  group("StyleGroup", 12, 110, 3);
  ItalicCheck = check("ItalicCheck", 20, 200, 95, 4);
  BoldCheck = check("BoldCheck", 20, 180, 95, 5);
  group("EmphasisGroup", 127, 150, 6);
  OutlineCheck = check("OutlineCheck", 135, 200, 135, 7);
  StrikeOutCheck = check("StrikeOutCheck", 135, 180, 135, 8);
  UnderscoreCheck = check("UnderscoreCheck", 135, 160, 135, 9);

  ExampleButton = Create<ui::TButton>(nullptr, "ExampleButton");
  ExampleButton->SetBounds(10, 20, 270, 120);
  ExampleButton->SetCaption(Text(10));
  ExampleButton->OnClick = [this](ui::TObject* s) { StyleCheckBoxOnClick(s); };

  auto button = [this](const char* name, ui::TBitBtnKind kind, int bottom, int caption, int hint) {
    auto* b = Create<ui::TBitBtn>(nullptr, name);
    b->SetBounds(290, bottom, 90, 30);
    b->SetKind(kind);
    // A negative number leaves the caption as it is after SetKind.
    if (caption >= 0) b->SetCaption(Text(caption));
    b->SetHint(Text(hint));
    return b;
  };
  AcceptButton = button("AcceptButton", ui::TBitBtnKind::OK, 240, -1, 11);
  CancelButton = button("CancelButton", ui::TBitBtnKind::Cancel, 200, 12, 13);
  HelpButton = button("HelpButton", ui::TBitBtnKind::Help, 160, 14, 15);  // no help topic: pressing it changes nothing

  for (const ui::FontInfo& info : ui::CurrentFontCatalog().Fonts()) NameCombo->Add(info.FaceName);
  NameCombo->Add(kSystemDefault);
  // Comes last because it writes to the combo boxes and check boxes made above. The example is
  // first brought up to date in SetupShow.
  SetFontName(OptionRecord.ProgramFontName);
}

void TNewFontDialog::SetupShow(ui::TObject*) {
  UpdateExample();
  NameCombo->SetFocus();
  AcceptButton->SetDefault(true);
}

bool TNewFontDialog::Execute() {
  const int result = ShowModal();
  return result == ui::cmOK || result == ui::cmYes;
}

// Reads "size.face" with optional attribute suffixes: "12.Helvetica.Bold" splits at the first dot
// into 12 and "Helvetica.Bold", and the suffix then becomes an attribute. Without a dot the whole
// text is the face and the size is 8; a size that is no whole number also counts as 8. An empty
// text means "8.Helv", and "12." means Helv at 12.
void TNewFontDialog::SetFontName(const std::string& text) {
  std::string s = text.empty() ? std::string("8.Helv") : text;
  int size = 8;
  const std::size_t dot = s.find('.');
  if (dot != std::string::npos) {
    size = WholeNumber(s.substr(0, dot)).value_or(8);
    s = s.substr(dot + 1);
    if (s.empty()) s = "Helv";
  }
  std::uint32_t attributes = 0;
  const std::string face = ui::SplitFontAttributes(s, attributes);
  // The system default ignores the size given in the text. A face that is neither this nor in the
  // catalog leaves name and size as they were, while the boxes below are still set.
  if (face == kSystemDefault) {
    NameCombo->SetText(face);
    SizeCombo->SetText(std::to_string(DefaultPointSize()));
  } else if (FirstCatalogEntry(face)) {
    NameCombo->SetText(face);
    SizeCombo->SetText(std::to_string(size));
  }
  // Italic and bold may come as a suffix or as a word in the face; either one ticks the box.
  ItalicCheck->SetChecked((attributes & ui::FontItalic) || HasWord(face, " ITALIC"));
  BoldCheck->SetChecked((attributes & ui::FontBold) || HasWord(face, " BOLD"));
  OutlineCheck->SetChecked(attributes & ui::FontOutline);
  UnderscoreCheck->SetChecked(attributes & ui::FontUnderscore);
  StrikeOutCheck->SetChecked(attributes & ui::FontStrikeOut);
  if (WindowOpen()) UpdateExample();
}

void TNewFontDialog::NameComboOnItemSelect(ui::TObject*, int) {
  const std::string face = NameCombo->Text();
  // The boxes have to follow the new face before UpdateExample runs, since a cleared box there
  // takes its style word out of the name: choosing "Helvetica Bold" with the bold box still clear
  // would end at "Helvetica".
  BoldCheck->SetChecked(HasWord(face, " BOLD"));
  ItalicCheck->SetChecked(HasWord(face, " ITALIC"));
  UpdateExample();
}

void TNewFontDialog::SizeComboOnItemSelect(ui::TObject*, int) { UpdateExample(); }

void TNewFontDialog::StyleCheckBoxOnClick(ui::TObject*) {
  if (WindowOpen()) UpdateExample();
}

int TNewFontDialog::GetPointSize() {
  if (NameCombo->Text() == kSystemDefault) return DefaultPointSize();
  // Anything but a whole number from 1 to 999 is no size, so the caller's
  // "no size chosen" box catches it.
  const std::int32_t size = WholeNumber(SizeCombo->Text()).value_or(0);
  return size >= 1 && size <= 999 ? size : 0;
}

std::uint32_t TNewFontDialog::GetAttributes() {
  const std::string face = NameCombo->Text();
  std::uint32_t attributes = 0;
  // A style that is part of the face name is not reported again, so the font search is not asked
  // to embolden or slant a face that already is.
  if (ItalicCheck->Checked() && !HasWord(face, " ITALIC")) attributes |= ui::FontItalic;
  if (BoldCheck->Checked() && !HasWord(face, " BOLD")) attributes |= ui::FontBold;
  if (OutlineCheck->Checked()) attributes |= ui::FontOutline;
  if (StrikeOutCheck->Checked()) attributes |= ui::FontStrikeOut;
  if (UnderscoreCheck->Checked()) attributes |= ui::FontUnderscore;
  return attributes;
}

std::string TNewFontDialog::GetFaceWithAttributes() { return AddAttributeSuffixes(NameCombo->Text(), GetAttributes()); }

// Gives the form SetFontName reads, such as "12.Helvetica.Bold"; without a usable size it starts
// with "0.".
std::string TNewFontDialog::GetFontName() { return std::to_string(GetPointSize()) + "." + GetFaceWithAttributes(); }

std::optional<ui::TFont> TNewFontDialog::GetEditFont() { return ui::FindFont(GetFaceWithAttributes(), GetPointSize()); }

// The order matters: the style boxes and the face name are settled first, because the font search
// reads both; then the size list is filled for the font found, and last the combo boxes take over
// that font's own values.
void TNewFontDialog::UpdateExample() {
  const std::string face = NameCombo->Text();
  const bool standard = face == kSystemDefault;
  if (standard) SizeCombo->SetText(std::to_string(DefaultPointSize()));
  SizeCombo->SetEnabled(!standard);

  const std::optional<ui::FontInfo> entry = FirstCatalogEntry(face);
  // A catalog entry without outline support clears the box as well as disabling it, so that
  // GetAttributes does not ask for an outline.
  if (entry && !entry->Outline) {
    OutlineCheck->SetChecked(false);
    OutlineCheck->SetEnabled(false);
  } else {
    OutlineCheck->SetEnabled(!standard);
  }

  // A cleared box takes the style word out of the face: Helvetica Italic becomes Helvetica.
  auto styleWord = [&](ui::TCheckBox& box, const char* word) {
    if (!HasWord(face, word)) {
      box.SetEnabled(!standard);
      return;
    }
    if (!box.Checked()) {
      // Read afresh, since the italic call may have shortened the name already: with both boxes
      // clear, "Helvetica Bold Italic" becomes "Helvetica Bold" and then "Helvetica".
      std::string shown = NameCombo->Text();
      const std::size_t at = FindWord(shown, word);
      if (at != std::string::npos) NameCombo->SetText(shown.erase(at, std::char_traits<char>::length(word)));
    }
    box.SetEnabled(true);
  };
  styleWord(*ItalicCheck, " ITALIC");
  styleWord(*BoldCheck, " BOLD");
  const std::string now = NameCombo->Text();
  // A style word still in the name must show as a ticked box; otherwise the next update would
  // remove it.
  if (HasWord(now, " ITALIC")) ItalicCheck->SetChecked(true);
  if (HasWord(now, " BOLD")) BoldCheck->SetChecked(true);

  StrikeOutCheck->SetEnabled(!standard);
  UnderscoreCheck->SetEnabled(!standard);

  std::optional<ui::TFont> f = ui::FindFont(GetFaceWithAttributes(), GetPointSize());
  // May change the size text and, through the reference, replace f with the font found for the new
  // size.
  FillSizeList(f);
  if (f) {
    const ui::TFont copy = *f;
    ExampleButton->SetFont(copy);
    // Name and size show what the found font really has, so the getters agree with the example.
    NameCombo->SetText(copy.FaceName);
    SizeCombo->SetText(std::to_string(copy.PointSize));
  } else {
    // With no font found the example is built from the name text alone, and the combo boxes stay
    // as they are.
    ExampleButton->SetFont(ui::FontFromText(GetFontName()));
  }
}

void TNewFontDialog::FillSizeList(std::optional<ui::TFont>& f) {
  // Clearing the list and its text loses the current size, so it is saved here and put back at the
  // end, corrected where the font does not offer it.
  std::string kept = SizeCombo->Text();
  SizeCombo->BeginUpdate();
  SizeCombo->Clear();
  SizeCombo->SetText("");
  bool scalable = false;
  if (!f) {
    // Without a font to ask, the list offers the even sizes from 4 to 46.
    for (int size = 4; size < 48; size += 2) SizeCombo->Add(std::to_string(size));
  } else {
    if (f->MinPointSize != f->MaxPointSize) {
      for (int size : SizesOf(f->MinPointSize, f->MaxPointSize)) SizeCombo->Add(std::to_string(size));
      const std::optional<std::int32_t> keptSize = WholeNumber(kept);
      // Outside the range the nominal size takes over: with 8 to 24 and nominal 10, a kept 30
      // becomes 10. With a nominal size of 0 the first list entry is used.
      if (keptSize && (*keptSize < f->MinPointSize || *keptSize > f->MaxPointSize)) {
        // An empty list has no first entry to fall back on: the text then stays.
        if (f->NominalPointSize != 0)
          kept = std::to_string(f->NominalPointSize);
        else if (SizeCombo->Count() > 0)
          kept = SizeCombo->Item(0);
      }
      scalable = true;
    }
    const std::string face = NameCombo->Text();
    for (const ui::FontInfo& info : ui::CurrentFontCatalog().Fonts()) {
      if (info.FaceName != face) continue;
      // Adds what the catalog entries of this face offer: one fixed at 10 gives just 10, and
      // InsertSize skips sizes already listed.
      for (int size : SizesOf(info.MinPointSize, info.MaxPointSize)) InsertSize(*SizeCombo, size);
    }
    // A font of fixed size can only use a listed size: with 8, 10, 12 and nominal 10, a kept 11
    // becomes 10. A scalable one may keep an unlisted size within its range, such as 13.
    if (!scalable && SizeCombo->IndexOf(kept) < 0) {
      const std::string nominal = std::to_string(f->NominalPointSize);
      if (f->NominalPointSize != 0 && SizeCombo->IndexOf(nominal) >= 0)
        kept = nominal;
      else if (SizeCombo->Count() > 0)
        kept = SizeCombo->Item(0);
    }
  }
  SizeCombo->SetText(kept);
  SizeCombo->EndUpdate();
  // The size text may differ from the one f was found with, so the search runs again; if it finds
  // nothing, the earlier font stays.
  if (std::optional<ui::TFont> again = ui::FindFont(GetFaceWithAttributes(), GetPointSize())) f = again;
}
