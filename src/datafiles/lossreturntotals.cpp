#include "datafiles/lossreturntotals.h"

namespace wv {

void LossReturnTotals::read() {
  index_.reset();
  auto table = std::make_unique<RecordTable>();
  table->load(file_, kLossReturnFields);  // a file that cannot be read leaves no records (told)
  table_ = std::move(table);
  index_ = std::make_unique<ExactIndex>(*table_, std::vector<int>{1, 2});
}

std::optional<LossReturnRecord> LossReturnTotals::find(std::string_view productCode,
                                                       std::string_view warehouse) const {
  if (!index_) return std::nullopt;
  const auto row = index_->last({productCode, warehouse});
  if (!row) return std::nullopt;
  return table_->typed<LossReturnRecord>(*row);
}

std::string LossReturnTotals::quantity(std::string_view productCode, std::string_view warehouse) const {
  const auto record = find(productCode, warehouse);
  return record && !record->accumulatedQuantity.empty() ? record->accumulatedQuantity : "0";
}

}  // namespace wv
