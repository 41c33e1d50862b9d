// The dated query window: its one design (captions, today in the dates, the
// mode label), the record file as it was at opening, the keys over the boxes
// and the start by click and by Enter with their range notes, the dated
// filter, an empty file, and the ways back to the report menu.
#include "datafiles/issuerecords.h"
#include "datedquery_testing.h"
#include "reports/framework/columns.h"
#include "reports/framework/datedquery.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "support/actions.h"

namespace wv::testing {
namespace {

using L = IssueLineRecord;

// The arguments are not in the order of the line: date is the third field, name the fifth, clerk
// the sixth and category the fifteenth and last. The eleventh field is made from the code, so "A1"
// gives "A19".
std::string Issue(const std::string& code, const std::string& date, const std::string& clerk,
                  const std::string& name, const std::string& category) {
  return QuotedLine({code, "01", date, "5001", name, clerk, "2", "个", "3", "张三", code + "9", "09:00", "G", "D1",
                     category});
}

// keyNoteTail ends the range note after a start by Enter: "04-03-01至04-03-02记录!", where a click
// gives "04-03-01至04-03-02的记录!". With both dates empty the two ways write the same note.
const DatedQuerySpec kSpec{.caption = "出库报表查询条件",
                           .clerkLabel = "出库员：",
                           .lastLabel = "类别：",
                           .file = "Stackfull.lgr",
                           .fieldCount = FieldCount<L>(),
                           .keyNoteTail = "记录!"};
// lastButton adds the Command4 that kSpec leaves out. The fixture never writes this file, so
// opening the window has to make it.
const DatedQuerySpec kWithButton{.caption = "采购报表查询条件",
                                 .clerkLabel = "采购员：",
                                 .lastLabel = "采购单：",
                                 .lastButton = {"Command4", ".."},
                                 .file = "Stofull.lgr",
                                 .fieldCount = 16};

// The dates form a range compared with both ends included; the other three boxes each ask for the
// whole field, so clerk "12" does not pass "012".
const Filter kFilter = DatedFilter(L::IssueDate, L::IssueClerk, L::ProductName, L::Category);
// With a single column each listed line is just the code, which lets the tests compare a copy with
// a plain list of codes.
const Columns kCodes{{"编号", L::ProductCode, "", ""}};

// A small report on the base: the codes of the listed records, in the
// two-width preview, or in the detail preview when the mode says "1".
class CodeReport : public DatedQueryWindow {
 public:
  CodeReport() : DatedQueryWindow("Form34", kSpec) {}
  // Any text in the mode label leads to the detail preview, not only "1"; an empty one leads to
  // the two-width preview. Both branches must list the same records, so they share one filter run.
  void report() override {
    const FilterRun passes = kFilter.on(*this);
    if (mode().isEmpty()) {
      TwoWidthReport out;
      walk([&](const RecordView& r) {
        if (passes(r)) out.add(kCodes.row(r));
      });
      out.show(*this);
    } else {
      DetailReport out;
      walk([&](const RecordView& r) {
        if (passes(r)) out.add(kCodes.row(r));
      });
      out.show(*this);
    }
  }
};

class OrderReport : public DatedQueryWindow {
 public:
  OrderReport() : DatedQueryWindow("Form42", kWithButton) {}
  // Nothing to report: the test reads this window's controls and closes it without a start.
  void report() override {}
};

class DatedQueryTest : public DatedReportTest {
 protected:
  void SetUp() override {
    DatedReportTest::SetUp();
    // The records differ just enough to catch a loose match: "012" beside "12", "螺丝钉" beside "螺丝",
    // and one date before today's 04-03-01.
    writeLines("Stackfull.lgr", {Issue("A1", "04-02-01", "12", "螺丝", "C1"), Issue("A2", "04-03-01", "012", "扳手", "C2"),
                                 Issue("A3", "04-03-02", "12", "螺丝钉", "C1")});
  }
};

TEST_F(DatedQueryTest, TheWindowShowsTheSharedDesignWithTodayInTheDates) {
  struct Case {
    const char* control;
    const char* text;
  };
  runThenLeave<CodeReport>([](CodeReport& w) {
    EXPECT_EQ(w.windowTitle(), Q("出库报表查询条件"));
    for (Case c : {Case{"Label1(0)", "日期："}, Case{"Label5", "至"}, Case{"Label2", "出库员："},
                   Case{"Label3", "商品："}, Case{"Label4", "类别："}}) {
      SCOPED_TRACE(c.control);
      EXPECT_EQ(Ctl<Label>(w, c.control)->text(), Q(c.text));
    }
    for (Case c : {Case{"Command1", ".."}, Case{"Command2", "开始(&E)"}, Case{"Command3", "取消(&C)"}}) {
      SCOPED_TRACE(c.control);
      EXPECT_EQ(Ctl<CommandButton>(w, c.control)->text(), Q(c.text));
    }
    EXPECT_EQ(w.Text1->text(), "04-03-01");
    EXPECT_EQ(w.Text5->text(), "04-03-01");
    for (TextBox* b : {w.Text2, w.Text3, w.Text4}) EXPECT_EQ(b->text(), "");
    EXPECT_EQ(w.mode(), "");
    // Label8 holds the mode. It is never seen by the user, and the tests set it before the window
    // is shown, as the menu would.
    EXPECT_FALSE(w.Label8->isVisible());
    EXPECT_EQ(w.control<CommandButton>("Command4"), nullptr);
    EXPECT_EQ(w.records().size(), 3u);
  });
  runInside<OrderReport>([this](OrderReport& w) {
    EXPECT_EQ(Ctl<Label>(w, "Label2")->text(), Q("采购员："));
    EXPECT_EQ(Ctl<Label>(w, "Label4")->text(), Q("采购单："));
    CommandButton* picker = Ctl<CommandButton>(w, "Command4");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->text(), "..");
    EXPECT_EQ(picker->y(), w.Text4->y());
    // No line was written for this file, so its presence here comes from the opening alone.
    EXPECT_TRUE(exists("Stofull.lgr")) << "the missing file is made empty";
    w.close();
  });
}

TEST_F(DatedQueryTest, TheDotsPutTodayBackWithDashesAndTheFocusInTheFirstDate) {
  runThenLeave<CodeReport>([](CodeReport& w) {
    // Both dates are emptied and the focus is moved away first, so that what is checked below can
    // only come from the click.
    w.Text1->clear();
    w.Text5->clear();
    w.Text3->setFocus();
    Click(w.Command1);
    EXPECT_EQ(w.Text1->text(), "04-03-01");
    EXPECT_EQ(w.Text5->text(), "04-03-01");
    EXPECT_EQ(w.focusWidget(), w.Text1);
  });
}

TEST_F(DatedQueryTest, EnterAndEscWalkTheBoxesAndTheStartButton) {
  struct Step {
    const char* from;
    int key;
    const char* to;
    bool selected;
  };
  // Esc does not simply undo Enter: from Text4 it goes to Text1, not to Text3. Esc in Text1 and
  // Enter on Command2 are left out because they leave the window or start the report.
  const Step steps[] = {
      {"Text1", Qt::Key_Return, "Text5", true},   {"Text5", Qt::Key_Return, "Text2", false},
      {"Text2", Qt::Key_Return, "Text3", true},   {"Text3", Qt::Key_Return, "Text4", true},
      {"Text4", Qt::Key_Return, "Command2", false}, {"Text5", Qt::Key_Escape, "Text1", false},
      {"Text2", Qt::Key_Escape, "Text1", true},   {"Text3", Qt::Key_Escape, "Text2", true},
      {"Text4", Qt::Key_Escape, "Text1", true},   {"Command2", Qt::Key_Escape, "Text1", false},
  };
  runThenLeave<CodeReport>([&](CodeReport& w) {
    // The boxes need text, as in an empty box a selection and no selection look the same. The
    // dates are filled by the opening.
    w.Text2->setText("12");
    w.Text3->setText(Q("螺丝"));
    w.Text4->setText("C1");
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.from) + (s.key == Qt::Key_Return ? " Enter" : " Esc"));
      // Selections left by earlier steps are dropped, or a box reached with `selected` false could
      // still show an old one.
      for (TextBox* b : {w.Text1, w.Text5, w.Text2, w.Text3, w.Text4}) b->deselect();
      QWidget* from = w.control<QWidget>(s.from);
      from->setFocus();
      Press(from, s.key);
      ASSERT_EQ(w.focusWidget()->objectName(), s.to);
      // The cast gives null when the focus is on Command2, which has no text selection to check.
      if (auto* b = qobject_cast<TextBox*>(w.focusWidget())) {
        EXPECT_EQ(b->selectedText(), s.selected ? b->text() : QString());
      }
      EXPECT_FALSE(w.isClosed());
    }
  });
}

