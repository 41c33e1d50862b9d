// The loss or return report: the chooser, the range note, which records the
// filled boxes list, and the report's lines and total line as they stand.
#include <array>

#include "reports/framework/framework_testing.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "corrections/lossreturnreport.h"
#include "signin/modulemenu.h"
#include "support/records.h"

namespace wv::testing {
namespace {

// One loss or return record of eleven quoted fields. The report prints the fourth, 04-01-05, under
// 入库日期, the event under 损耗日期 or 退货日期, and D1 and 7 as department and operator in the landscape
// form only.
std::string Total(const std::string& code, const std::string& warehouse, const std::string& quantity,
                  const std::string& event, const std::string& category = "C1") {
  return QuotedLine({code, warehouse, quantity, "04-01-05", "0", "100", "3001", "D1", category, event, "7"});
}

// The product file holds only A1 and B2, so a record of another code, such as Z9, is listed with
// an empty name. The base SetUp runs first, before the product file is written.
class LossReportTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝")), ProductLine(P("B2", "扳手"))});
  }
  using Outcome = PreviewSeen;
  // Opens the report on the file, fills the six boxes as given and presses
  // 确定; the preview, when it shows, is closed back to the report menu.
  Outcome run(const char* file, const std::array<const char*, 6>& boxes, bool preview = true) {
    // The file name in Label26 decides the window's title as well as the file read, so it is set
    // before the form is fetched.
    Shared().Label26->setText(file);
    Outcome out;
    LossReturnReport& report = forms::Get<LossReturnReport>();
    desk_.onModal("Form65", [&](Window& w) {
      auto& r = static_cast<LossReturnReport&>(w);
      TextBox* texts[] = {r.Text1, r.Text2, r.Text3, r.Text4, r.Text5, r.Text6};
      // Each box is cleared even when nothing is typed into it: the two date boxes open on today's
      // date, and an empty entry in the array has to mean an empty box.
      for (size_t i = 0; i < 6; ++i) {
        texts[i]->clear();
        Type(texts[i], QString::fromUtf8(boxes[i]));
      }
      Click(r.Command1);
      // When no preview is expected, 确定 leaves the report window open. The note is read from the
      // shared label here, and the window has to be closed by hand for showModal to return.
      if (!preview) {
        EXPECT_FALSE(r.isClosed());
        out.note = Shared().Label24->text();
        r.close();
      }
    });
    // The handlers for the windows that follow are set before showModal, which returns only after
    // the whole chain of windows has closed. They fill the local outcome by reference, so it must
    // outlive that call.
    if (preview) {
      ReadPreview(desk_, out);
      desk_.onModal("Form31", [](Window& w) { w.close(); });
    }
    report.showModal();
    return out;
  }
};

// Many lost quantities add up as their texts do: 60 of 0.1 are 6.
TEST_F(LossReportTest, ManyLossesAddUpToTheirExactSum) {
  // In binary floating point 0.1 has no exact value, and adding it sixty times would drift off 6.
  // Each record gets its own warehouse, 0 to 59. The page has 7 heading lines, 60 records, a rule,
  // the total line and a closing rule, so the total stands at index 7 + 60 + 1 = 68.
  std::vector<std::string> totals;
  for (int i = 0; i < 60; ++i) totals.push_back(Total("A1", std::to_string(i), "0.1", "04-02-03"));
  writeLines("Waste.lgr", totals);
  Outcome o = run("Waste.lgr", {"", "", "", "", "", ""});
  ASSERT_EQ(o.portrait.size(), 7 + 60 + 3);
  EXPECT_EQ(o.portrait[68], Q("合计：  \t\t\t\t\t6\t********\t*"));
}

// A record's quantity is printed as the file writes it, 5.50, while the total is a computed number
// without trailing zeros: 5.50 + 2 gives 7.5. The total's leading tabs put it under 数量, five in
// portrait and six in landscape, where the code is followed by one tab more.
TEST_F(LossReportTest, TheLossReportListsEveryRecordWithItsHeadingsAndTotal) {
  writeLines("Waste.lgr", {Total("A1", "01", "5.50", "04-02-03"), Total("Z9", "02", "2", "04-02-04", "C2")});
  Outcome o = run("Waste.lgr", {"", "", "", "", "", ""});
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait,
            (Head(22, "商品损耗报表", 78, "编号\t名称\t\t仓库\t入库日期\t数量\t损耗日期\t类别") <<
                QStringList{Q("A1\t螺丝\t\t01\t04-01-05\t5.50\t04-02-03\tC1"), Q("Z9\t\t\t02\t04-01-05\t2\t04-02-04\tC2"),
                         QString(27, ' ') + QString(51, '-'), Q("合计：  \t\t\t\t\t7.5\t********\t*"),
                         QString(78, '-')}));
  EXPECT_EQ(o.landscape,
            (Head(36, "商品损耗报表", 106, "编号\t\t名称\t\t仓库\t入库日期\t数量\t损耗日期\t类别\t部门\t操作员") <<
                QStringList{Q("A1\t\t螺丝\t\t01\t04-01-05\t5.50\t04-02-03\tC1\tD1\t7"),
                         Q("Z9\t\t\t\t02\t04-01-05\t2\t04-02-04\tC2\tD1\t7"), QString(27, ' ') + QString(79, '-'),
                         Q("合计：  \t\t\t\t\t\t7.5\t********\t*\t*\t*"), QString(106, '-')}));
}

