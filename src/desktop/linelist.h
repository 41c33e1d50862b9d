#pragma once
// The list of a report's lines: a view over a model of uniform rows, so a
// list of a million lines opens as fast as one of ten.  Tabs show at the
// stops of eight average character widths, as the printed page has them.
// The lines are kept as UTF-8 bytes (linestore.h) and become QStrings only
// for the rows drawn, or when all of them are asked for (to print or to
// export).
#include <QAbstractListModel>
#include <QListView>
#include <string_view>
#include <vector>

#include "desktop/controls.h"
#include "desktop/linestore.h"

namespace wv {

class LineModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const LineStore& store() const { return store_; }
  // Lines are appended to the store; publish() tells the views of them.
  LineStore& store() {
    cache_.clear();
    return store_;
  }
  QString text(int row) const;
  // Every line as a QString, made when first asked for after a change.
  const std::vector<QString>& lines() const;
  void clear();
  // Tells the views about the lines appended since the last time.
  void publish();

 private:
  LineStore store_;
  mutable std::vector<QString> cache_;
  int published_ = 0;
};

class LineList : public QListView {
  Q_OBJECT
 public:
  explicit LineList(QWidget* parent = nullptr);

  void clearList();
  void addItem(const QString& line);
  void addItem(std::string_view utf8);
  // Many lines at once: the view hears of them once.
  void addItems(const std::vector<QString>& lines);
  // The lines themselves, for writers that append many at a time: publish()
  // afterwards tells the view (showing the list does too).
  LineStore& store() { return model_.store(); }
  const LineStore& store() const { return model_.store(); }
  void publish();
  int listCount() const { return static_cast<int>(model_.store().size()); }
  QString itemText(int row) const { return model_.text(row); }
  const std::vector<QString>& lines() const { return model_.lines(); }
  // The lines as one text, a line break between each two, as a text box
  // holds them.
  QString text() const;
  // The selected row, or -1; setting -1 clears the selection and runs nothing.
  int listIndex() const;
  void setListIndex(int row);
  // From now on no line is ever highlighted and the list is read rather
  // than chosen from: Up and Down move the view a line, PageUp and
  // PageDown a screenful, Home and End (with Ctrl too) to an end; a click
  // selects nothing and onClick never runs.  setListIndex brings the row
  // into view.
  void keepNoLineHighlighted();

  Handler onClick;  // a row was selected, by the mouse or by the keys
  Handler onDblClick;
  KeyHandler onKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Taking the focus makes no row current: an arrow key then goes to the
  // first row and selects it.
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Moves the view for a key that moves; false for any other key.
  bool scrollView(int key);

  LineModel model_;
  bool quiet_ = false;
};

}  // namespace wv
