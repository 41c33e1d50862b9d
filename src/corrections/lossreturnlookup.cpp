#include "corrections/lossreturnlookup.h"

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

TotalsLookup::TotalsLookup(const QString& name, const char* fileName, bool readBeforeEachQuestion)
    : Window(name), totals_(fileName), readFirst_(readBeforeEachQuestion) {}

std::optional<LossReturnRecord> TotalsLookup::find(std::string_view productCode, std::string_view warehouse) {
  if (readFirst_) totals_.read();
  return totals_.find(productCode, warehouse);
}

std::string TotalsLookup::quantity(std::string_view productCode, std::string_view warehouse) {
  if (readFirst_) totals_.read();
  return totals_.quantity(productCode, warehouse);
}

LossLookup::LossLookup() : TotalsLookup("Form66", files::kLosses, true) {}
ReturnLookup::ReturnLookup() : TotalsLookup("Form70", files::kReturns, false) {}
ReportLossLookup::ReportLossLookup() : TotalsLookup("Form68", files::kLosses, false) {}

}  // namespace wv
