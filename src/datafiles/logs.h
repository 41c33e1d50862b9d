#pragma once
// The two logs: Operate.lgr (changes) and Passexit.lgr (sign-in and sign-out).
#include <string>

#include "datafiles/dates.h"
#include "datafiles/filenames.h"

namespace wv {

inline constexpr const char* kOperateLog = files::kOperateLog;
inline constexpr const char* kPassexitLog = files::kPassexitLog;

// "进入系统:编号为：<n>   日期:<long date>  <hh:mm>"
std::string SignInLine(const std::string& employeeNumber, const Stamp& when);
// The sign-in with the initial password on an empty staff file.
std::string InitialSignInLine(const Stamp& when);
// "退出系统:编号为：<n>   日期:<long date>  <hh:mm>"
std::string SignOutLine(const std::string& employeeNumber, const Stamp& when);
// action + value + separator (ending in "操作员：") + number, three spaces,
// long date, two spaces, hh:mm.
std::string OperateLine(const std::string& action, const std::string& value, const std::string& separator,
                        const std::string& employeeNumber, const Stamp& when);
inline constexpr const char* kOperatorSeparator = "  操作员：";

// Appends the line to Operate.lgr.
bool LogOperation(const std::string& action, const std::string& value, const std::string& employeeNumber,
                  const Stamp& when, const std::string& separator = kOperatorSeparator);

}  // namespace wv
