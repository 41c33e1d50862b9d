// Several programs writing one data file at once: appends and keyed
// rewrites take the data folder's lock, so no line is lost, and a reader
// never sees a changed record missing or twice.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "support/children.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

constexpr int kStockFields = 9;
constexpr int kAppends = 300;   // per appending process
constexpr int kRewrites = 100;

std::vector<std::string> StockFields(const std::string& code, const std::string& warehouse,
                                     const std::string& balance) {
  return {code, warehouse, balance, "04-03-01", "0", balance, "1000", "五金", "01"};
}

class ConcurrentWritersTest : public DataFolderTest {};

TEST_F(ConcurrentWritersTest, AppendsAndRewritesFromManyProcessesLoseNothing) {
  const std::string file = "Stackdata.lgr";
  ASSERT_TRUE(AppendRecord(file, StockFields("K", "W", "0")));
  std::vector<pid_t> children;
  children.push_back(RunChild([&] {
    for (int i = 1; i <= kRewrites; ++i)
      if (ReplaceKeyedRecord(file, kStockFields, {{1, "K"}, {2, "W"}}, StockFields("K", "W", std::to_string(i))) !=
          RewriteStatus::Ok)
        return 1;
    return 0;
  }));
  for (const std::string who : {"A", "B"}) {
    children.push_back(RunChild([&] {
      for (int i = 0; i < kAppends; ++i)
        if (!AppendRecord(file, StockFields(who + std::to_string(i), "W", std::to_string(i)))) return 1;
      return 0;
    }));
  }
  // A reader without the lock: every read holds the changed record once.
  const pid_t reader = RunChild([&] {
    for (int i = 0; i < 200; ++i) {
      auto rows = LoadRecords(file, kStockFields);
      if (std::count_if(rows.begin(), rows.end(), [](const TextRecord& r) { return r[1] == "K"; }) != 1) return 1;
    }
    return 0;
  });
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << pid << " status " << status;
  }
  int status = 0;
  ASSERT_EQ(::waitpid(reader, &status, 0), reader);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader saw the record missing or twice";

  const std::vector<std::string> lines = readLines(file);  // also checks every line ends in CR LF
  EXPECT_EQ(lines.size(), size_t(1 + 2 * kAppends));
  auto rows = LoadRecords(file, kStockFields);
  EXPECT_TRUE(problems_.empty()) << problems_.front();
  std::map<std::string, int> seen;
  for (const TextRecord& r : rows) ++seen[r[1]];
  std::vector<std::string> notOnce;
  for (const std::string who : {"A", "B"})
    for (int i = 0; i < kAppends; ++i)
      if (seen[who + std::to_string(i)] != 1) notOnce.push_back(who + std::to_string(i));
  EXPECT_TRUE(notOnce.empty()) << notOnce.size() << " appended records lost or doubled, first " << notOnce.front();
  EXPECT_EQ(seen["K"], 1);
  auto k = std::find_if(rows.begin(), rows.end(), [](const TextRecord& r) { return r[1] == "K"; });
  ASSERT_NE(k, rows.end());
  EXPECT_EQ((*k)[3], std::to_string(kRewrites));
  // Appends of one process keep their order.
  int lastA = -1;
  for (const TextRecord& r : rows)
    if (r[1][0] == 'A') {
      EXPECT_EQ(std::stoi(r[3]), lastA + 1);
      lastA = std::stoi(r[3]);
    }
}

}  // namespace
}  // namespace wv::testing
