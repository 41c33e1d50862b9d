#pragma once
// A line of the staff file Numbers.lgr.
#include <array>
#include <string>

#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

inline constexpr const char* kStaffFile = files::kStaff;

struct EmployeeRecord {
  std::string employeeNumber, employeeName, address, phone, level, password, editRight, traineeFlag,
      inspectRight, modifySystemRight;

  static constexpr auto kFields = std::to_array(
      {&EmployeeRecord::employeeNumber, &EmployeeRecord::employeeName, &EmployeeRecord::address,
       &EmployeeRecord::phone, &EmployeeRecord::level, &EmployeeRecord::password, &EmployeeRecord::editRight,
       &EmployeeRecord::traineeFlag, &EmployeeRecord::inspectRight, &EmployeeRecord::modifySystemRight});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    EmployeeNumber = 1, EmployeeName, Address, Phone, Level, Password, EditRight, TraineeFlag, InspectRight,
    ModifySystemRight
  };
};
static_assert(EmployeeRecord::ModifySystemRight == FieldCount<EmployeeRecord>());

// The one record that clearing all data leaves; its password field is the
// stored form of the initial password.
EmployeeRecord DefaultEmployee(const std::string& storedInitialPassword);

}  // namespace wv
