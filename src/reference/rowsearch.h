#pragma once
// The search of the key boxes, pickers and lookups over a list whose rows
// are built from records: a row whose key (or whole text) equals the text,
// ignoring case, wins; only when there is none, the first row that contains
// the text.  So a code typed in full always finds its own record, and part
// of a code or a name still finds one.  And the way back from a row to its
// record.
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/lookup.h"

namespace wv {

// keys[i] and rows[i] belong to row i.  -1 when no row contains the text.
inline int FindRow(const std::vector<std::string>& keys, const std::vector<std::string>& rows,
                   std::string_view text) {
  for (size_t i = 0; i < rows.size(); ++i)
    if ((i < keys.size() && EqualsFolded(keys[i], text)) || EqualsFolded(rows[i], text)) return static_cast<int>(i);
  for (size_t i = 0; i < rows.size(); ++i)
    if (ContainsFolded(rows[i], text)) return static_cast<int>(i);
  return -1;
}

// A selected row is matched back to its record by rebuilding every record's
// row text: the last record whose row equals the selected one decides.
template <class Record, class RowOf, class Row>
const Record* LastRecordWithRow(const std::vector<Record>& records, RowOf rowOf, const Row& selected) {
  const Record* found = nullptr;
  for (const Record& r : records)
    if (rowOf(r) == selected) found = &r;
  return found;
}

}  // namespace wv
