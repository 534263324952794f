#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_description.h"
#include "platform/ui/menus.h"
#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"
#include "platform/ui/window_system.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The window of a form. Its close command and the Escape key go to the form.
class FormWindow final : public QDialog {
 public:
  explicit FormWindow(TForm& form) : form_(form) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    form_.WindowCloseCommand();
    event->accept();
  }
  void reject() override { form_.EscapeKey(); }
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    form_.WindowResized(width(), height());
  }

 private:
  TForm& form_;
};

QWidget* MakeWindow(TForm& form) { return new FormWindow(form); }

int g_closableScopes = 0;  // OtherWindowsStayClosable alive; GUI thread only

class RealScreenArea final : public ScreenAreaSource {
 public:
  TScreenArea Area() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
  }
};

Replaceable<ScreenAreaSource, RealScreenArea> g_screenArea;

QRect AreaRect() {
  const TScreenArea area = ScreenArea();
  return {area.Left, area.Top, area.Width, area.Height};
}

}  // namespace

OtherWindowsStayClosable::OtherWindowsStayClosable() { ++g_closableScopes; }
OtherWindowsStayClosable::~OtherWindowsStayClosable() { --g_closableScopes; }

TScreenArea ScreenArea() { return g_screenArea.Current().Area(); }
void SetScreenAreaSource(ScreenAreaSource* source) { g_screenArea.Replace(source); }

TForm::TForm(std::string formName)
    : TControl(*this, nullptr, MakeWindow(*this)),
      formName_(std::move(formName)),
      context_(std::make_unique<QObject>()) {
  SetName(formName_);
  DeclareEvent("OnShow", OnShow);
  DeclareEvent("OnClose", OnClose);
}

TForm::~TForm() {
  dying_ = true;
  context_.reset();  // no signal reaches a handler from here on
  while (!components_.empty()) components_.pop_back();
  delete Widget();
}

// ---- building from the description ----

void TForm::Load() {
  const std::string path = ":/forms/" + formName_ + ".frm";
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw FormError(path + ": no such form description");
  const QByteArray text = file.readAll();
  LoadFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), path);
}

void TForm::LoadFromText(std::string_view text, const std::string& source) {
  Build(ParseFormDescription(text, source), source);
}

void TForm::Build(const FormObject& root, const std::string& source) {
  if (root.name != formName_) throw FormError(source + ": describes " + root.name + ", not " + formName_);
  building_ = true;
  ApplyProperties(*this, root, source);
  BuildChildren(this, this, root, source);
  BindFields(source);
  if (!menuName_.empty()) {
    auto* menu = Find<TMainMenu>(menuName_);
    if (!menu) throw FormError(source + ": no menu bar " + menuName_);
    SetMenu(menu);
  }
  for (auto& component : components_) component->Loaded();
  Loaded();
  building_ = false;
  FitLayout();
}

void TForm::ApplyProperties(TComponent& component, const FormObject& object, const std::string& source) {
  for (const FormProperty& property : object.properties) {
    const std::string where =
        source + ":" + std::to_string(property.line) + ": " + object.name + "." + property.name + ": ";
    if (component.HasEvent(property.name)) {
      if (property.value.kind != FormValue::Kind::Identifier) throw FormError(where + "handler name expected");
      auto handler = handlers_.find(property.value.text);
      if (handler == handlers_.end()) throw FormError(where + "no handler " + property.value.text + " in " + formName_);
      std::string error;
      if (!component.BindEvent(property.name, handler->second, error)) throw FormError(where + error);
      continue;
    }
    try {
      if (!component.SetProperty(property.name, property.value))
        throw FormError("unknown property of " + object.className);
    } catch (const FormError& e) {
      throw FormError(where + e.what());
    }
  }
}

// holder is the component the children are written in: their parent control,
// or a component without a window that holds some (a menu holds its items).
void TForm::BuildChildren(TControl* parent, TComponent* holder, const FormObject& object, const std::string& source) {
  for (const FormObject& child : object.children) {
    const std::string where = source + ":" + std::to_string(child.line) + ": " + child.name + ": ";
    const ComponentFactory* factory = FindComponentClass(child.className);
    if (!factory) throw FormError(where + "unknown class " + child.className);
    if (FindComponent(child.name)) throw FormError(where + "a second component of that name");
    TComponent* component = Adopt((*factory)(*this, parent));
    component->SetName(child.name);
    if (holder != parent && !holder->InsertComponent(*component))
      throw FormError(where + child.className + " cannot stand in " + holder->Name());
    ApplyProperties(*component, child, source);
    auto* control = dynamic_cast<TControl*>(component);
    if (!child.children.empty() && !control && !component->HoldsComponents())
      throw FormError(where + child.className + " holds no components");
    BuildChildren(control ? control : parent, component, child, source);
  }
}

