#pragma once
// The products of Stockpile.lgr in memory, in file order, with the indexes
// that answer a lookup by a whole code, name or barcode without a pass over
// the table.  The product window holds one; it has no Qt in it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datafiles/lookup.h"
#include "datafiles/record.h"

namespace wv {

class ProductCatalog {
 public:
  // Reads the product file afresh (creating it when missing).
  void Load();
  void Clear();

  int size() const { return static_cast<int>(rows_.size()); }
  const TextRecord& row(int i) const { return rows_.at(static_cast<size_t>(i)); }
  const std::string& code(int i) const { return row(i)[1]; }
  const std::string& name(int i) const { return row(i)[2]; }
  const std::string& barcode(int i) const { return row(i)[3]; }

  // The row a lookup by key selects, -1 when none: the search by text of
  // lookup.h over the products, each showing its code, name and barcode,
  // where a code equal to the key comes before a name or a barcode equal to
  // it.  So a key equal to a code finds the first product with that code;
  // else a key equal to a name or a barcode finds the first such row; only
  // then the first row, in file order, whose code, name or barcode contains
  // the key.  An empty key selects the first row with any of the three filled.
  int LookupRow(std::string_view key) const;
  // The row of the code box's search, by code alone: the first code equal to
  // the text, else the first code that contains it; -1 when none.
  int CodeRow(std::string_view text) const;
  // The first row whose code equals the code (letters without case); -1 when
  // none, and for an empty code, which equals no code.
  int FirstRowWithCode(std::string_view code) const { return firstCode_.find(code); }
  // The last row whose code equals the code exactly (case counts); -1 when none.
  int LastRowWithCode(const std::string& code) const;
  bool HasCode(const std::string& code) const { return LastRowWithCode(code) >= 0; }
  // The first row whose barcode equals the barcode (letters without case),
  // leaving out the product whose code is exceptCode; -1 when none.
  int BarcodeRow(std::string_view barcode, std::string_view exceptCode) const;

 private:
  std::vector<TextRecord> rows_;
  FoldedIndex firstCode_, firstName_, firstBarcode_;
  std::unordered_map<std::string, int> lastCode_;  // exact code -> last row
};

}  // namespace wv
