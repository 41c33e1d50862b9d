#pragma once
// The two lookups of the posting programs, never shown: the stock lookup
// ("Form22") over the stock file of the set, keyed by product code and
// warehouse, and the product lookup ("Form23") over Stockpile.lgr, keyed by
// product code.  Each reads its file once, when it loads, and keeps it.
//
// Posting asks them exactly (find): the record whose key fields equal the
// line's, field by field, the last such row in file order.  The search by
// text answers as the lookups of the main program do (datafiles/lookup.h):
// the first entry that is the text, else the first equal to it ignoring
// case, else the first that contains it; the answer is the last row of that
// entry's key, and is empty when nothing was found.
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/recordtable.h"
#include "datafiles/stockrecord.h"

namespace wv {

// A read-once table of one data file with an exact index on its key fields.
class KeyedTable {
 public:
  KeyedTable(std::string fileName, int fieldCount, std::vector<int> keyPositions);
  // Reads the file (created empty when missing); false when it could not
  // be read, the user told, which leaves the table empty.
  bool load();
  bool loaded() const { return index_ != nullptr; }
  const RecordTable& table() const { return table_; }
  // The last row whose key fields equal these, field by field.
  std::optional<size_t> find(std::initializer_list<std::string_view> key) const;
  // The row a search by text answers with (see above), nullopt for none.
  std::optional<size_t> search(std::string_view text) const;

 private:
  std::string entry(size_t row) const;  // the key fields joined, as the list shows them

  std::string file_;
  int fieldCount_;
  std::vector<int> keys_;
  RecordTable table_;
  std::unique_ptr<ExactIndex> index_;
};

// Form22: the stock lookup.
class StockLookup {
 public:
  explicit StockLookup(const std::string& stockFile);
  bool load() { return table_.load(); }
  std::optional<StockRecord> find(std::string_view productCode, std::string_view warehouse) const;
  // Sets the search text: the answer holds the nine fields of the record
  // found, in file order, or nine empty texts.
  void search(std::string_view text);
  const std::array<std::string, kStockFields>& answer() const { return answer_; }

 private:
  KeyedTable table_;
  std::array<std::string, kStockFields> answer_;
};

// Form23: the product lookup; it answers with a product's department and
// category.
class ProductLookup {
 public:
  ProductLookup();
  bool load() { return table_.load(); }
  bool loaded() const { return table_.loaded(); }
  struct Classes {
    std::string department, category;
  };
  // The product of this code; empty texts when there is none.
  Classes find(std::string_view productCode) const;
  // Sets the search text; department() and category() are then the found
  // product's, or empty.
  void search(std::string_view text);
  const std::string& department() const { return answer_.department; }
  const std::string& category() const { return answer_.category; }

 private:
  Classes classesOf(size_t row) const;
  KeyedTable table_;
  Classes answer_;
};

}  // namespace wv
