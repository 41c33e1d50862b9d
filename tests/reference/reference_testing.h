#pragma once
// Shared helpers of the reference-data tests: record lines as the files
// hold them, and the texts a window shows.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "datafiles/record.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/records.h"
#include "support/waysout.h"

namespace wv::testing {

inline std::string Line(const std::vector<std::string>& fields) { return QuotedLine(fields); }

// Every text the window shows or holds in a control: boxes, labels, list
// rows, button captions, and the title.
inline std::vector<QString> WindowTexts(QWidget& w) {
  std::vector<QString> out{w.windowTitle()};
  for (auto* e : w.findChildren<QLineEdit*>()) out.push_back(e->text());
  for (auto* l : w.findChildren<QLabel*>()) out.push_back(l->text());
  for (auto* b : w.findChildren<QAbstractButton*>()) out.push_back(b->text());
  for (auto* list : w.findChildren<QListWidget*>())
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text());
  return out;
}

}  // namespace wv::testing