void TForm::BindFields(const std::string& source) {
  for (const FieldBinding& field : fields_) {
    TComponent* component = FindComponent(field.name);
    if (!component) throw FormError(source + ": no component " + field.name + " in the description");
    if (!field.assign(component)) throw FormError(source + ": " + field.name + " is not of the class the form expects");
  }
}

TComponent* TForm::Adopt(std::unique_ptr<TComponent> component) {
  components_.push_back(std::move(component));
  return components_.back().get();
}

TComponent* TForm::FindComponent(const std::string& name) const {
  for (const auto& component : components_)
    if (component->Name() == name) return component.get();
  return nullptr;
}

bool TForm::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "ClientWidth") {
    SetClientWidth(AsInteger(value));
  } else if (name == "ClientHeight") {
    SetClientHeight(AsInteger(value));
  } else if (name == "Visible") {
    if (AsBoolean(value)) throw FormError("a form is shown by code, not by its description");
  } else if (name == "BorderIcons") {
    ApplyBorderIcons(value);
  } else if (name == "Menu") {
    menuName_ = AsIdentifier(value);
  } else if (name == "Position") {
    const std::string position = AsIdentifier(value);
    if (position != "poScreenCenter" && position != "poDesigned") throw FormError("unknown position " + position);
    centred_ = position == "poScreenCenter";
  } else if (name == "Icon") {
    // The window's icon: a picture file under :/bitmaps/.
    const QPixmap picture(QString::fromStdString(":/bitmaps/" + AsString(value)));
    if (picture.isNull()) throw FormError("unreadable icon " + AsString(value));
    Widget()->setWindowIcon(QIcon(picture));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// The buttons of the window's frame: a set of biSystemMenu, biMinimize, biMaximize.
void TForm::ApplyBorderIcons(const FormValue& value) {
  SetBorderIcons(AsFlagSet(value, "BorderIcons",
                           {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}}));
}