TEST_F(DatedQueryTest, AStartWritesTheRangeNoteOfItsWayAndListsWhatTheFilledBoxesSelect) {
  struct Case {
    DatedBoxes boxes;
    bool byKey;
    const char* note;
    QStringList listed;
  };
  // A half-filled date pair lists nothing, yet its note still shows the gap: "04-03-01至的记录!". A
  // reversed pair also lists nothing. A single space counts as a filled clerk box and matches no
  // record, while an empty box sets no condition.
  const Case cases[] = {
      {{"", "", "", "", ""}, false, "打印从：所有的记录!", {"A1", "A2", "A3"}},
      {{"", "", "", "", ""}, true, "打印从：所有的记录!", {"A1", "A2", "A3"}},
      {{"04-03-01", "04-03-02", "", "", ""}, false, "打印从：04-03-01至04-03-02的记录!", {"A2", "A3"}},
      {{"04-03-01", "04-03-02", "", "", ""}, true, "打印从：04-03-01至04-03-02记录!", {"A2", "A3"}},
      {{"04-03-01", "", "", "", ""}, false, "打印从：04-03-01至的记录!", {}},
      {{"", "04-03-01", "12", "", ""}, true, "打印从：至04-03-01记录!", {}},
      {{"04-03-02", "04-03-01", "", "", ""}, false, "打印从：04-03-02至04-03-01的记录!", {}},
      {{"", "", "12", "", ""}, false, "打印从：所有的记录!", {"A1", "A3"}},
      {{"", "", "", "螺丝", ""}, false, "打印从：所有的记录!", {"A1"}},
      {{"", "", "12", "", "C1"}, false, "打印从：所有的记录!", {"A1", "A3"}},
      {{"04-02-01", "04-03-01", "12", "螺丝", "C1"}, false, "打印从：04-02-01至04-03-01的记录!", {"A1"}},
      {{"", "", " ", "", ""}, false, "打印从：所有的记录!", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]}).join('|').toStdString() +
                 (c.byKey ? " by Enter" : " by click"));
    const DatedRun o = run<CodeReport>(c.boxes, c.byKey);
    EXPECT_EQ(o.note, Q(c.note));
    // The preview shows even when no record passes; only a file without records keeps it away.
    EXPECT_EQ(o.shown, "Form35");
    EXPECT_EQ(o.portrait, c.listed);
  }
}

