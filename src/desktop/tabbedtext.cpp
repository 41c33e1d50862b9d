#include "desktop/tabbedtext.h"

#include <cmath>

#include "desktop/printing.h"

namespace wv {

double AverageCharWidth(const QFontMetricsF& metrics) { return metrics.horizontalAdvance(QLatin1Char('0')); }

double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, const QFontMetricsF& metrics) {
  const double tabStop = AverageCharWidth(metrics) * kTabStopColumns;
  qsizetype from = 0;
  while (true) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
    const QString piece = text.mid(from, tab < 0 ? -1 : tab - from);
    if (!piece.isEmpty()) {
      painter.drawText(QPointF(x, y), piece);
      x += metrics.horizontalAdvance(piece);
    }
    if (tab < 0) return x;
    x = (std::floor(x / tabStop + 1e-9) + 1) * tabStop;
    from = tab + 1;
  }
}

}  // namespace wv
