#pragma once
// A line of one of the seven code tables: a code and the name shown beside it.
#include <array>
#include <string>

#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kUnitFile = files::kUnits;
inline constexpr const char* kGradeFile = files::kGrades;
inline constexpr const char* kDepartmentFile = files::kDepartments;
inline constexpr const char* kWarehouseFile = files::kWarehouses;
inline constexpr const char* kSpecificationFile = files::kSpecifications;
inline constexpr const char* kCategoryFile = files::kCategories;
inline constexpr const char* kDeliveryFile = files::kDeliveryMethods;

struct CodeRecord {
  std::string code, displayName;

  static constexpr auto kFields = std::to_array({&CodeRecord::code, &CodeRecord::displayName});
  // Field positions, 1-based, by name (record.h).
  enum Field : int { Code = 1, DisplayName };
};
static_assert(CodeRecord::DisplayName == FieldCount<CodeRecord>());

}  // namespace wv
