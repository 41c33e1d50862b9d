#pragma once
// A line of the product file Stockpile.lgr, and the numbering of a product's
// four warehouse places.
#include <array>
#include <string>

#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kProductFile = files::kProducts;
inline constexpr const char* kProductCounter = files::kProductCounter;

struct ProductRecord {
  std::string productCode, productName, barcodeNumber, unit, purchasePrice, rawUnit, rawQuantity, issueUnit,
      issueQuantity, grade, specification, department, minStock, maxStock, category, supplierCode, location1,
      location2, location3, location4, rawUnitPrice;

  static constexpr auto kFields = std::to_array(
      {&ProductRecord::productCode, &ProductRecord::productName, &ProductRecord::barcodeNumber,
       &ProductRecord::unit, &ProductRecord::purchasePrice, &ProductRecord::rawUnit, &ProductRecord::rawQuantity,
       &ProductRecord::issueUnit, &ProductRecord::issueQuantity, &ProductRecord::grade,
       &ProductRecord::specification, &ProductRecord::department, &ProductRecord::minStock,
       &ProductRecord::maxStock, &ProductRecord::category, &ProductRecord::supplierCode,
       &ProductRecord::location1, &ProductRecord::location2, &ProductRecord::location3,
       &ProductRecord::location4, &ProductRecord::rawUnitPrice});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    ProductCode = 1, ProductName, BarcodeNumber, Unit, PurchasePrice, RawUnit, RawQuantity, IssueUnit,
    IssueQuantity, Grade, Specification, Department, MinStock, MaxStock, Category, SupplierCode, Location1,
    Location2, Location3, Location4, RawUnitPrice
  };
};
static_assert(ProductRecord::RawUnitPrice == FieldCount<ProductRecord>());

inline constexpr int kProductFields = 21;
static_assert(FieldCount<ProductRecord>() == kProductFields);

// The four places run row by row through the two-by-two grid of place boxes:
// place 1 is field 17 (location1), place 2 field 19 (location3), place 3
// field 18 (location2), place 4 field 20 (location4).  Every list of a
// product's places uses this order.
inline constexpr int kPlaceCount = 4;
inline constexpr std::array<int, kPlaceCount> kPlaceFields = {17, 19, 18, 20};

// The record position of place k (1..4).
inline int PlaceField(int place) { return kPlaceFields.at(static_cast<size_t>(place - 1)); }

}  // namespace wv
