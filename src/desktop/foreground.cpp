#include "desktop/foreground.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace wv {

void TakeKeyboardFocus(QWidget& window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection() || !window.isVisible()) return;
  xcb_connection_t* conn = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  // A window that is not mapped yet (just brought back from minimised) cannot
  // take the focus; the window system's own request gives it when it is.
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, id), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  free(attributes);
  if (!viewable) return;
  xcb_set_input_focus(conn, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  xcb_flush(conn);
}

}  // namespace wv
