/*
 * Listens to the X11 event stream and, while a modal window is open, reports the window that a
 * window manager's close request is meant for. The constructor looks up the two atoms that
 * identify such a request, so the application object must exist by then; the filter compares each
 * client message with them.
 */
#include "platform/ui/held_close.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace ui {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  // Waits for the server's answer; the reply is malloc'ed by xcb and must be freed here.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

HeldCloseFilter::HeldCloseFilter(std::function<void(WId)> heard) : heard_(std::move(heard)) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  protocols_ = Atom(x11->connection(), "WM_PROTOCOLS");
  deleteWindow_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
}

bool HeldCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (protocols_ == XCB_ATOM_NONE || eventType != "xcb_generic_event_t" || QGuiApplication::modalWindow() == nullptr)
    return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks events sent by another client, as close requests are.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  // Other protocols share the WM_PROTOCOLS type; the first data word tells them apart.
  if (client->format == 32 && client->type == protocols_ && client->data.data32[0] == deleteWindow_)
    heard_(static_cast<WId>(client->window));
  return false;  // Qt goes on with it as ever
}

}  // namespace ui
