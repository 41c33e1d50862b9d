#include "desktop/notyet.h"

#include "desktop/desktop.h"

namespace wv {

void NotYetAvailable(const QString& windowName) {
  Message(QString::fromUtf8("此功能（%1）尚未提供。").arg(windowName), QString::fromUtf8("信息提示"),
          Icon::Information);
}

}  // namespace wv
