#pragma once
// TForm: one window of the program, built from its form description
// (":/forms/<name>.frm"). A form class registers its handlers and control
// fields by name in its constructor and then loads its description:
//
//   TBugReportForm::TBugReportForm() : TForm("BugReportForm") {
//     Field("Memo1", Memo1);
//     Handler("Button1OnClick", &TBugReportForm::Button1OnClick);
//     Load();
//   }
//
// Lifecycle: the form object lives until it is destroyed, its controls keep
// their contents. Showing it "creates its window": the set-up handlers
// (OnSetupShow of the form, then of its controls) run, then OnShow. The end
// of a modal showing "destroys the window": it is hidden, contents stay, and
// the next showing runs the set-up again. OnClose runs only through Close().
//
// Forms and their controls belong to the GUI thread. Another thread reaches
// them only through RunOnGuiThread / UpdateOnGuiThread (application.h);
// ShowModal called elsewhere hands itself over.

#include "platform/ui/component.h"
#include "platform/ui/modal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QEventLoop;
class QSize;

namespace ui {

struct FormObject;
class TMainMenu;

enum class TWindowState { Normal, Minimized, Maximized };
// The buttons of a window's frame.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// The screen's free area, where windows open (the screen without its panels),
// in pixels from the screen's top-left corner. A test may put a fixed one in
// place.
struct TScreenArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
class ScreenAreaSource {
 public:
  virtual ~ScreenAreaSource() = default;
  virtual TScreenArea Area() = 0;
};
TScreenArea ScreenArea();
void SetScreenAreaSource(ScreenAreaSource* source);  // nullptr: the real screen

// While one lives, a form shown modally holds back no other window, so that
// the windowing system's close command still reaches the main window (Qt and
// the compositors drop it for a window behind a modal one). Whoever makes one
// holds the other windows' input itself.
class OtherWindowsStayClosable {
 public:
  OtherWindowsStayClosable();
  ~OtherWindowsStayClosable();
  OtherWindowsStayClosable(const OtherWindowsStayClosable&) = delete;
  OtherWindowsStayClosable& operator=(const OtherWindowsStayClosable&) = delete;
};

class TForm : public TControl {
 public:
  // The window's frame around the client area, as the program counts sizes.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 28;

  explicit TForm(std::string formName);
  ~TForm() override;

  // Builds the controls from ":/forms/<formName>.frm"; throws FormError on an
  // unknown class, property, handler or field.
  void Load();
  // The same from a description text (tests, forms kept elsewhere).
  void LoadFromText(std::string_view text, const std::string& source);

  // Shows the window modally and answers its modal result. With a modal
  // driver installed, the driver gets the showing after the set-up and OnShow
  // handlers ran; see ModalShowing in modal.h.
  int ShowModal();
  // Shows the window without a nested loop; creates it first when needed.
  void Show();
  // The window's close command: OnClose, then the window goes; a modal showing
  // ends with cmCancel unless a result was set before.
  void Close();
  bool WindowOpen() const { return windowOpen_; }
  bool Modal() const { return modal_; }
  // Minimising and restoring a shown window keeps it open: no set-up or
  // OnShow handler runs again. A state set before the window shows applies
  // when it shows. Where the windowing system does not restore a minimised
  // window (Wayland), restoring shows the window anew.
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);

  // Keeps the user's clicks and keys off the whole window, its menu
  // included, without changing any control's own enabled state: for work
  // that handles window messages while it changes what the window shows.
  bool InputHeld() const { return inputHeld_; }
  void SetInputHeld(bool held);
  // The frame's buttons: a combination of TBorderIcon values.
  void SetBorderIcons(unsigned icons);

