#pragma once
// A line of the supplier file Provider.lgr.
#include <array>
#include <string>

#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kSupplierFile = files::kSuppliers;

struct SupplierRecord {
  // supplierType: "I" temporary, "B" long-term.
  std::string supplierCode, contactName, address, companyName, suppliedGoods, phone, supplierType;

  static constexpr auto kFields = std::to_array(
      {&SupplierRecord::supplierCode, &SupplierRecord::contactName, &SupplierRecord::address,
       &SupplierRecord::companyName, &SupplierRecord::suppliedGoods, &SupplierRecord::phone,
       &SupplierRecord::supplierType});
  // Field positions, 1-based, by name (record.h).
  enum Field : int { SupplierCode = 1, ContactName, Address, CompanyName, SuppliedGoods, Phone, SupplierType };
};
static_assert(SupplierRecord::SupplierType == FieldCount<SupplierRecord>());

}  // namespace wv
