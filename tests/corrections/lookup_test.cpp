// The loss and return lookups: answers by product code and warehouse as two
// fields, the quantity a caller takes, and when each reads its file again.
#include "corrections/lossreturnlookup.h"
#include "corrections_testing.h"
#include "reports/framework/reportmenu.h"
#include "reports/framework/reportpreview.h"
#include "reports/stock/stockreport.h"

namespace wv::testing {
namespace {

using LookupTest = CorrectionsTest;

TEST_F(LookupTest, AQuestionIsAnsweredByCodeAndWarehouseEachComparedExactly) {
  writeLines("Waste.lgr",
             {LossReturnLine("123", "A", "4"), LossReturnLine("12", "3A", "9"), LossReturnLine("A1", "01", "2"),
              LossReturnLine("A1", "01", "", "100", "3002"), LossReturnLine("B2", "01", "3"),
              LossReturnLine("B2", "01", "6.5", "100", "3003"), LossReturnLine("1001", "12", "8")});
  ReportLossLookup& lookup = forms::Get<ReportLossLookup>();
  struct Case {
    const char *code, *warehouse, *quantity;
  };
  for (Case c : {Case{"123", "A", "4"}, Case{"12", "3A", "9"},
                 Case{"A1", "01", "0"},    // the last record of the pair holds no quantity
                 Case{"B2", "01", "6.5"},  // the last record of the pair counts
                 Case{"b2", "01", "0"}, Case{"B2", "1", "0"}, Case{"1001", "1", "0"}, Case{"1001", "12", "8"},
                 Case{"", "", "0"}, Case{"9", "01", "0"}}) {
    SCOPED_TRACE(std::string(c.code) + "/" + c.warehouse);
    EXPECT_EQ(lookup.quantity(c.code, c.warehouse), c.quantity);
  }
  const auto found = lookup.find("B2", "01");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->serial, "3003");
  EXPECT_FALSE(lookup.find("B", "201"));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(LookupTest, AMissingFileIsCreatedEmptyAndAnswersZero) {
  EXPECT_EQ(forms::Get<ReturnLookup>().quantity("A1", "01"), "0");
  EXPECT_EQ(forms::Get<LossLookup>().quantity("A1", "01"), "0");
  EXPECT_TRUE(exists("Comebac.lgr"));
  EXPECT_TRUE(exists("Waste.lgr"));
  EXPECT_EQ(readBytes("Waste.lgr"), "");
}

TEST_F(LookupTest, EachLookupReadsItsFileWhenItsCallersExpect) {
  writeLines("Waste.lgr", {LossReturnLine("A1", "01", "2")});
  writeLines("Comebac.lgr", {LossReturnLine("A1", "01", "1")});
  LossLookup& loss = forms::Get<LossLookup>();
  ReturnLookup& returns = forms::Get<ReturnLookup>();
  ReportLossLookup& report = forms::Get<ReportLossLookup>();
  EXPECT_EQ(report.quantity("A1", "01"), "2");
  writeLines("Waste.lgr", {LossReturnLine("A1", "01", "5")});
  writeLines("Comebac.lgr", {LossReturnLine("A1", "01", "3")});
  EXPECT_EQ(loss.quantity("A1", "01"), "5") << "the editor's loss lookup reads before every question";
  EXPECT_EQ(returns.quantity("A1", "01"), "1") << "the return lookup keeps its reading";
  EXPECT_EQ(report.quantity("A1", "01"), "2") << "the reports' loss lookup keeps its reading";
  returns.reload();
  EXPECT_EQ(returns.quantity("A1", "01"), "3");
  // Opening the stock data modifier has the return lookup read again.
  writeLines("Comebac.lgr", {LossReturnLine("A1", "01", "4")});
  withModifier([](StockDataModifier&) {});
  EXPECT_EQ(forms::Get<ReturnLookup>().quantity("A1", "01"), "4");
}

// The stock report window has the reports' loss lookup read when it opens
// and finds each record's loss in it then; a loss booked while the window
// is open, after a report has shown the losses before it, shows in the
// window's report all the same, and each record keeps its own loss though
// the booking has moved the booked record to the end of the file.
TEST_F(LookupTest, ALossBookedWhileTheStockReportIsOpenShowsInItsReport) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  writeLines("Waste.lgr", {LossReturnLine("A1", "01", "2"), LossReturnLine("B2", "01", "3")});
  // The stock report with the step run before 确定: the loss column of the
  // lines of A1 and B2 and of the total line.
  const auto lossShown = [this](const std::function<void()>& before) {
    QStringList losses;
    desk_.onModal("Form45", [&](Window& w) {
      before();
      Click(static_cast<StockReport&>(w).Command1);
    });
    desk_.onModal("Form35", [&](Window& w) {
      auto& preview = static_cast<ReportPreview&>(w);
      const std::vector<QString>& lines = preview.List1->lines();
      losses << lines.at(7).section('\t', 9, 9) << lines.at(8).section('\t', 9, 9) << lines.at(10).section('\t', 8, 8);
      Click(preview.Command3);
    });
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    forms::Get<StockReport>().showModal();
    return losses;
  };
  EXPECT_EQ(lossShown([] {}), (QStringList{"2", "3", "5"}));
  answerPrompt("5.5");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    Click(e.Command4);
  });
  EXPECT_EQ(lossShown([this] { withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command4); }); }),
            (QStringList{"7.5", "3", "10.5"}));
  EXPECT_EQ(readLines("Waste.lgr"), (std::vector<std::string>{LossReturnLine("B2", "01", "3"),
                                                             LossReturnLine("A1", "01", "7.5", "100", "3006")}));
}

}  // namespace
}  // namespace wv::testing
