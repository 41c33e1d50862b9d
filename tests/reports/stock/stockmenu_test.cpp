// The stock query menu leads to the stock report windows, each in its mode,
// and their cancel buttons lead back to the report menu.
#include "reports/stock/stock_testing.h"

namespace wv::testing {
namespace {

TEST_F(StockReportTest, EachEntryOfTheStockQueryMenuOpensItsWindowInItsMode) {
  struct Case {
    int button;
    const char *caption, *form, *mode;
  };
  // Entries 1 and 4 open the same form in the same empty mode. Entry 2 shares that form too and
  // differs only by mode "2", while entry 3 has a form of its own.
  const Case cases[] = {{1, "库存报表", "Form45", ""},
                        {2, "总出库", "Form45", "2"},
                        {3, "总入库", "Form60", ""},
                        {4, "库存分析", "Form45", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    desk_.clearRecords();
    // Form31 shows twice, at the start and after the cancel. This first handler clicks through to
    // the stock query menu, and the one registered last closes it, so their order has to stay.
    desk_.onModal("Form31", [](Window& w) { Click(static_cast<ReportMenu&>(w).button(4)); });
    desk_.onModal("Form58", [&](Window& w) {
      auto& menu = static_cast<ReportMenuWindow&>(w);
      EXPECT_EQ(menu.windowTitle(), Q("库存查询"));
      EXPECT_EQ(menu.button(c.button)->text(), Q(c.caption));
      Click(menu.button(c.button));
      EXPECT_TRUE(menu.isClosed());
    });
    desk_.onModal(c.form, [&](Window& w) {
      auto& r = static_cast<StockConditionWindow&>(w);
      EXPECT_EQ(r.windowTitle(), Q("库存报表"));
      EXPECT_EQ(r.reportMode(), Q(c.mode));
      EXPECT_FALSE(r.Check1->isChecked());
      Click(r.Command2);
      EXPECT_TRUE(r.isClosed());
    });
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    forms::Get<ReportMenu>().showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form31", "Form58", c.form, "Form31"}));
    EXPECT_TRUE(messageTexts().empty()) << "the entry opens its window without a message";
    // A depth of 1 means each window was gone before the next one showed, so the way back does not
    // pile up open windows.
    EXPECT_EQ(desk_.maxModalDepth(), 1);
  }
}

}  // namespace
}  // namespace wv::testing