void TForm::SetBorderIcons(unsigned icons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if ((icons & biSystemMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((icons & biMinimize) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if ((icons & biMaximize) != 0) flags |= Qt::WindowMaximizeButtonHint;
  const bool shown = Widget()->isVisible();
  Widget()->setWindowFlags(flags);
  if (shown) Widget()->show();  // changing the flags hides a shown window
}

// Qt keeps a child that code disabled disabled when the window is enabled again.
void TForm::SetInputHeld(bool held) {
  inputHeld_ = held;
  Widget()->setEnabled(!held);
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  Widget()->setWindowTitle(ToDisplay(caption));
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu_) menu_->Bar()->hide();
  menu_ = menu;
  if (menu_) menu_->Bar()->show();
  Place();
}

int TForm::MenuBarHeight() const { return menu_ ? menu_->Bar()->sizeHint().height() : 0; }

// The window's size is the client area, with the menu bar above it; the frame
// is counted as the program counts it.
void TForm::Place() {
  if (!everOpened_) {
    layoutWidth_ = std::max(0, ClientWidth());
    layoutHeight_ = std::max(0, ClientHeight());
  }
  KeepSizeWithinLimits();
  const int bar = MenuBarHeight();
  const int width = PixelsX(ClientWidth());
  Widget()->setMinimumSize(PixelsX(layoutWidth_), PixelsY(layoutHeight_) + bar);
  Widget()->resize(width, PixelsY(ClientHeight()) + bar);
  if (menu_) menu_->Bar()->setGeometry(0, 0, width, bar);
  if (Left() != 0 || Bottom() != 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    Widget()->move(Left(), screenHeight - Bottom() - Height());
  }
  KeepOnScreen();
  PlaceChildren();
}

void TForm::WindowResized(int clientWidth, int windowHeight) {
  const int bar = MenuBarHeight();
  if (menu_) menu_->Bar()->setGeometry(0, 0, clientWidth, bar);
  const int width = static_cast<int>(std::lround(clientWidth / scaleX_));
  const int height = static_cast<int>(std::lround((windowHeight - bar) / scaleY_));
  if (width != ClientWidth() || height != ClientHeight())
    StoreBounds(Left(), Bottom(), width + kFrameWidth, height + kFrameHeight);
  PlaceChildren();
}

// ---- scale ----

namespace {

// What the layouts were drawn for: the average width of a letter and the
// height of a line of the font.
constexpr double kDesignLetterWidth = 7.5;
constexpr double kDesignLineHeight = 14.0;

double AverageLetterWidth(const QFontMetricsF& metrics) {
  static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return metrics.horizontalAdvance(kLetters) / static_cast<double>(kLetters.size());
}

bool Overlap(int start1, int length1, int start2, int length2) {
  return start1 < start2 + length2 && start2 < start1 + length1;
}

bool Inside(const TControl& inner, const TControl& outer) {
  return inner.Left() >= outer.Left() && inner.Bottom() >= outer.Bottom() &&
         inner.Left() + inner.Width() <= outer.Left() + outer.Width() &&
         inner.Bottom() + inner.Height() <= outer.Bottom() + outer.Height();
}

// The room of a control's text: its width, up to a control beside it that it
// runs under (a layout may let a label run under a button that its text never
// reached in the font the layout was drawn for). A label without text covers
// nothing; a control behind the other, or one standing on it (a group box's
// check boxes), is no neighbour.
int TextRoom(const TControl& control) {
  int room = control.Width();
  if (!control.Parent()) return room;
  for (const TControl* other : control.Parent()->Controls()) {
    const auto* label = dynamic_cast<const TLabel*>(other);
    if (label && label->Caption().empty()) continue;
    if (other == &control || Inside(control, *other) || Inside(*other, control) || other->Left() <= control.Left())
      continue;
    if (Overlap(control.Left(), control.Width(), other->Left(), other->Width()) &&
        Overlap(control.Bottom(), control.Height(), other->Bottom(), other->Height()))
      room = std::min(room, other->Left() - control.Left());
  }
  return room;
}

}  // namespace

int TForm::PixelsX(int units) const { return static_cast<int>(std::lround(units * scaleX_)); }
int TForm::PixelsY(int units) const { return static_cast<int>(std::lround(units * scaleY_)); }

void TForm::FitLayout() {
  if (building_) return;
  const QFontMetricsF metrics(Widget()->font());
  double scaleX = std::max(1.0, AverageLetterWidth(metrics) / kDesignLetterWidth);
  double scaleY = std::max(1.0, metrics.lineSpacing() / kDesignLineHeight);
  for (const auto& component : components_) {
    const auto* control = dynamic_cast<const TControl*>(component.get());
    if (!control || control->Align() == TAlign::Client) continue;
    const int text = control->TextWidth();
    if (text > 0) scaleX = std::max(scaleX, static_cast<double>(text) / std::max(1, TextRoom(*control)));
  }
  if (menu_ && layoutWidth_ > 0) scaleX = std::max(scaleX, static_cast<double>(menu_->ItemsWidth()) / layoutWidth_);
  const QSize room = ClientRoom();
  if (room.width() > 0 && layoutWidth_ > 0) scaleX = std::min(scaleX, static_cast<double>(room.width()) / layoutWidth_);
  if (room.height() > 0 && layoutHeight_ > 0)
    scaleY = std::min(scaleY, static_cast<double>(room.height()) / layoutHeight_);
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  Place();
}

// The room for the client area on the screen's free area, in pixels: without
// the menu bar and the frame, the window manager's once shown, before that as
// the program counts it. Empty without a screen.
QSize TForm::ClientRoom() const {
  const QWidget& window = *Widget();
  const QSize frame = (window.frameGeometry().size() - window.size()).expandedTo(QSize(kFrameWidth, kFrameHeight));
  return AreaRect().size() - frame - QSize(0, MenuBarHeight());
}

// Never below the layout; and a window about to open not beyond the screen.
void TForm::KeepSizeWithinLimits() {
  int width = std::max(ClientWidth(), layoutWidth_);
  int height = std::max(ClientHeight(), layoutHeight_);
  if (!Widget()->isVisible()) {
    const QSize room = ClientRoom();
    if (room.width() > 0) width = std::max(layoutWidth_, std::min(width, static_cast<int>(room.width() / scaleX_)));
    if (room.height() > 0)
      height = std::max(layoutHeight_, std::min(height, static_cast<int>(room.height() / scaleY_)));
  }
  if (width != ClientWidth() || height != ClientHeight())
    StoreBounds(Left(), Bottom(), width + kFrameWidth, height + kFrameHeight);
}

// A shown window that grew (a larger font) or that the window system placed
// partly off the screen's free area is moved back inside it. Until the window
// manager has framed the window its frame is unknown and counted as the
// program counts it; moving such a window places its client area.
void TForm::KeepOnScreen() {
  QWidget& window = *Widget();
  const QRect area = AreaRect();
  if (area.isEmpty() || !window.isVisible()) return;
  const QRect client = window.geometry();
  const QRect framed = window.frameGeometry();
  const QMargins frame =
      framed != client ? QMargins(client.left() - framed.left(), client.top() - framed.top(),
                                  framed.right() - client.right(), framed.bottom() - client.bottom())
                       : QMargins(kFrameWidth / 2, kFrameHeight - kFrameWidth / 2, kFrameWidth / 2, kFrameWidth / 2);
  const QRect before = client.marginsAdded(frame);
  QRect after = before;
  after.moveRight(std::min(after.right(), area.right()));
  after.moveBottom(std::min(after.bottom(), area.bottom()));
  after.moveLeft(std::max(after.left(), area.left()));
  after.moveTop(std::max(after.top(), area.top()));
  if (after.topLeft() != before.topLeft()) window.move(window.pos() + (after.topLeft() - before.topLeft()));
}

// ---- showing ----

void TForm::RunSetupHandlers(TControl& control) {
  for (TControl* child : control.Controls()) {
    child->SetupShow();
    child->Raise(child->OnSetupShow);
    RunSetupHandlers(*child);
  }
}

void TForm::OpenWindow() {
  if (windowOpen_) return;
  windowOpen_ = true;
  everOpened_ = true;
  Raise(OnSetupShow);
  RunSetupHandlers(*this);
  Raise(OnShow);
}

void TForm::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Widget()->hide();
}

void TForm::Show() {
  OpenWindow();
  if (!windowOpen_) return;  // a handler closed it again
  FitLayout();               // the set-up may have changed texts and font
  Centre();
  ShowInState();
  KeepOnScreen();
  Widget()->raise();
}

void TForm::Centre() {
  const QRect area = AreaRect();
  if (!centred_ || Widget()->isVisible() || area.isEmpty()) return;
  QRect frame = Widget()->frameGeometry();
  frame.moveCenter(area.center());
  Widget()->move(frame.topLeft());
}

void TForm::ShowInState() {
  switch (windowState_) {
    case TWindowState::Minimized: Widget()->showMinimized(); break;
    case TWindowState::Maximized: Widget()->showMaximized(); break;
    case TWindowState::Normal: Widget()->showNormal(); break;
  }
}

TWindowState TForm::WindowState() const {
  if (!Widget()->isVisible()) return windowState_;
  const Qt::WindowStates state = Widget()->windowState();
  if (state & Qt::WindowMinimized) return TWindowState::Minimized;
  if (state & Qt::WindowMaximized) return TWindowState::Maximized;
  return TWindowState::Normal;
}

void TForm::SetWindowState(TWindowState state) {
  const bool restoring = windowState_ == TWindowState::Minimized && state != TWindowState::Minimized;
  windowState_ = state;
  if (!Widget()->isVisible()) return;
  // Where the windowing system leaves a minimised window minimised whatever the
  // program asks, a window shown anew comes back.
  if (restoring && !MinimisedWindowsRestorable()) Widget()->hide();
  ShowInState();
}

int TForm::ShowModal() {
  if (!IsGuiThread()) return OnGuiThread([this] { return ShowModal(); });
  modalResult_ = cmNull;
  modal_ = true;
  OpenWindow();
  if (modalResult_ == cmNull) {
    FitLayout();  // the set-up may have changed texts and font
    // A form window has no transient parent: modal to its own window alone, it blocks no other.
    Widget()->setWindowModality(g_closableScopes > 0 ? Qt::WindowModal : Qt::ApplicationModal);
    Centre();
    Widget()->show();
    KeepOnScreen();
    ModalShowing showing;
    showing.kind = ModalShowing::Kind::Form;
    showing.caption = caption_;
    showing.window = Widget();
    showing.form = this;
    int answer = cmNull;
    const bool driven = DriveModal(showing, answer);
    if (answer != cmNull) modalResult_ = answer;
    // A driver that leaves the window without any result has closed it: waiting
    // for a person here would hang the test.
    if (driven && modalResult_ == cmNull) modalResult_ = cmCancel;
    if (modalResult_ == cmNull) {
      QEventLoop loop;
      loop_ = &loop;
      loop.exec(QEventLoop::DialogExec);
      loop_ = nullptr;
    }
  }
  EndShowing();
  return modalResult_;
}

void TForm::EndShowing() {
  modal_ = false;
  windowOpen_ = false;
  Widget()->hide();
  Widget()->setWindowModality(Qt::NonModal);
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  if (modal_ && result != cmNull && loop_) loop_->quit();
}

void TForm::Close() {
  if (inClose_) return;
  inClose_ = true;
  Raise(OnClose);
  if (modal_) {
    SetModalResult(modalResult_ != cmNull ? modalResult_ : cmCancel);
  } else {
    windowOpen_ = false;
  }
  Widget()->close();
  inClose_ = false;
  if (!modal_) FormClosed(*this);
}

void TForm::WindowCloseCommand() {
  if (inClose_) return;
  if (TApplication* application = Application()) application->CloseCommandCame(*this);
  Close();
}

void TForm::EscapeKey() {
  bool hasCancel = false;
  for (const auto& component : components_) {
    auto* button = dynamic_cast<TButton*>(component.get());
    if (!button || !button->Cancel()) continue;
    hasCancel = true;
    if (button->Visible() && button->Enabled()) {
      button->Click();
      return;
    }
  }
  if (!hasCancel && modal_ && Widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint)) WindowCloseCommand();
}

}  // namespace ui
