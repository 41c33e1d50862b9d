#pragma once
// The search of the key boxes, pickers and lookups over a list whose rows
// are built from records: the search by text of datafiles/lookup.h, where a
// row is or equals the text when its key or its whole text does, and
// contains it when its whole text does.  And the way back from a row to its
// record.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/lookup.h"

namespace wv {

// keys[i] and rows[i] belong to row i.  -1 when no row contains the text.
inline int FindRow(const std::vector<std::string>& keys, const std::vector<std::string>& rows,
                   std::string_view text) {
  return SearchEntries(rows.size(), [&](size_t i) {
    const Fit key = i < keys.size() ? FitOf(keys[i], text) : Fit::None;
    return std::max(key == Fit::Contains ? Fit::None : key, FitOf(rows[i], text));
  });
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
