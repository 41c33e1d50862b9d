#pragma once
// A list over one code table, as the code-table editor, the code picker and
// the warehouse lookup show it: one row per record in file order, the code,
// a fixed run of spaces (61, 27 and 5 of them), then the name.  A selected
// row is matched back to its record by rebuilding every record's row text:
// the last record whose row equals the selected one decides.
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/coderecord.h"
#include "desktop/controls.h"

namespace wv {

inline constexpr int kCodeTableSpaces = 61;
inline constexpr int kCodePickerSpaces = 27;
inline constexpr int kWarehouseSpaces = 5;

QString CodeRow(const QString& code, const QString& name, int spaces);

class CodeRows {
 public:
  explicit CodeRows(int spaces) : spaces_(spaces) {}

  QString rowOf(const CodeRecord& r) const;
  // Reads the file (created empty when missing) and fills the list anew.
  void fill(const std::string& fileName, ListBox* list);
  // The record of the list's selected row; nullptr when none is selected.
  const CodeRecord* selected(const ListBox* list) const;
  // The row found for a search text (the code or the whole row that is it,
  // else equal to it ignoring case, else the first row containing it); -1
  // with none.
  int find(std::string_view text) const;

  const std::vector<CodeRecord>& records() const { return records_; }

 private:
  int spaces_;
  std::vector<CodeRecord> records_;
};

}  // namespace wv
