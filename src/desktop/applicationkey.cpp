#include "desktop/applicationkey.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace wv {

ApplicationKey::ApplicationKey(QObject* owner, Qt::Key key, std::function<void()> onPress)
    : QObject(owner), key_(key), onPress_(std::move(onPress)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool ApplicationKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == key_) {
      // The press is taken here, so no window sees it (or sees it again as
      // it travels up to its parents).
      if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && onPress_) onPress_();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wv
