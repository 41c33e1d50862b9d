#pragma once
// What the code-table, supplier and staff editors share: a list with one row
// per record of one file, a key box that finds a row or starts a new record,
// an Enter chain through the boxes that refuses what cannot be stored, the
// save and delete questions, and the keyed change of the file.
#include <string>
#include <vector>

#include "datafiles/coderecord.h"
#include "datafiles/datafile.h"
#include "datafiles/employee.h"
#include "datafiles/supplierrecord.h"
#include "desktop/controls.h"
#include "desktop/questions.h"
#include "desktop/window.h"

namespace wv {

inline constexpr const char* kNewRecordNote = "增加新记录...";
// Where the key stands in every record these editors keep: a code, a
// supplier code, an employee number.
inline constexpr int kEditorKeyField = 1;
static_assert(CodeRecord::Code == kEditorKeyField && SupplierRecord::SupplierCode == kEditorKeyField &&
              EmployeeRecord::EmployeeNumber == kEditorKeyField);

class RecordEditor : public Window {
  Q_OBJECT
 public:
  // The records read at the last load, in file order; row i of the list is record i.
  const std::vector<TextRecord>& records() const { return records_; }

 protected:
  RecordEditor(const QString& formName, int fieldCount);

  // Called by the subclass's constructor once its controls exist.  boxes[0]
  // is the key box, which holds field 1; the Enter chain runs through boxes
  // in order and ends on afterLast.
  void setParts(ListBox* list, Label* mode, std::vector<TextBox*> boxes, QWidget* afterLast);
  void setFileName(std::string fileName) { fileName_ = std::move(fileName); }
  // The widest key the file takes (EntryWidth); 0: any width.  A wider key
  // is refused when Enter would start a new record with it, and by a save.
  void setKeyWidth(size_t width) { keyWidth_ = width; }
  const std::string& fileName() const { return fileName_; }

  // The list row of a record (by default its key).
  virtual QString rowText(const TextRecord& rec) const;
  // Puts a record into the boxes.
  virtual void showRecord(const TextRecord& rec) = 0;
  // Empties the boxes (all of them, or all but the key box).
  virtual void emptyBoxes(bool keepKey);

  // Empties the list and reads the file again, one row per record.
  void readFile();
  // The selected row's record: every record whose row text equals the row
  // is shown in turn, so the last of them stays in the boxes.
  void showSelectedRow();
  // Enter in the key box: an empty box or a refused text stays; otherwise
  // the row found is selected (mode label emptied), or, with none, the
  // selection is cleared, the mode label reads "增加新记录..." and the
  // other boxes are emptied (unless the key is too wide, see setKeyWidth).
  // The focus then moves to the second box.
  void keyBoxEnter();
  // Enter in any other box: the refusal, else the focus moves on.  False
  // when the text was refused.
  bool boxEnter(TextBox* box);
  void focusAfter(TextBox* box);
  // True when a row is selected and its text equals text exactly.
  bool selectedRowIs(const QString& text) const;
  // The boxes' texts as record fields, in order.
  std::vector<std::string> boxFields() const;

  // The save: every box checked (so a click cannot pass what Enter would
  // refuse), the question, then the record replaced by key in one rewrite.
  // True when the file was changed.
  bool saveRecord(const QString& questionName, const std::vector<std::string>& fields);
  // The delete: the question, then the key's lines removed.  True when the
  // file was changed.
  bool deleteRecord(const QString& questionName, const std::string& key);
  // After a save or delete: empty list and boxes, read again.
  void reloadAll();

  // The save button of the code-table and supplier editors: an empty key box
  // takes the focus back; otherwise the boxes are saved as they are, and the
  // editor starts again with the mode label emptied and the focus in the key box.
  void saveBoxes(const QString& questionName);
  // Their delete button: only the record on show goes, that is when the
  // selected row reads shownRow (the row the boxes make); otherwise the key
  // box takes the focus back.  The mode label stays as it was.
  void deleteShown(const QString& shownRow, const QString& questionName);

  ListBox* list_ = nullptr;
  Label* mode_ = nullptr;
  std::vector<TextBox*> boxes_;
  QWidget* afterLast_ = nullptr;
  std::vector<TextRecord> records_;

 private:
  bool refuseWideKey();

  std::string fileName_;
  int fieldCount_;
  size_t keyWidth_ = 0;
};

}  // namespace wv
