#pragma once
// Text with tab characters, drawn as the lists and the printed pages show
// it: each tab moves on to the next stop, every eight average character
// widths from where the line starts.  A run of text between tabs takes up
// the whole columns its width comes nearest to, so a word as wide as a stop
// (four Chinese characters) ends on that stop on any device, and the next
// tab goes on to the stop after it, on paper as on the screen.
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QString>
#include <array>

namespace wv {

// The width of one average (half-width) character of the font.
double AverageCharWidth(const QFontMetricsF& metrics);

// The widths of texts in one font on one device, each character's width
// asked of the font once: for laying out many lines alike.
class TextWidths {
 public:
  explicit TextWidths(const QFontMetricsF& metrics);
  const QFontMetricsF& metrics() const { return metrics_; }
  double column() const { return column_; }  // one average character
  // The width of text[from, from + length).
  double of(const QString& text, qsizetype from, qsizetype length);

 private:
  QFontMetricsF metrics_;
  double column_;
  std::array<double, 128> ascii_;  // negative: not asked yet
  QHash<char16_t, double> others_;
};

// Draws text with its baseline at y, the line starting at x; returns where
// its last character ends.
double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, TextWidths& widths);
double DrawTabbedText(QPainter& painter, double x, double y, const QString& text, const QFontMetricsF& metrics);
// Where the last character of the text, laid out from x, would end (x for a
// text of tabs alone).
double TabbedTextEnd(double x, const QString& text, TextWidths& widths);
double TabbedTextEnd(double x, const QString& text, const QFontMetricsF& metrics);

}  // namespace wv
