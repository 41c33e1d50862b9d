// The stock-in report: its window with the boxes in the gaps of the row
// captions, the keys, the range note, the records each filled box selects
// on its own, the lines and closing lines with their totals, the export of
// the report, an empty file, and the ways in and out.
#include <array>

#include "reports/framework/reportmenu.h"
#include "reports/status/stockinreport.h"
#include "status_testing.h"
#include "support/drawn.h"

namespace wv::testing {
namespace {

using Boxes = std::array<const char*, 4>;  // from, to, operator, warehouse

// Each test starts from the same four accepted records and drives the stock-in window through its
// boxes and buttons. Most tests go through report(), which types the four boxes, starts the report
// and returns the two copies and the range note as an Outcome; the tests of keys, layout and
// navigation work on the window directly. Tests that need other figures write Stofull.lgr again,
// which replaces these records.
class StockInTest : public StatusReportTest {
 protected:
  void SetUp() override {
    StatusReportTest::SetUp();
    // The records are chosen so that each box can tell them apart. Two were accepted on 05-01-31,
    // the day the date boxes open with, and two earlier. 王五 appears only with warehouse 01, so 王五
    // with 02 selects nothing. Their order matters as well, because the expected lists follow the
    // file.
    writeLines("Stofull.lgr", {Accepted("螺丝", "101", "05-01-02", "01", "3", "2.5", "王五", "05-01-31"),
                               Accepted("扳手", "102", "05-01-05", "02", "2", "3", "赵六", "05-01-31"),
                               Accepted("钳子", "101", "05-01-06", "01", "4", "1.5", "王五", "05-01-20"),
                               Accepted("锤子", "103", "05-01-07", "02", "1", "10", "Wang", "05-01-10")});
  }
  // The values go to Text1 to Text4 in the order of Boxes: from, to, operator, warehouse. The
  // preview argument names the window expected after the start; a test in which no preview opens
  // passes an empty name.
  Outcome report(const Boxes& boxes, const char* preview = "Form35") {
    return fillAndStart<StockInReport, 4>(
        {&StockInReport::Text1, &StockInReport::Text2, &StockInReport::Text3, &StockInReport::Text4}, boxes, preview);
  }
};

TEST_F(StockInTest, TheBoxesStandInTheGapsOfTheRowCaptionsWithTodayInTheDates) {
  runThenLeave<StockInReport>([](StockInReport& w) {
    EXPECT_EQ(w.Text1->text(), "05-01-31");
    EXPECT_EQ(w.Text2->text(), "05-01-31");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(w.Text4->text(), "");
    // Each box stands after the caption's words and before its "至", as the
    // caption is drawn; the second date and ".." follow the first row's "至".
    struct Gap {
      const char* label;
      TextBox* box;
      const char* before;
    };
    // The third value is the caption up to its gap, blanks inside the words included, since its
    // length is used as a character index into the drawn caption.
    for (Gap g : {Gap{"Label1", w.Text1, "时   间："}, Gap{"Label2", w.Text3, "验收员："}, Gap{"Label3", w.Text4, "仓   库："}}) {
      SCOPED_TRACE(g.label);
      Label* l = Ctl<Label>(w, g.label);
      EXPECT_GE(g.box->x(), l->x() + l->captionX(Q(g.before).size()));
      // The index size() - 1 is that of the last character, "至", so the box has to end where that
      // character begins.
      EXPECT_LE(g.box->geometry().right(), l->x() + l->captionX(l->text().size() - 1));
      // A label narrower than its caption would cut off the "至" even with the box in the right
      // place.
      EXPECT_GE(l->width(), l->captionX(l->text().size()));
      EXPECT_EQ(g.box->y(), l->y() - 3);
    }
    Label* first = Ctl<Label>(w, "Label1");
    EXPECT_GE(w.Text2->x(), first->x() + first->captionX(first->text().size()));
    EXPECT_GT(w.Command1->x(), w.Text2->geometry().right());
    EXPECT_LE(w.Command1->geometry().right(), w.width());
    EXPECT_LE(w.Command3->geometry().right(), w.width());
  });
}

// The caption's blanks make room for a name of four Chinese characters and
// a warehouse code such as "总仓01", and the "至" after them stays in sight.
TEST_F(StockInTest, TheOperatorAndWarehouseBoxesShowAWholeNameAndCode) {
  runThenLeave<StockInReport>([](StockInReport& w) {
    struct Shown {
      TextBox* box;
      const char* text;
      const char* label;
    };
    // The window is drawn once, before the loop, with the operator and warehouse boxes still
    // empty; their sample texts are only handed to ShowsWhole, not typed.
    const QImage drawn = Drawn(w);
    for (Shown s : {Shown{w.Text1, "05-01-31", "Label1"}, Shown{w.Text3, "欧阳建国", "Label2"},
                    Shown{w.Text4, "总仓01", "Label3"}}) {
      SCOPED_TRACE(s.text);
      EXPECT_TRUE(ShowsWhole(s.box, Q(s.text))) << s.box->width() << " px";
      const QRect band = BandOf(Ctl<Label>(w, s.label), &w);
      // The band's left edge is moved to the first pixel right of the box, so ink under or left of
      // the box does not count. With a band from 100 and a box whose last pixel is 180, the edge
      // moves by 81, to 181.
      EXPECT_GT(InkEnd(drawn, band.adjusted(s.box->geometry().right() + 1 - band.left(), 0, 0, 0)), 0)
          << "the caption's last character shows right of the box";
    }
  });
}

TEST_F(StockInTest, EnterAndEscWalkTheBoxesSelectingNothing) {
  struct Step {
    const char* from;
    int key;
    const char* to;
  };
  // Enter goes forward through the boxes and ends on the 确定 button. Esc goes back, but not always
  // by one: from Text4 it jumps to Text1, past Text3 and Text2.
  const Step steps[] = {{"Text1", Qt::Key_Return, "Text2"}, {"Text2", Qt::Key_Return, "Text3"},
                        {"Text3", Qt::Key_Return, "Text4"}, {"Text4", Qt::Key_Return, "Command2"},
                        {"Text2", Qt::Key_Escape, "Text1"}, {"Text3", Qt::Key_Escape, "Text2"},
                        {"Text4", Qt::Key_Escape, "Text1"}};
  // Esc in the first box closes the window and the report menu opens next, so that menu needs a
  // handler that closes it.
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runInside<StockInReport>([&](StockInReport& w) {
    // The two boxes that open empty are filled, because an empty box has no selected text whether
    // or not entering it selects everything.
    w.Text3->setText(Q("王五"));
    w.Text4->setText("01");
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.from) + (s.key == Qt::Key_Return ? " Enter" : " Esc"));
      // Selections left by an earlier step are cleared, so whatever is selected after the key
      // press was selected by that press.
      for (TextBox* b : {w.Text1, w.Text2, w.Text3, w.Text4}) b->deselect();
      QWidget* from = w.control<QWidget>(s.from);
      from->setFocus();
      Press(from, s.key);
      ASSERT_EQ(w.focusWidget()->objectName(), s.to);
      // The cast gives null when the focus has gone to Command2, which is a button and has no
      // selection to check.
      if (auto* b = qobject_cast<TextBox*>(w.focusWidget())) {
        EXPECT_EQ(b->selectedText(), "");
      }
    }
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form44", "Form31"}));
}

// With no box touched, both dates are 05-01-31, so only the two records of that day are listed.
// Their totals are 3 + 2 = 5 and 3 x 2.5 + 2 x 3 = 13.5.
TEST_F(StockInTest, AStartAtOnceListsTodaysLinesWithTheirClosingLines) {
  const Outcome o = run<StockInReport>([](StockInReport& w) {
    w.Command2->setFocus();
    Press(w.Command2, Qt::Key_Return);  // Enter on the button presses it
  });
  EXPECT_EQ(o.note, Q("打印从：05-01-31至05-01-31的记录!"));
  // The short rule and its indent fill the page width, 34 + 44 = 78, and the full rule ends the
  // copy.
  EXPECT_EQ(o.portrait,
            (Head(21, "入库报表", 78, "商品名称\t采购\t采购日期\t仓库\t数量\t单价\t   验收时间") <<
                QStringList{Q("螺丝\t\t101\t05-01-02\t01\t3\t2.5\t   05-01-31"),
                         Q("扳手\t\t102\t05-01-05\t02\t2\t3\t   05-01-31"), QString(34, ' ') + QString(44, '-'),
                         QString(38, ' ') + Q("数量合计：5") + QString(8, ' ') + Q("总价合计：13.5"), QString(78, '-')}));
  // The wide copy adds the supplier and operator columns. The supplier G7 is not among the values
  // SetUp passes, so it comes from Accepted. Here the rule is 55 + 51 = 106 wide.
  EXPECT_EQ(o.landscape,
            (Head(36, "入库报表", 106, "商品名称\t采购\t\t采购日期\t仓库\t数量\t单价\t验收时间\t货商\t操作员") <<
                QStringList{Q("螺丝\t\t101\t\t05-01-02\t01\t3\t2.5\t05-01-31\tG7\t王五"),
                         Q("扳手\t\t102\t\t05-01-05\t02\t2\t3\t05-01-31\tG7\t赵六"), QString(55, ' ') + QString(51, '-'),
                         QString(60, ' ') + Q("数量合计：5") + QString(8, ' ') + Q("总价合计：13.5"), QString(106, '-')}));
}

TEST_F(StockInTest, EachFilledBoxSelectsOnItsOwn) {
  // Both dates belong to the range: 钳子, accepted on 05-01-20, is listed with that day as start and
  // as end. An empty date leaves its side open, and filled boxes must all match. The note depends
  // on the dates alone, so a filled operator or warehouse still gives kAll. "2005-01-01" lists
  // nothing because "0" sorts before "2", which puts every "05-..." date below it.
  const ListedCase<Boxes> cases[] = {
      {{"", "", "", ""}, {Q("螺丝"), Q("扳手"), Q("钳子"), Q("锤子")}, kAll},
      {{"05-01-20", "", "", ""}, {Q("螺丝"), Q("扳手"), Q("钳子")}, "打印从：05-01-20至的记录!"},
      {{"", "05-01-20", "", ""}, {Q("钳子"), Q("锤子")}, "打印从：至05-01-20的记录!"},
      {{"05-01-10", "05-01-20", "", ""}, {Q("钳子"), Q("锤子")}, "打印从：05-01-10至05-01-20的记录!"},
      {{"", "", "王五", ""}, {Q("螺丝"), Q("钳子")}, kAll},
      {{"05-01-21", "", "王五", ""}, {Q("螺丝")}, "打印从：05-01-21至的记录!"},
      {{"", "05-01-20", "", "02"}, {Q("锤子")}, "打印从：至05-01-20的记录!"},
      {{"", "", "", "01"}, {Q("螺丝"), Q("钳子")}, kAll},
      {{"", "", "王五", "02"}, {}, kAll},
      {{"05-01-01", "05-01-31", "王五", "01"}, {Q("螺丝"), Q("钳子")}, "打印从：05-01-01至05-01-31的记录!"},
      {{"", "", "wang", ""}, {}, kAll},    // case counts
      {{"", "", "王五 ", ""}, {}, kAll},   // so do spaces
      {{"", "", "", "1"}, {}, kAll},       // whole texts
      {{"05-01-31", "05-01-01", "", ""}, {}, "打印从：05-01-31至05-01-01的记录!"},
      {{"2005-01-01", "", "", ""}, {}, "打印从：2005-01-01至的记录!"},  // compared as text
  };
  ExpectListed(cases, [this](const Boxes& boxes) { return report(boxes); });
}

TEST_F(StockInTest, TheClosingLinesAddTheQuantitiesAndAmountsListed) {
  // The amount's form varies with its value: a whole sum has two decimals, 6.00 or 10.00, a sum
  // with a fraction stands as it is, 7.5 or 13.5, and nought is a plain 0. Quantities never get
  // added decimals.
  const TotalsCase<Boxes> cases[] = {
      {{"05-01-21", "", "王五", ""}, "3", "7.5"},      // 3 at 2.5
      {{"", "", "赵六", ""}, "2", "6.00"},             // 2 at 3
      {{"", "", "王五", ""}, "7", "13.5"},             // 7.5 + 6
      {{"", "", "Wang", ""}, "1", "10.00"},
      {{"", "", "nobody", ""}, "0", "0"},              // none listed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes[2]);
    const Outcome o = report(c.boxes);
    const QString sums = Q("数量合计：") + c.quantity + QString(8, ' ') + Q("总价合计：") + c.amount;
    // Seven head lines and three closing lines make ten even when nothing is listed; with fewer,
    // the last three would not be the closing lines.
    ASSERT_GE(o.portrait.size(), 10);
    EXPECT_EQ(o.portrait.mid(o.portrait.size() - 3),
              (QStringList{QString(34, ' ') + QString(44, '-'), QString(38, ' ') + sums, QString(78, '-')}));
    EXPECT_EQ(o.landscape.mid(o.landscape.size() - 3),
              (QStringList{QString(55, ' ') + QString(51, '-'), QString(60, ' ') + sums, QString(106, '-')}));
  }
}

// Many lines add up as their texts do, and the amount total adds each
// quantity times price as worked out: -1 x 8827.89816 and then 16.243 x
// 1154.60 leave the product's last digits, where their amount texts
// (-8827.89816 and 18754.1678) would add up to 9926.26964.
TEST_F(StockInTest, TheTotalsAddEachLineAsItsTextAndEachAmountAsWorkedOut) {
  struct Case {
    std::vector<std::array<const char*, 2>> lines;  // quantity, price
    int times;
    const char *quantity, *amount;
  };
  // Repeated decimals are the point of the first two cases: ten times 0.1 added as doubles already
  // misses 1, yet sixty must give 6 and twenty-eight times 3.30 must give 92.4. In the third, the
  // quantities give -1 + 16.243 = 15.243.
  const Case cases[] = {{{{"1", "3.30"}}, 28, "28", "92.4"},
                        {{{"0.1", "1"}}, 60, "6", "6.00"},
                        {{{"-1", "8827.89816"}, {"16.243", "1154.60"}}, 1, "15.243", "9926.26963999999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    std::vector<std::string> lines;
    // The whole group of lines is repeated, not each line by itself, so the order within a group
    // is kept.
    for (int i = 0; i < c.times; ++i)
      for (const auto& l : c.lines) lines.push_back(Accepted("螺丝", "101", "05-01-02", "01", l[0], l[1], "王五", "05-01-31"));
    writeLines("Stofull.lgr", lines);
    const Outcome o = report({"", "", "", ""});
    // Seven head lines, the records and three closing lines; the first case gives 7 + 28 + 3 = 38.
    // The totals stand last but one, between the two rules.
    ASSERT_EQ(o.portrait.size(), 7 + static_cast<qsizetype>(lines.size()) + 3);
    EXPECT_EQ(o.portrait[o.portrait.size() - 2],
              QString(38, ' ') + Q("数量合计：") + c.quantity + QString(8, ' ') + Q("总价合计：") + c.amount);
  }
}

// Walked in parts on several threads (two records to a part here), the
// report lists its lines and adds its totals in file order as one walk does:
// 1e16 + 1 - 1e16 + 1 is 1 in that order, and 0 were the parts added apart.
TEST_F(StockInTest, AWalkInPartsListsAndAddsInFileOrder) {
  // Doubles near 1e16 lie 2 apart, so 1e16 + 1 falls back to 1e16 and the first 1 is lost; after
  // -1e16 the sum is 0 and the last 1 stays. The huge quantities have price 0, which leaves the
  // amounts at 0.1 + 0.2.
  writeLines("Stofull.lgr", {Accepted("螺丝", "101", "05-01-02", "01", "10000000000000000", "0", "王五", "05-01-31"),
                             Accepted("扳手", "102", "05-01-05", "02", "1", "0.1", "赵六", "05-01-31"),
                             Accepted("钳子", "101", "05-01-06", "01", "-10000000000000000", "0", "王五", "05-01-20"),
                             Accepted("锤子", "103", "05-01-07", "02", "1", "0.2", "Wang", "05-01-10")});
  // The one-walk result has to be taken before PartsOf sets the small part size, or both runs
  // would be split.
  const Outcome whole = report({"", "", "", ""});
  const PartsOf parts(2);
  // Were there only one part, the two runs would be the same walk and their comparison would prove
  // nothing.
  ASSERT_GT(ReportParts(4), 1u);
  const Outcome inParts = report({"", "", "", ""});
  EXPECT_EQ(inParts.portrait, whole.portrait);
  EXPECT_EQ(inParts.landscape, whole.landscape);
  ASSERT_EQ(inParts.portrait.size(), 14);
  QStringList names;
  for (int i = 7; i < 11; ++i) names << inParts.portrait[i].section('\t', 0, 0);
  EXPECT_EQ(names, (QStringList{Q("螺丝"), Q("扳手"), Q("钳子"), Q("锤子")}));
  EXPECT_EQ(inParts.portrait[12], QString(38, ' ') + Q("数量合计：1") + QString(8, ' ') + Q("总价合计：0.3"));
}

TEST_F(StockInTest, TheReportIsExportedAsItsPortraitCopy) {
  const QString folder = dir_.path() + "/out/";
  QStringList shown;
  // The date boxes keep today's date, so 王五 selects only 螺丝; 钳子 was accepted on 05-01-20.
  desk_.onModal("Form44", [](Window& w) {
    auto& r = static_cast<StockInReport&>(w);
    Retype(r.Text3, "王五");
    Click(r.Command2);
  });
  desk_.onModal("Form35", [&](Window& w) {
    auto& p = static_cast<ReportPreview&>(w);
    // The list is read while the preview is still open, before the export and the close, and
    // serves as the expected content of the file.
    shown = LinesOf(p.List1);
    ExportFrom(desk_, p.Command2, folder);
    Click(p.Command3);
  });
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  forms::Get<StockInReport>().showModal();
  const std::vector<std::string> expected = Utf8Lines(shown);
  ASSERT_EQ(shown.size(), 11);  // the head, one line accepted today, the closing lines
  // The digits in the file name are today's date, 05-01-31, without its dashes.
  EXPECT_EQ(readLines("out/Pre050131.txt"), expected);
  EXPECT_EQ(RangeNote(), "") << "the preview's close empties the note";
}

TEST_F(StockInTest, AnEmptyFileOnlySetsTheNoteAndTheWindowStays) {
  // SetUp has already written the file, so it must be removed to get the missing-file case.
  std::remove(path("Stofull.lgr").c_str());
  // An earlier note is put in first, which shows that the start replaces it even though no preview
  // opens.
  SetRangeNote("earlier");
  EXPECT_EQ(report({"", "05-01-31", "", ""}, "").note, Q("打印从：至05-01-31的记录!"));
  EXPECT_TRUE(exists("Stofull.lgr")) << "the missing file is made empty";
}

TEST_F(StockInTest, BothMenusOpenItAndCancelLeadsBackToTheReportMenu) {
  for (const char* menu : {"Form31", "Form77"}) {
    SCOPED_TRACE(menu);
    // Windows recorded for the first menu would otherwise stand in front of those of the second.
    desk_.clearRecords();
    // The two menus are different classes, so one branch is cast to the shared base to give the
    // conditional a single pointer type.
    ReportMenuWindow* m = QString(menu) == "Form31" ? static_cast<ReportMenuWindow*>(&forms::Get<ReportMenu>())
                                                    : &forms::Get<BillQueryMenu>();
    desk_.onModal(menu, [](Window& w) { Click(static_cast<ReportMenuWindow&>(w).button(3)); });  // 入库报表
    desk_.onModal("Form44", [](Window& w) { Click(static_cast<StockInReport&>(w).Command3); });
    // When the menu is itself Form31, this is its second handler: the first showing clicks the
    // entry, the second closes. The order of the two registrations therefore matters. Started from
    // Form77, the cancel still ends in Form31, not in Form77.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    m->showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{menu, "Form44", "Form31"}));
    EXPECT_TRUE(messageTexts().empty()) << "the entry opens its window without a message";
  }
}

}  // namespace
}  // namespace wv::testing
