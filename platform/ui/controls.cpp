/*
 * Wraps Qt widgets as the form's controls. Each constructor makes its widget, hands it to TControl
 * and keeps a typed pointer to the same widget. A form description arrives as name and value pairs
 * in SetProperty, which converts the value and applies it, mostly through the setters that program
 * code calls too; a name the class does not handle goes on to its base class. In the other
 * direction, Qt signals come back as OnClick and OnChange. Unknown alignment, modal result or kind
 * names and unreadable pictures throw FormError.
 */
#include "platform/ui/controls.h"

#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <map>

namespace ui {
namespace {

// Each case names the vertical flag as well, because QLabel::setAlignment replaces the whole set:
// AlignRight alone would drop the vertical centring set in the constructor.
Qt::Alignment AlignmentOf(const std::string& name) {
  if (name == "taLeftJustify") return Qt::AlignLeft | Qt::AlignVCenter;
  if (name == "taCenter") return Qt::AlignHCenter | Qt::AlignVCenter;
  if (name == "taRightJustify") return Qt::AlignRight | Qt::AlignVCenter;
  throw FormError("unknown alignment " + name);
}

// Accepts a plain number, passed on without a range check, or one of the names in the table. Both
// mrNone and cmNull give cmNull, the result with which a click leaves the modal showing alone.
int ModalResultOf(const FormValue& value) {
  static const std::map<std::string, int> kNames = {
      {"cmNull", cmNull}, {"mrNone", cmNull},     {"cmOK", cmOK},         {"cmCancel", cmCancel},
      {"cmYes", cmYes},   {"cmNo", cmNo},         {"cmAbort", cmAbort},   {"cmRetry", cmRetry},
      {"cmIgnore", cmIgnore}, {"cmAll", cmAll},   {"cmOpen", cmOpen},
  };
  if (value.kind == FormValue::Kind::Integer) return AsInteger(value);
  auto found = kNames.find(AsIdentifier(value));
  if (found == kNames.end()) throw FormError("unknown modal result " + value.text);
  return found->second;
}


struct KindInfo {
  const char* name;
  TBitBtnKind kind;
  const char* caption;
  // cmNull here (Help, Close) means that the button does not end a modal showing by itself; its
  // OnClick handler has to do the work.
  int result;
  QStyle::StandardPixmap icon;
};

// Serves two lookups: by name for the Kind property and by enumerator in InfoOf. A new TBitBtnKind
// needs a row here.
constexpr KindInfo kKinds[] = {
    {"bkCustom", TBitBtnKind::Custom, nullptr, cmNull, QStyle::SP_CustomBase},
    {"bkOK", TBitBtnKind::OK, "~Ok", cmOK, QStyle::SP_DialogOkButton},
    {"bkCancel", TBitBtnKind::Cancel, "Cancel", cmCancel, QStyle::SP_DialogCancelButton},
    {"bkHelp", TBitBtnKind::Help, "~Help", cmNull, QStyle::SP_DialogHelpButton},
    {"bkYes", TBitBtnKind::Yes, "~Yes", cmYes, QStyle::SP_DialogYesButton},
    {"bkNo", TBitBtnKind::No, "~No", cmNo, QStyle::SP_DialogNoButton},
    {"bkClose", TBitBtnKind::Close, "~Close", cmNull, QStyle::SP_DialogCloseButton},
    {"bkAbort", TBitBtnKind::Abort, "~Abort", cmAbort, QStyle::SP_DialogDiscardButton},
    {"bkRetry", TBitBtnKind::Retry, "~Retry", cmRetry, QStyle::SP_BrowserReload},
    {"bkIgnore", TBitBtnKind::Ignore, "~Ignore", cmIgnore, QStyle::SP_DialogIgnoreButton},
    {"bkAll", TBitBtnKind::All, "~All", cmAll, QStyle::SP_DialogYesToAllButton},
};

// Dereferences the search result without testing for the end, so it relies on every enumerator
// having a row in kKinds.
const KindInfo& InfoOf(TBitBtnKind kind) {
  return *std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindInfo& k) { return k.kind == kind; });
}

}  // namespace

// A picture from a description: hexadecimal data, or a file under :/bitmaps/.
TBitmap PictureOf(const FormValue& value) {
  TBitmap bitmap;
  // The kind of the value decides: binary data is decoded directly, anything else is read as a
  // string and appended to the resource folder.
  bool loaded = value.kind == FormValue::Kind::Binary ? bitmap.LoadFromData(value.text)
                                                      : bitmap.LoadFromResource(":/bitmaps/" + AsString(value));
  if (!loaded) throw FormError("unreadable picture " + Describe(value));
  return bitmap;
}

TBitmap RegisteredPicture(const FormValue& value) {
  TBitmap bitmap;
  if (!bitmap.LoadFromResourceName(AsString(value))) throw FormError("no registered picture " + value.text);
  return bitmap;
}

