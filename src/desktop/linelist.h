#pragma once
// The list of a report's lines: a view over a model of uniform rows, so a
// list of a million lines opens as fast as one of ten.  Tabs show at the
// stops of eight average character widths, as the printed page has them.
#include <QAbstractListModel>
#include <QListView>
#include <vector>

#include "desktop/controls.h"

namespace wv {

class LineModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<QString>& lines() const { return lines_; }
  void append(QString line) { lines_.push_back(std::move(line)); }
  void clear();
  // Tells the views about the lines appended since the last time.
  void publish();

 private:
  std::vector<QString> lines_;
  int published_ = 0;
};

class LineList : public QListView {
  Q_OBJECT
 public:
  explicit LineList(QWidget* parent = nullptr);

  void clearList();
  void addItem(const QString& line);
  // Many lines at once: the view hears of them once.
  void addItems(const std::vector<QString>& lines);
  int listCount() const { return static_cast<int>(model_.lines().size()); }
  const QString& itemText(int row) const { return model_.lines()[static_cast<size_t>(row)]; }
  const std::vector<QString>& lines() const { return model_.lines(); }
  // The selected row, or -1; setting -1 clears the selection and runs nothing.
  int listIndex() const;
  void setListIndex(int row);

  Handler onClick;  // a row was selected, by the mouse or by the keys
  Handler onDblClick;
  KeyHandler onKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  LineModel model_;
  bool quiet_ = false;
};

}  // namespace wv
