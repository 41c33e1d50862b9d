/*
 * Paints a window into an image and finds its text again by looking for dark, nearly colourless
 * pixels. Bands are worked out in window coordinates, which match image pixels at a device pixel
 * ratio of 1, and are cut to the image before a scan reads from it. The column check draws the
 * window once and measures heading and row in that same image.
 */
#include "support/drawn.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "desktop/controls.h"

namespace wv::testing {
namespace {

// Text is drawn in black, its thin strokes in grey; frames are lighter, and
// the focus frame and highlights are coloured.
bool IsInk(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  // Grey 120,120,120 is ink: its grey value is 120 and its channels do not differ. Pure blue is
  // darker still at 39, but its channels lie 255 apart, so a focus frame in that colour is passed
  // over.
  return qGray(pixel) < 160 && std::max({r, g, b}) - std::min({r, g, b}) < 48;
}

bool ColumnHasInk(const QImage& image, int x, const QRect& band) {
  for (int y = band.top(); y <= band.bottom(); ++y)
    if (IsInk(image.pixel(x, y))) return true;
  return false;
}

// A band wholly outside the image becomes an empty rectangle, whose right is less than its left,
// so the loops over it do not run.
QRect Inside(const QImage& image, const QRect& band) { return band.intersected(image.rect()); }

}  // namespace

bool ShowsWhole(const TextBox* box, const QString& text) {
  return 2 * box->textInset() + QFontMetrics(box->font()).horizontalAdvance(text) <= box->width();
}

QImage Drawn(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::vector<int> InkStarts(const QImage& image, const QRect& area, int minGap) {
  const QRect band = Inside(image, area);
  std::vector<int> starts;
  // Far enough to the left that ink in column 0 still counts as the start of a run.
  int lastInk = -1 - minGap;
  for (int x = band.left(); x <= band.right(); ++x) {
    if (!ColumnHasInk(image, x, band)) continue;
    // With lastInk at 20 and a gap of 8, ink at 28 (seven blank columns) continues the run and ink
    // at 29 (eight) starts a new one.
    if (x - lastInk > minGap) starts.push_back(x);
    lastInk = x;
  }
  return starts;
}

std::vector<std::pair<int, int>> InkLines(const QImage& image, const QRect& area) {
  const QRect band = Inside(image, area);
  std::vector<std::pair<int, int>> lines;
  bool inLine = false;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    bool ink = false;
    for (int x = band.left(); x <= band.right() && !ink; ++x) ink = IsInk(image.pixel(x, y));
    // Opens the line as one row; the next statement then stretches its bottom. Ink in rows 10 to
    // 14 gives (10, 14), and a single blank row ends the line.
    if (ink && !inLine) lines.emplace_back(y, y);
    if (ink) lines.back().second = y;
    inLine = ink;
  }
  return lines;
}

int InkEnd(const QImage& image, const QRect& area) {
  const QRect band = Inside(image, area);
  for (int x = band.right(); x >= band.left(); --x)
    if (ColumnHasInk(image, x, band)) return x;
  return -1;
}

QRect BandOf(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

QRect RowBand(const QAbstractItemView* list, int row, const QWidget* window) {
  const QRect inView = list->visualRect(list->model()->index(row, 0));
  // visualRect is in viewport coordinates, so the viewport is what gets mapped. The cut leaves a
  // half-scrolled row with its visible part and a row out of view with an empty band.
  return QRect(list->viewport()->mapTo(window, inView.topLeft()), inView.size())
      .intersected(BandOf(list->viewport(), window));
}

void ExpectColumnsUnderHeading(QWidget& window, const QLabel* heading, const QAbstractItemView* list, int row,
                               int columns) {
  const QImage image = Drawn(window);
  const std::vector<int> words = InkStarts(image, BandOf(heading, &window));
  const QRect rowBand = RowBand(list, row, &window);
  const std::vector<int> cells = InkStarts(image, rowBand);
  // These two checks return early, because the loop below indexes both vectors up to columns.
  ASSERT_GE(words.size(), static_cast<size_t>(columns)) << "words of the heading " << heading->text().toStdString();
  ASSERT_GE(cells.size(), static_cast<size_t>(columns)) << "columns of row " << row;
  for (size_t k = 0; k < static_cast<size_t>(columns); ++k)
    EXPECT_NEAR(cells[k], words[k], 3) << "column " << k << " of " << window.objectName().toStdString();
  // Nothing runs into the right edge, and nothing lies beyond it.
  EXPECT_LT(InkEnd(image, rowBand), rowBand.right() - 1) << "row " << row << " reaches the right edge";
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "the rows are wider than the list";
}

}  // namespace wv::testing
