#pragma once
// Components and controls as program code sees them. Every component belongs
// to one form, which owns it; a control stands for one widget inside the
// form's window. Positions are the program's: Left and Bottom from the
// lower-left corner of the parent's client area, Width x Height; only the
// layer turns them into Qt's top-left coordinates.

#include "platform/ui/fonts.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QObject;
class QWidget;

namespace ui {

class TForm;
class TControl;
class TCanvas;
class TPopupMenu;
struct FormValue;
struct TRect;  // canvas.h

class TObject {
 public:
  virtual ~TObject() = default;
};

// Event handlers take the sender first, as the program's handlers do.
using TNotifyEvent = std::function<void(TObject* sender)>;
using TIndexEvent = std::function<void(TObject* sender, int index)>;
// A change about to happen; clearing allow refuses it.
using TTabChangeEvent = std::function<void(TObject* sender, int newTab, bool& allow)>;
using TMeasureTabEvent = std::function<void(TObject* sender, int index, int& width)>;
using TDrawTabEvent =
    std::function<void(TObject* sender, TCanvas& canvas, const TRect& rect, int index, bool selected)>;
using EventHandler = std::variant<TNotifyEvent, TIndexEvent, TTabChangeEvent, TMeasureTabEvent, TDrawTabEvent>;

class TComponent : public TObject {
 public:
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TForm& Owner() const { return owner_; }

  // A property from a form description; false when the class has no such property.
  virtual bool SetProperty(const std::string& name, const FormValue& value);
  // Called once all properties of the description are applied.
  virtual void Loaded() {}
  // A component without a window that holds others (a menu its items).
  virtual bool HoldsComponents() const { return false; }
  // A component written inside this one in a description; false when it does not fit.
  virtual bool InsertComponent(TComponent&) { return false; }

  // The event property of that name, for the loader; false when there is none.
  bool BindEvent(const std::string& name, const EventHandler& handler, std::string& error);
  bool HasEvent(const std::string& name) const;

 protected:
  explicit TComponent(TForm& owner);

  // slot is an event member of the component, of one of the EventHandler types.
  template <class Event>
  void DeclareEvent(const char* name, Event& slot) {
    events_.push_back({name, [&slot](const EventHandler& handler) {
                         const Event* bound = std::get_if<Event>(&handler);
                         if (bound) slot = *bound;
                         return bound != nullptr;
                       }});
  }
  // False while the form is being torn down, and for good once an internal
  // error is being reported: events then reach no handler of the program.
  bool HandlersListen() const;
  // Runs a handler unless it is unset or handlers do not listen.
  void Raise(const TNotifyEvent& event);
  void Raise(const TIndexEvent& event, int index);
  // The object that Qt connections hang on: dropped before the form's widgets go.
  QObject* Context() const;

 private:
  struct EventSlot {
    const char* name;
    std::function<bool(const EventHandler&)> bind;  // false when the handler does not fit
  };
  TForm& owner_;
  std::string name_;
  std::vector<EventSlot> events_;
};

// How a control takes its place: where its bounds say, or over the whole
// client area of its parent (and over the other controls there).
enum class TAlign { None, Client };

// The sides of its parent that a control keeps its distance to when the
// parent changes size. A control kept at two opposite sides stretches.
enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TControl : public TComponent {
 public:
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  const std::vector<TControl*>& Controls() const { return children_; }

  int Left() const { return left_; }
  int Bottom() const { return bottom_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetBottom(int bottom);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int bottom, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);  // None goes back to the bounds, which aligning left alone
  // A combination of TAnchor values; akLeft | akBottom unless the description says otherwise.
  unsigned Anchors() const { return anchors_; }

  bool Enabled() const { return enabled_; }
  // On a container this sets the same value on every control inside it.
  virtual void SetEnabled(bool enabled);
  bool Visible() const;
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }  // empty face: the style's font
  // 0xRRGGBB; a negative value (a system colour) restores the style's colour.
  virtual void SetColor(int rgb);
  virtual void SetPenColor(int rgb);
  void SetFocus();
  // The wait pointer over the control, or its normal pointer again.
  void SetBusyPointer(bool busy);

  // Runs when the form's window is created, after the form's own set-up
  // handler: first the control's own set-up, then its handler.
  virtual void SetupShow() {}
  TNotifyEvent OnSetupShow;

  QWidget* Widget() const { return widget_; }
  // Where child controls live: the widget itself unless a control says otherwise.
  virtual QWidget* ClientWidget() const { return widget_; }

  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Loaded() override;

  // The menu that a right click on the control shows; nullptr for none.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Puts the widget where Left, Bottom, Width and Height say, in the form's
  // scale (TForm::ScaleX); re-places the children, whose bottom edges stay
  // where they were.
  virtual void Place();
  void PlaceChildren();
  // The width in pixels that the control's text needs to show whole; 0 for a
  // control without text. The form scales its layout so that it fits.
  virtual int TextWidth() const { return 0; }

 protected:
  // The widget is created by the subclass with ClientWidget() of parent as its
  // Qt parent (the form's window for a control without a parent control).
  TControl(TForm& owner, TControl* parent, QWidget* widget);
  static QWidget* ParentWidgetFor(TForm& owner, TControl* parent);
  void KeepAnchoredMargins();
  void StoreBounds(int left, int bottom, int width, int height);

 private:
  friend class TForm;
  TControl* parent_;
  QWidget* widget_;
  std::vector<TControl*> children_;
  int left_ = 0, bottom_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true;
  TAlign align_ = TAlign::None;
  unsigned anchors_ = akLeft | akBottom;
  int rightMargin_ = 0;  // the distances an anchored control keeps, from its designed place
  int topMargin_ = 0;
  bool showHint_ = true;
  std::string hint_;
  TFont font_;
  std::string popupMenuName_;  // from the description, found when the form is built
  TPopupMenu* popupMenu_ = nullptr;
};

}  // namespace ui
