/*
 * Answers questions about the pointer by asking Qt, through a replaceable service: the free
 * functions forward to whichever PointerState is current at the moment of the call.
 */
#include "platform/ui/pointer.h"

#include "platform/ui/component.h"
#include "platform/ui/replaceable.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace ui {
namespace {

class RealPointer final : public PointerState {
 public:
  bool ApplicationActive() override { return QGuiApplication::applicationState() == Qt::ApplicationActive; }
  bool Over(const TControl& control) override {
    // Null when no widget of this application lies under the cursor. A child widget inside the
    // control counts as the control itself.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under != nullptr && (under == control.Widget() || control.Widget()->isAncestorOf(under));
  }
};

Replaceable<PointerState, RealPointer> g_pointer;

}  // namespace

bool ApplicationActive() { return g_pointer.Current().ApplicationActive(); }
bool PointerOver(const TControl& control) { return g_pointer.Current().Over(control); }
void SetPointerState(PointerState* state) { g_pointer.Replace(state); }

}  // namespace ui
