/*
 * Shows report lines in a list view without giving the view a copy of them. Writers append bytes
 * to the model's store, and the view learns of them when publish() raises published_, so the
 * stored and published counts may differ for a while. The delegate fetches a row's text as it
 * paints that row. Selection changes reach onClick through one signal connection, which quiet_
 * silences while setListIndex or a focus change is at work. Keys go first to onKey, then to
 * sideways scrolling, then to view scrolling where nothing can be selected, and last to QListView.
 */
#include "desktop/linelist.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <iterator>
#include <utility>

#include "desktop/printing.h"
#include "desktop/tabbedtext.h"

namespace wv {
namespace {

// The widest report line is about 140 characters.
constexpr int kLineColumns = 180;

class TabbedDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetricsF metrics(option.font);
    painter->save();
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(option.rect, option.palette.highlight());
      painter->setPen(option.palette.highlightedText().color());
    } else {
      painter->setPen(option.palette.text().color());
    }
    painter->setFont(option.font);
    // Half of the spare height goes above the text: with metrics 16 high in an 18 pixel row the
    // text starts 1 pixel down, and the baseline lies one ascent below that.
    const double baseline = option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
    DrawTabbedText(*painter, option.rect.left() + 2, baseline, index.data().toString(), metrics);
    painter->restore();
  }
  // Gives each row the same size whatever its text, as setUniformItemSizes requires; the width of
  // 180 average characters sets how far the list scrolls sideways.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const QFontMetricsF metrics(option.font);
    return QSize(static_cast<int>(AverageCharWidth(metrics) * kLineColumns), static_cast<int>(metrics.height()) + 2);
  }
};

}  // namespace

int LineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

QVariant LineModel::data(const QModelIndex& index, int role) const {
  // Stops at the published rows, while text() goes by the store, so itemText can read a line the
  // view has not heard of yet.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= published_) return {};
  return text(index.row());
}

QString LineModel::text(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= store_.size()) return {};
  const std::string_view line = store_[static_cast<size_t>(row)];
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

const std::vector<QString>& LineModel::lines() const {
  // Comparing sizes is enough because the non-const store() empties the cache before it hands out
  // the store. A writer that keeps that reference across a call of lines() must only append.
  if (cache_.size() != store_.size()) {
    cache_.clear();
    cache_.reserve(store_.size());
    for (size_t i = 0; i < store_.size(); ++i)
      cache_.push_back(QString::fromUtf8(store_[i].data(), static_cast<qsizetype>(store_[i].size())));
  }
  return cache_;
}

void LineModel::clear() {
  beginResetModel();
  store_.clear();
  cache_.clear();
  published_ = 0;
  endResetModel();
}

void LineModel::publish() {
  const int count = static_cast<int>(store_.size());
  // With 3 rows published and 5 stored, rows 3 to 4 are inserted. The count changes between begin
  // and end, as Qt's model contract asks.
  if (count <= published_) return;
  beginInsertRows({}, published_, count - 1);
  published_ = count;
  endInsertRows();
}

LineList::LineList(QWidget* parent) : QListView(parent) {
  QFont face(QString::fromUtf8(kListFontFamily));
  face.setPointSizeF(10.5);
  setFont(face);
  setUniformItemSizes(true);
  setItemDelegate(new TabbedDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setModel(&model_);
  // A row selected by the mouse or the keys, once the selection is made.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& selected) {
    if (!quiet_ && !selected.isEmpty() && onClick) onClick();
  });
}

void LineList::clearList() { model_.clear(); }

