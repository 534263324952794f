/*
 * Shows hints for the whole application in a single window that the program may replace with a
 * class of its own. An event filter on the Qt application turns each tool-tip request on a widget
 * into a lookup from that widget up through its parents; the text found is measured, placed by the
 * pointer and painted into an image, from which the window also takes its shape. Input, leaving or
 * hiding the widget, or a timer takes the hint away. Program coordinates count y upward from the
 * lower edge of the screen, and they are turned into Qt's downward ones only when the window is
 * placed.
 */
#include "platform/ui/hint_window.h"

#include "platform/ui/qt_convert.h"
#include "platform/ui/window_system.h"
#include "platform/dos/state_reset.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace ui {

// ---- the window's widget ----

class HintSurface final : public QWidget {
 public:
  HintSurface() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    // What the hint does not paint stays see-through, as on a screen where the
    // window is drawn over what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Measure and Repaint both take this font, so the size worked out for a text matches what is
    // drawn.
    setFont(QToolTip::font());
  }

  // painting refers to the window's painting_, so Canvas() gives Redraw's own canvas during the
  // call. The inner block ends the painter before the picture is read for the mask.
  void Repaint(THintWindow& window, TCanvas*& painting) {
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    {
      QPainter painter(&picture_);
      painter.setFont(font());
      TCanvas canvas(painter, width(), height());
      painting = &canvas;
      // Clears the pointer even when Redraw throws. Declared after canvas, it is destroyed first,
      // so the pointer never outlives the canvas it names.
      struct Done {
        TCanvas*& painting;
        ~Done() { painting = nullptr; }
      } done{painting};
      window.Redraw(canvas, canvas.ClientRect());
    }
    // Only the painted pixels belong to the window, also where the windowing
    // system cannot show see-through pixels.
    setMask(QBitmap::fromImage(picture_.createAlphaMask()));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Source mode replaces the pixels, alpha included, instead of blending them over what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

// ---- the window ----

struct THintWindow::Measure {
  explicit Measure(const QFont& font) : image(1, 1, QImage::Format_ARGB32_Premultiplied), painter(&image) {
    painter.setFont(font);
    canvas = std::make_unique<TCanvas>(painter, 1, 1);
  }
  // The order matters: the painter is open on the image and the canvas draws through the painter,
  // so they must be destroyed in reverse.
  QImage image;
  QPainter painter;
  std::unique_ptr<TCanvas> canvas;
  QRect screen;  // the screen of the last showing
};

// Relies on surface_ being declared before measure_ in the class, as the font is read from the
// finished surface.
THintWindow::THintWindow() : surface_(new HintSurface), measure_(std::make_unique<Measure>(surface_->font())) {}

THintWindow::~THintWindow() {
  measure_.reset();
  delete surface_;
}

QWidget* THintWindow::Widget() const { return surface_; }
bool THintWindow::Showing() const { return surface_->isVisible(); }
void THintWindow::HideHintWindow() { surface_->hide(); }

TCanvas& THintWindow::Canvas() { return painting_ != nullptr ? *painting_ : *measure_->canvas; }

void THintWindow::ShowHintWindow(const TRect& rect, const std::string& text) {
  text_ = text;
  // Set by the hint machinery before each showing; it is still empty when a program calls this
  // directly, and the primary screen serves then.
  QRect screen = measure_->screen;
  if (screen.isEmpty() && QGuiApplication::primaryScreen() != nullptr)
    screen = QGuiApplication::primaryScreen()->geometry();
  TRect r = rect;
  const auto shift = [&r](int dx, int dy) {
    r.Left += dx;
    r.Right += dx;
    r.Bottom += dy;
    r.Top += dy;
  };
  // Where the program knows no window's place on the screen, positions are
  // its parent window's, and the compositor keeps the hint on the screen.
  if (ScreenPositionsKnown()) {
    // Right and top come first, so a hint larger than the screen ends with its left and bottom
    // edges at 0. On a screen 1000 wide, Left 950 and Right 1100 become 850 and 1000.
    if (r.Right > screen.width()) shift(screen.width() - r.Right, 0);
    if (r.Top > screen.height()) shift(0, screen.height() - r.Top);
    if (r.Left < 0) shift(-r.Left, 0);
    if (r.Bottom < 0) shift(0, -r.Bottom);
  }
  bounds_ = r;
  // Qt wants the upper edge counted downward: on a screen 1080 high whose top is 0, a Top of 300
  // gives y 780. The size must be set before Repaint, which makes its picture that large.
  surface_->setGeometry(screen.left() + r.Left, screen.top() + screen.height() - r.Top, r.Right - r.Left,
                        r.Top - r.Bottom);
  surface_->Repaint(*this, painting_);
  surface_->show();
  surface_->raise();
}

void THintWindow::Redraw(TCanvas& canvas, const TRect&) {
  const TRect client = canvas.ClientRect();
  canvas.SetColor(HintColor());
  canvas.FillRect(client);
  canvas.SetColor(HintPenColor());
  // Right and Top lie outside the client area, so the last visible column and row are one less.
  const TPoint corners[] = {{0, 0}, {client.Right - 1, 0}, {client.Right - 1, client.Top - 1}, {0, client.Top - 1}, {0, 0}};
  canvas.Polyline(corners);
  canvas.SetTextTransparent(true);
  // Matches the margins Show adds. Two lines of height 15 make a window 34 high; they are drawn at
  // y 17 and y 2, which leaves 2 pixels above and below.
  int y = client.Top - 2;
  for (const std::string& line : HintLines(text_)) {
    y -= canvas.FontHeight();
    canvas.TextOut(4, y, line);
  }
  canvas.SetTextTransparent(false);
}

// Gives at least one line, an empty one for empty text. A break at the end adds an empty line:
// "a\n" gives "a" and "".
std::vector<std::string> HintLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      lines.back() += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

// ---- the application's hint machinery ----

namespace {

const char* const kHintProperty = "tarveloHint";

std::string ActionHint(const QAction* action) {
  return action == nullptr ? std::string() : action->property(kHintProperty).toByteArray().toStdString();
}

}  // namespace

class HintMachinery final : public QObject {
 public:
  // Made at first use and never deleted, so the settings can be used before a Qt application runs
  // and after it has gone.
  static HintMachinery& Instance() {
    static HintMachinery* machinery = nullptr;
    if (machinery == nullptr) machinery = new HintMachinery;
    return *machinery;
  }

  // Watches the application's events once a Qt application runs.
  void Install() {
    // Repeated calls for one application do nothing. The post routine clears installed_, so a
    // later application gets the filter again.
    if (installed_ == qApp || qApp == nullptr) return;
    installed_ = qApp;
    qApp->installEventFilter(this);
    // The window is a widget: it must go before the Qt application does.
    qAddPostRoutine([] {
      Instance().window_.reset();
      Instance().installed_ = nullptr;
    });
  }

  HintWindowClass make;
  int position = 1;
  TColor penColor = clInfoText;
  TColor color = clInfo;
  std::unique_ptr<THintWindow> window_;

  void Hide() {
    hideTimer_.stop();
    shownOver_ = nullptr;
    if (window_) window_->HideHintWindow();
  }

 protected:
  // Events that hide the hint are passed on, so the key or click still does its work in the
  // widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
          const auto* help = static_cast<QHelpEvent*>(event);
          Show(widget, help->pos(), help->globalPos());
          event->accept();
          // Swallowed even when no hint was found: Qt would otherwise offer the event to the
          // parent widgets, which HintAt has already asked.
          return true;  // Qt's own tool-tip never shows
        }
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        if (Showing()) Hide();
        break;
      case QEvent::Leave:
        if (Showing() && watched == shownOver_) Hide();
        break;
      case QEvent::Hide:
        // shownOver_ turns null by itself when its widget is deleted, hence the test before
        // isAncestorOf.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && Showing() && shownOver_ &&
                                                            (widget == shownOver_ || widget->isAncestorOf(shownOver_)))
          Hide();
        break;
      case QEvent::MouseMove:
        // Within one widget the hint can change, as between two tabs or menu items; it stays while
        // the text under the pointer is the same.
        if (Showing() && watched == shownOver_ &&
            HintAt(shownOver_, static_cast<QMouseEvent*>(event)->position().toPoint()) != window_->Text())
          Hide();
        break;
      default: break;
    }
    return false;
  }

 private:
  HintMachinery() {
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, [this] { Hide(); });
  }

  bool Showing() const { return window_ && window_->Showing(); }

  THintWindow& Window() {
    if (!window_) window_ = make ? make() : std::make_unique<THintWindow>();
    return *window_;
  }

  void Show(QWidget* widget, const QPoint& pos, const QPoint& globalPos) {
    const std::string text = HintAt(widget, pos);
    if (text.empty()) {
      if (Showing()) Hide();
      return;
    }
    // The same hint over the same widget stays where it is, and its timer is not restarted.
    if (Showing() && shownOver_ == widget && window_->Text() == text) return;
    THintWindow& window = Window();
    // Tied to the window it belongs to, as some windowing systems want of a pop-up.
    window.Widget()->winId();
    if (QWindow* handle = window.Widget()->windowHandle()) handle->setTransientParent(widget->window()->windowHandle());
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect();
    window.measure_->screen = area;
    // area.bottom() is the last pixel row, so a pointer on that row has y 0. On a screen 1080 high
    // with top 0, global y 779 gives 300.
    window.pointer_ = {globalPos.x() - area.left(), area.bottom() - globalPos.y()};
    int width = 8;
    int height = 4;
    for (const std::string& line : HintLines(text)) {
      const TSize size = window.Canvas().TextExtent(line);
      width = std::max(width, size.Width + 8);
      height += size.Height;
    }
    const TPoint p = window.pointer_;
    // Position 0 puts the lower edge at the pointer; other values put the upper edge 15 below it.
    // With the pointer at 300 and a height of 34, the hint reaches from 251 to 285.
    const int bottom = position == 0 ? p.Y : p.Y - 15 - height;
    window.ShowHintWindow({p.X, bottom, p.X + width, bottom + height}, text);
    shownOver_ = widget;
    hideTimer_.start(kShowFor);
  }

  static constexpr int kShowFor = 10000;  // milliseconds, as long as a tool-tip stays
  QCoreApplication* installed_ = nullptr;
  QPointer<QWidget> shownOver_;
  QTimer hideTimer_;
};

