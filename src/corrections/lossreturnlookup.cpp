/*
 * Answers questions about the totals by passing each through totals(), where one flag decides
 * whether the file is read again first.
 */
#include "corrections/lossreturnlookup.h"

namespace wv {

TotalsLookup::TotalsLookup(const QString& name, const char* fileName, bool readBeforeEachQuestion)
    : Window(name), totals_(fileName), readFirst_(readBeforeEachQuestion) {}

std::optional<LossReturnRecord> TotalsLookup::find(std::string_view productCode, std::string_view warehouse) {
  return totals().find(productCode, warehouse);
}

std::string TotalsLookup::quantity(std::string_view productCode, std::string_view warehouse) {
  return totals().quantity(productCode, warehouse);
}

const LossReturnTotals& TotalsLookup::totals() {
  // With the flag set, each call reads the file again, so references from earlier calls then see
  // the new contents.
  if (readFirst_) totals_.read();
  return totals_;
}

LossLookup::LossLookup() : TotalsLookup("Form66", files::kLosses, true) {}
ReturnLookup::ReturnLookup() : TotalsLookup("Form70", files::kReturns, false) {}
ReportLossLookup::ReportLossLookup() : TotalsLookup("Form68", files::kLosses, false) {}

}  // namespace wv
