#pragma once
// The fixture of the posting tests: a data folder with products, stock
// records and pending purchase lines written as the files hold them, a
// fixed clock, and the whole data folder read back for comparison.
#include <map>
#include <string>
#include <vector>

#include "datafiles/dates.h"
#include "datafiles/filenames.h"
#include "datafiles/record.h"
#include "posting/postingrun.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {

// A pending purchase line: product, warehouse, quantity, serial, order.
inline std::vector<std::string> Pending(const std::string& code, const std::string& warehouse,
                                        const std::string& quantity, const std::string& serial,
                                        const std::string& order = "2001") {
  return {code, warehouse, "04-02-20", order, "螺丝", "101", quantity, "01", "2.50", "张三", serial, "08:30",
          "SUP", "C1"};
}
inline std::string PendingLine(const std::string& code, const std::string& warehouse, const std::string& quantity,
                               const std::string& serial, const std::string& order = "2001") {
  return QuotedLine(Pending(code, warehouse, quantity, serial, order));
}
inline std::string HeaderLine(const std::string& order) {
  return QuotedLine({order, "101", "04-02-20", "08:29", "张三"});
}

// The clock of the posting tests: 2004-03-01 09:05.
inline Stamp PostingTime() { return Stamp{2004, 3, 1, 9, 5, 0}; }

class PostingTest : public DataFolderTest {
 protected:
  PostingTest() : DataFolderTest(InMemory{}) {}

  // Runs every step of a run over the set to its end.
  PostingRun runAll(bool practice = true, size_t linesPerStep = kLinesPerStep) {
    PostingRun run(Files(practice), PostingTime, linesPerStep);
    for (int guard = 0; guard < 100000 && run.step().status == PostingStep::Posted; ++guard) {
    }
    return run;
  }
  std::map<std::string, std::string> folder() const { return FolderFiles(dir_.path()); }
};

}  // namespace wv::testing
