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
#include "support/fixture.h"

namespace wv::testing {

inline std::string Line(const std::vector<std::string>& fields) { return QuotedLine(fields); }

// A staff line: number, name, address, phone, level, password, then the four flags.
inline std::string StaffLine(const std::string& number, const std::string& name, const std::string& level,
                             const std::string& password, const std::string& flags = "YNYY",
                             const std::string& phone = "000000") {
  std::vector<std::string> f{number, name, "addr", phone, level, password};
  for (char c : flags) f.emplace_back(1, c);
  return QuotedLine(f);
}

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

// Types text into a box that holds something else, and presses Enter.
inline void Enter(QLineEdit* box, const QString& text) {
  box->clear();
  TypeKeys(box, text);
  Press(box, Qt::Key_Return);
}

}  // namespace wv::testing
