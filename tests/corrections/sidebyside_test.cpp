// The editor's changes beside a posting run on the same stock record: the
// other program writes at every moment this one lets the data lock go, and
// every change of both is in the files at the end.
#include <set>

#include "corrections_testing.h"
#include "datafiles/acceptedlines.h"
#include "datafiles/issuerecords.h"
#include "datafiles/lossreturnrecord.h"
#include "datafiles/numbers.h"
#include "posting/postingrun.h"
#include "datafiles/issuecommit.h"
#include "support/rivalwriter.h"

namespace wv::testing {
namespace {

constexpr int kRounds = 8;

// A pending purchase line of A1 in warehouse 01.
std::string PendingA1(int i) {
  return QuotedLine({"A1", "01", "04-02-20", "2001", "螺丝", "101", "2", "01", "2.50", "张三",
                     std::to_string(5000 + i), "08:30", "SUP", "C1"});
}

// The posting program beside: one more pending line of A1 taken into stock.
bool PostOneLine() {
  PostingRun run(RealFiles(), [] { return Stamp{2004, 3, 1, 9, 5, 0}; }, 1);
  return run.step().status != PostingStep::Failed;
}

// A stock-out of one A1 from warehouse 01, numbered from the serials that
// the losses share.
bool IssueOne() {
  IssueLineRecord l;
  l.productCode = "A1";
  l.warehouse = "01";
  l.issueDate = "04-03-01";
  l.voucherNumber = "5001";
  l.quantity = "1";
  return CommitIssueLine(RealFiles(), l, "").outcome == IssueCommit::Outcome::Committed;
}

double Number(const std::string& text) { return ParseNumber(text).value_or(-1e9); }

class SideBySideEditorTest : public CorrectionsTest {
 protected:
  void SetUp() override {
    CorrectionsTest::SetUp();
    writeLines("Stackdata.lgr", {Stock("A1", "01", "1000")});
    std::vector<std::string> pending;
    for (int i = 0; i < 100; ++i) pending.push_back(PendingA1(i));
    writeLines("Stodata.lgr", pending);
  }
  StockRecord a1() {
    auto r = FindStockRecord(kStockFile, "A1", "01");
    EXPECT_TRUE(r.has_value());
    return r.value_or(StockRecord{});
  }
  // Quantities the posting program took into stock.
  int posted() { return static_cast<int>(readLines("Stofull.lgr").size()) * 2; }
};

TEST_F(SideBySideEditorTest, LossesBookedWhileStockArrivesAndLeavesLoseNone) {
  RivalWriter rival([] { return PostOneLine() && IssueOne(); });
  for (int i = 0; i < kRounds; ++i) {
    answerPrompt("1");
    inEditor([&rival](StockRecordEditor& e) {
      Click(e.Option3);
      rival.during([&] { Click(e.Command4); });
    });
  }
  withModifier([](StockDataModifier& m) {
    for (int i = 0; i < kRounds; ++i) clickRowThen(m, 0, m.Command4);
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);

  const std::vector<std::string> losses = readLines("Wastelist.lgr"), issues = readLines("Stackfull.lgr");
  EXPECT_EQ(losses.size(), size_t(kRounds));
  EXPECT_EQ(issues.size(), size_t(rival.changes()));
  const StockRecord r = a1();
  EXPECT_EQ(Number(r.balance), 1000 + posted() - kRounds - rival.changes());
  EXPECT_EQ(Number(r.totalOut), rival.changes());
  EXPECT_EQ(Number(r.totalIn), 100 + posted());
  // The losses and the stock-outs draw their serials from one counter.
  std::set<std::string> serials;
  for (const auto& l : LoadTyped<LossReturnRecord>("Wastelist.lgr")) serials.insert(l.serial);
  for (const auto& l : LoadTyped<IssueLineRecord>("Stackfull.lgr")) serials.insert(l.serial);
  EXPECT_EQ(serials.size(), losses.size() + issues.size()) << "a serial drawn twice";
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{std::to_string(3005 + serials.size())});
  const auto total = LoadTyped<LossReturnRecord>("Waste.lgr");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].accumulatedQuantity, std::to_string(kRounds));
}

