// Stock-out lines committed beside a posting run and loss bookings on the
// same stock record: the other program writes at every moment the window
// lets the data lock go, and every change of both is in the files at the end.
#include <set>

#include "datafiles/lossreturnbooking.h"
#include "datafiles/issuerecords.h"
#include "datafiles/lossreturnrecord.h"
#include "datafiles/numbers.h"
#include "posting/postingrun.h"
#include "stockout_testing.h"
#include "support/rivalwriter.h"

namespace wv::testing {
namespace {

constexpr int kRounds = 8;

// The other program: one more pending line of A12 taken into stock, and a
// loss of one A12, numbered from the serials the stock-out lines use.
bool PostOneAndBookALoss() {
  PostingRun run(RealFiles(), [] { return Stamp{2004, 3, 1, 9, 5, 0}; }, 1);
  if (run.step().status == PostingStep::Failed) return false;
  const LossReturnBooking loss{LossOrReturn::Loss, "A12", "01", "1", "8", "04-03-01"};
  return BookLossReturn(loss).outcome == BookingResult::Outcome::Booked;
}

double Number(const std::string& text) { return ParseNumber(text).value_or(-1e9); }

class SideBySideStockOutTest : public StockOutTest {};

TEST_F(SideBySideStockOutTest, LinesCommittedWhileStockArrivesAndIsLostLoseNothing) {
  writeLines("Stockpile.lgr", {ProductLine(Product{"A12", "螺丝", "6901"})});
  writeLines("Stackdata.lgr", {StockLine("A12", "01", "1000", "0")});
  std::vector<std::string> pending;
  for (int i = 0; i < 100; ++i)
    pending.push_back(QuotedLine({"A12", "01", "04-02-20", "2001", "螺丝", "101", "2", "01", "2.50", "张三",
                                  std::to_string(5000 + i), "08:30", "SUP", "C1"}));
  writeLines("Stodata.lgr", pending);

  RivalWriter rival(PostOneAndBookALoss);
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    for (int i = 0; i < kRounds; ++i) {
      enterProduct(w, "A12");
      Type(w.Text7, "1");
      rival.during([&] { Press(w.Text7, Qt::Key_Return); });
      EXPECT_EQ(w.Label7->text(), QString::number(i + 1));
    }
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);

  const auto issued = LoadTyped<IssueLineRecord>("Stackfull.lgr");
  const auto losses = LoadTyped<LossReturnRecord>("Wastelist.lgr");
  EXPECT_EQ(issued.size(), size_t(kRounds));
  EXPECT_EQ(losses.size(), size_t(rival.changes()));
  const double posted = 2.0 * static_cast<double>(readLines("Stofull.lgr").size());
  const auto stock = FindStockRecord(kStockFile, "A12", "01");
  ASSERT_TRUE(stock.has_value());
  EXPECT_EQ(Number(stock->balance), 1000 + posted - kRounds - rival.changes());
  EXPECT_EQ(Number(stock->totalOut), kRounds);
  EXPECT_EQ(Number(stock->totalIn), 20 + posted);
  std::set<std::string> serials;
  for (const auto& l : issued) serials.insert(l.serial);
  for (const auto& l : losses) serials.insert(l.serial);
  EXPECT_EQ(serials.size(), issued.size() + losses.size()) << "a serial drawn twice";
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{std::to_string(3000 + serials.size())});
}

}  // namespace
}  // namespace wv::testing
