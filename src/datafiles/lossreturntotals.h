#pragma once
// A loss or return totals file (Waste.lgr, Comebac.lgr) in memory, with an
// index on product code and warehouse, compared each on its own and
// exactly: a question costs no pass over the records however many the file
// holds, and never mixes up "A1"+"201" with "A12"+"01".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/lossreturnrecord.h"
#include "datafiles/recordtable.h"

namespace wv {

// One totals file in memory with its index.
class LossReturnTotals {
 public:
  explicit LossReturnTotals(std::string fileName) : file_(std::move(fileName)) {}
  // Reads the file afresh (creating it empty when missing).
  void read();
  bool loaded() const { return table_ != nullptr; }
  size_t size() const { return table_ ? table_->size() : 0; }
  // The last record, in file order, of the product code and warehouse.
  std::optional<LossReturnRecord> find(std::string_view productCode, std::string_view warehouse) const;
  // The total recorded for them: the found record's quantity when it holds
  // one, else "0".
  std::string quantity(std::string_view productCode, std::string_view warehouse) const;
  // The same in two steps, for a caller that keeps the rows of many
  // questions: the row of the found record (-1 when none), and the
  // quantity of such a row ("0" for -1 or an empty quantity), a view into
  // the totals valid until they are read again.  Several threads may ask
  // at once.
  int rowOf(std::string_view productCode, std::string_view warehouse) const;
  std::string_view quantityAt(int row) const;
  // Which reading the totals are: a number that no other reading of any
  // totals file has had (0 before the first), so rows kept from a reading
  // are known to belong to the totals as they are.
  uint64_t reading() const { return reading_; }

 private:
  std::string file_;
  std::unique_ptr<RecordTable> table_;
  std::unique_ptr<ExactIndex> index_;
  uint64_t reading_ = 0;
};

}  // namespace wv
