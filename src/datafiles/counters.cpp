#include "datafiles/counters.h"

#include <fstream>
#include <sstream>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/numbers.h"
#include "datafiles/record.h"

namespace wv {

const std::vector<CounterFile>& Counters() {
  static const std::vector<CounterFile> table = {
      {"Checks.lgr", "1000"},    {"StoLined.lgr", "1000"},   {"StoLinedY.lgr", "1000"},
      {"Stochecks.lgr", "2000"}, {"StochecksY.lgr", "2000"}, {"ShiLined.lgr", "3000"},
      {"ShiLinedY.lgr", "3000"}, {"Shichecks.lgr", "5000"},  {"ShichecksY.lgr", "5000"},
      {"Redactcks.lgr", "6000"},
  };
  return table;
}

std::string CounterStart(const std::string& fileName) {
  for (const CounterFile& c : Counters())
    if (fileName == c.fileName) return c.startValue;
  return "0";
}

std::string ReadCounter(const std::string& fileName) {
  EnsureFile(fileName);
  std::ifstream in(DataPath(fileName), std::ios::binary);
  std::string line, last;
  bool any = false;
  std::vector<std::string> fields;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (!SplitLine(line, fields)) {
      fields.assign(1, line);
    }
    for (const std::string& f : fields) {
      last = f;
      any = true;
    }
  }
  return any ? last : CounterStart(fileName);
}

bool WriteCounter(const std::string& fileName, const std::string& value) {
  return RewriteFile(fileName, {value}) == RewriteStatus::Ok;
}

std::string NextCounterValue(const std::string& fileName, const std::string& last) {
  auto n = ParseNumber(last);
  if (!n) {
    ReportProblem("计数文件 " + fileName + " 中的 \"" + last + "\" 不是数字，改从初始值 " +
                  CounterStart(fileName) + " 起计数。");
    n = ParseNumber(CounterStart(fileName));
  }
  return NumberText(*n + 1);
}

std::string TakeNextNumber(const std::string& fileName) {
  DataLock lock;
  std::string next = NextCounterValue(fileName, ReadCounter(fileName));
  if (!WriteCounter(fileName, next)) return "";
  return next;
}

}  // namespace wv
