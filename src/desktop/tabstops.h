#pragma once
// List rows that separate their columns with tab characters, drawn under a
// heading label: whatever the fonts, each column starts where its word of
// the heading starts, and the rows keep to the list's width.
//
//   constexpr ColumnTabs kGridTabs{2, 3, 2, 1, 1};  // tabs between the columns
//   List1->addItem(JoinColumns({code, name, place, quantity, unit, price}, kGridTabs));
//   UseHeadingColumns(List1, Label2, kGridTabs);
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractItemView;
class QFont;
class QFontMetrics;
class QLabel;
class QListWidget;
class QWidget;

namespace wv {

// How many tabs a row puts between each column and the next.
using ColumnTabs = std::vector<int>;

// The row text of the columns, joined by their tabs.
QString JoinColumns(const QStringList& columns, const ColumnTabs& tabs);
// The columns of a row, one more than there are runs of tabs: a column
// holding a tab of its own keeps the tab.
QStringList SplitColumns(const QString& row, const ColumnTabs& tabs);

// Where each word of the heading starts, from the label's left edge, as the
// label draws its text (left aligned): the words are separated by spaces.
std::vector<int> HeadingWordStarts(const QLabel* heading);
// The same, in the coordinates of another widget of the heading's window.
std::vector<int> HeadingWordStarts(const QLabel* heading, const QWidget* in);

// The room from one row of a list to the next: a line of the font, never
// less than the 245 twips the old lists gave a row.
int ListRowPitch(const QFont& font);

// The pixels between the left edge of a list's rows and the text of its
// first column.
inline constexpr int kFirstColumnInset = 3;

// Makes the list draw each row's columns under the heading's words: column
// k from where word k starts, cut short ("…") where the next column starts,
// the last one at the list's right edge; more columns than words go with
// the last word's.  The rows are ListRowPitch apart and nothing scrolls
// sideways.  The heading (a sibling of the list) moves so that its first
// word stands firstInset pixels right of the rows' left edge.
void UseHeadingColumns(QAbstractItemView* list, QLabel* heading, ColumnTabs tabs,
                       int firstInset = kFirstColumnInset);

}  // namespace wv
