#pragma once
// Acting on one row of a list box, as a user would with the mouse.
#include <QListWidget>
#include <QTest>

namespace wv::testing {
namespace {

inline QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

inline void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

inline void DblClickRow(QListWidget* list, int row) {
  ClickRow(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

}  // namespace
}  // namespace wv::testing