void LineList::addItem(const QString& line) {
  // The byte array is a named local so that the view passed on points at live bytes until the
  // store has copied them.
  const QByteArray utf8 = line.toUtf8();
  addItem(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void LineList::addItem(std::string_view utf8) {
  model_.store().add(utf8);
  publish();
}

void LineList::addItems(const std::vector<QString>& lines) {
  LineStore& store = model_.store();
  for (const QString& line : lines) {
    const QByteArray utf8 = line.toUtf8();
    store.add(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  }
  publish();
}

QString LineList::text() const {
  QString joined;
  for (int row = 0; row < listCount(); ++row) {
    if (row > 0) joined += QLatin1Char('\n');
    joined += itemText(row);
  }
  return joined;
}

void LineList::publish() {
  // A hidden list leaves its lines unpublished, so filling it before it is shown costs no view
  // work; showEvent or setListIndex catches up.
  if (isVisible()) model_.publish();
}

int LineList::listIndex() const {
  const QModelIndex current = currentIndex();
  return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void LineList::setListIndex(int row) {
  // Publishes even when the list is hidden: listCount() counts stored lines, but model_.index()
  // gives a valid index only for published ones.
  model_.publish();
  if (row < 0 || row >= listCount()) {
    quiet_ = true;
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    quiet_ = false;
    return;
  }
  if (selectionMode() == QAbstractItemView::NoSelection) {
    selectionModel()->setCurrentIndex(model_.index(row), QItemSelectionModel::NoUpdate);
    scrollTo(currentIndex());
    return;
  }
  // The signal is held back and onClick called directly, so it runs once for a row set here, even
  // if that row was already selected and no signal would come.
  quiet_ = true;
  selectionModel()->setCurrentIndex(model_.index(row), QItemSelectionModel::ClearAndSelect);
  quiet_ = false;
  if (onClick) onClick();
}

void LineList::keepNoLineHighlighted() {
  selectionModel()->clearSelection();
  setSelectionMode(QAbstractItemView::NoSelection);
}

void LineList::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  // Right and Left move the view across lines wider than the list, four
  // characters at a time.
  QScrollBar* across = horizontalScrollBar();
  if ((event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) && across->maximum() > 0) {
    const int step = static_cast<int>(AverageCharWidth(QFontMetricsF(font())) * 4);
    across->setValue(across->value() + (event->key() == Qt::Key_Right ? step : -step));
    event->accept();
    return;
  }
  // A list that keeps no line highlighted is read, not chosen from: every
  // key that moves moves the view, a line, a screenful or to an end, as a
  // reader's does, where an unseen current row would first have to reach
  // the edge of the screen.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool toAnEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
  if (selectionMode() == QAbstractItemView::NoSelection &&
      (mods == Qt::NoModifier || (mods == Qt::ControlModifier && toAnEnd)) && scrollView(event->key())) {
    event->accept();
    return;
  }
  // With no current row an arrow goes to the first row; a key that moves by
  // a page or to an end moves from the first row, as in a list box, rather
  // than stopping on it.
  static constexpr int kFromFirstRow[] = {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp};
  // Row 0 becomes current without being selected, so the base class has a place to move from and
  // makes the selection itself.
  if (!currentIndex().isValid() && model_.rowCount() > 0 &&
      std::find(std::begin(kFromFirstRow), std::end(kFromFirstRow), event->key()) != std::end(kFromFirstRow))
    selectionModel()->setCurrentIndex(model_.index(0), QItemSelectionModel::NoUpdate);
  QListView::keyPressEvent(event);
}

bool LineList::scrollView(int key) {
  static constexpr std::pair<int, QAbstractSlider::SliderAction> kMoves[] = {
      {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}, {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
      {Qt::Key_End, QAbstractSlider::SliderToMaximum},       {Qt::Key_Home, QAbstractSlider::SliderToMinimum}};
  for (const auto& [moving, action] : kMoves) {
    if (moving != key) continue;
    verticalScrollBar()->triggerAction(action);
    return true;
  }
  return false;
}

void LineList::mouseDoubleClickEvent(QMouseEvent* event) {
  QListView::mouseDoubleClickEvent(event);
  if (onDblClick) onDblClick();
}

void LineList::focusInEvent(QFocusEvent* event) {
  const bool hadRow = currentIndex().isValid();
  quiet_ = true;
  QListView::focusInEvent(event);
  // QListView may make a row current as it takes the focus. This is undone only when none was
  // current before, so an earlier choice survives leaving the list and coming back.
  if (!hadRow && currentIndex().isValid()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  quiet_ = false;
}

void LineList::showEvent(QShowEvent* event) {
  model_.publish();
  QListView::showEvent(event);
}

}  // namespace wv
