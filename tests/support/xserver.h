#pragma once
// A real X server for the tests that need one: Xvfb on a display number it
// finds free, a look at the windows on it as the X server sees them, and
// keys pressed on it.
#include <QProcess>
#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace wv::testing {

class XServer {
 public:
  ~XServer();
  // Starts Xvfb on a display number it finds free.  "" when it cannot, and
  // then whyNot says why.
  QString start(QString* whyNot);

 private:
  QProcess process_;
};

// A connection to an X server, for looking at other programs' windows.
class XDisplay {
 public:
  struct TopWindow {
    uint32_t id;
    QString title;
    qint64 pid;  // -1 when the window does not say
    bool viewable;
  };
  explicit XDisplay(const QString& display);
  ~XDisplay();
  bool connected() const { return conn_ != nullptr; }

  // The windows right under the root window, bottom to top.
  std::vector<TopWindow> topWindows();
  // The top window that holds the keyboard focus, 0 when none does.
  uint32_t focusedTopWindow();
  // Gives the keyboard focus to a window, as another program may.
  void focus(uint32_t window);
  // Presses and lets go of keys as the keyboard would, for whichever window
  // has the focus: ASCII characters and "\r" for Enter.
  bool typeKeys(const QString& keys);
  // The same for keys by their X key symbols.
  bool pressKeys(const std::vector<uint32_t>& keysyms);
  static constexpr uint32_t kEnter = 0xff0d, kF1 = 0xffbe;

 private:
  uint32_t atom(const char* name);
  QByteArray property(uint32_t window, uint32_t property, uint32_t type);

  xcb_connection_t* conn_ = nullptr;
  uint32_t root_ = 0;
};

}  // namespace wv::testing