void SetHintWindowClass(HintWindowClass make) { HintMachinery::Instance().make = std::move(make); }
int HintPosition() { return HintMachinery::Instance().position; }
void SetHintPosition(int position) { HintMachinery::Instance().position = position; }
TColor HintPenColor() { return HintMachinery::Instance().penColor; }
void SetHintPenColor(TColor color) { HintMachinery::Instance().penColor = color; }
TColor HintColor() { return HintMachinery::Instance().color; }
void SetHintColor(TColor color) { HintMachinery::Instance().color = color; }

TSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? TSize{} : TSize{screen->geometry().width(), screen->geometry().height()};
}

THintWindow* HintWindow() { return HintMachinery::Instance().window_.get(); }

void FreeHintWindow() {
  // Hide stops the timer and forgets the widget before the window goes.
  HintMachinery::Instance().Hide();
  HintMachinery::Instance().window_.reset();
}

void InstallHints() { HintMachinery::Instance().Install(); }

namespace {
// The application's hints as they start: no hint window, the class library's own class.
const dos::StateReset kReset(dos::ResetStage::Services, [] {
  FreeHintWindow();
  SetHintWindowClass(nullptr);
  SetHintPosition(1);
  SetHintPenColor(clInfoText);
  SetHintColor(clInfo);
});
}  // namespace

