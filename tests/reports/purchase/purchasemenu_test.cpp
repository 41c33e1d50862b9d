// The purchase report menu: its buttons and numbers, where each leads (the
// purchase report with its mode set, the pending purchase report), the order
// listing in both copies, the proposal reader with its rights and its notes,
// and the report menu and the bill query menu leading here.
#include "purchase_testing.h"
#include "reports/purchase/expensereport.h"
#include "reports/purchase/purchasemenu.h"
#include "reports/framework/reportmenu_testing.h"
#include "reports/purchase/purchasereport.h"

namespace wv::testing {
namespace {

constexpr const char* kRefusal = "       对不起！您没有权利查询此功能！！             ";
constexpr const char* kNoNotes = "       对不起！这还没有正确的数据，增加后再查询！           ";

class PurchaseMenuTest : public PurchaseReportTest {
 protected:
  // Shows the menu and clicks button `number`.
  void clickInMenu(int number) { ClickInMenu(desk_, "Form41", number); }
};

TEST_F(PurchaseMenuTest, TheMenuShowsItsSevenButtonsWithSixNumbers) {
  desk_.onModal("Form31", [](Window& w) { w.close(); });  // where 退出 leads
  runThenLeave<PurchaseReportMenu>([](PurchaseReportMenu& m) {
    EXPECT_EQ(m.windowTitle(), Q("采购管理"));
    for (int i = 2; i <= 7; ++i) {
      EXPECT_EQ(m.button(i)->x(), m.button(1)->x()) << i;
      EXPECT_GT(m.button(i)->y(), m.button(i - 1)->y()) << i;
    }
    EXPECT_LT(m.Label1->geometry().right(), m.button(1)->x());
  });
}

TEST_F(PurchaseMenuTest, EachButtonClosesTheMenuAndOpensItsWindowInItsMode) {
  // The summary after the detail: each opening starts afresh.
  ExpectEachButtonOpens<PurchaseReportMenu>(desk_, "Form41", {{3, "Form42", "1"}, {1, "Form42", ""}, {5, "Form42", "2"},
                                                             {2, "Form22", ""}, {7, "Form31", nullptr}});
}

TEST_F(PurchaseMenuTest, TheOrderListingListsEveryHeaderInBothCopies) {
  // One heading in both copies: each word at the tab stop of its column.
  constexpr const char* kHeading = "采购单号\t采购人员\t建立日期\t\t建立时间\t建立人员";
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "no file" : "three headers");
    QStringList rows;
    if (!empty) {
      writeLines("StockCode.lgr", {QuotedLine({"2001", "101", "05-01-15", "08:00", "甲"}),
                                   QuotedLine({"", "", "", "", ""}),
                                   QuotedLine({"2001", "101", "05-01-15", "08:00", "甲"})});
      rows = QStringList{Q("2001\t\t101\t\t05-01-15\t\t08:00\t\t甲"), QString(8, '\t'),
                         Q("2001\t\t101\t\t05-01-15\t\t08:00\t\t甲")};
    }
    const MenuListing o = ListFromMenu<PurchaseReportMenu>(desk_, "Form41", 4);
    EXPECT_EQ(o.portrait, Head(34, "采购单编号报表", 106, kHeading) << rows << QString(106, '-'));
    EXPECT_EQ(o.landscape, Head(34, "采购单编号报表", 106, kHeading) << rows << QString(106, '-'));
    EXPECT_TRUE(exists("StockCode.lgr"));
    forms::UnloadAll();
  }
}

TEST_F(PurchaseMenuTest, TheProposalButtonChecksTheRightAndTheNotesThenShowsTheReader) {
  struct Case {
    const char *level, *trainee;
    bool notes;
    const char* message;  // the warning, or nullptr: the reader shows
  };
  const Case cases[] = {{"S", "N", true, kRefusal},
                        {"A", "Y", true, kRefusal},
                        {"A", "N", false, kNoNotes},
                        {"A", "N", true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + c.trainee + (c.notes ? " notes" : " none"));
    SetRights(c.level, "N", c.trainee);
    writeLines("Append.lgr", c.notes ? std::vector<std::string>{Note("2001", "101", "05-01-15", "8", "汽运", "合并")}
                                     : std::vector<std::string>{});
    desk_.clearRecords();
    clickInMenu(6);
    QString text;
    if (!c.message) {
      desk_.onModal("Form79", [&text](Window& w) {
        text = static_cast<ProposalReader&>(w).Text1->text();
        Click(static_cast<ProposalReader&>(w).Command2);
      });
    }
    forms::Get<PurchaseReportMenu>().showModal();
    if (c.message) {
      EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form41"}));
      EXPECT_EQ(messageTexts(), (std::vector<QString>{Q(c.message)}));
    } else {
      EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form41", "Form79"}));
      EXPECT_TRUE(messageTexts().empty());
      EXPECT_TRUE(text.contains(Q("合并")));
    }
    EXPECT_FALSE(forms::Loaded<ExpenseReport>()) << "no report window is left behind";
    forms::UnloadAll();
  }
}

TEST_F(PurchaseMenuTest, TheReportAndBillQueryMenusLeadHereAndTheMenuLeadsBack) {
  ExpectReachedFromTheReportMenus(desk_, 2, "采购报表", "Form41", "Form42");
}

}  // namespace
}  // namespace wv::testing
