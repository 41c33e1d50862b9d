/*
 * Turns code records into list rows and finds records or rows again from text; fill must come
 * first, since selected and find work on the records it read.
 */
#include "reference/coderows.h"

#include "datafiles/datafile.h"
#include "reference/rowsearch.h"

namespace wv {

QString CodeRow(const QString& code, const QString& name, int spaces) { return code + QString(spaces, ' ') + name; }

QString CodeRows::rowOf(const CodeRecord& r) const {
  return CodeRow(QString::fromStdString(r.code), QString::fromStdString(r.displayName), spaces_);
}

void CodeRows::fill(const std::string& fileName, ListBox* list) {
  list->clearList();
  records_ = LoadTyped<CodeRecord>(fileName);
  for (const CodeRecord& r : records_) list->addItem(rowOf(r));
}

const CodeRecord* CodeRows::selected(const ListBox* list) const {
  const int row = list->listIndex();
  if (row < 0) return nullptr;
  return LastRecordWithRow(records_, [this](const CodeRecord& r) { return rowOf(r); }, list->itemText(row));
}

// An exact code wins over an earlier partial one: with codes "12" and "2", the text "2" gives row
// 1, not row 0.
int CodeRows::find(std::string_view text) const {
  std::vector<std::string> codes, rows;
  for (const CodeRecord& r : records_) {
    codes.push_back(r.code);
    rows.push_back(rowOf(r).toStdString());
  }
  return FindRow(codes, rows, text);
}

}  // namespace wv