void SetObjectHint(QObject& object, const std::string& hint) {
  object.setProperty(kHintProperty, QByteArray::fromStdString(hint));
  HintMachinery::Instance().Install();
}

// p is kept in the coordinates of w at each step up. A menu or menu bar ends the search even where
// its action has no hint, while a tab or item without one falls back to the widget's own hint and
// then to its parents'.
std::string HintAt(QWidget* widget, const QPoint& pos) {
  QPoint p = pos;
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (const auto* menu = qobject_cast<QMenu*>(w)) return ActionHint(menu->actionAt(p));
    if (const auto* bar = qobject_cast<QMenuBar*>(w)) return ActionHint(bar->actionAt(p));
    if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
      const int index = tabs->tabAt(p);
      if (index >= 0 && !tabs->tabToolTip(index).isEmpty()) return FromDisplay(tabs->tabToolTip(index));
    }
    if (const auto* view = qobject_cast<QAbstractItemView*>(w)) {
      // An item's own hint (a name its tile shows cut) goes before the view's.
      const QString tip = view->indexAt(view->viewport()->mapFrom(view, p)).data(Qt::ToolTipRole).toString();
      if (!tip.isEmpty()) return FromDisplay(tip);
    }
    const QByteArray hint = w->property(kHintProperty).toByteArray();
    if (!hint.isEmpty()) return hint.toStdString();
    // Checked after the window's own hint, so a dialog does not show the hint of the window that
    // owns it.
    if (w->isWindow()) break;
    p = w->mapToParent(p);
  }
  return {};
}

}  // namespace ui
