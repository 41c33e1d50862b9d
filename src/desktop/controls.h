#pragma once
// The controls of the windows.  Each control reports its events through
// handler slots that the window fills in; a key handler returns true when it
// has dealt with the key.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QPointer>
#include <functional>

class QKeyEvent;

namespace wv {

using Handler = std::function<void()>;
using KeyHandler = std::function<bool(QKeyEvent*)>;

bool IsEnter(const QKeyEvent* event);
bool IsEsc(const QKeyEvent* event);

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  // Setting the text from code runs the change handler, every time.
  void setText(const QString& text);
  void selectAllText() { selectAll(); }
  // Shows "*" for every character typed.
  void setPasswordMask();
  // How far right of the box's left edge its text starts.
  int textInset() const;

  Handler onChange;
  KeyHandler onKey;
  Handler onDblClick;
  Handler onGotFocus;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  void setBackColor(const QColor& color);
  void setForeColor(const QColor& color);
  // Draws every blank of the caption this many pixels wide (0, as at the
  // start: as wide as the font has it).  A caption that leaves runs of
  // blanks for boxes to stand in was laid out in a font whose blank is half
  // a Chinese character wide, far wider than this font's blank.
  void setBlankWidth(qreal width);
  // How far right of the label's left edge the caption's character at index
  // is drawn; index = the caption's length gives where the caption ends.
  qreal captionX(qsizetype index) const;

  Handler onClick;
  Handler onDblClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal blankWidth_ = 0;
};

// A picture: a label holding a pixmap, with the same click events.
class ImageBox : public Label {
  Q_OBJECT
 public:
  using Label::Label;
  void setPicture(const QString& resource);
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr);
  Handler onClick;
  KeyHandler onKey;

 protected:
  // Enter on a focused button presses it, once.
  void keyPressEvent(QKeyEvent* event) override;
};

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  int listIndex() const { return currentRow(); }
  // Selects a row and runs the click handler, also when the row was already
  // selected; -1 clears the selection and runs nothing.
  void setListIndex(int row);
  int listCount() const { return count(); }
  QString itemText(int row) const;
  void clearList();

  Handler onClick;
  Handler onDblClick;
  KeyHandler onKey;
  // A key let go of (the repeats of a held key included: see isAutoRepeat).
  KeyHandler onKeyUp;

  // Dragging: set dragData, and moving the mouse with the button held down
  // starts a drag of the text it gives (through the desktop).
  std::function<QString()> dragData;
  // Dropping: the list takes text dropped from that one list only, and
  // hands it to onDrop.
  void acceptDropsFrom(QWidget* source);
  std::function<void(const QString&)> onDrop;
  // A drop of text from source: runs onDrop when the list takes drops
  // from it; true when it did.
  bool takeDrop(QWidget* source, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Taking the focus selects nothing: a list without a selected row keeps
  // none (an arrow key then goes to the first row).
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool takesDropFrom(const QObject* source) const { return onDrop && dropSource_ && source == dropSource_; }
  bool quiet_ = false;
  bool pressed_ = false;
  QPoint pressAt_;
  QPointer<QWidget> dropSource_;
};

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  int listIndex() const { return currentIndex(); }
  // Like ListBox::setListIndex: selecting runs the click handler, -1 clears quietly.
  void setListIndex(int row);
  int listCount() const { return count(); }
  QString text() const { return currentText(); }
  void setText(const QString& text);  // the edit text of an editable box; runs onChange

  Handler onClick;   // a row was selected
  Handler onChange;  // the edit text changed
  KeyHandler onKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool quiet_ = false;
};

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  int value() const { return isChecked() ? 1 : 0; }
  void setValue(int v) { setChecked(v != 0); }
  Handler onClick;
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  bool value() const { return isChecked(); }
  void setValue(bool v);  // setting it true runs the click handler, as a click would
  Handler onClick;
};

class ProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  using QProgressBar::QProgressBar;
};

// A text box of several lines.
class MemoBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MemoBox(QWidget* parent = nullptr);
  QString text() const { return toPlainText(); }
  void setText(const QString& text);
  KeyHandler onKey;
  Handler onChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class Frame : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
};

// A timer with a name, like the other controls; tests call the window's tick
// handler directly.
class Timer : public QTimer {
  Q_OBJECT
 public:
  Timer(QObject* parent, const QString& name, int intervalMs);
  Handler onTick;
};

// A straight line between two points given in twips relative to the window.
class LineShape : public QWidget {
  Q_OBJECT
 public:
  explicit LineShape(QWidget* parent = nullptr);
  void setLine(int x1, int y1, int x2, int y2, const QColor& color, int widthPx = 1);
  // Solid unless set (a dotted rule: Qt::DotLine).
  void setPenStyle(Qt::PenStyle style) {
    style_ = style;
    update();
  }
  Qt::PenStyle penStyle() const { return style_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  QColor color_;
  int width_ = 1;
  Qt::PenStyle style_ = Qt::SolidLine;
};

}  // namespace wv
