#pragma once
// The everyday controls: label, button, bitmap button, edit, group box,
// image and progress bar. Captions are stored as the program gives them
// ("~Ok"); the tilde marks the mnemonic letter on screen.

#include "platform/ui/component.h"
#include "platform/ui/modal.h"
#include "platform/ui/pictures.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QProgressBar;

namespace ui {

struct FormValue;
// A picture from a description: hexadecimal data, or a file under
// :/bitmaps/; a registered picture by its name. A FormError when unreadable.
TBitmap PictureOf(const FormValue& value);
TBitmap RegisteredPicture(const FormValue& value);

class TLabel : public TControl {
 public:
  TLabel(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The text can be selected and copied, not changed: for values people copy.
  void SetSelectable(bool selectable);
  bool SetProperty(const std::string& name, const FormValue& value) override;
  // A label is sized for the caption it was given first (its description's):
  // a label that shows data may be given longer texts later, and clips them.
  int TextWidth() const override;

 private:
  QLabel* label_;
  std::string caption_;
  std::string designedCaption_;
  bool captionGiven_ = false;
};

class TButton : public TControl {
 public:
  TButton(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // After the click handler ran, a result other than cmNull ends the form's
  // modal showing with it.
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }  // the Escape key presses it
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  // Presses the button as a user would: nothing happens when it is disabled.
  void Click();

  TNotifyEvent OnClick;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  int TextWidth() const override;

 protected:
  QPushButton* Button() const { return button_; }

 private:
  void Clicked();
  QPushButton* button_;
  std::string caption_;
  int modalResult_ = cmNull;
  bool default_ = false;
  bool cancel_ = false;
};

enum class TBitBtnKind { Custom, OK, Cancel, Help, Yes, No, Close, Abort, Retry, Ignore, All };

class TBitBtn : public TButton {
 public:
  TBitBtn(TForm& owner, TControl* parent);
  TBitBtnKind Kind() const { return kind_; }
  // A kind sets the caption, the picture and the modal result of the class
  // library's button of that kind; OK makes it the default button and Cancel
  // the cancel button, and every other kind neither.
  void SetKind(TBitBtnKind kind);
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& glyph);
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  TBitBtnKind kind_ = TBitBtnKind::Custom;
  TBitmap glyph_;
};

class TEdit : public TControl {
 public:
  TEdit(TForm& owner, TControl* parent);
  // The bytes SetText gave while the text reads as it did then; else the
  // text as typed, in UTF-8.
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  QLineEdit* edit_;
  std::string given_;  // the bytes code set last
  std::string shown_;  // how they read in the edit, in UTF-8
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool SetProperty(const std::string& name, const FormValue& value) override;
  int TextWidth() const override;

 private:
  QGroupBox* box_;
  std::string caption_;
};

class TImage : public TControl {
 public:
  TImage(TForm& owner, TControl* parent);
  const TBitmap& Picture() const { return picture_; }
  void SetPicture(const TBitmap& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  // Picture = {hex data} or 'file under :/bitmaps/'; PictureName = a registered picture.
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  void ShowPicture();
  QLabel* label_;
  TBitmap picture_;
  bool stretch_ = false;
};

class TProgressBar : public TControl {
 public:
  TProgressBar(TForm& owner, TControl* parent);
  int Position() const;
  void SetPosition(int position);  // kept within 0..100
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  QProgressBar* bar_;
};

}  // namespace ui
