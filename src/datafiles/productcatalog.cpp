#include "datafiles/productcatalog.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "datafiles/datafile.h"
#include "datafiles/lookup.h"
#include "datafiles/productrecord.h"
#include "datafiles/recordtable.h"
#include "datafiles/together.h"
#include "datafiles/toolarge.h"

namespace wv {
namespace {

// From this many products on, the indexes are built on threads of their own.
constexpr size_t kIndexesApart = 4096;

}  // namespace

// The rows in one table, and indexes into it that copy no field.
struct ProductCatalog::Tables {
  RecordTable rows;
  std::optional<ExactIndex> code;                                      // exact code -> its first and last row
  std::optional<FoldedFieldIndex> firstCode, firstName, firstBarcode;  // letters without case -> the first row
                                                                       // (name and barcode chained to the next)

  explicit Tables(RecordTable table) : rows(std::move(table)) {
    const auto exact = [this] { code.emplace(rows, std::vector<int>{ProductRecord::ProductCode}); };
    const auto folded = [this] { firstCode.emplace(rows, ProductRecord::ProductCode); };
    const auto name = [this] { firstName.emplace(rows, ProductRecord::ProductName, true); };
    const auto barcode = [this] { firstBarcode.emplace(rows, ProductRecord::BarcodeNumber, true); };
    // Each index only reads the rows, so a large table's are built side by
    // side; a small one's on this thread.
    if (rows.size() < kIndexesApart) {
      exact();
      folded();
      name();
      barcode();
      return;
    }
    RunTogether({exact, folded, name, barcode});
  }

  // The first row whose code is the text itself, else the first whose code
  // equals it with letters without case; -1 when none, and for an empty
  // text, which equals no code.
  int codeRow(std::string_view text) const {
    if (text.empty()) return -1;
    auto row = code->first({text});
    if (!row) row = firstCode->first(text);
    return row ? static_cast<int>(*row) : -1;
  }

  // The same by name or barcode, whichever row comes first: a row that is
  // the text itself before one that equals it in other letter case.
  int nameOrBarcodeRow(std::string_view text) const {
    if (text.empty()) return -1;
    int row = Earlier(firstName->itself(text), firstBarcode->itself(text));
    return row >= 0 ? row : Earlier(firstName->first(text), firstBarcode->first(text));
  }

  static int Earlier(std::optional<size_t> a, std::optional<size_t> b) {
    if (!a && !b) return -1;
    return static_cast<int>(!a ? *b : !b ? *a : std::min(*a, *b));
  }
};

ProductCatalog::ProductCatalog() = default;
ProductCatalog::~ProductCatalog() = default;
ProductCatalog::ProductCatalog(ProductCatalog&&) noexcept = default;
ProductCatalog& ProductCatalog::operator=(ProductCatalog&&) noexcept = default;

void ProductCatalog::Clear() { tables_.reset(); }

void ProductCatalog::Load() {
  Clear();
  // Its indexes are part of the reading: the file is too large when they
  // do not fit either.
  ReadingFile(kProductFile, [this] {
    RecordTable table;
    table.load(kProductFile, kProductFields);  // a file that cannot be read leaves it empty (the user told)
    tables_ = std::make_unique<Tables>(std::move(table));
  });
}

int ProductCatalog::size() const { return tables_ ? static_cast<int>(tables_->rows.size()) : 0; }

std::string_view ProductCatalog::field(int i, int position) const {
  if (i < 0 || i >= size()) throw std::out_of_range("ProductCatalog: no such row");
  return tables_->rows.field(static_cast<size_t>(i), position);
}

TextRecord ProductCatalog::row(int i) const {
  if (i < 0 || i >= size()) throw std::out_of_range("ProductCatalog: no such row");
  return tables_->rows.record(static_cast<size_t>(i));
}

int ProductCatalog::LookupRow(std::string_view key) const {
  if (!tables_) return -1;
  int equal = tables_->codeRow(key);
  if (equal < 0) equal = tables_->nameOrBarcodeRow(key);
  const RecordTable& rows = tables_->rows;
  return SearchEntries(equal, rows.size(), [&](size_t i) {
    const RecordView r = rows.view(i);
    return TextContains(r[ProductRecord::ProductCode], key) || TextContains(r[ProductRecord::ProductName], key) ||
           TextContains(r[ProductRecord::BarcodeNumber], key);
  });
}

int ProductCatalog::CodeRow(std::string_view text) const {
  if (!tables_) return -1;
  const RecordTable& rows = tables_->rows;
  return SearchEntries(tables_->codeRow(text), rows.size(),
                       [&](size_t i) { return TextContains(rows.field(i, ProductRecord::ProductCode), text); });
}

int ProductCatalog::FirstRowWithCode(std::string_view code) const { return tables_ ? tables_->codeRow(code) : -1; }

int ProductCatalog::LastRowWithCode(std::string_view code) const {
  if (!tables_) return -1;
  const auto row = tables_->code->last({code});
  return row ? static_cast<int>(*row) : -1;
}

int ProductCatalog::BarcodeRow(std::string_view barcode, std::string_view exceptCode) const {
  // The rows of the barcode in turn, through the index's chain: only the
  // rows of the product left out are passed over.
  if (!tables_ || barcode.empty()) return -1;
  const FoldedFieldIndex& index = *tables_->firstBarcode;
  for (auto row = index.first(barcode); row; row = index.next(*row))
    if (code(static_cast<int>(*row)) != exceptCode) return static_cast<int>(*row);
  return -1;
}

}  // namespace wv
