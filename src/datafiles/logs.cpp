/*
 * Builds the wording of the log lines from a number, a time and, for operations, the action. The
 * sign-in and sign-out functions only return text, which the caller has to write; LogOperation
 * also appends its line.
 */
#include "datafiles/logs.h"

#include "datafiles/datafile.h"

namespace wv {
namespace {
std::string DateTail(const Stamp& when) { return LongDate(when) + "  " + TimeText(when); }
}  // namespace

std::string SignInLine(const std::string& employeeNumber, const Stamp& when) {
  return "进入系统:编号为：" + employeeNumber + "   日期:" + DateTail(when);
}

// The number is fixed at 1, and no spaces stand before the date label, unlike in SignInLine.
std::string InitialSignInLine(const Stamp& when) { return "进入系统:编号为：1日期:" + DateTail(when); }

std::string SignOutLine(const std::string& employeeNumber, const Stamp& when) {
  return "退出系统:编号为：" + employeeNumber + "   日期:" + DateTail(when);
}

std::string OperateLine(const std::string& action, const std::string& value, const std::string& separator,
                        const std::string& employeeNumber, const Stamp& when) {
  return action + value + separator + employeeNumber + "   " + DateTail(when);
}

bool LogOperation(const std::string& action, const std::string& value, const std::string& employeeNumber,
                  const Stamp& when, const std::string& separator) {
  return AppendLogLine(kOperateLog, OperateLine(action, value, separator, employeeNumber, when));
}

}  // namespace wv