// Both files hold a record of the same date, so listing B2 alone shows that the returns were read
// and not the losses. Equal first and last dates make a range of one day, as both ends count.
TEST_F(LossReportTest, TheReturnReportReadsTheReturnsUnderItsOwnHeadings) {
  writeLines("Waste.lgr", {Total("A1", "01", "5", "04-03-01")});
  writeLines("Comebac.lgr", {Total("B2", "01", "3", "04-03-01")});
  Shared().Label26->setText("Comebac.lgr");
  EXPECT_EQ(forms::Get<LossReturnReport>().windowTitle(), Q("退货报表"));
  // The form looked at for its title is dropped, so that run() starts from a new one.
  forms::UnloadAll();
  Outcome o = run("Comebac.lgr", {"04-03-01", "04-03-01", "", "", "", ""});
  EXPECT_EQ(o.note, Q("打印从：04-03-01至04-03-01的记录!"));
  EXPECT_EQ(o.portrait[2], QString(22, ' ') + Q("澄岚库存管理系统商品退货报表"));
  EXPECT_EQ(o.portrait[5], Q("编号\t名称\t\t仓库\t入库日期\t数量\t退货日期\t类别"));
  EXPECT_EQ(Listed(o), QStringList{"B2"});
}

// The quantities are chosen so that comparing them as text would go wrong: between 5 and 20 lie 10
// and 15, though as text "10" sorts before "5". A5, whose quantity is no number, is listed until a
// quantity box takes part.
TEST_F(LossReportTest, TheFilledBoxesDecideTheRecordsListed) {
  writeLines("Waste.lgr", {Total("A1", "01", "10", "04-02-01", "C1"), Total("A2", "01", "100", "04-02-15", "C1"),
                           Total("A3", "02", "3", "04-03-01", "C2"), Total("A4", "02", "15", "04-02-10", "C1"),
                           Total("A5", "01", "x", "04-02-10", "C1")});
  struct Case {
    std::array<const char*, 6> boxes;
    QStringList listed;
  };
  // The boxes work only in certain combinations. One outside these lists no record at all; the box
  // that does not fit is not simply ignored. With 12 as upper quantity and C1 as category, A1 with
  // 10 passes while A4 with 15 and A2 with 100 do not.
  const Case cases[] = {
      {{"", "", "", "", "", ""}, {"A1", "A2", "A3", "A4", "A5"}},
      {{"04-02-01", "04-02-10", "", "", "", ""}, {"A1", "A4", "A5"}},
      {{"", "", "02", "", "", ""}, {"A3", "A4"}},
      {{"", "", "", "5", "20", ""}, {"A1", "A4"}},  // as numbers; "x" is no number
      {{"", "", "", "", "", "C2"}, {"A3"}},
      {{"04-02-01", "04-02-28", "01", "", "", ""}, {"A1", "A2", "A5"}},
      {{"04-02-01", "04-02-28", "", "5", "50", ""}, {"A1", "A4"}},
      {{"", "", "02", "", "", "C1"}, {"A4"}},
      {{"", "", "01", "5", "20", "C1"}, {"A1"}},
      {{"04-02-01", "04-03-01", "02", "1", "20", "C1"}, {"A4"}},
      {{"", "", "", "", "12", "C1"}, {"A1"}},            // the upper quantity with the category
      {{"", "", "", "", "12", ""}, {}},                  // the upper quantity alone
      {{"04-02-01", "", "", "", "", ""}, {}},            // one date box
      {{"04-02-01", "04-03-01", "", "1", "20", "C1"}, {}},  // dates, quantities and category without warehouse
      {{"", "", "01", "5", "", ""}, {}},                 // one quantity box
      {{"", "", "01 ", "", "", ""}, {}},                 // spaces count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4], c.boxes[5]})
                     .join('|')
                     .toStdString());
    Outcome o = run("Waste.lgr", c.boxes);
    ASSERT_TRUE(o.shown);
    EXPECT_EQ(Listed(o), c.listed);
  }
}

