#pragma once
// The loss and return totals as other windows ask for them: what loss (or
// return) is recorded for a product code in a warehouse.  Each lookup holds
// one totals file with an index on the two fields, compared each on its own
// and exactly, so a question costs no pass over the records however many
// the file holds and never mixes up "A1"+"201" with "A12"+"01".
//
//   std::string lost = forms::Get<ReportLossLookup>().quantity(code, warehouse);  // "0" when none
//   const LossReturnTotals& all = forms::Get<ReportLossLookup>().totals();   // a report's many questions
//   std::string_view each = all.quantityAt(all.rowOf(code, warehouse));
//
// Three windows that are never shown, one per way of keeping the file:
//   LossLookup        Waste.lgr, read again before every question (the editor's loss)
//   ReturnLookup      Comebac.lgr, read again whenever the stock modifier lists
//                     its records (the editor's return, the stock-in total report)
//   ReportLossLookup  Waste.lgr for the stock and stock-limit reports, read at
//                     its first question and again after every loss booked
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/lossreturntotals.h"
#include "desktop/window.h"

namespace wv {

class TotalsLookup : public Window {
  Q_OBJECT
 public:
  TotalsLookup(const QString& name, const char* fileName, bool readBeforeEachQuestion);
  void load() override { totals_.read(); }
  // Reads the file again.
  void reload() { totals_.read(); }

  std::optional<LossReturnRecord> find(std::string_view productCode, std::string_view warehouse);
  std::string quantity(std::string_view productCode, std::string_view warehouse);
  // The totals for a run of questions (read first when this lookup reads
  // before every question): a report asks them for each of its records,
  // from several threads at once, without a copy of any answer.
  const LossReturnTotals& totals();

 private:
  LossReturnTotals totals_;
  bool readFirst_;
};

class LossLookup : public TotalsLookup {
  Q_OBJECT
 public:
  LossLookup();  // "Form66"
};

class ReturnLookup : public TotalsLookup {
  Q_OBJECT
 public:
  ReturnLookup();  // "Form70"
};

class ReportLossLookup : public TotalsLookup {
  Q_OBJECT
 public:
  ReportLossLookup();  // "Form68"
};

}  // namespace wv
