#include "desktop/printing.h"

#include <QPaintDevice>
#include <QPainter>

namespace wv {

QString NotAcceptedText(const QString& printer) {
  return QString::fromUtf8("打印机“%1”没有接受打印的文档。").arg(printer);
}

QString NoPrinterText() {
  return QString::fromUtf8("    对不起！请您检查打印机是否安装完毕，然后打印！！    ");
}

QFont PageFont(const QPainter& painter, const QString& family, double points) {
  QFont font(family);
  // The painter scales by the device's dots per millimetre, and a point size
  // is already turned into the device's dots: take that scale off once.
  const double dpi = painter.device() ? painter.device()->logicalDpiY() : 72.0;
  font.setPointSizeF(points * 25.4 / dpi);
  return font;
}

}  // namespace wv
