/*
 * Runs a private Xvfb process and looks at it as a separate X client over xcb. XServer::start()
 * returns the display string from which an XDisplay is built, and the server lasts only as long as
 * its XServer object, so that object has to outlive its displays. XDisplay keeps one connection
 * and the root window found on connecting. Its public calls do nothing on a display that failed to
 * connect and give an empty list, 0 or false. Replies are waited for at once and released with
 * free(), as xcb allocates them with malloc.
 */
#include "support/xserver.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QStandardPaths>

#include <cstdlib>
#include <cstring>

namespace wv::testing {

// Asks Xvfb to end, and kills it if it is still there after 5 seconds. The last wait lets QProcess
// collect the exit before process_ is destroyed.
XServer::~XServer() {
  if (process_.state() != QProcess::NotRunning) {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(2000);
  }
}

QString XServer::start(QString* whyNot) {
  const QString program = QStandardPaths::findExecutable("Xvfb");
  if (program.isEmpty()) {
    *whyNot = "Xvfb is not installed";
    return {};
  }
  // With "-displayfd 1" Xvfb picks a free display itself and writes its number and a newline to
  // standard output, so parallel runs do not collide.
  process_.start(program, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  QByteArray out;
  // The number may come in pieces, so reading goes on until the newline; "99\n" then becomes
  // ":99". Each wait has its own 10 seconds, and no output at all fails in toInt below.
  if (process_.waitForStarted(5000))
    while (!out.contains('\n') && process_.waitForReadyRead(10000)) out += process_.readAllStandardOutput();
  bool ok = false;
  const int number = out.trimmed().toInt(&ok);
  if (!ok) *whyNot = "Xvfb did not start";
  return ok ? QString(":%1").arg(number) : QString();
}

XDisplay::XDisplay(const QString& display) {
  int screen = 0;
  xcb_connection_t* conn = xcb_connect(display.toLocal8Bit().constData(), &screen);
  if (xcb_connection_has_error(conn)) {
    // xcb_connect returns an object even on failure, which must still be released. conn_ stays
    // null, which is what connected() reports.
    xcb_disconnect(conn);
    return;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
  // The display string may name a screen other than the first, so this steps to it before taking
  // its root.
  for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  conn_ = conn;
}

XDisplay::~XDisplay() {
  if (conn_) xcb_disconnect(conn_);
}

// Creates the atom if the server does not know it yet; 0 means the request failed. Like
// property(), it relies on the caller having checked conn_.
uint32_t XDisplay::atom(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  uint32_t a = reply ? reply->atom : 0;
  free(reply);
  return a;
}

// Reads at most 4096 bytes, as the length of 1024 counts 32-bit units. A property that is absent
// or of another type gives an empty array.
QByteArray XDisplay::property(uint32_t window, uint32_t property, uint32_t type) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, property, type, 0, 1024), nullptr);
  QByteArray value;
  if (reply && reply->type == type) {
    const int bytes = xcb_get_property_value_length(reply);
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), bytes);
  }
  free(reply);
  return value;
}

std::vector<XDisplay::TopWindow> XDisplay::topWindows() {
  std::vector<TopWindow> out;
  if (!conn_) return out;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, root_), nullptr);
  if (!tree) return out;
  const uint32_t name = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING"), pidAtom = atom("_NET_WM_PID");
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    TopWindow w{children[i], {}, -1, false};
    // A window may vanish after the tree was read; its reply is then null and it is listed as not
    // viewable.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, children[i]), nullptr);
    w.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    w.title = QString::fromUtf8(property(children[i], name, utf8));
    const QByteArray pid = property(children[i], pidAtom, XCB_ATOM_CARDINAL);
    // A 32-bit property arrives in this client's byte order, so its four bytes are copied as they
    // are. Without them pid stays -1.
    if (pid.size() >= 4) {
      uint32_t value = 0;
      memcpy(&value, pid.constData(), 4);
      w.pid = value;
    }
    out.push_back(w);
  }
  free(tree);
  return out;
}

// The focus is often on a child window, so this climbs parent by parent until the parent is the
// root. No focus, focus following the pointer, and focus on the root itself all give 0.
uint32_t XDisplay::focusedTopWindow() {
  if (!conn_) return 0;
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr);
  uint32_t window = reply ? reply->focus : 0;
  free(reply);
  // Up to the window right under the root.
  while (window != 0 && window != root_ && window != XCB_INPUT_FOCUS_POINTER_ROOT) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr);
    if (!tree) return 0;
    const uint32_t parent = tree->parent;
    free(tree);
    if (parent == root_) return window;
    window = parent;
  }
  return 0;
}

void XDisplay::focus(uint32_t window) {
  if (!conn_) return;
  xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));  // waits until it is done
}

bool XDisplay::typeKeys(const QString& keys) {
  std::vector<uint32_t> keysyms;
  for (QChar c : keys) keysyms.push_back(c == '\r' ? kEnter : c.unicode());  // Latin-1 stands for itself
  return pressKeys(keysyms);
}

bool XDisplay::pressKeys(const std::vector<uint32_t>& keysyms) {
  if (!conn_) return false;
  const xcb_setup_t* setup = xcb_get_setup(conn_);
  // Keycodes run from min to max inclusive, hence the + 1: 8 to 255 makes 248.
  const uint8_t first = setup->min_keycode, count = static_cast<uint8_t>(setup->max_keycode - first + 1);
  xcb_get_keyboard_mapping_reply_t* map =
      xcb_get_keyboard_mapping_reply(conn_, xcb_get_keyboard_mapping(conn_, first, count), nullptr);
  if (!map) return false;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  const int perKey = map->keysyms_per_keycode;
  bool all = true;
  for (uint32_t wanted : keysyms) {
    int keycode = 0;
    // Compares only the first symbol of each keycode, the one typed without Shift, since no
    // modifier is pressed here. The table holds perKey symbols for each keycode in turn.
    for (int k = 0; k < count && !keycode; ++k)
      if (syms[k * perKey] == wanted) keycode = first + k;
    if (!keycode) {
      // A symbol without a key is skipped and the rest are still pressed; the result is then
      // false.
      all = false;
      continue;
    }
    xcb_test_fake_input(conn_, XCB_KEY_PRESS, static_cast<uint8_t>(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(conn_, XCB_KEY_RELEASE, static_cast<uint8_t>(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  free(map);
  free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));  // waits until they are done
  return all;
}

}  // namespace wv::testing
