#pragma once
// The base of every window: load and unload handlers, the window's own key
// handling, modal shows that block, "close myself and show the next one", and
// the registry through which a window is loaded when first touched.
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <typeindex>

#include "desktop/shortage.h"

class QMenuBar;

namespace wv {

class CommandButton;

inline constexpr int kTwipsPerPixel = 15;
inline int Px(int twips) { return twips / kTwipsPerPixel; }

class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(const QString& name);
  ~Window() override;

  // Handlers a window overrides.
  virtual void load() {}                              // when first touched
  virtual void unload() {}                            // when closed
  virtual bool formKey(QKeyEvent*) { return false; }  // keys first, for the whole window; true = handled

  // Shows the window modally; returns when it has closed and every window it
  // handed over to (closeThenShow) has closed too.
  void showModal();
  void showModeless();
  // Closes and unloads the window: it is destroyed, and the next touch loads
  // a fresh one.
  void closeWindow();
  // Closes this window, then shows next modally in its place: the modal show
  // that showed this one goes on with next, so handing over nests no deeper.
  void closeThenShow(std::function<Window*()> next);
  template <class F>
  void closeThenShow();
  // Loads window F while this one stays open, then hands over to it as
  // closeThenShow does.  When F's load runs out of memory the user is told
  // and this window stays as it was.
  template <class F>
  void loadThenShow();
  // Drops a window whose load did not end: it is closed and destroyed
  // without its unload, so a half-loaded window neither stays nor writes.
  void discard();

  bool isClosed() const { return closed_; }
  bool isModalShown() const { return modal_; }
  // Client area size from design twips.  With a menu bar the window is that
  // much higher: the client area lies below the bar.
  void setClientTwips(int width, int height);
  // A menu bar along the top, as high as its font needs (measured again when
  // the window is shown, once its entries are in).  Controls placed by twips
  // go into the client area below it.  Call it before placing any control.
  QMenuBar* addMenuBar(const QString& name);
  // Moves the window to the middle of the screen.  A window that nothing
  // placed opens there too, the first time it is shown, rather than where
  // the window system happens to put it (the screen's corner without a
  // window manager).
  void centreOnScreen();
  void setRefuseCloseBox(bool refuse) { refuseCloseBox_ = refuse; }
  void setKeyPreview(bool on) { keyPreview_ = on; }

  // Creates a control in the client area, names it and places it by twips.
  template <class T>
  T* add(const QString& name, int left, int top, int width, int height) {
    T* control = new T(clientArea());
    place(control, name, left, top, width, height);
    return control;
  }
  void place(QWidget* control, const QString& name, int left, int top, int width, int height);
  // A command button with its caption, placed by twips.
  CommandButton* addButton(const QString& name, const QString& caption, int left, int top, int width, int height);
  // The colour of the window's ground.
  void setBackColor(const QColor& color);
  template <class T>
  T* control(const QString& name) const {
    return findChild<T*>(name);
  }

 signals:
  void windowClosed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool closed_ = false;
  bool modal_ = false;
  bool refuseCloseBox_ = false;
  bool keyPreview_ = true;
  bool closingNow_ = false;
  QWidget* clientArea() { return client_ ? client_ : this; }
  // Closes the window for good, after its unload when unloading: it is
  // forgotten, hidden, its modal show ends, and the event loop destroys it.
  void drop(bool unloading);
  void fitMenuBar();
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QSize clientSize_;  // fixed client size in pixels; empty when the window is sizable
};

// Load-on-touch: the one instance of each window class.
namespace forms {
Window* Find(std::type_index type);
void Register(std::type_index type, Window* window);
// The open window with this form name ("Form1"), or nullptr.  For windows
// that write into a window they do not know by type.
Window* FindNamed(const QString& formName);
void Forget(Window* window);
// Closes every loaded window (tests start each case from none).
void UnloadAll();
// Destroys the windows closed so far (the event loop does it on its own).
void FlushClosed();

// Runs the window's load under the busy pointer (a load may read a large
// file).  A load that fails leaves no window: it is discarded, and the
// failure goes on to the caller.
void Load(Window& window);

template <class F>
F& Get() {
  if (Window* w = Find(typeid(F))) return *static_cast<F*>(w);
  F* f = new F();
  Register(typeid(F), f);
  Load(*f);
  return *f;
}

// Get, for an opening the user asked for: nullptr, the user told, when the
// window's load ran out of memory (shortage.h).
template <class F>
F* TryGet() {
  F* window = nullptr;
  WithinMemory([&window] { window = &Get<F>(); });
  return window;
}

template <class F>
bool Loaded() {
  return Find(typeid(F)) != nullptr;
}
}  // namespace forms

template <class F>
void Window::closeThenShow() {
  closeThenShow([]() -> Window* { return &forms::Get<F>(); });
}

template <class F>
void Window::loadThenShow() {
  if (F* next = forms::TryGet<F>()) closeThenShow([next]() -> Window* { return next; });
}

}  // namespace wv