// ---- TLabel ----

TLabel::TLabel(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QLabel(ParentWidgetFor(owner, parent))),
      label_(static_cast<QLabel*>(Widget())) {
  // Without this Qt guesses the format, and a caption that happens to look like markup would be
  // rendered as rich text.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The first call also fixes the text that TextWidth measures. After SetCaption("Name") and then
// SetCaption("A longer value"), the label shows the second but is still measured for "Name". The
// flag, not an empty string, marks the first call, so an empty first caption counts too.
void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (!captionGiven_) designedCaption_ = caption;
  captionGiven_ = true;
  label_->setText(ToDisplay(caption));
}

void TLabel::SetSelectable(bool selectable) {
  label_->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                             : Qt::NoTextInteraction);
  // Selecting by keyboard needs the focus, which a click may give; ClickFocus still keeps the
  // label out of the Tab order.
  label_->setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
}

// A wrapping label has no single line to measure, so it reports 0.
int TLabel::TextWidth() const {
  if (label_->wordWrap()) return 0;
  return TextWidthIn(*label_, ToDisplay(designedCaption_));
}

bool TLabel::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Alignment") {
    label_->setAlignment(AlignmentOf(AsIdentifier(value)));
  } else if (name == "WordWrap") {
    label_->setWordWrap(AsBoolean(value));
  } else if (name == "AutoSize" || name == "Transparent") {
    AsBoolean(value);  // the label keeps the size the description gives
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TButton ----

TButton::TButton(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QPushButton(ParentWidgetFor(owner, parent))),
      button_(static_cast<QPushButton*>(Widget())) {
  // Qt turns autoDefault on for push buttons inside a dialog, and a focused one would then take
  // over Enter. With it off, only SetDefault makes a button the default.
  button_->setAutoDefault(false);
  // The lambda holds a bare this, so Context() bounds the connection: Qt drops it when that object
  // is destroyed.
  QObject::connect(button_, &QPushButton::clicked, Context(), [this] { Clicked(); });
  DeclareEvent("OnClick", OnClick);
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(MnemonicCaption(caption));
}

// The text and picture inside the button's frame and margins, as the style lays them out.
int TButton::TextWidth() const {
  // A button without text reports 0 even when it has a picture. Otherwise the parts add up: with
  // 40 pixels of text, a 16 pixel icon, a margin of 6 and a frame of 2, the result is 40 + (16 +
  // 4) + 2 * (6 + 2) = 76.
  if (button_->text().isEmpty()) return 0;
  const QStyle* style = button_->style();
  const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button_) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button_));
  const int picture = button_->icon().isNull() ? 0 : button_->iconSize().width() + 4;
  return TextWidthIn(*button_, button_->text()) + picture + margins;
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->setDefault(isDefault);
}

// Goes through Qt's clicked signal, so Clicked() runs before this returns, just as for a mouse
// click.
void TButton::Click() { button_->click(); }

// The handler runs first and modalResult_ is read afterwards, so a handler can still change the
// result, or set cmNull to keep the form open. If the handler left the form dying, no result is
// passed to it.
void TButton::Clicked() {
  Raise(OnClick);
  if (modalResult_ != cmNull && !Owner().Dying()) Owner().SetModalResult(modalResult_);
}

bool TButton::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "ModalResult") {
    SetModalResult(ModalResultOf(value));
  } else if (name == "Default") {
    SetDefault(AsBoolean(value));
  } else if (name == "Cancel") {
    SetCancel(AsBoolean(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TBitBtn ----

TBitBtn::TBitBtn(TForm& owner, TControl* parent) : TButton(owner, parent) {}

// Applies the kind's row from kKinds. It overwrites the caption and modal result set before, so in
// a description a Caption has to follow Kind to survive. A glyph is kept whichever comes first.
void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  const KindInfo& info = InfoOf(kind);
  // Custom leaves caption, result, flags and icon as they were. Its row has a null caption, which
  // must not reach SetCaption, since a std::string cannot be built from a null pointer.
  if (kind == TBitBtnKind::Custom) return;
  SetCaption(info.caption);
  SetModalResult(info.result);
  // Afresh on every change: a Cancel button turned OK must not answer Escape.
  SetDefault(kind == TBitBtnKind::OK);
  SetCancel(kind == TBitBtnKind::Cancel);
  // The style's icon only fills in while no glyph was given.
  if (glyph_.Empty()) Button()->setIcon(Button()->style()->standardIcon(info.icon));
}

// Remembering the glyph is what stops a later SetKind from replacing it with the standard icon.
// The icon size is set to the glyph's own, because Qt would otherwise shrink a larger picture to
// the style's default icon size.
void TBitBtn::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  Button()->setIcon(QIcon(QPixmap::fromImage(glyph.Image())));
  Button()->setIconSize(QSize(glyph.Width(), glyph.Height()));
}

bool TBitBtn::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Kind") {
    const std::string kind = AsIdentifier(value);
    auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindInfo& k) { return kind == k.name; });
    if (found == std::end(kKinds)) throw FormError("unknown button kind " + kind);
    SetKind(found->kind);
  } else if (name == "Glyph") {
    SetGlyph(PictureOf(value));
  } else if (name == "GlyphName") {
    SetGlyph(RegisteredPicture(value));
  } else if (name == "NumGlyphs" || name == "Spacing" || name == "Margin") {
    // These names are accepted here so that they do not go on to the base class; the number read
    // has no effect.
    AsInteger(value);  // Qt lays the picture out itself
  } else {
    return TButton::SetProperty(name, value);
  }
  return true;
}

