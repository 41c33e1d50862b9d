/*
 * Builds the out-of-memory messages; ReportShortage takes its text from ShortageProblem, which
 * tells by the failure's dynamic type whether a file can be named.
 */
#include "datafiles/toolarge.h"

#include "datafiles/datafolder.h"
#include "datafiles/largepages.h"

namespace wv {
namespace {

constexpr const char* kCause = "：文件太大，内存不足。";

}  // namespace

std::string TooLargeToRead(const std::string& fileName) { return "无法读取数据文件 " + fileName + kCause; }

std::string TooLargeToWrite(const std::string& path) { return "无法写入文件 " + path + kCause; }

std::string ShortageProblem(const std::bad_alloc& failure) {
  // The cast gives null for a plain bad_alloc, which carries no file name.
  if (const auto* file = dynamic_cast<const FileTooLarge*>(&failure)) return TooLargeToRead(file->fileName());
  return "内存不足，无法完成。";
}

void ReportShortage(const std::bad_alloc& failure) {
  GiveBackKeptLargePages();
  ReportProblem(ShortageProblem(failure));
}

}  // namespace wv
