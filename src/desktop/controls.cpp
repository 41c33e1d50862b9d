/*
 * Passes Qt's events and signals on to the handler slots, checking first that a slot is set. Key
 * handlers run before Qt's own handling and can keep the key from it; mouse and focus handlers run
 * after it. Some setters run handlers too, so a handler that sets its own control can re-enter
 * itself. ListBox and ComboBox hold quiet_ while they change their own state, so that Qt's signals
 * neither run a handler twice nor report a change meant to be silent.
 */
#include "desktop/controls.h"

#include <QApplication>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

#include "desktop/desktop.h"
#include "desktop/window.h"

namespace wv {

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }
bool IsEsc(const QKeyEvent* event) { return event->key() == Qt::Key_Escape; }

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // textEdited reports the user's edits but not setText, which calls the handler itself. With
  // textChanged, setText would run it twice.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (onChange) onChange();
  });
}

void TextBox::setText(const QString& text) {
  QLineEdit::setText(text);
  if (onChange) onChange();
}

int TextBox::textInset() const {
  // Describes the frame as the line edit does when it draws itself, so that the style gives the
  // same contents rectangle; a box without a frame has line width 0.
  QStyleOptionFrame opt;
  opt.initFrom(this);
  opt.rect = rect();
  opt.lineWidth = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  // The line edit keeps two pixels between its contents' edge and its text.
  return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).left() + textMargins().left() + 2;
}

