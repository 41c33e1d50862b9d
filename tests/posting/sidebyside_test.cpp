// Posting beside Warevane: purchase lines committed while a run posts are
// neither lost nor posted twice, because every step and every commit holds
// the data lock for its whole read-modify-write.
#include <algorithm>
#include <memory>

#include "datafiles/acceptedlines.h"
#include "datafiles/datafile.h"
#include "datafiles/numbers.h"
#include "posting_testing.h"
#include "support/rivalwriter.h"

namespace wv::testing {
namespace {

class SideBySideTest : public PostingTest {};

double Sum(const std::vector<std::string>& quantities) {
  double total = 0;
  for (const std::string& q : quantities) total += ParseNumber(q).value_or(0);
  return total;
}

TEST_F(SideBySideTest, LinesCommittedWhileARunPostsAreNeitherLostNorPostedTwice) {
  std::vector<std::string> pending;
  double expected = 0;
  for (int i = 0; i < 300; ++i) {
    pending.push_back(PendingLine("K" + std::to_string(i % 40), "0" + std::to_string(i % 3), "2",
                                  std::to_string(5000 + i)));
    expected += 2;
  }
  writeLines("StodataY.lgr", pending);
  writeLines("StoLinedY.lgr", {"9000"});
  // The posting program takes a step each time Warevane lets the data lock
  // go, a new run once a run is done, until every line is posted.
  auto run = std::make_shared<std::unique_ptr<PostingRun>>();
  RivalWriter posting([run] {
    if (!*run || (*run)->finished()) *run = std::make_unique<PostingRun>(PracticeFiles(), PostingTime, 5);
    return (*run)->step().status != PostingStep::Failed;
  });
  // Warevane's purchase window commits lines of the same products meanwhile:
  // each merges with a pending line of its product and warehouse.
  for (int i = 0; i < 150; ++i) {
    TextRecord rec;
    const std::vector<std::string> f = Pending("K" + std::to_string(i % 40), "0" + std::to_string(i % 3), "3", "");
    for (int k = 1; k <= kPurchaseLineFields; ++k) rec[k] = f[static_cast<size_t>(k - 1)];
    const PurchaseLineRecord line = FromRecord<PurchaseLineRecord>(rec);
    posting.during([&] { ASSERT_EQ(CommitPurchaseLine(PracticeFiles(), line).status, LineCommit::Written); });
  }
  ASSERT_TRUE(posting.finish());
  runAll();
  expected += 150 * 3;

  // What reached stock, what the history holds and what is still pending
  // account for every quantity exactly once.
  std::vector<std::string> balances, history, left, historySerials, leftSerials;
  for (const StockRecord& r : LoadTyped<StockRecord>("StackdataY.lgr")) balances.push_back(r.balance);
  for (const AcceptedLineRecord& r : LoadTyped<AcceptedLineRecord>("StofullY.lgr")) {
    history.push_back(r.quantity);
    historySerials.push_back(r.serial);
  }
  for (const PurchaseLineRecord& r : LoadTyped<PurchaseLineRecord>("StodataY.lgr")) {
    left.push_back(r.quantity);
    leftSerials.push_back(r.serial);
  }
  EXPECT_DOUBLE_EQ(Sum(balances), Sum(history));
  EXPECT_DOUBLE_EQ(Sum(history) + Sum(left), expected);
  std::sort(historySerials.begin(), historySerials.end());
  EXPECT_EQ(std::adjacent_find(historySerials.begin(), historySerials.end()), historySerials.end())
      << "no line posted twice";
  for (const std::string& s : leftSerials)
    EXPECT_FALSE(std::binary_search(historySerials.begin(), historySerials.end(), s)) << s << " posted and pending";
  EXPECT_FALSE(exists("PostlogY.lgr"));
  EXPECT_TRUE(problems_.empty()) << problems_[0];
}

}  // namespace
}  // namespace wv::testing
