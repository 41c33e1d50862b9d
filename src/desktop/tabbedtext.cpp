/*
 * Lays out a line with tabs by counting in whole average-character columns rather than pixels.
 * Drawing and measuring share one walk, WalkTabbedText, so the end that TabbedTextEnd gives
 * matches what DrawTabbedText paints. The walk takes its widths from TextWidths, which a caller
 * with many lines passes in again to reuse what it has measured.
 */
#include "desktop/tabbedtext.h"

#include <cmath>

#include "desktop/printing.h"

namespace wv {

double AverageCharWidth(const QFontMetricsF& metrics) { return metrics.horizontalAdvance(QLatin1Char('0')); }

TextWidths::TextWidths(const QFontMetricsF& metrics) : metrics_(metrics), column_(AverageCharWidth(metrics)) {
  ascii_.fill(-1);
}

double TextWidths::of(const QString& text, qsizetype from, qsizetype length) {
  double width = 0;
  for (qsizetype i = from; i < from + length; ++i) {
    const char16_t c = text[i].unicode();
    // A surrogate is half a character and has no width of its own, so the whole range is measured
    // in one go.
    if (QChar::isSurrogate(c)) return metrics_.horizontalAdvance(text.mid(from, length));
    if (c < ascii_.size()) {
      if (ascii_[c] < 0) ascii_[c] = metrics_.horizontalAdvance(QChar(c));
      width += ascii_[c];
      continue;
    }
    auto known = others_.constFind(c);
    if (known == others_.cend()) known = others_.insert(c, metrics_.horizontalAdvance(QChar(c)));
    width += *known;
  }
  return width;
}

namespace {
// Walks the text's pieces between tabs from x, handing each to put at its
// place (with where it starts in the text and its length); returns where the
// last piece ends.
template <class Put>
double WalkTabbedText(double x, const QString& text, TextWidths& widths, Put put) {
  const double columnWidth = widths.column();
  long long column = 0;  // where the next piece starts, in columns from x
  double end = x;
  qsizetype from = 0;
  while (true) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
    const qsizetype length = (tab < 0 ? text.size() : tab) - from;
    if (length > 0) {
      const double at = x + static_cast<double>(column) * columnWidth;
      put(at, from, length);
      const double width = widths.of(text, from, length);
      end = at + width;
      // Only the position of the next piece is rounded; end keeps the true width. With 6 pixel
      // columns a 50 pixel piece counts as 8 columns.
      column += std::llround(width / columnWidth);
    }
    if (tab < 0) return end;
    // A tab always moves on: with stops every 8 columns, column 3 goes to 8, and column 8 goes to
    // 16.
    column = (column / kTabStopColumns + 1) * kTabStopColumns;
    from = tab + 1;
  }
}
}  // namespace

double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, TextWidths& widths) {
  return WalkTabbedText(x, text, widths, [&](double at, qsizetype from, qsizetype length) {
    painter.drawText(QPointF(at, y), text.mid(from, length));
  });
}

double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, const QFontMetricsF& metrics) {
  TextWidths widths(metrics);
  return DrawTabbedText(painter, x, y, text, widths);
}

double TabbedTextEnd(double x, const QString& text, TextWidths& widths) {
  return WalkTabbedText(x, text, widths, [](double, qsizetype, qsizetype) {});
}

double TabbedTextEnd(double x, const QString& text, const QFontMetricsF& metrics) {
  TextWidths widths(metrics);
  return TabbedTextEnd(x, text, widths);
}

}  // namespace wv