  int ModalResult() const { return modalResult_; }
  // Ends a modal showing with the result; in a form that is not shown modally
  // it is only stored.
  void SetModalResult(int result);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return Width() - kFrameWidth; }
  int ClientHeight() const { return Height() - kFrameHeight; }
  void SetClientWidth(int width) { SetWidth(width + kFrameWidth); }
  void SetClientHeight(int height) { SetHeight(height + kFrameHeight); }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

  // Components by name; nullptr when there is none.
  TComponent* FindComponent(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

  // A component made by code rather than by the description.
  template <class T>
  T* Create(TControl* parent, const std::string& name) {
    auto component = std::make_unique<T>(*this, parent ? parent : this);
    component->SetName(name);
    return static_cast<T*>(Adopt(std::move(component)));
  }
  TComponent* Adopt(std::unique_ptr<TComponent> component);

  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Place() override;
  void SetVisible(bool visible) override;  // true shows the form as Show() does
  // The menu bar above the client area; nullptr when the form has none.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // Positions are counted in the units the layouts were drawn in; the window
  // shows ScaleX (ScaleY) pixels per unit. The scale grows with the window's
  // font, as dialog units do, and beyond that until every control's text fits
  // (TControl::TextWidth) and the menu bar shows all its menus, so that the
  // layout keeps its proportions at any font. Not below 1, unless the layout
  // would not fit on the screen: there the screen's free area bounds it, as
  // cut texts are better than controls out of reach.
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  int PixelsX(int units) const;
  int PixelsY(int units) const;
  // Takes the scale anew from the font and the texts and places everything
  // again; the window does so itself when it is built, when its font changes
  // and each time it opens.
  void FitLayout();

  // For the layer's controls.
  bool Dying() const { return dying_; }
  int MenuBarHeight() const;  // in pixels, at the top of the window
  QObject* ConnectionContext() const { return context_.get(); }
  // Escape presses the Cancel button; a modal window without one that has a
  // close command is closed by it, so that no modal window traps the user.
  void EscapeKey();
  void WindowCloseCommand();
  void WindowResized(int clientWidth, int windowHeight);  // the window below any menu bar

 protected:
  // A handler of any event type of EventHandler (component.h).
  template <class F, class... Args>
  void Handler(const std::string& name, void (F::*method)(TObject*, Args...)) {
    static_assert(std::is_base_of_v<TForm, F>);
    F* self = static_cast<F*>(this);
    handlers_[name] = std::function<void(TObject*, Args...)>(
        [self, method](TObject* sender, Args... args) { (self->*method)(sender, std::forward<Args>(args)...); });
  }
  // After loading, field points at the component of that name; a missing
  // component or one of another class is an error.
  template <class T>
  void Field(const std::string& name, T*& field) {
    fields_.push_back({name, [&field](TComponent* c) { return (field = dynamic_cast<T*>(c)) != nullptr; }});
  }

 private:
  struct FieldBinding {
    std::string name;
    std::function<bool(TComponent*)> assign;
  };

  void Build(const FormObject& root, const std::string& source);
  void ApplyProperties(TComponent& component, const FormObject& object, const std::string& source);
  void BuildChildren(TControl* parent, TComponent* holder, const FormObject& object, const std::string& source);
  void BindFields(const std::string& source);
  void ApplyBorderIcons(const FormValue& value);
  void OpenWindow();
  void EndShowing();
  void RunSetupHandlers(TControl& control);
  void Centre();
  void ShowInState();

  QSize ClientRoom() const;
  void KeepSizeWithinLimits();
  void KeepOnScreen();

  std::string formName_;
  std::string caption_;
  std::string menuName_;  // from the description, found once every component is built
  TMainMenu* menu_ = nullptr;
  TWindowState windowState_ = TWindowState::Normal;
  bool centred_ = false;  // placed in the middle of the screen when it shows
  std::unique_ptr<QObject> context_;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::map<std::string, EventHandler> handlers_;
  std::vector<FieldBinding> fields_;
  int modalResult_ = cmNull;
  bool modal_ = false;
  bool windowOpen_ = false;
  bool everOpened_ = false;
  // The client size the layout is drawn at: what the description or the code
  // that builds the form sets before the window first opens. The window is
  // never smaller than that at the current scale; a size set later (one kept
  // from an earlier run) is taken only above it.
  int layoutWidth_ = 0;
  int layoutHeight_ = 0;
  bool inClose_ = false;
  bool dying_ = false;
  bool building_ = false;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  bool inputHeld_ = false;
  QEventLoop* loop_ = nullptr;  // the nested event loop of a modal showing
};

}  // namespace ui
