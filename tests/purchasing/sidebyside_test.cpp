// Pending purchase lines changed beside a posting run: the other program
// writes at every moment the window lets the data lock go, and every change
// of both is in the files at the end, each quantity counted once.
#include <algorithm>
#include <set>

#include "datafiles/acceptedlines.h"
#include "datafiles/numbers.h"
#include "datafiles/stockrecord.h"
#include "lineedit_testing.h"
#include "posting/postingrun.h"
#include "support/rivalwriter.h"

namespace wv::testing {
namespace {

constexpr int kRounds = 6;

Stamp PostingClock() { return Stamp{2004, 3, 1, 9, 5, 0}; }

// Posts the lines of the real set pending now, in steps of `lines`.
bool Post(size_t lines, bool toTheEnd) {
  PostingRun run(RealFiles(), PostingClock, lines);
  PostingStep::Status status;
  do status = run.step().status;
  while (toTheEnd && status == PostingStep::Posted);
  return status != PostingStep::Failed;
}

double Sum(const std::vector<std::string>& quantities) {
  double total = 0;
  for (const std::string& q : quantities) total += ParseNumber(q).value_or(1e9);
  return total;
}

template <class R>
std::vector<std::string> Quantities(const char* file) {
  std::vector<std::string> out;
  for (const R& r : LoadTyped<R>(file)) out.push_back(r.quantity);
  return out;
}

using SideBySidePurchaseTest = PurchaseTest;

// The other program posts every pending line, then a line of the same
// product and warehouse is committed there, which the window's next line
// merges with.
TEST_F(SideBySidePurchaseTest, LinesCommittedWhilePostingRunsAreEachCountedOnce) {
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "5", "1001")});
  writeLines("StoLined.lgr", {"1001"});
  writeLines("Stochecks.lgr", {"2005"});
  RivalWriter rival([] {
    PurchaseLineRecord l;
    l.productCode = "A100";
    l.warehouse = "01";
    l.orderNumber = "2003";
    l.quantity = "1";
    return Post(kLinesPerStep, true) && CommitPurchaseLine(RealFiles(), l).status == LineCommit::Written;
  });
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    newOrder(w);
    for (int i = 0; i < kRounds; ++i) {
      Enter(w.productBox, "A100");
      rival.during([&] { Enter(w.Text7, "3"); });
      EXPECT_EQ(w.Label7->text(), QString::number(i + 1));
    }
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);

  const auto posted = LoadTyped<AcceptedLineRecord>("Stofull.lgr");
  std::vector<std::string> postedQuantities;
  std::set<std::string> serials;
  for (const auto& r : posted) {
    postedQuantities.push_back(r.quantity);
    serials.insert(r.serial);
  }
  EXPECT_EQ(serials.size(), posted.size()) << "a line posted twice";
  EXPECT_DOUBLE_EQ(Sum(postedQuantities) + Sum(Quantities<PurchaseLineRecord>("Stodata.lgr")),
                   5 + 3 * kRounds + rival.changes());
  const auto stock = FindStockRecord(kStockFile, "A100", "01");
  ASSERT_TRUE(stock.has_value());
  EXPECT_DOUBLE_EQ(ParseNumber(stock->balance).value_or(0), Sum(postedQuantities));
}

using SideBySideLineEditTest = LineEditTest;

// Lines of A300 stand first in the file: the other program changes the
// first of them (another edit, logged under its own serials) and posts the
// next one each time, while the window edits a line of A100 standing after
// them.  There are more of them than the other program has turns, however
// often the window lets the lock go, so the line the window edits is never
// the one posted.
TEST_F(SideBySideLineEditTest, EditsSavedWhilePostingRunsAreAllKeptAndLogged) {
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) lines.push_back(PendingLine("A300", "01", "2001", "2", std::to_string(1100 + i)));
  lines.push_back(PendingLine("A100", "01", "2003", "5", "1002"));
  writeLines("Stodata.lgr", lines);
  writeLines("Redactcks.lgr", {"6000"});
  RivalWriter rival([] {
    for (const PurchaseLineRecord& l : LoadTyped<PurchaseLineRecord>("Stodata.lgr")) {
      if (l.productCode != "A300") continue;
      PurchaseLineRecord after = l;
      after.quantity = AddNumber(l.quantity, "1");
      if (SavePurchaseLineEdit({l, after, "04-03-01", "别人", "9", Stamp{2004, 3, 1, 9, 5, 0}}).status !=
          LineEditStatus::Done)
        return false;
      break;
    }
    return Post(1, false);
  });
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s, "2003");
    desk_.onModal("Form16", [&](Window& w) {
      auto& e = static_cast<PurchaseLineEditor&>(w);
      e.timer1Tick();
      for (int i = 0; i < kRounds; ++i) {
        ASSERT_EQ(e.Text11->text(), "1002");
        Enter(e.Text7, QString::number(10 + i));
        desk_.answer(Answer::Yes);
        rival.during([&] { Click(e.Command1); });
        e.timer1Tick();
      }
      desk_.onModal("Form15", [](Window& worker) { RunToTheEnd(static_cast<PurchaseSearchWorker&>(worker)); });
      Click(e.Command4);
    });
    s.List1->setListIndex(0);
    Press(s.List1, Qt::Key_Return);
    Press(s.Text1, Qt::Key_Escape);
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);

  const auto pendingLines = LoadTyped<PurchaseLineRecord>("Stodata.lgr");
  auto edited = std::find_if(pendingLines.begin(), pendingLines.end(),
                             [](const PurchaseLineRecord& l) { return l.serial == "1002"; });
  ASSERT_NE(edited, pendingLines.end());
  EXPECT_EQ(edited->quantity, std::to_string(10 + kRounds - 1));
  // Each edit of either program is logged as it was and as it became, each
  // log line under a serial of its own.
  const auto log = LoadTyped<PurchaseEditRecord>(kEditLogFile);
  EXPECT_EQ(log.size(), size_t(2 * (kRounds + rival.changes())));
  std::set<std::string> editSerials;
  for (const auto& r : log) editSerials.insert(r.editSerial);
  EXPECT_EQ(editSerials.size(), log.size()) << "an edit serial drawn twice";
  EXPECT_EQ(readLines("Redactcks.lgr"), std::vector<std::string>{std::to_string(6000 + log.size())});
  // Every line is pending or posted, none both, none lost.
  const auto posted = LoadTyped<AcceptedLineRecord>("Stofull.lgr");
  EXPECT_EQ(posted.size(), size_t(rival.changes()));
  EXPECT_EQ(posted.size() + pendingLines.size(), lines.size());
}

}  // namespace
}  // namespace wv::testing
