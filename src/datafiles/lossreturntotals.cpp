/*
 * Holds one totals file in memory and answers lookups by product code and warehouse through an
 * index built over the loaded table. The single-step lookups and the row-then-quantity pair use
 * that same index. Before the first read there is no index, so nothing is found and quantities
 * come out as "0".
 */
#include "datafiles/lossreturntotals.h"

#include <atomic>

namespace wv {
namespace {

std::atomic<uint64_t> readings{0};

}  // namespace

void LossReturnTotals::read() {
  // The index goes first, so it never outlives the table it was built on.
  index_.reset();
  auto table = std::make_unique<RecordTable>();
  table->load(file_, kLossReturnFields);  // a file that cannot be read leaves no records (told)
  table_ = std::move(table);
  index_ = std::make_unique<ExactIndex>(*table_, std::vector<int>{1, 2});
  reading_ = ++readings;
}

std::optional<LossReturnRecord> LossReturnTotals::find(std::string_view productCode,
                                                       std::string_view warehouse) const {
  if (!index_) return std::nullopt;
  const auto row = index_->last({productCode, warehouse});
  if (!row) return std::nullopt;
  return table_->typed<LossReturnRecord>(*row);
}

std::string LossReturnTotals::quantity(std::string_view productCode, std::string_view warehouse) const {
  return std::string(quantityAt(rowOf(productCode, warehouse)));
}

int LossReturnTotals::rowOf(std::string_view productCode, std::string_view warehouse) const {
  const auto row = index_ ? index_->last({productCode, warehouse}) : std::nullopt;
  return row ? static_cast<int>(*row) : -1;
}

std::string_view LossReturnTotals::quantityAt(int row) const {
  // A kept row past the end of a shorter reloaded table gives "0"; one still in range reads
  // whatever record now stands there.
  const std::string_view quantity = row >= 0 && table_ && static_cast<size_t>(row) < table_->size()
                                        ? table_->field(static_cast<size_t>(row), LossReturnRecord::AccumulatedQuantity)
                                        : std::string_view();
  return quantity.empty() ? std::string_view("0") : quantity;
}

}  // namespace wv
