#include "desktop/tabbedtext.h"

#include <cmath>

#include "desktop/printing.h"

namespace wv {

double AverageCharWidth(const QFontMetricsF& metrics) { return metrics.horizontalAdvance(QLatin1Char('0')); }

namespace {
// Walks the text's pieces between tabs from x, handing each to put at its
// place; returns where the text ends.
template <class Put>
double WalkTabbedText(double x, const QString& text, const QFontMetricsF& metrics, Put put) {
  const double tabStop = AverageCharWidth(metrics) * kTabStopColumns;
  qsizetype from = 0;
  while (true) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
    const QString piece = text.mid(from, tab < 0 ? -1 : tab - from);
    if (!piece.isEmpty()) {
      put(x, piece);
      x += metrics.horizontalAdvance(piece);
    }
    if (tab < 0) return x;
    x = (std::floor(x / tabStop + 1e-9) + 1) * tabStop;
    from = tab + 1;
  }
}
}  // namespace

double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, const QFontMetricsF& metrics) {
  return WalkTabbedText(x, text, metrics, [&](double at, const QString& piece) { painter.drawText(QPointF(at, y), piece); });
}

double TabbedTextEnd(double x, const QString& text, const QFontMetricsF& metrics) {
  return WalkTabbedText(x, text, metrics, [](double, const QString&) {});
}

}  // namespace wv
