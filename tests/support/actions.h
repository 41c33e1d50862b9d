#pragma once
// Acting as a user on boxes and list rows.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "support/fixture.h"

namespace wv::testing {

// Clears the box, types the text key by key and presses Enter.
inline void Enter(QLineEdit* box, const QString& text) {
  box->clear();
  TypeKeys(box, text);
  Press(box, Qt::Key_Return);
}

// Clears the box and types the text into it.
inline void Retype(QLineEdit* box, const char* text) {
  box->clear();
  Type(box, QString::fromUtf8(text));
}

inline QPoint RowCentre(QAbstractItemView* list, int row) {
  return list->visualRect(list->model()->index(row, 0)).center();
}

// A mouse click on one row of a list.
inline void ClickRow(QAbstractItemView* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

inline void DblClickRow(QAbstractItemView* list, int row) {
  ClickRow(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

}  // namespace wv::testing
