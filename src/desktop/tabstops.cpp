/*
 * Joins list columns into tabbed rows and draws them back under the words of a heading label.
 * JoinColumns and SplitColumns must be given the same tab counts, since the counts are what tell a
 * column's end from an empty column. UseHeadingColumns installs a delegate that splits each row
 * again as it paints and asks HeadingWordStarts where the columns belong. The word positions are
 * worked out at each paint, so a repaint follows a heading whose text, font or place has changed.
 */
#include "desktop/tabstops.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <algorithm>

#include "desktop/window.h"

namespace wv {
namespace {

// Draws each row's columns under the words of a heading label.
class HeadingColumnsDelegate : public QStyledItemDelegate {
 public:
  HeadingColumnsDelegate(QAbstractItemView* list, QLabel* heading, ColumnTabs tabs)
      : QStyledItemDelegate(list), list_(list), heading_(heading), tabs_(std::move(tabs)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    const QString text = beginRow(painter, opt, index);
    const std::vector<int> starts = heading_ ? HeadingWordStarts(heading_, list_->viewport()) : std::vector<int>{};
    // Without a heading, or with a blank one, only the row's ground is drawn. The restore is still
    // due, because beginRow saved the painter.
    if (starts.empty()) {
      painter->restore();
      return;
    }
    QStringList columns = SplitColumns(text, tabs_);
    const qsizetype words = static_cast<qsizetype>(starts.size());
    // With three words and five columns, columns 3 and 4 are added to column 2, four spaces before
    // each, and the list is then cut to three.
    for (qsizetype k = words; k < columns.size(); ++k) columns[words - 1] += QStringLiteral("    ") + columns[k];
    if (columns.size() > words) columns.resize(words);

    const QFontMetrics metrics(opt.font);
    const int gap = std::max(2, metrics.horizontalAdvance(QLatin1Char(' ')));
    const int right = list_->viewport()->width() - 2;
    for (qsizetype k = 0; k < columns.size(); ++k) {
      const QString piece = QString(columns[k]).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed();
      const int left = starts[static_cast<size_t>(k)];
      // A column ends a space's width, at least 2 pixels, before the next word. One left with no
      // room is skipped.
      const int end = k + 1 < words ? starts[static_cast<size_t>(k + 1)] - gap : right;
      if (piece.isEmpty() || end <= left) continue;
      painter->drawText(QRect(left, opt.rect.top(), end - left, opt.rect.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        metrics.elidedText(piece, Qt::ElideRight, end - left));
    }
    painter->restore();
  }

  // The width of 1 keeps long rows from asking for sideways room; paint works from the viewport's
  // width instead.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(1, ListRowPitch(option.font));
  }

 private:
  // Draws the row's ground (its highlight when selected) as the style does,
  // and readies the painter for its text, which it returns; the painter
  // is to be restored afterwards.
  QString beginRow(QPainter* painter, QStyleOptionViewItem& opt, const QModelIndex& index) const {
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is taken out before the style draws, or the style would paint the raw tabbed row
    // beneath the columns.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    return text;
  }

  QAbstractItemView* list_;
  // Becomes null if the label is destroyed before the list, which paint checks for.
  QPointer<QLabel> heading_;
  ColumnTabs tabs_;
};

// Where a left-aligned label starts drawing its text.
int TextOrigin(const QLabel* label) {
  // A negative indent means automatic, which QLabel takes as half the width of an x when it has a
  // frame; this must match for the columns to line up.
  int indent = label->indent();
  if (indent < 0)
    indent = label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return label->contentsRect().left() + label->margin() + indent;
}

}  // namespace

QString JoinColumns(const QStringList& columns, const ColumnTabs& tabs) {
  QString row;
  for (qsizetype k = 0; k < columns.size(); ++k) {
    row += columns[k];
    if (k + 1 == columns.size()) break;
    const int count = k < static_cast<qsizetype>(tabs.size()) ? tabs[static_cast<size_t>(k)] : 1;
    row += QString(count, QLatin1Char('\t'));
  }
  return row;
}

// Takes the row apart by count: tabs {2, 1} and "A", two tabs, "B", one tab, "C" give the pieces
// A, empty, B, C. The first column takes two pieces and drops its trailing tab, the second takes
// B, and the last takes all that remain. The result has one column more than tabs has entries,
// with empty strings where the row is short.
QStringList SplitColumns(const QString& row, const ColumnTabs& tabs) {
  const QStringList pieces = row.split(QLatin1Char('\t'));
  QStringList columns;
  qsizetype from = 0;
  for (size_t k = 0; k <= tabs.size(); ++k) {
    const qsizetype to =
        k < tabs.size() ? std::min(pieces.size(), from + std::max(1, tabs[k])) : pieces.size();
    QString column = from < to ? pieces.mid(from, to - from).join(QLatin1Char('\t')) : QString();
    while (column.endsWith(QLatin1Char('\t'))) column.chop(1);  // the tabs after it
    columns << column;
    from = std::max(from, to);
  }
  return columns;
}

std::vector<int> HeadingWordStarts(const QLabel* heading) {
  const QString text = heading->text();
  const QFontMetrics metrics(heading->font());
  const int origin = TextOrigin(heading);
  std::vector<int> starts;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!text[i].isSpace() && (i == 0 || text[i - 1].isSpace()))
      starts.push_back(origin + metrics.horizontalAdvance(text.left(i)));
  return starts;
}

std::vector<int> HeadingWordStarts(const QLabel* heading, const QWidget* in) {
  std::vector<int> starts = HeadingWordStarts(heading);
  const QWidget* window = heading->window();
  // Both widgets are mapped through the heading's window, so they need not share a parent but must
  // lie in that same window.
  const int shift = in->mapFrom(window, heading->mapTo(window, QPoint(0, 0))).x();
  for (int& x : starts) x += shift;
  return starts;
}

// 245 twips are 16 pixels, so a font 12 pixels high gets rows of 16 and one 18 high gets 19.
int ListRowPitch(const QFont& font) { return std::max(QFontMetrics(font).height() + 1, Px(245)); }

// The heading is moved once, from the geometry and text of this moment, so both widgets must be
// placed and the heading filled in beforehand. With the list at 10, a frame of 1, an inset of 3
// and the first word at 0, the heading goes to 14. The move is left out when the parents differ,
// because the two x positions would not compare.
void UseHeadingColumns(QAbstractItemView* list, QLabel* heading, ColumnTabs tabs, int firstInset) {
  list->setItemDelegate(new HeadingColumnsDelegate(list, heading, std::move(tabs)));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (auto* view = qobject_cast<QListView*>(list)) view->setUniformItemSizes(true);
  const std::vector<int> words = HeadingWordStarts(heading);
  if (words.empty() || heading->parentWidget() != list->parentWidget()) return;
  heading->move(list->x() + list->frameWidth() + firstInset - words.front(), heading->y());
}

}  // namespace wv
