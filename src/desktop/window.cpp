/*
 * Carries a window from its first touch to its destruction. forms::Get registers a new window and
 * runs its load through forms::Load; closing goes through drop, which unloads, forgets, hides and
 * leaves the deletion to the event loop. A modal show keeps a frame on a shared stack, and
 * closeThenShow leaves the next window in that frame for the loop in showModal to pick up. The
 * registry and the frames are plain statics without locks, for use from the GUI thread.
 */
#include "desktop/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <map>
#include <vector>

#include "desktop/controls.h"
#include "desktop/desktop.h"

namespace wv {
namespace {

std::map<std::type_index, QPointer<Window>>& Registry() {
  static std::map<std::type_index, QPointer<Window>> registry;
  return registry;
}

// One frame per running modal show: the window shown and the window it
// handed over to.
struct ModalFrame {
  Window* window;
  // Stays empty unless closeThenShow fills it, and an empty one ends the loop in showModal.
  std::function<Window*()> next;
};
std::vector<ModalFrame*>& Frames() {
  static std::vector<ModalFrame*> frames;
  return frames;
}

}  // namespace

Window::Window(const QString& name) : QWidget(nullptr, Qt::Window) {
  setObjectName(name);
  // Qt must not delete the window on close, since drop does that itself with deleteLater.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

Window::~Window() { forms::Forget(this); }

void Window::place(QWidget* control, const QString& name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(Px(left), Px(top), Px(width), Px(height));
  // Lets eventFilter offer the control's key presses to formKey before the control gets them.
  control->installEventFilter(this);
}

CommandButton* Window::addButton(const QString& name, const QString& caption, int left, int top, int width,
                                 int height) {
  auto* button = add<CommandButton>(name, left, top, width, height);
  button->setText(caption);
  return button;
}

void Window::setBackColor(const QColor& color) {
  QPalette ground = palette();
  ground.setColor(QPalette::Window, color);
  setPalette(ground);
  setAutoFillBackground(true);
}

void Window::setClientTwips(int width, int height) {
  clientSize_ = QSize(Px(width), Px(height));
  setFixedSize(clientSize_);
  fitMenuBar();
}

QMenuBar* Window::addMenuBar(const QString& name) {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(name);
  client_ = new QWidget(this);
  client_->setObjectName("client");
  fitMenuBar();
  return menuBar_;
}

void Window::fitMenuBar() {
  if (!menuBar_) return;
  const int bar = menuBar_->sizeHint().height();
  // The new size brings a resizeEvent and so this method again; it settles because the second call
  // asks for the same size.
  if (clientSize_.isValid()) setFixedSize(clientSize_.width(), clientSize_.height() + bar);
  menuBar_->setGeometry(0, 0, width(), bar);
  client_->setGeometry(0, bar, width(), height() - bar);
}

void Window::showEvent(QShowEvent* event) {
  fitMenuBar();
  if (isWindow() && !testAttribute(Qt::WA_Moved)) centreOnScreen();  // moving it marks it placed
  QWidget::showEvent(event);
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitMenuBar();
}

void Window::centreOnScreen() {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void Window::showModal() {
  QPointer<Window> current = this;
  while (current && !current->closed_ && !TheDesktop().ending()) {
    ModalFrame frame{current, {}};
    Frames().push_back(&frame);
    current->modal_ = true;
    TheDesktop().runModal(*current);
    Frames().pop_back();
    // The window may have been destroyed while its modal show ran, hence the guarded pointer.
    if (current) current->modal_ = false;
    if (!frame.next) break;
    // Runs only after the previous window's show has returned and its frame is gone. A null result
    // ends the loop.
    current = frame.next();
  }
  // A busy pointer handed over to a window that did not show goes now.
  TheDesktop().releaseHeldBusy();
}

void Window::showModeless() {
  if (TheDesktop().ending() || closed_) return;
  show();
  raise();
  activateWindow();
}

void Window::closeWindow() { drop(true); }

void Window::discard() { drop(false); }

void Window::drop(bool unloading) {
  if (closed_) return;
  // Set before unload, so that an unload that closes its own window returns at once. From here
  // Find no longer gives this window, so an unload that reached it through forms::Get would load a
  // second one.
  closed_ = true;
  if (unloading) unload();
  forms::Forget(this);
  closingNow_ = true;
  hide();
  closingNow_ = false;
  emit windowClosed();
  // Deferred because the close often comes from a handler of one of the window's own controls,
  // which must outlive that call.
  deleteLater();
}

void Window::closeThenShow(std::function<Window*()> next) {
  for (auto it = Frames().rbegin(); it != Frames().rend(); ++it) {
    if ((*it)->window == this) {
      (*it)->next = std::move(next);
      closeWindow();
      return;
    }
  }
  // No modal show is running for this window, so the next one gets a modal show of its own from
  // here.
  closeWindow();
  if (Window* w = next()) w->showModal();
}

void Window::closeEvent(QCloseEvent* event) {
  if (closed_ || closingNow_) {
    event->accept();
    return;
  }
  if (refuseCloseBox_ || TheDesktop().ending()) {
    event->ignore();
    return;
  }
  // The event is refused because closeWindow does the hiding and arranges the destruction itself.
  event->ignore();
  closeWindow();
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (formKey(event)) return;
  QWidget::keyPressEvent(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (keyPreview_ && event->type() == QEvent::KeyPress && watched != this) {
    if (formKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

namespace forms {

void Load(Window& window) {
  try {
    // Lives inside the try block, so it is gone before the handler discards the window.
    const BusyPointer busy;
    window.load();
  } catch (...) {
    window.discard();
    throw;
  }
}

Window* Find(std::type_index type) {
  auto it = Registry().find(type);
  if (it == Registry().end()) return nullptr;
  Window* w = it->second.data();
  if (!w || w->isClosed()) {
    Registry().erase(it);
    return nullptr;
  }
  return w;
}

// Get calls this before Load, so a load that touches its own window type finds this instance
// instead of creating another without end.
void Register(std::type_index type, Window* window) { Registry()[type] = window; }

Window* FindNamed(const QString& formName) {
  for (auto& [type, w] : Registry())
    if (w && !w->isClosed() && w->objectName() == formName) return w.data();
  return nullptr;
}

void Forget(Window* window) {
  for (auto it = Registry().begin(); it != Registry().end();) {
    if (it->second.data() == window || it->second.isNull())
      it = Registry().erase(it);
    else
      ++it;
  }
}

void UnloadAll() {
  // Works on a copy, since each close erases from the registry. The guarded pointers cover a
  // window destroyed by the unload of another.
  std::vector<QPointer<Window>> open;
  for (auto& [type, w] : Registry())
    if (w) open.push_back(w);
  for (auto& w : open)
    if (w) w->closeWindow();
  Registry().clear();
  FlushClosed();
}

// Deletes at once what deleteLater has queued, for other objects too, so no caller may still be
// inside a closed window's method.
void FlushClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace forms
}  // namespace wv