TEST_F(SideBySideEditorTest, ModifiesWhileStockArrivesLoseNeitherTheTypedChangeNorTheArrivals) {
  RivalWriter rival(PostOneLine);
  for (int i = 0; i < kRounds; ++i)
    inEditor([&rival](StockRecordEditor& e) {
      Click(e.Option1);
      const QString raised = QString::number(Number(e.Text3->text().toStdString()) + 1);
      e.Text3->clear();
      TypeKeys(e.Text3, raised);
      rival.during([&] { Click(e.Command1); });
      EXPECT_TRUE(e.isClosed()) << "the record was changed while the box was shown";
    });
  withModifier([](StockDataModifier& m) {
    for (int i = 0; i < kRounds; ++i) clickRowThen(m, 0, m.Command1);
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);
  EXPECT_EQ(Number(a1().balance), 1000 + kRounds + posted()) << "each modify added one to the balance it showed";
  EXPECT_EQ(readLines("Operate.lgr").size(), size_t(kRounds));
}

TEST_F(SideBySideEditorTest, DeletesWhileStockArrivesTakeOnlyWhatTheyShowed) {
  RivalWriter rival(PostOneLine);
  double deleted = 0;  // the balances the deletes removed, as the editor showed them
  for (int i = 0; i < kRounds; ++i) {
    desk_.answer(Answer::Yes);
    inEditor([&](StockRecordEditor& e) {
      Click(e.Option2);
      deleted += Number(e.Text3->text().toStdString());
      rival.during([&] { Click(e.Command2); });
      EXPECT_TRUE(e.isClosed());
    });
  }
  withModifier([](StockDataModifier& m) {
    for (int i = 0; i < kRounds; ++i) clickRowThen(m, 0, m.Command3);
  });
  ASSERT_TRUE(rival.finish());
  ASSERT_GE(rival.changes(), kRounds);
  // Whatever arrived after a delete is in the record the posting program
  // made again; whatever arrived before it was shown and deleted.
  EXPECT_EQ(deleted + Number(a1().balance), 1000 + posted());
}

// A record changed by another program after the editor showed it is not
// overwritten nor deleted: the editor says so and shows it as it now stands.
TEST_F(SideBySideEditorTest, ARecordChangedSinceItWasShownIsShownAgainNotOverwritten) {
  const std::string raised = StockLine("A1", "01", "1002", "04-03-01", "0", "102", "1001");
  struct Case {
    OptionButton* StockRecordEditor::*option;
    CommandButton* StockRecordEditor::*button;
    const char* text;
  } cases[] = {
      {&StockRecordEditor::Option1, &StockRecordEditor::Command1,
       "商品 A1 在仓库 01 的库存记录已被其他程序改变，请看过它现在的内容后再修改！"},
      {&StockRecordEditor::Option2, &StockRecordEditor::Command2,
       "商品 A1 在仓库 01 的库存记录已被其他程序改变，请看过它现在的内容后再删除！"},
  };
  for (const Case& c : cases) {
    writeLines("Stackdata.lgr", {Stock("A1", "01", "1000")});
    desk_.clearRecords();
    if (c.button == &StockRecordEditor::Command2) desk_.answer(Answer::Yes);
    inEditor([&](StockRecordEditor& e) {
      Click(e.*c.option);
      Enter(e.Text3, "5");
      writeLines("Stackdata.lgr", {raised});  // the posting program raised it meanwhile
      Click(e.*c.button);
      EXPECT_FALSE(e.isClosed());
      ASSERT_EQ(desk_.messages().size(), c.button == &StockRecordEditor::Command2 ? 2u : 1u);
      EXPECT_EQ(desk_.messages().back().text, Q(c.text));
      EXPECT_EQ(desk_.messages().back().title, Q("警告："));
      EXPECT_EQ(desk_.messages().back().icon, Icon::Exclamation);
      EXPECT_EQ(e.Text3->text(), "1002");
      EXPECT_EQ(e.Text4->text(), "04-03-01");
      Click(e.Command3);
    });
    withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command1); });
    EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{raised});
    EXPECT_FALSE(exists("Operate.lgr"));
  }
}

}  // namespace
}  // namespace wv::testing
