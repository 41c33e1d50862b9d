#include "desktop/tabstops.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace wv {
namespace {

class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(QObject* parent, int averageChars) : QStyledItemDelegate(parent), chars_(averageChars) {}

  int stopPixels(const QFontMetrics& metrics) const { return chars_ * metrics.averageCharWidth(); }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
    const QStringList pieces = text.split('\t');
    const std::vector<int> columns = TabColumns(text, opt.fontMetrics, stopPixels(opt.fontMetrics));
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < pieces.size(); ++i) {
      if (pieces[i].isEmpty()) continue;
      QRect cell = area.adjusted(columns[static_cast<size_t>(i)], 0, 0, 0);
      painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const std::vector<int> columns = TabColumns(text, option.fontMetrics, stopPixels(option.fontMetrics));
    const QString last = text.section('\t', -1);
    size.setWidth(columns.back() + option.fontMetrics.horizontalAdvance(last) + 8);
    return size;
  }

 private:
  int chars_;
};

}  // namespace

void UseTabStops(QListWidget* list, int averageChars) {
  list->setItemDelegate(new TabStopDelegate(list, averageChars));
}

int TabStopPixels(const QListWidget* list) {
  auto* d = dynamic_cast<TabStopDelegate*>(list->itemDelegate());
  return d ? d->stopPixels(list->fontMetrics()) : 0;
}

std::vector<int> TabColumns(const QString& text, const QFontMetrics& metrics, int stop) {
  std::vector<int> out{0};
  if (stop <= 0) stop = 1;
  int x = 0;
  const QStringList pieces = text.split('\t');
  for (int i = 0; i + 1 < pieces.size(); ++i) {
    x += metrics.horizontalAdvance(pieces[i]);
    x = (x / stop + 1) * stop;
    out.push_back(x);
  }
  return out;
}

}  // namespace wv
