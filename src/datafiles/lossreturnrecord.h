#pragma once
// Loss and return totals and their histories: one record per product and
// warehouse in Waste.lgr (losses) and Comebac.lgr (returns), the line of its
// latest booking with the quantity booked so far; every booking's line also
// goes to Wastelist.lgr or Comelist.lgr.
#include <array>
#include <string>

#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

struct LossReturnRecord {
  std::string productCode, warehouse, accumulatedQuantity, lastInDate, totalOut, totalIn, serial, department,
      category, eventDate, operatorNumber;

  static constexpr auto kFields = std::to_array(
      {&LossReturnRecord::productCode, &LossReturnRecord::warehouse, &LossReturnRecord::accumulatedQuantity,
       &LossReturnRecord::lastInDate, &LossReturnRecord::totalOut, &LossReturnRecord::totalIn,
       &LossReturnRecord::serial, &LossReturnRecord::department, &LossReturnRecord::category,
       &LossReturnRecord::eventDate, &LossReturnRecord::operatorNumber});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    ProductCode = 1, Warehouse, AccumulatedQuantity, LastInDate, TotalOut, TotalIn, Serial, Department, Category,
    EventDate, OperatorNumber
  };
};
static_assert(LossReturnRecord::OperatorNumber == FieldCount<LossReturnRecord>());

inline constexpr int kLossReturnFields = 11;
static_assert(FieldCount<LossReturnRecord>() == kLossReturnFields);

// A loss or a return: its totals file and its history file.
enum class LossOrReturn { Loss, Return };

inline const char* TotalsFile(LossOrReturn kind) { return kind == LossOrReturn::Loss ? files::kLosses : files::kReturns; }
inline const char* HistoryFile(LossOrReturn kind) {
  return kind == LossOrReturn::Loss ? files::kLossList : files::kReturnList;
}

}  // namespace wv
