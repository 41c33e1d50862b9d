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
  for (Index* index : {&firstCode_, &firstName_, &firstBarcode_, &lastCode_}) index->reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const int row = static_cast<int>(i);
    const TextRecord& r = rows_[i];
    lastCode_.insert_or_assign(r[1], row);
    if (!r[1].empty()) firstCode_.try_emplace(FoldCase(r[1]), row);
    if (!r[2].empty()) firstName_.try_emplace(FoldCase(r[2]), row);
    if (!r[3].empty()) firstBarcode_.try_emplace(FoldCase(r[3]), row);
  }
}

int ProductCatalog::Find(const Index& index, std::string_view key) {
  auto it = index.find(FoldCase(key));
  return it == index.end() ? -1 : it->second;
}

int ProductCatalog::LookupRow(std::string_view key) const {
  if (!key.empty()) {
    if (int row = Find(firstCode_, key); row >= 0) return row;
    int byName = Find(firstName_, key), byBarcode = Find(firstBarcode_, key);
    if (byName >= 0 || byBarcode >= 0)
      return byName < 0 ? byBarcode : byBarcode < 0 ? byName : std::min(byName, byBarcode);
  }
  // An empty key is contained in every non-empty text and in no empty one.
  auto holds = [&](const std::string& text) { return !text.empty() && ContainsFolded(text, key); };
  for (int i = 0; i < size(); ++i)
    if (holds(code(i)) || holds(name(i)) || holds(barcode(i))) return i;
  return -1;
}

int ProductCatalog::CodeRow(std::string_view text) const {
  if (!text.empty())
    if (int row = Find(firstCode_, text); row >= 0) return row;
  for (int i = 0; i < size(); ++i)
    if (!code(i).empty() && ContainsFolded(code(i), text)) return i;
  return -1;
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
