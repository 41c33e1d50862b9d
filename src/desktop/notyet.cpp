/*
 * Puts the window's name into a fixed notice and shows it through the desktop's message box.
 */
#include "desktop/notyet.h"

#include "desktop/desktop.h"

namespace wv {

QString NotYetText(const QString& windowName) { return QString::fromUtf8("此功能（%1）尚未提供。").arg(windowName); }

void NotYetAvailable(const QString& windowName) {
  Message(NotYetText(windowName), QString::fromUtf8("信息提示"), Icon::Information);
}

}  // namespace wv
