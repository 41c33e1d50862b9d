#pragma once
// Text with tab characters, drawn as the lists and the printed pages show
// it: each tab moves on to the next stop, every eight average character
// widths from the left edge.
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace wv {

// The width of one average (half-width) character of the font.
double AverageCharWidth(const QFontMetricsF& metrics);
// Draws text with its baseline at y, from x; returns where it ended.
double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, const QFontMetricsF& metrics);
// Where the text, laid out from x, would end.
double TabbedTextEnd(double x, const QString& text, const QFontMetricsF& metrics);

}  // namespace wv
