#pragma once
// The product windows' stock records: those of Stackdata.lgr, numbered from
// StoLined.lgr and dated today.  The product windows never touch the
// practice file StackdataY.lgr.  The records and their functions are those
// of datafiles/stockrecord.h, on this one book.
#include "datafiles/stockrecord.h"

namespace wv {

// Today as stored in records (yy-mm-dd).
std::string TodayText();
// Stackdata.lgr with StoLined.lgr, dated today.
StockBook ProductStock();

inline std::vector<StockRecord> LoadStockRecords() { return LoadStockRecords(kStockFile); }

inline std::optional<StockRecord> MergedStock(const StockRecord& from, const StockRecord& into,
                                              const std::string& department, const std::string& category) {
  return MergedStock(from, into, department, category, TodayText());
}

inline StockWrite CreateStockRecord(const std::string& productCode, const std::string& warehouse,
                                    const std::string& openingQuantity, const std::string& department,
                                    const std::string& category) {
  return CreateStockRecord(ProductStock(), productCode, warehouse, openingQuantity, department, category);
}

inline StockMove MoveStockRecord(const std::string& productCode, const std::string& from, const std::string& to,
                                 const std::string& department, const std::string& category, bool stampToday) {
  return MoveStockRecord(ProductStock(), productCode, from, to, department, category, stampToday);
}

inline bool TransferStock(const std::string& productCode, const std::string& into,
                          const std::vector<StockTransfer>& transfers, const std::string& department,
                          const std::string& category) {
  return TransferStock(ProductStock(), productCode, into, transfers, department, category);
}

inline bool ReplaceStockRecord(const StockRecord& record, const std::vector<RecordKey>& otherKeys = {}) {
  return ReplaceStockRecord(kStockFile, record, otherKeys);
}

}  // namespace wv
