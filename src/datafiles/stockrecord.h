#pragma once
// Stock records: one record per product and warehouse with the balance
// there, the running totals out and in, the date of the last receipt or
// move, a serial and the product's department and category.  The real file
// is Stackdata.lgr, the practice file StackdataY.lgr; every function names
// the file it works on through a StockBook.
//
//   StockBook book{files.stock, files.purchaseSerials, ShortDate(today)};
//   auto r = FindStockRecord(book.file, code, warehouse);      // last of the pair
//   ModifyStockRecord(book, code, warehouse, [&](const std::optional<StockRecord>& cur) {
//     ...                 // under the data lock: no other program's change is lost
//   });
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/datafile.h"
#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kStockFile = files::kStock;
inline constexpr const char* kPracticeStockFile = files::kStockY;
// The serials of purchase lines and of new stock records.
inline constexpr const char* kLineSerialCounter = files::kPurchaseSerials;

struct StockRecord {
  std::string productCode, warehouse, balance, lastInDate, totalOut, totalIn, serial, department, category;

  static constexpr auto kFields =
      std::to_array({&StockRecord::productCode, &StockRecord::warehouse, &StockRecord::balance,
                     &StockRecord::lastInDate, &StockRecord::totalOut, &StockRecord::totalIn, &StockRecord::serial,
                     &StockRecord::department, &StockRecord::category});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    ProductCode = 1, Warehouse, Balance, LastInDate, TotalOut, TotalIn, Serial, Department, Category
  };
};
static_assert(StockRecord::Category == FieldCount<StockRecord>());

inline constexpr int kStockFields = 9;
static_assert(FieldCount<StockRecord>() == kStockFields);

// Where stock changes go: the stock file, the counter that numbers new
// records, and the date that changed records take ("yy-mm-dd").
struct StockBook {
  std::string file;
  std::string serialCounter;
  std::string today;
};

// The key of a record: product code and warehouse, two separate fields.
RecordKey StockKey(const std::string& productCode, const std::string& warehouse);

// Every record of the stock file, in file order.
std::vector<StockRecord> LoadStockRecords(const std::string& stockFile);

// The last record, in file order, whose product code and warehouse equal
// these exactly, field by field.
std::optional<StockRecord> FindStockRecord(const std::vector<StockRecord>& records, const std::string& productCode,
                                           const std::string& warehouse);
// The same, read from the file through the record walk.
std::optional<StockRecord> FindStockRecord(const std::string& stockFile, const std::string& productCode,
                                           const std::string& warehouse);

// The sum of two amounts in shortest form, worked out exactly; nullopt when
// either is not a number or the sum has more than 15 significant digits (its
// text would drop a part of it).
std::optional<std::string> AddAmounts(const std::string& a, const std::string& b);
std::optional<std::string> SubtractAmounts(const std::string& a, const std::string& b);

// A receipt: balance and total in raised by the quantity.  An issue:
// balance lowered and total out raised.  Both take the given date.
// nullopt when the quantity or an amount of the record is not a number, or
// a new amount would have more than 15 significant digits.
std::optional<StockRecord> RaisedStock(const StockRecord& record, const std::string& quantity,
                                       const std::string& date);
std::optional<StockRecord> LoweredStock(const StockRecord& record, const std::string& quantity,
                                        const std::string& date);

// The record of one product and warehouse once `quantity` has come in on
// `date`: the existing record with balance and total in raised, or, when
// there is none, a new record holding the quantity text as it stands as
// balance and total in, "0" out and the serial `newSerial`.  Either takes
// the department and category given.  nullopt when the quantity or an
// amount of the existing record is not a number, or a sum would not fit
// (AddAmounts).
std::optional<StockRecord> ReceivedStock(const std::optional<StockRecord>& existing, const std::string& productCode,
                                         const std::string& warehouse, const std::string& quantity,
                                         const std::string& date, const std::string& newSerial,
                                         const std::string& department, const std::string& category);

// The record `into` with the amounts of `from` added to its own: balance,
// total out and total in summed, the date `today`, into's serial, the given
// department and category.  nullopt when an amount of either is not a number.
std::optional<StockRecord> MergedStock(const StockRecord& from, const StockRecord& into,
                                       const std::string& department, const std::string& category,
                                       const std::string& today);
// Tells the user that the amounts of a record are not numbers, so nothing was moved.
void ReportBadAmounts(const std::string& productCode, const std::string& warehouse);

// Locked read-modify-write of the record of one product and warehouse:
// `change` gets the last such record (nullopt when there is none) and
// returns the record to write in its place (it goes to the end of the
// file), or nullopt to write nothing.  See ModifyRecord.
using StockChange = std::function<std::optional<StockRecord>(const std::optional<StockRecord>& current)>;
RewriteStatus ModifyStockRecord(const std::string& stockFile, const std::string& productCode,
                                const std::string& warehouse, const StockChange& change);

// The same for the records of several products and warehouses in one
// rewrite: `change` gets the last record of each pair (in the order given)
// and returns one result per pair; the written records go to the end of
// the file in the order of the pairs.  See ModifyRecords.
struct StockPlace {
  std::string productCode, warehouse;
  bool operator==(const StockPlace&) const = default;
};
using StockChanges = std::function<std::vector<std::optional<StockRecord>>(
    const std::vector<std::optional<StockRecord>>& current)>;
RewriteStatus ModifyStockRecords(const std::string& stockFile, const std::vector<StockPlace>& places,
                                 const StockChanges& change);

enum class StockWrite { Written, Kept, Failed };

// Creates the record of one warehouse place of a product: the opening
// quantity as balance and total in, "0" out, today's date, and a serial drawn
// from the book's counter (written back right after the record).  A product
// that already has a record in that warehouse keeps it: an opening quantity
// other than 0 is then added to its balance and total in, and no serial is
// drawn.
StockWrite CreateStockRecord(const StockBook& book, const std::string& productCode, const std::string& warehouse,
                             const std::string& openingQuantity, const std::string& department,
                             const std::string& category);

// Moves the product's record of warehouse `from` to warehouse `to`, with the
// given department and category, in one rewrite that leaves it last.  When
// the product already has a record in `to` the two become one (MergedStock);
// otherwise the record keeps its figures and serial, and takes today's date
// when stampToday is set.  NoSource: the product has no record in `from`, so
// nothing was written.  Failed: the user has been told why, nothing changed.
enum class StockMove { Moved, NoSource, Failed };
StockMove MoveStockRecord(const StockBook& book, const std::string& productCode, const std::string& from,
                          const std::string& to, const std::string& department, const std::string& category,
                          bool stampToday);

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
bool TransferStock(const StockBook& book, const std::string& productCode, const std::string& into,
                   const std::vector<StockTransfer>& transfers, const std::string& department,
                   const std::string& category);

// Writes the record in place of every record under the given keys, in one
// rewrite: the record becomes the last line, and on failure the file stays
// as it was.  The record's own key is always among those replaced.
bool ReplaceStockRecord(const std::string& stockFile, const StockRecord& record,
                        const std::vector<RecordKey>& otherKeys = {});

}  // namespace wv