// ---- TEdit ----

TEdit::TEdit(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QLineEdit(ParentWidgetFor(owner, parent))),
      edit_(static_cast<QLineEdit*>(Widget())) {
  // The limit until a MaxLength property replaces it.
  edit_->setMaxLength(255);
  // Unlike textEdited, textChanged also fires when code changes the text, so SetText raises
  // OnChange too if the displayed text differs.
  QObject::connect(edit_, &QLineEdit::textChanged, Context(), [this] { Raise(OnChange); });
  DeclareEvent("OnChange", OnChange);
}

// Compares what the edit shows now with what it showed after the last SetText. With a limit of 5,
// SetText("ABCDEFG") shows "ABCDE" and this still returns "ABCDEFG"; once the user deletes the E
// it returns "ABCD". Typing the E again brings back the seven given bytes.
std::string TEdit::Text() const {
  std::string text = FromDisplay(edit_->text());
  return text == shown_ ? given_ : text;
}

// The edit may show less than it was given (MaxLength cuts it): the bytes
// still come back whole unless the user changes the text.
void TEdit::SetText(const std::string& text) {
  given_ = text;
  edit_->setText(ToDisplay(text));
  // Read back from the widget, not taken from text, because the length limit or the conversion may
  // have altered it.
  shown_ = FromDisplay(edit_->text());
}
bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

bool TEdit::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Text") {
    SetText(AsString(value));
  } else if (name == "ReadOnly") {
    SetReadOnly(AsBoolean(value));
  } else if (name == "MaxLength") {
    edit_->setMaxLength(AsInteger(value));
  } else if (name == "AutoSize") {
    AsBoolean(value);
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TGroupBox ----

TGroupBox::TGroupBox(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QGroupBox(ParentWidgetFor(owner, parent))),
      box_(static_cast<QGroupBox*>(Widget())) {}

void TGroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setTitle(MnemonicCaption(caption));
}

// Qt's minimum size hint already allows for the title and the style's space around it, so nothing
// is added here.
int TGroupBox::TextWidth() const { return box_->title().isEmpty() ? 0 : box_->minimumSizeHint().width(); }

bool TGroupBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name != "Caption") return TControl::SetProperty(name, value);
  SetCaption(AsString(value));
  return true;
}

// ---- TImage ----

TImage::TImage(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QLabel(ParentWidgetFor(owner, parent))),
      label_(static_cast<QLabel*>(Widget())) {
  // A picture smaller than the control sits in its lower left corner unless Center is set.
  label_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void TImage::SetPicture(const TBitmap& picture) {
  picture_ = picture;
  ShowPicture();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  ShowPicture();
}

// Both setters end here, so Picture and Stretch may be set in either order. Stretching fills the
// label without keeping the picture's proportions.
void TImage::ShowPicture() {
  label_->setScaledContents(stretch_);
  label_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

bool TImage::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Picture") {
    SetPicture(PictureOf(value));
  } else if (name == "PictureName") {
    SetPicture(RegisteredPicture(value));
  } else if (name == "Stretch") {
    SetStretch(AsBoolean(value));
  } else if (name == "Center") {
    // False restores the constructor's lower left placement.
    label_->setAlignment(AsBoolean(value) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignBottom));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TProgressBar ----

TProgressBar::TProgressBar(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QProgressBar(ParentWidgetFor(owner, parent))),
      bar_(static_cast<QProgressBar*>(Widget())) {
  // Fixes the scale, so positions are percentages; SetPosition clamps to the same two bounds.
  bar_->setRange(0, 100);
  bar_->setValue(0);
}

int TProgressBar::Position() const { return bar_->value(); }
// QProgressBar ignores a value outside its range, so without the clamp 130 would leave the bar
// where it was instead of filling it to 100.
void TProgressBar::SetPosition(int position) { bar_->setValue(std::clamp(position, 0, 100)); }

bool TProgressBar::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Position") {
    SetPosition(AsInteger(value));
  } else if (name == "PenColor") {
    SetPenColor(AsInteger(value));
    // Highlight is the palette role with which Qt styles commonly paint the filled part of the
    // bar.
    SetPaletteColor(*bar_, {QPalette::Highlight}, AsInteger(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
