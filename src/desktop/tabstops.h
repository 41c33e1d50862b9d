#pragma once
// List rows that separate their columns with tab characters: the list shows
// each tab as a step to the next tab stop, so the pieces stand in columns
// under a header label.  The standard stops of a list box lie every eight
// average character widths of its font.
#include <QString>
#include <vector>

class QFontMetrics;
class QListWidget;

namespace wv {

inline constexpr int kStandardTabChars = 8;

// Makes the list draw its rows at tab stops every averageChars widths.
void UseTabStops(QListWidget* list, int averageChars = kStandardTabChars);
// The distance between two stops of the list, in pixels (0 without stops).
int TabStopPixels(const QListWidget* list);

// Where each tab-separated piece of text starts, in pixels from the start
// of the row's text, with stops every stop pixels: a tab moves to the next
// stop strictly right of the end of what stands before it.
std::vector<int> TabColumns(const QString& text, const QFontMetrics& metrics, int stop);

}  // namespace wv
