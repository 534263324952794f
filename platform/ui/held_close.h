#pragma once
// The window manager's close command for a window that a modal window holds
// back never reaches that window: Qt drops it, as a window behind a modal one
// takes no close. On X11 the layer still hears it here. Layer-internal.

#include <QAbstractNativeEventFilter>
#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <functional>

namespace ui {

class HeldCloseFilter final : public QAbstractNativeEventFilter {
 public:
  // heard gets the native window the command was for, while a modal window is up.
  explicit HeldCloseFilter(std::function<void(WId)> heard);
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void(WId)> heard_;
  std::uint32_t protocols_ = 0;     // WM_PROTOCOLS; 0 where there is no X11 connection
  std::uint32_t deleteWindow_ = 0;  // WM_DELETE_WINDOW
};

}  // namespace ui
