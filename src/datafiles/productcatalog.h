#pragma once
// The products of Stockpile.lgr in memory, in file order, with the indexes
// that answer a lookup by a whole code, name or barcode without a pass over
// the table.  The product window holds one; it has no Qt in it.  The rows
// are kept as a record table (recordtable.h): the fields of every product
// in a few blocks, and indexes that point into them.
#include <memory>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace wv {

class ProductCatalog {
 public:
  // Reads the product file afresh (creating it when missing).  When it
  // does not fit in memory the catalog is left empty and FileTooLarge
  // names the file (toolarge.h).
  void Load();
  void Clear();

  ProductCatalog();
  ~ProductCatalog();
  ProductCatalog(ProductCatalog&&) noexcept;
  ProductCatalog& operator=(ProductCatalog&&) noexcept;

  int size() const;
  // The product of a row as a record of its own (std::out_of_range for a
  // row the catalog does not have).
  TextRecord row(int i) const;
  // A field of a row, UTF-8, as long as the catalog is not loaded again.
  std::string_view field(int i, int position) const;
  std::string_view code(int i) const { return field(i, 1); }
  std::string_view name(int i) const { return field(i, 2); }
  std::string_view barcode(int i) const { return field(i, 3); }

  // The row a lookup by key selects, -1 when none: the search by text of
  // lookup.h over the products, each showing its code, name and barcode,
  // where a code equal to the key comes before a name or a barcode equal to
  // it.  So a key that is a code finds the first product with that very
  // code, else one equal to a code in other letter case the first such row;
  // else a key that is a name or a barcode (then one equal to it in other
  // letter case) finds the first such row; only then the first row, in file
  // order, whose code, name or barcode contains the key.  An empty key
  // selects the first row with any of the three filled.
  int LookupRow(std::string_view key) const;
  // The row of the code box's search, by code alone: the first code that is
  // the text, else the first equal to it in other letter case, else the
  // first code that contains it; -1 when none.
  int CodeRow(std::string_view text) const;
  // The first row whose code is the code itself; when no row has exactly
  // that code, the first whose code equals it with letters without case.
  // -1 when none, and for an empty code, which equals no code.
  int FirstRowWithCode(std::string_view code) const;
  // The last row whose code equals the code exactly (case counts); -1 when none.
  int LastRowWithCode(std::string_view code) const;
  bool HasCode(std::string_view code) const { return LastRowWithCode(code) >= 0; }
  // The first row whose barcode equals the barcode (letters without case),
  // leaving out the product whose code is exceptCode; -1 when none.
  int BarcodeRow(std::string_view barcode, std::string_view exceptCode) const;

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;  // the rows and their indexes, once loaded
};

}  // namespace wv
