#pragma once
// Measuring what a window draws: the window is painted into an image, and
// the text in a band of it is found as runs of dark pixels, so a test can
// tell where each word or column of a line begins on screen.
#include <QImage>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QAbstractItemView;
class QWidget;

namespace wv {
class TextBox;
}

namespace wv::testing {

// The window as it is drawn now.
QImage Drawn(QWidget& window);

// Where the runs of text in a band of the image start: x of the first dark
// pixel of each run, runs being parted by at least minGap pixels with no
// dark pixel in the band.
std::vector<int> InkStarts(const QImage& image, const QRect& band, int minGap = 8);
// The lines of text in a band: for each run of pixel rows holding ink, its
// top and bottom row.
std::vector<std::pair<int, int>> InkLines(const QImage& image, const QRect& band);
// The x of the rightmost dark pixel in the band, -1 when none.
int InkEnd(const QImage& image, const QRect& band);

// True when the box shows the whole text in its font: the text, with the
// box's inset on either side, is no wider than the box.
bool ShowsWhole(const TextBox* box, const QString& text);

// Bands in window coordinates: a widget's rectangle, and a list row's.
QRect BandOf(const QWidget* widget, const QWidget* window);
QRect RowBand(const QAbstractItemView* list, int row, const QWidget* window);

// Each word of the heading and the start of the same column in the list's
// row stand within a few pixels of each other (the row's first `columns`
// runs of text; the heading has at least that many words).
void ExpectColumnsUnderHeading(QWidget& window, const QLabel* heading, const QAbstractItemView* list, int row,
                               int columns);

}  // namespace wv::testing