void TextBox::setPasswordMask() {
  setEchoMode(QLineEdit::Password);
  // The property takes a character code, and 42 is the asterisk.
  setStyleSheet("lineedit-password-character: 42;");
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QLineEdit::keyPressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (onDblClick) onDblClick();
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (onGotFocus) onGotFocus();
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setBackColor(const QColor& color) {
  // Without auto-fill the label would not paint its background, and the palette's colour would not
  // show.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

void Label::setForeColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void Label::setBlankWidth(qreal width) {
  blankWidth_ = width;
  update();
}

namespace {

// Calls put(first, length) for each run of the text that holds no blank,
// and blank(first, length) for each run of blanks, in order.
template <class Put, class Blank>
void WalkRuns(const QString& text, qsizetype end, Put put, Blank blank) {
  // For "ab  c" the calls are put(0, 2), blank(2, 2) and put(4, 1). A run that crosses end is cut
  // off there, and an end of 0 calls nothing.
  qsizetype i = 0;
  while (i < end) {
    const bool blanks = text[i] == QLatin1Char(' ');
    qsizetype j = i;
    while (j < end && (text[j] == QLatin1Char(' ')) == blanks) ++j;
    blanks ? blank(i, j - i) : put(i, j - i);
    i = j;
  }
}

}  // namespace

qreal Label::captionX(qsizetype index) const {
  const QString caption = text();
  const QFontMetricsF metrics(font());
  // An index past the caption counts as its end.
  const qsizetype end = std::min(index, caption.size());
  if (blankWidth_ <= 0) return contentsRect().left() + metrics.horizontalAdvance(caption.left(end));
  qreal x = contentsRect().left();
  // With blankWidth_ at 8, a run of two blanks adds 16 pixels whatever the font; the other runs
  // keep the font's measure.
  WalkRuns(
      caption, end, [&](qsizetype first, qsizetype n) { x += metrics.horizontalAdvance(caption.mid(first, n)); },
      [&](qsizetype, qsizetype n) { x += n * blankWidth_; });
  return x;
}

void Label::paintEvent(QPaintEvent* event) {
  if (blankWidth_ <= 0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const QString caption = text();
  const QRect area = contentsRect();
  // Only the vertical alignment is kept, because captionX measures from the left edge.
  const int flags = Qt::AlignLeft | Qt::TextSingleLine | (alignment() & Qt::AlignVertical_Mask);
  WalkRuns(
      caption, caption.size(),
      [&](qsizetype first, qsizetype n) {
        // Each run is placed from the unrounded sum of all before it, so rounding errors do not
        // add up, and the text stands where captionX says.
        const int x = qRound(captionX(first));
        style()->drawItemText(&painter, QRect(x, area.top(), area.right() - x + 1, area.height()), flags, palette(),
                              isEnabled(), caption.mid(first, n), foregroundRole());
      },
      [](qsizetype, qsizetype) {});
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (onClick) onClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);
  if (onDblClick) onDblClick();
}

void ImageBox::setPicture(const QString& resource) {
  // A resource that cannot be loaded gives a null pixmap, and the box stays empty.
  setPixmap(QPixmap(resource));
  setScaledContents(true);
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  // In a dialog, an auto-default button could be pressed by Enter typed in another control.
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  // With auto-default off, Enter is turned into a click here, and click() reaches onClick through
  // the clicked signal. Repeats of a held key go on to Qt instead, so they do not click again.
  if (IsEnter(event) && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Serves rows chosen by mouse or keyboard. Row is -1 when no row is current any more, which is
  // not a click.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!quiet_ && row >= 0 && onClick) onClick();
  });
}

void ListBox::setListIndex(int row) {
  // An index outside the list clears it just as -1 does, for example 5 in a list of five rows.
  if (row < 0 || row >= count()) {
    quiet_ = true;
    setCurrentRow(-1);
    clearSelection();
    quiet_ = false;
    return;
  }
  quiet_ = true;
  setCurrentRow(row);
  quiet_ = false;
  // Called by hand because Qt sends no signal when the row was already current. quiet_ is false
  // again by now, so the handler may itself change the selection.
  if (onClick) onClick();
}

QString ListBox::itemText(int row) const {
  // item() gives null for a row outside the list.
  QListWidgetItem* it = item(row);
  return it ? it->text() : QString();
}

void ListBox::clearList() {
  // Emptying the list can move the current row on the way, which must not count as a click.
  quiet_ = true;
  clear();
  quiet_ = false;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QListWidget::keyPressEvent(event);
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
  if (onKeyUp && onKeyUp(event)) return;
  QListWidget::keyReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (onDblClick) onDblClick();
}

void ListBox::acceptDropsFrom(QWidget* source) {
  // A QPointer turns null when the source is destroyed, and the list then takes no more drops.
  dropSource_ = source;
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
}

bool ListBox::takeDrop(QWidget* source, const QString& text) {
  if (!takesDropFrom(source)) return false;
  // takesDropFrom has already made sure that onDrop is set.
  onDrop(text);
  return true;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  pressAt_ = event->position().toPoint();
  QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  // Small movements stay clicks. The distance is the sum of both directions: if the system's start
  // distance is 10, a move of 6 across and 4 down starts the drag.
  if (dragData && pressed_ && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
    pressed_ = false;  // one drag per press
    TheDesktop().dragText(*this, dragData());
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

void ListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (takesDropFrom(event->source()) && event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
  // Repeats the test of dragEnterEvent, so that acceptance does not depend on the row under the
  // pointer.
  if (takesDropFrom(event->source()) && event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void ListBox::dropEvent(QDropEvent* event) {
  if (!takesDropFrom(event->source()) || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  onDrop(event->mimeData()->text());
}

void ListBox::focusInEvent(QFocusEvent* event) {
  bool hadRow = currentRow() >= 0;
  quiet_ = true;
  QListWidget::focusInEvent(event);
  // Qt may make the first row current when a list without one takes the focus. That is undone
  // while quiet_ still holds, so neither change runs onClick.
  if (!hadRow && currentRow() >= 0) setCurrentRow(-1);
  quiet_ = false;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
    if (!quiet_ && row >= 0 && onClick) onClick();
  });
  // Picking a row in an editable box changes its edit text as well, so both handlers run.
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (!quiet_ && onChange) onChange();
  });
}

void ComboBox::setListIndex(int row) {
  // This holds back onChange too: in an editable box the new row's text is not reported, and only
  // onClick runs.
  quiet_ = true;
  setCurrentIndex(row < 0 || row >= count() ? -1 : row);
  quiet_ = false;
  if (row >= 0 && row < count() && onClick) onClick();
}

// A box that is not editable selects the row with this text, or none when findText gives -1.
// Either way onClick stays silent and onChange runs once, even if nothing changed.
void ComboBox::setText(const QString& text) {
  quiet_ = true;
  if (isEditable())
    setEditText(text);
  else
    setCurrentIndex(findText(text));
  quiet_ = false;
  if (onChange) onChange();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QComboBox::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  // clicked is not sent for setChecked, so setValue does not run the handler.
  connect(this, &QCheckBox::clicked, this, [this] {
    if (onClick) onClick();
  });
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
  connect(this, &QRadioButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void OptionButton::setValue(bool v) {
  setChecked(v);
  // setChecked sends no clicked signal, so the handler is called here.
  if (v && onClick) onClick();
}

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (onChange) onChange();
  });
}

// setPlainText sends textChanged, which already runs onChange.
void MemoBox::setText(const QString& text) { setPlainText(text); }

void MemoBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QPlainTextEdit::keyPressEvent(event);
}

// Leaves the timer stopped; it ticks only after start().
Timer::Timer(QObject* parent, const QString& name, int intervalMs) : QTimer(parent) {
  setObjectName(name);
  setInterval(intervalMs);
  connect(this, &QTimer::timeout, this, [this] {
    if (onTick) onTick();
  });
}

// The widget covers the whole rectangle around its line and would otherwise catch clicks meant for
// what lies beneath.
LineShape::LineShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineShape::setLine(int x1, int y1, int x2, int y2, const QColor& color, int widthPx) {
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int pad = widthPx;
  setGeometry(Px(left), Px(top) - pad / 2, std::max(1, Px(std::abs(x2 - x1))) + pad,
              std::max(1, Px(std::abs(y2 - y1))) + pad);
  from_ = QPoint(Px(x1 - left), Px(y1 - top) + pad / 2);
  to_ = QPoint(Px(x2 - left), Px(y2 - top) + pad / 2);
  color_ = color;
  width_ = widthPx;
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(color_, width_, style_));
  p.drawLine(from_, to_);
}

}  // namespace wv
