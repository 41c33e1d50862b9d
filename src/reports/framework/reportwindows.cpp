/*
 * Keeps a table from form name to opener function, filled by ReportEntry objects and read by
 * ReportWindow, which runs the opener again at each request.
 */
#include "reports/framework/reportwindows.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace wv {
namespace {

// Filled by the entries' constructors before main runs, read afterwards.
std::map<std::string, ReportOpener>& Entries() {
  // Built on the first call, so entries in other source files can register in whatever order their
  // constructors run.
  static std::map<std::string, ReportOpener> entries;
  return entries;
}

}  // namespace

ReportEntry::ReportEntry(const char* target, ReportOpener open) {
  if (!Entries().emplace(target, open).second) {
    std::fprintf(stderr, "report window %s registered twice\n", target);
    std::abort();
  }
}

Window* ReportWindow(const QString& target) {
  auto it = Entries().find(target.toStdString());
  if (it == Entries().end()) {
    std::fprintf(stderr, "report window %s not registered\n", target.toStdString().c_str());
    std::abort();
  }
  return it->second();
}

}  // namespace wv
