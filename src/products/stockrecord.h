#pragma once
// The stock file Stackdata.lgr: one record per product and warehouse with the
// balance there, the running totals out and in, the date of the last receipt
// or move, a serial and the product's department and category.  The practice
// file StackdataY.lgr has the same layout; the product windows never touch it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/datafile.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kStockFile = "Stackdata.lgr";
inline constexpr const char* kPracticeStockFile = "StackdataY.lgr";
// The serials of purchase lines and of new stock records.
inline constexpr const char* kLineSerialCounter = "StoLined.lgr";

struct StockRecord {
  std::string productCode, warehouse, balance, lastInDate, totalOut, totalIn, serial, department, category;

  static constexpr auto kFields =
      std::to_array({&StockRecord::productCode, &StockRecord::warehouse, &StockRecord::balance,
                     &StockRecord::lastInDate, &StockRecord::totalOut, &StockRecord::totalIn, &StockRecord::serial,
                     &StockRecord::department, &StockRecord::category});
};

inline constexpr int kStockFields = 9;
static_assert(FieldCount<StockRecord>() == kStockFields);

// The key of a record: product code and warehouse, two separate fields.
RecordKey StockKey(const std::string& productCode, const std::string& warehouse);

// Every record of Stackdata.lgr, in file order.
std::vector<StockRecord> LoadStockRecords();

// The last record, in file order, whose product code and warehouse equal
// these exactly, field by field.
std::optional<StockRecord> FindStockRecord(const std::vector<StockRecord>& records, const std::string& productCode,
                                           const std::string& warehouse);

// The sum of two amounts in shortest form; nullopt when either is not a number.
std::optional<std::string> AddAmounts(const std::string& a, const std::string& b);
std::optional<std::string> SubtractAmounts(const std::string& a, const std::string& b);

// Today as stored in records (yy-mm-dd).
std::string TodayText();

// The record `into` with the amounts of `from` added to its own: balance,
// total out and total in summed, today's date, into's serial, the given
// department and category.  nullopt when an amount of either is not a number.
std::optional<StockRecord> MergedStock(const StockRecord& from, const StockRecord& into,
                                       const std::string& department, const std::string& category);
// Tells the user that the amounts of a record are not numbers, so nothing was moved.
void ReportBadAmounts(const std::string& productCode, const std::string& warehouse);

enum class StockWrite { Written, Kept, Failed };

// Creates the record of one warehouse place of a product: the opening
// quantity as balance and total in, "0" out, today's date, and a serial drawn
// from StoLined.lgr (written back right after the record).  A product that
// already has a record in that warehouse keeps it: an opening quantity other
// than 0 is then added to its balance and total in, and no serial is drawn.
StockWrite CreateStockRecord(const std::string& productCode, const std::string& warehouse,
                             const std::string& openingQuantity, const std::string& department,
                             const std::string& category);

// Moves the product's record of warehouse `from` to warehouse `to`, with the
// given department and category, in one rewrite that leaves it last.  When
// the product already has a record in `to` the two become one (MergedStock);
// otherwise the record keeps its figures and serial, and takes today's date
// when stampToday is set.  NoSource: the product has no record in `from`, so
// nothing was written.  Failed: the user has been told why, nothing changed.
enum class StockMove { Moved, NoSource, Failed };
StockMove MoveStockRecord(const std::string& productCode, const std::string& from, const std::string& to,
                          const std::string& department, const std::string& category, bool stampToday);

// One quantity moved out of one warehouse.
struct StockTransfer {
  std::string warehouse, quantity;
};
// Moves each quantity out of the product's record of its warehouse (balance
// down, total out up, today's date), in order, and into the product's record
// of warehouse `into`, which is created with the moved total when the product
// has none there (as CreateStockRecord does).  Transfers from one warehouse
// add up.  Every record is written in the one rewrite, the sources first and
// `into` last; any problem (a source without a record, an amount that is not
// a number, a failed write) is told to the user and changes nothing.
bool TransferStock(const std::string& productCode, const std::string& into, const std::vector<StockTransfer>& transfers,
                   const std::string& department, const std::string& category);

// Writes the record in place of every record under the given keys, in one
// rewrite: the record becomes the last line, and on failure the file stays
// as it was.  The record's own key is always among those replaced.
bool ReplaceStockRecord(const StockRecord& record, const std::vector<RecordKey>& otherKeys = {});

}  // namespace wv
