/*
 * Builds the default staff record by position, in EmployeeRecord's field order.
 */
#include "datafiles/employee.h"

namespace wv {

EmployeeRecord DefaultEmployee(const std::string& storedInitialPassword) {
  return {"1", "管理员", "xxxxxxx", "000000", "A", storedInitialPassword, "Y", "N", "Y", "Y"};
}

}  // namespace wv
