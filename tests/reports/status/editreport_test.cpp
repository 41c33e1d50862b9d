// The purchase edit report: its window with empty boxes, the two sections
// and their 17 frame lines, the filter blocks with each date on its own and
// the editor, the range note, the print with the edit report's count, an
// empty log, and the ways in and out.
#include <array>

#include "reports/framework/reportmenu.h"
#include "reports/framework/reportwindows.h"
#include "reports/status/editreport.h"
#include "status_testing.h"
#include "support/pdftext.h"

namespace wv::testing {
namespace {

using Boxes = std::array<const char*, 3>;  // from, to, editor

// This heading also tells Sections where the first block ends, so a changed text breaks the row
// filters as well as the layout check.
const char* const kBefore = "*****编辑前记录*****";
const char* const kAfter = "*****编辑后记录*****";

// Rewrites the edit log before each test, so a test may empty or delete the file without touching
// the next one.
class EditReportTest : public StatusReportTest {
 protected:
  void SetUp() override {
    StatusReportTest::SetUp();
    // Three orders, each with a line before and a line after the edit. Order 2002 changes its date
    // from 05-01-20 to 05-01-25, so a date limit between the two takes one line of the pair and
    // drops the other. The before lines have no editor, so a filled editor box leaves their
    // section empty.
    writeLines("Redact.lgr", {Edit("编辑前", "2001", "05-01-10", "螺丝", "3", "", "", "1"),
                              Edit("编辑后", "2001", "05-01-10", "螺丝", "5", "05-01-31", "张三", "2"),
                              Edit("编辑前", "2002", "05-01-20", "扳手", "1", "", "", "3"),
                              Edit("编辑后", "2002", "05-01-25", "扳手", "2", "05-01-31", "李四", "4"),
                              Edit("编辑前", "2003", "05-01-28", "钳子", "4", "", "", "5"),
                              Edit("编辑后", "2003", "05-01-28", "钳子", "6", "05-01-30", "张三", "6")});
  }
  // An empty preview name means that no preview may come up and the window has to stay open.
  Outcome report(const Boxes& boxes, const char* preview = "Form40") {
    return fillAndStart<EditReport, 3>({&EditReport::Text1, &EditReport::Text2, &EditReport::Text3}, boxes, preview);
  }
  // The order numbers of the rows of each section.
  static std::pair<QStringList, QStringList> Sections(const Outcome& o) {
    // Cuts the rows out by position. Nine frame lines precede the first row, three (a rule and two
    // blanks) stand before the second heading, four run from that heading to its rows, and one
    // rule closes: 9 + 3 + 4 + 1 = 17. With three rows each, the rows are at 9 to 11 and 19 to 21,
    // and the second heading is at 15.
    std::pair<QStringList, QStringList> out;
    const qsizetype after = o.portrait.indexOf(Q(kAfter));
    // Without the second heading there is nothing to measure from, so both lists come back empty.
    if (after < 0) return out;
    for (qsizetype i = 9; i < after - 3; ++i) out.first << o.portrait[i].section('\t', 0, 0);
    for (qsizetype i = after + 4; i < o.portrait.size() - 1; ++i) out.second << o.portrait[i].section('\t', 0, 0);
    return out;
  }
};

TEST_F(EditReportTest, TheBoxesOpenEmptyAndTheDotsGiveToday) {
  runThenLeave<EditReport>([](EditReport& w) {
    for (TextBox* b : {w.Text1, w.Text2, w.Text3}) EXPECT_EQ(b->text(), "");
    // The focus is put on the editor box first, so that finding it on Text1 at the end proves the
    // button moved it.
    w.Text3->setFocus();
    Click(w.Command1);
    // Today is the fixture's fixed clock, 2005-01-31, written with a two-digit year.
    EXPECT_EQ(w.Text1->text(), "05-01-31");
    EXPECT_EQ(w.Text2->text(), "05-01-31");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Text1);
  });
}

TEST_F(EditReportTest, EveryLogLineIsListedInTheSectionOfItsMarkerWithinSeventeenFrameLines) {
  const Outcome o = report({"", "", ""});
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  const QString rule(137, '-');
  const QString before = Q("购号\t采购\t采购日期\t商号\t名称\t\t仓库\t数量\t单位\t单价\t录入\t时间\t货商");
  // Compares the whole page, blank lines and tabs included. The second section repeats the columns
  // of the first and adds the edit date and the editor.
  EXPECT_EQ(o.portrait,
            (QStringList{"", "", QString(45, ' ') + Company() + Q("编辑采购商品报表"), "", "", Q(kBefore), rule, before,
                         rule, Q("2001\t101\t05-01-10\tA1\t螺丝\t\t01\t3\t个\t2.5\t王五\t09:10\tG7"),
                         Q("2002\t101\t05-01-20\tA1\t扳手\t\t01\t1\t个\t2.5\t王五\t09:10\tG7"),
                         Q("2003\t101\t05-01-28\tA1\t钳子\t\t01\t4\t个\t2.5\t王五\t09:10\tG7"), rule, "", "", Q(kAfter),
                         rule, before + Q("\t修改日期\t编辑员"), rule,
                         Q("2001\t101\t05-01-10\tA1\t螺丝\t\t01\t5\t个\t2.5\t王五\t09:10\tG7\t05-01-31\t张三"),
                         Q("2002\t101\t05-01-25\tA1\t扳手\t\t01\t2\t个\t2.5\t王五\t09:10\tG7\t05-01-31\t李四"),
                         Q("2003\t101\t05-01-28\tA1\t钳子\t\t01\t6\t个\t2.5\t王五\t09:10\tG7\t05-01-30\t张三"), rule}));
  // m rows before and n after: m + n + 17 lines.
  struct Case {
    Boxes boxes;
    int before, after;
  };
  // From 05-01-21 on, the first section keeps 2003 and the second keeps 2002 and 2003: 1 + 2 + 17
  // = 20 lines. The reversed range lists no row, yet the preview still opens with its 17 frame
  // lines.
  for (const Case& c : {Case{{"", "", ""}, 3, 3}, Case{{"05-01-21", "", ""}, 1, 2}, Case{{"", "", "张三"}, 0, 2},
                        Case{{"05-01-31", "05-01-01", ""}, 0, 0}}) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2]}).join('|').toStdString());
    const Outcome r = report(c.boxes);
    EXPECT_EQ(r.portrait.size(), c.before + c.after + 17);
    EXPECT_EQ(Sections(r).first.size(), c.before);
    EXPECT_EQ(Sections(r).second.size(), c.after);
  }
}