TEST_F(DatedQueryTest, TheModeLabelSetByTheMenuChoosesTheReport) {
  const DatedRun o = run<CodeReport>({"", "", "12", "", ""}, true, "1");
  EXPECT_EQ(o.shown, "Form40");
  EXPECT_EQ(o.portrait, (QStringList{"A1", "A3"}));
}

TEST_F(DatedQueryTest, TheRecordsAreThoseOfTheOpeningAndAnEmptyFileOnlySetsTheNote) {
  writeLines("Stackfull.lgr", {});
  desk_.onModal("Form34", [this](Window& w) {
    auto& r = static_cast<CodeReport&>(w);
    // A9 is dated today and would pass the filter, so a start that read the file again would open
    // a preview.
    writeLines("Stackfull.lgr", {Issue("A9", "04-03-01", "12", "螺丝", "C1")});  // after the opening
    Click(r.Command2);
    EXPECT_FALSE(r.isClosed());
    EXPECT_EQ(RangeNote(), Q("打印从：04-03-01至04-03-01的记录!"));
    // The second start goes by Enter because its note has another ending, which proves that it ran
    // too.
    Press(r.Command2, Qt::Key_Return);
    EXPECT_EQ(RangeNote(), Q("打印从：04-03-01至04-03-01记录!"));
    EXPECT_FALSE(r.isClosed());
    r.close();
  });
  forms::Get<CodeReport>().showModal();
  // No Form35 means no preview was opened, and no Form31 means that a plain close does not lead to
  // the menu.
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form34"});
}

TEST_F(DatedQueryTest, CancelAndEscInTheFirstDateLeadBackToTheReportMenu) {
  for (bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "cancel");
    // The record of shown windows is emptied so that the second pass does not count those of the
    // first.
    desk_.clearRecords();
    desk_.onModal("Form34", [byEsc](Window& w) {
      auto& r = static_cast<CodeReport&>(w);
      if (byEsc)
        Press(r.Text1, Qt::Key_Escape);
      else
        Click(r.Command3);
      EXPECT_TRUE(r.isClosed());
    });
    // The menu must close itself, or the showing below would not come to an end.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    forms::Get<CodeReport>().showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form34", "Form31"}));
  }
}

}  // namespace
}  // namespace wv::testing