TEST_F(LossReportTest, TheRangeNoteFollowsTheDateAndQuantityBoxesOnly) {
  writeLines("Waste.lgr", {Total("A1", "01", "10", "04-02-01")});
  // The mark shows whether the report writes a note. With both the dates and the quantities filled
  // it writes none, so the earlier text is still there in the preview. Warehouse and category
  // alone count as no range and give the note for all records.
  SetRangeNote("earlier");
  EXPECT_EQ(run("Waste.lgr", {"04-02-01", "04-02-01", "", "5", "20", ""}).note, "earlier");
  EXPECT_EQ(run("Waste.lgr", {"", "", "01", "", "", "C1"}).note, Q("打印从：所有的记录!"));
  EXPECT_EQ(run("Waste.lgr", {"", "", "", "5", "20", ""}).note, Q("打印商品数量从：5至20的记录!"));
  Outcome single = run("Waste.lgr", {"04-02-01", "", "", "", "", ""});
  EXPECT_EQ(single.note, "") << "the preview's close empties the note it had";
  EXPECT_EQ(single.portrait.size(), 10) << "headings, no record and the total";
  EXPECT_EQ(single.portrait[8], Q("合计：  \t\t\t\t\t0\t********\t*"));
}

// No loss is written beforehand. The note is set before the records turn out to be none, and the
// chain of windows ends at Form65 without a preview.
TEST_F(LossReportTest, AnEmptyFileSetsTheNoteAndShowsNothing) {
  Outcome o = run("Waste.lgr", {"04-03-01", "04-03-01", "", "", "", ""}, false);
  EXPECT_EQ(o.note, Q("打印从：04-03-01至04-03-01的记录!"));
  EXPECT_TRUE(exists("Waste.lgr"));
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form65"});
}

// Command3 puts both date boxes back to the test's today, whatever they held, even text that is no
// date, and moves the focus to the first. Command2 closes the window and opens the report menu,
// which needs a handler of its own.
TEST_F(LossReportTest, TheReportOpensOnTodayAndItsButtonsLeadOn) {
  Shared().Label26->setText("Waste.lgr");
  LossReturnReport& report = forms::Get<LossReturnReport>();
  desk_.onModal("Form65", [](Window& w) {
    auto& r = static_cast<LossReturnReport&>(w);
    EXPECT_EQ(r.windowTitle(), Q("损耗报表"));
    EXPECT_EQ(r.Text1->text(), "04-03-01");
    EXPECT_EQ(r.Text2->text(), "04-03-01");
    r.Text1->clear();
    r.Text2->setText("x");
    Click(r.Command3);
    EXPECT_EQ(r.Text1->text(), "04-03-01");
    EXPECT_EQ(r.Text2->text(), "04-03-01");
    EXPECT_EQ(r.focusWidget(), r.Text1);
    Click(r.Command2);
    EXPECT_TRUE(r.isClosed());
  });
  desk_.onModal("Form31", [](Window& w) { w.close(); });  // the report menu it leads back to
  report.showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form65", "Form31"}));
}

TEST_F(LossReportTest, TheChooserPicksTheFileAndTheReportMenuLeadsToIt) {
  struct Case {
    int button;
    const char *caption, *file, *next;
  };
  for (Case c : {Case{1, "耗损", "Waste.lgr", "Form65"}, Case{2, "退货", "Comebac.lgr", "Form65"},
                 Case{3, "退出", "", "Form31"}}) {
    SCOPED_TRACE(c.button);
    desk_.clearRecords();
    // Label26 is emptied so that the exit button can be seen to leave it alone, while the other
    // two put their file name there.
    Shared().Label26->setText("");
    ReportMenu& menu = forms::Get<ReportMenu>();
    // For the exit button Form31 gets two handlers, used in the order they were set: the first
    // opens the chooser, the second closes the menu when it comes back.
    desk_.onModal("Form31", [](Window& w) { Click(static_cast<ReportMenu&>(w).button(5)); });
    desk_.onModal("Form71", [c](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q("损耗/退货查询"));
      CommandButton* b = Ctl<CommandButton>(w, QString("Command%1").arg(c.button));
      EXPECT_EQ(b->text(), Q(c.caption));
      Click(b);
      EXPECT_TRUE(static_cast<Window&>(w).isClosed());
    });
    desk_.onModal(c.next, [](Window& w) { w.close(); });
    menu.showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form31", "Form71", c.next}));
    EXPECT_EQ(Shared().Label26->text(), c.file);
    // A depth of 1 means each window has closed before the next opens, so moving between menus
    // never stacks modal windows.
    EXPECT_EQ(desk_.maxModalDepth(), 1);
  }
}

}  // namespace
}  // namespace wv::testing
