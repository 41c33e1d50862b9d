/*
 * Hands out running numbers, each kept as text in a small file that holds the last one used. A
 * request reads that file, falls back to a start value when it holds nothing, adds one and writes
 * the result back. Taking a number holds one lock across all these steps, so two programs cannot
 * draw the same one.
 */
#include "datafiles/counters.h"

#include <cerrno>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/filenames.h"
#include "datafiles/lines.h"
#include "datafiles/numbers.h"
#include "datafiles/record.h"
#include "datafiles/systemcause.h"

namespace wv {

const std::vector<CounterFile>& Counters() {
  using namespace files;
  static const std::vector<CounterFile> table = {
      {kProductCounter, "1000"}, {kPurchaseSerials, "1000"}, {kPurchaseSerialsY, "1000"},
      {kOrderCounter, "2000"},   {kOrderCounterY, "2000"},   {kIssueSerials, "3000"},
      {kIssueSerialsY, "3000"},  {kVoucherCounter, "5000"},  {kVoucherCounterY, "5000"},
      {kLineEditCounter, "6000"},
  };
  return table;
}

std::string CounterStart(const std::string& fileName) {
  for (const CounterFile& c : Counters())
    if (fileName == c.fileName) return c.startValue;
  return "0";
}

std::optional<std::string> ReadCounter(const std::string& fileName) {
  EnsureFile(fileName);
  std::optional<std::string> data;
  int err = 0;
  {
    DataLock lock(LockMode::Shared);
    data = ReadWholeFile(DataPath(fileName));
    // Saved before the lock is released, as the unlocking may change errno and the missing-file
    // test below depends on it.
    err = errno;
  }
  if (!data) {
    if (err == ENOENT) return CounterStart(fileName);
    ReportProblem("无法读取计数文件 " + fileName + "：" + SystemCause(err) + "。没有发出新的编号。");
    return std::nullopt;
  }
  std::string last;
  bool any = false;
  std::vector<std::string> fields;
  ForEachLine(*data, [&](int, std::string_view line, std::string_view) {
    if (IsBlank(line)) return;
    if (!SplitLine(line, fields)) fields.assign(1, std::string(line));
    for (const std::string& f : fields) {
      last = f;
      any = true;
    }
  });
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
    // For the order counter this restarts from 2000, so the number returned is 2001.
    n = ParseNumber(CounterStart(fileName));
  }
  return NumberText(*n + 1);
}

std::optional<std::string> NextNumber(const std::string& fileName) {
  auto last = ReadCounter(fileName);
  if (!last) return std::nullopt;
  return NextCounterValue(fileName, *last);
}

std::string TakeNextNumber(const std::string& fileName) {
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(fileName, lock);
    return "";
  }
  auto next = NextNumber(fileName);
  // The number is given out only once it is stored.
  if (!next || !WriteCounter(fileName, *next)) return "";
  return *next;
}

}  // namespace wv
