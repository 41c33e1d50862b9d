/*
 * Keeps a list, a set of text boxes and the records of one file in step. keyBoxEnter and
 * showSelectedRow lead from a typed key or a selected row to a record; saveRecord and deleteRecord
 * ask first and then change the file by key. A subclass must call setParts and setFileName before
 * the first read. A change is not patched into the list: reloadAll reads the whole file again.
 */
#include "reference/recordeditor.h"

#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "reference/rowsearch.h"

namespace wv {

RecordEditor::RecordEditor(const QString& formName, int fieldCount) : Window(formName), fieldCount_(fieldCount) {
  setRefuseCloseBox(true);
}

void RecordEditor::setParts(ListBox* list, Label* mode, std::vector<TextBox*> boxes, QWidget* afterLast) {
  list_ = list;
  mode_ = mode;
  boxes_ = std::move(boxes);
  afterLast_ = afterLast;
}

QString RecordEditor::rowText(const TextRecord& rec) const { return QString::fromStdString(rec[kEditorKeyField]); }

void RecordEditor::emptyBoxes(bool keepKey) {
  for (size_t i = keepKey ? 1 : 0; i < boxes_.size(); ++i) boxes_[i]->setText({});
}

// Rows are added in the order of records_, which lets keyBoxEnter use an index found among the
// records as the list index.
void RecordEditor::readFile() {
  list_->clearList();
  records_ = LoadRecords(fileName_, fieldCount_);
  for (const TextRecord& rec : records_) list_->addItem(rowText(rec));
}

void RecordEditor::showSelectedRow() {
  int row = list_->listIndex();
  if (row < 0) return;
  auto rowOf = [this](const TextRecord& rec) { return rowText(rec); };
  // Rows can be equal: if records 0 and 3 both read "A1", selecting row 0 shows record 3.
  if (const TextRecord* rec = LastRecordWithRow(records_, rowOf, list_->itemText(row))) showRecord(*rec);
}

void RecordEditor::keyBoxEnter() {
  TextBox* key = boxes_.front();
  if (key->text().isEmpty()) {
    key->setFocus();
    return;
  }
  if (RefuseEntry(key)) return;
  std::vector<std::string> keys, rows;
  for (const TextRecord& rec : records_) {
    keys.push_back(rec[kEditorKeyField]);
    rows.push_back(rowText(rec).toStdString());
  }
  int found = FindRow(keys, rows, key->text().toStdString());
  if (found >= 0) {
    list_->setListIndex(found);
    mode_->setText({});
  } else {
    // The width matters only for a new key, so a wider one already in the file can still be found.
    // Checking before the selection, mode label and boxes change means that a refusal leaves them
    // as they were.
    if (refuseWideKey()) return;
    list_->setListIndex(-1);
    mode_->setText(QString::fromUtf8(kNewRecordNote));
    emptyBoxes(true);
  }
  focusAfter(key);
}

bool RecordEditor::boxEnter(TextBox* box) {
  if (RefuseEntry(box)) return false;
  focusAfter(box);
  return true;
}

void RecordEditor::focusAfter(TextBox* box) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i] != box) continue;
    QWidget* next = i + 1 < boxes_.size() ? boxes_[i + 1] : afterLast_;
    if (next) next->setFocus();
    return;
  }
}

bool RecordEditor::selectedRowIs(const QString& text) const {
  int row = list_->listIndex();
  return row >= 0 && list_->itemText(row) == text;
}

std::vector<std::string> RecordEditor::boxFields() const {
  std::vector<std::string> fields;
  for (TextBox* box : boxes_) fields.push_back(box->text().toStdString());
  return fields;
}

bool RecordEditor::saveRecord(const QString& questionName, const std::vector<std::string>& fields) {
  if (RefuseAnyEntry(boxes_) || refuseWideKey()) return false;
  if (!AskYes(SaveQuestion(questionName))) return false;
  // The record to replace is found by the key in fields, not by the selected row.
  return ReplaceKeyedRecord(fileName_, fieldCount_, {{kEditorKeyField, fields.front()}}, fields) == RewriteStatus::Ok;
}

bool RecordEditor::refuseWideKey() { return keyWidth_ > 0 && RefuseWiderThan(boxes_.front(), keyWidth_); }

bool RecordEditor::deleteRecord(const QString& questionName, const std::string& key) {
  if (!AskYes(DeleteQuestion(questionName))) return false;
  return RemoveKeyedLines(fileName_, fieldCount_, {{kEditorKeyField, key}}) == RewriteStatus::Ok;
}

// emptyBoxes is virtual, so a subclass also drops what it keeps beside the boxes, as StaffEditor
// does with held_.
void RecordEditor::reloadAll() {
  list_->clearList();
  emptyBoxes(false);
  readFile();
}

void RecordEditor::saveBoxes(const QString& questionName) {
  TextBox* key = boxes_.front();
  if (key->text().isEmpty()) {
    key->setFocus();
    return;
  }
  if (!saveRecord(questionName, boxFields())) return;
  reloadAll();
  mode_->setText({});
  key->setFocus();
}

void RecordEditor::deleteShown(const QString& shownRow, const QString& questionName) {
  TextBox* key = boxes_.front();
  // The key alone is not enough: the selected row must still match the boxes, so text edited since
  // the selection stops the delete before the question.
  if (key->text().isEmpty() || !selectedRowIs(shownRow)) {
    key->setFocus();
    return;
  }
  if (!deleteRecord(questionName, key->text().toStdString())) return;
  reloadAll();
  key->setFocus();
}

}  // namespace wv
