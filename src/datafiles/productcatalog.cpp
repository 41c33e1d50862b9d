#include "datafiles/productcatalog.h"

#include <algorithm>

#include "datafiles/datafile.h"
#include "datafiles/lookup.h"
#include "datafiles/productrecord.h"

namespace wv {

void ProductCatalog::Clear() {
  rows_.clear();
  firstCode_.clear();
  firstName_.clear();
  firstBarcode_.clear();
  lastCode_.clear();
}

void ProductCatalog::Load() {
  Clear();
  rows_ = LoadRecords(kProductFile, kProductFields);
  const size_t n = rows_.size();
  for (FoldedIndex* index : {&firstCode_, &firstName_, &firstBarcode_}) index->reserve(n);
  lastCode_.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const int row = static_cast<int>(i);
    const TextRecord& r = rows_[i];
    lastCode_.insert_or_assign(r[1], row);
    firstCode_.add(r[1], row);
    firstName_.add(r[2], row);
    firstBarcode_.add(r[3], row);
  }
}

int ProductCatalog::LookupRow(std::string_view key) const {
  int equal = firstCode_.find(key);
  if (equal < 0) {
    const int byName = firstName_.find(key), byBarcode = firstBarcode_.find(key);
    equal = byName < 0 ? byBarcode : byBarcode < 0 ? byName : std::min(byName, byBarcode);
  }
  return SearchEntries(equal, rows_.size(), [&](size_t i) {
    const TextRecord& r = rows_[i];
    return TextContains(r[1], key) || TextContains(r[2], key) || TextContains(r[3], key);
  });
}

int ProductCatalog::CodeRow(std::string_view text) const {
  return SearchEntries(firstCode_.find(text), rows_.size(), [&](size_t i) { return TextContains(rows_[i][1], text); });
}

int ProductCatalog::LastRowWithCode(const std::string& code) const {
  auto it = lastCode_.find(code);
  return it == lastCode_.end() ? -1 : it->second;
}

int ProductCatalog::BarcodeRow(std::string_view barcode, std::string_view exceptCode) const {
  if (barcode.empty()) return -1;
  for (int i = 0; i < size(); ++i)
    if (code(i) != exceptCode && EqualsFolded(this->barcode(i), barcode)) return i;
  return -1;
}

}  // namespace wv