TEST_F(EditReportTest, EachFilledBoxMakesItsOwnTestAndTheEditorMatchesWhole) {
  struct Case {
    Boxes boxes;
    QStringList before, after;
    const char* note;
  };
  // A single date works as an open-ended limit, and both limits include their own day: 05-01-10 to
  // 05-01-10 still finds 2001. The note depends on the dates alone, so a run with just the editor
  // filled reads as one over all records. "2005-01-01" sorts after each "05-..." date because '2'
  // follows '0', so as a lower limit it lets nothing through.
  const Case cases[] = {
      {{"05-01-15", "05-01-25", ""}, {"2002"}, {"2002"}, "打印从：05-01-15至05-01-25的记录!"},
      {{"", "", ""}, {"2001", "2002", "2003"}, {"2001", "2002", "2003"}, kAll},
      {{"05-01-21", "", ""}, {"2003"}, {"2002", "2003"}, "打印从：05-01-21至的记录!"},  // the before line of 2002 is out, its after line in
      {{"", "05-01-20", ""}, {"2001", "2002"}, {"2001"}, "打印从：至05-01-20的记录!"},
      {{"05-01-01", "05-01-31", "张三"}, {}, {"2001", "2003"}, "打印从：05-01-01至05-01-31的记录!"},
      {{"", "", "李四"}, {}, {"2002"}, kAll},
      {{"05-01-11", "", "张三"}, {}, {"2003"}, "打印从：05-01-11至的记录!"},
      {{"", "05-01-10", "张三"}, {}, {"2001"}, "打印从：至05-01-10的记录!"},
      {{"", "", "张三 "}, {}, {}, kAll},  // a trailing space matches nothing
      {{"05-01-31", "05-01-01", ""}, {}, {}, "打印从：05-01-31至05-01-01的记录!"},
      {{"2005-01-01", "", ""}, {}, {}, "打印从：2005-01-01至的记录!"},  // compared as text
      {{"05-01-10", "05-01-10", ""}, {"2001"}, {"2001"}, "打印从：05-01-10至05-01-10的记录!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2]}).join('|').toStdString());
    const Outcome o = report(c.boxes);
    EXPECT_EQ(o.note, Q(c.note));
    EXPECT_EQ(Sections(o).first, c.before);
    EXPECT_EQ(Sections(o).second, c.after);
  }
}

TEST_F(EditReportTest, ThePreviewPrintsTheReportCountingItsRows) {
  // The handlers are set before the window is shown, since showModal runs the whole chain. The
  // boxes stay empty, so all six log lines reach the preview.
  desk_.onModal("Form43", [](Window& w) { Click(static_cast<EditReport&>(w).Command2); });
  desk_.onModal("Form40", [this](Window& w) {
    auto& p = static_cast<DetailPreview&>(w);
    EXPECT_EQ(p.editReportFlag(), "1");
    LeaveThrough(desk_, {"Form20"});
    Click(p.Command1);
    p.close();
  });
  forms::Get<EditReport>().showModal();
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  EXPECT_EQ(lastJob().settings.orientation, PageOrientation::Landscape);
  const QStringList printed = Texts(lastJob());
  // 6 rows + 17 frame lines + the closing count line = 24. The count names the 6 rows, not the
  // lines printed.
  ASSERT_EQ(printed.size(), 24);
  EXPECT_TRUE(printed.back().startsWith(Q("【共打印:6条记录!  打印时间:"))) << printed.back().toStdString();
  EXPECT_TRUE(printed.back().endsWith(Q("   打印人员:张三】")));
  const qsizetype after = printed.indexOf(Q(kAfter));
  ASSERT_GE(after, 0);
  // The heading's text has no blanks in front; its indent is held in the column of the printed
  // line, which shares its index with the text.
  EXPECT_EQ(lastJob().lines[static_cast<size_t>(after)].column, 5) << "five columns in";
}

TEST_F(EditReportTest, AnEmptyLogOnlySetsTheNoteAndTheWindowStays) {
  writeLines("Redact.lgr", {});
  // An older note is put in place first, so the check fails if the run leaves the note untouched.
  SetRangeNote("earlier");
  EXPECT_EQ(report({"05-01-01", "", ""}, "").note, Q("打印从：05-01-01至的记录!"));
  // From here the file is missing rather than empty; the window must behave the same.
  std::remove(path("Redact.lgr").c_str());
  EXPECT_EQ(report({"", "", ""}, "").note, Q("打印从：所有的记录!"));
  EXPECT_TRUE(exists("Redact.lgr")) << "the missing log is made empty";
}

TEST_F(EditReportTest, BothMenusOpenItAndCancelLeadsBackToTheReportMenu) {
  for (const char* menu : {"Form31", "Form77"}) {
    SCOPED_TRACE(menu);
    // Empties the list of windows shown, so that position 1 below is counted from this round's
    // menu.
    desk_.clearRecords();
    // The two menus are different types, so one branch is cast to their common base to give the
    // conditional a single type.
    ReportMenuWindow* m = QString(menu) == "Form31" ? static_cast<ReportMenuWindow*>(&forms::Get<ReportMenu>())
                                                    : &forms::Get<BillQueryMenu>();
    desk_.onModal(menu, [](Window& w) { Click(static_cast<ReportMenuWindow&>(w).button(7)); });  // 编辑报表
    desk_.onModal("Form43", [](Window& w) { Click(static_cast<EditReport&>(w).Command3); });
    // In the Form31 round this window comes up twice, and its two handlers serve in the order they
    // were set: the first clicks the entry, this one closes the menu after the cancel.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    m->showModal();
    EXPECT_EQ(desk_.modalShown().at(1), "Form43");
    EXPECT_EQ(desk_.modalShown().back(), "Form31");
    EXPECT_TRUE(messageTexts().empty()) << "the entry opens its window without a message";
  }
}

}  // namespace
}  // namespace wv::testing
