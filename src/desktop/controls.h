#pragma once
// The controls of the windows.  Each control reports its events through
// handler slots that the window fills in; a key handler returns true when it
// has dealt with the key.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

  Handler onClick;
  Handler onDblClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool quiet_ = false;
};

// A straight line between two points given in twips relative to the window.
class LineShape : public QWidget {
  Q_OBJECT
 public:
  explicit LineShape(QWidget* parent = nullptr);
  void setLine(int x1, int y1, int x2, int y2, const QColor& color, int widthPx = 1);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  QColor color_;
  int width_ = 1;
};

}  // namespace wv
