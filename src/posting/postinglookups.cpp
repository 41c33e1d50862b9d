/*
 * Loads data files into memory and answers lookups by key, either exactly or by a typed text. Both
 * ways end in the same index, so among rows with equal keys the last one answers. The stock and
 * product lookups wrap one such table each and turn the row found into a record or a pair of
 * classes.
 */
#include "posting/postinglookups.h"

#include "datafiles/lookup.h"
#include "datafiles/productrecord.h"

namespace wv {

KeyedTable::KeyedTable(std::string fileName, int fieldCount, std::vector<int> keyPositions)
    : file_(std::move(fileName)), fieldCount_(fieldCount), keys_(std::move(keyPositions)) {}

// The index is built even when the read fails, so loaded() then turns true as well and only the
// result tells of the failure.
bool KeyedTable::load() {
  index_.reset();
  const bool ok = table_.load(file_, fieldCount_);
  index_ = std::make_unique<ExactIndex>(table_, keys_);
  return ok;
}

std::optional<size_t> KeyedTable::find(std::initializer_list<std::string_view> key) const {
  if (!index_) return std::nullopt;
  return index_->last(key);
}

// No separator is put between the fields: "A1" with "2" and "A" with "12" both read "A12".
std::string KeyedTable::entry(size_t row) const {
  std::string text;
  for (int k : keys_) text.append(table_.field(row, k));
  return text;
}

// The text match gives only a first hit, which is looked up again by its key: with the same key in
// rows 2 and 7, a hit on 2 answers 7. Only one or two key fields are provided for.
std::optional<size_t> KeyedTable::search(std::string_view text) const {
  if (!index_) return std::nullopt;
  const int found = SearchEntries(table_.size(), [&](size_t row) { return FitOf(entry(row), text); });
  if (found < 0) return std::nullopt;
  const size_t hit = static_cast<size_t>(found);
  // The entry selected answers with the last row of its key.
  if (keys_.size() == 1) return index_->last({table_.field(hit, keys_[0])});
  return index_->last({table_.field(hit, keys_[0]), table_.field(hit, keys_[1])});
}

StockLookup::StockLookup(const std::string& stockFile) : table_(stockFile, kStockFields, {StockRecord::ProductCode, StockRecord::Warehouse}) {}

std::optional<StockRecord> StockLookup::find(std::string_view productCode, std::string_view warehouse) const {
  auto row = table_.find({productCode, warehouse});
  if (!row) return std::nullopt;
  return table_.table().typed<StockRecord>(*row);
}

void StockLookup::search(std::string_view text) {
  // Cleared first, so a search without a hit doesn't keep the previous answer.
  answer_ = {};
  if (auto row = table_.search(text))
    for (int k = 1; k <= kStockFields; ++k) answer_[static_cast<size_t>(k - 1)] = table_.table().field(*row, k);
}

ProductLookup::ProductLookup() : table_(kProductFile, kProductFields, {1}) {}

ProductLookup::Classes ProductLookup::classesOf(size_t row) const {
  const ProductRecord product = table_.table().typed<ProductRecord>(row);
  return {product.department, product.category};
}

ProductLookup::Classes ProductLookup::find(std::string_view productCode) const {
  auto row = table_.find({productCode});
  return row ? classesOf(*row) : Classes{};
}

void ProductLookup::search(std::string_view text) {
  auto row = table_.search(text);
  answer_ = row ? classesOf(*row) : Classes{};
}

}  // namespace wv
