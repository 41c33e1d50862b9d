#pragma once
// A line of one of the seven code tables: a code and the name shown beside it.
#include <array>
#include <string>

#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kUnitFile = "Unitage.lgr";
inline constexpr const char* kGradeFile = "Rating.lgr";
inline constexpr const char* kDepartmentFile = "Dept.lgr";
inline constexpr const char* kWarehouseFile = "Warehouse.lgr";
inline constexpr const char* kSpecificationFile = "Standard.lgr";
inline constexpr const char* kCategoryFile = "Classes.lgr";
inline constexpr const char* kDeliveryFile = "Manner.lgr";

struct CodeRecord {
  std::string code, displayName;

  static constexpr auto kFields = std::to_array({&CodeRecord::code, &CodeRecord::displayName});
};

}  // namespace wv
