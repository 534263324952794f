/*
 * Answers both questions from Qt's platform name: true unless that name starts with "wayland".
 */
#include "platform/ui/window_system.h"

#include <QGuiApplication>

namespace ui {
namespace {

// "wayland", "wayland-egl", ...
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool ScreenPositionsKnown() { return !OnWayland(); }
bool MinimisedWindowsRestorable() { return !OnWayland(); }

}  // namespace ui
