// The condition window built from its description: boxes, captions and tab order,
// the date boxes and their reset, the range note rules, the Enter and Esc
// keys of the key table, and the ways out.
#include <map>

#include "reports/framework/conditions.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "reports/limits/stocklimitreport.h"
#include "reports/status/stockinreport.h"
#include "reports/stock/stockreport.h"
#include "reports/stock/totalstockinreport.h"
#include "framework_testing.h"
#include "support/drawn.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// A window of the stock-out reports' kind: a date pair with "..", three
// single boxes, and keys.
const ConditionSpec kSpec{
    .caption = "分类查询",
    .rows = {Pair("Label1", "日期：", "Text1", "Label5", "至", "Text5").withButton("Command1", ".."),
             Box("Label2", "出库员：", "Text2"), Box("Label3", "商品：", "Text3"), Box("Label4", "类别：", "Text4")},
    .start = {"Command2", "开始(&E)"},
    .cancel = {"Command3", "取消(&C)"},
    .dates = {"Text1", "Text5", "Command1"},
    .notes = {{"Text1", "Text5", "打印从："}},
    .halfRangeNote = true,
    .keys = {{"Text1", {"Text5", kSelect}, {kCancel}},
             {"Text5", {"Text2"}, {"Text1"}},
             {"Text2", {"Text3", kSelect}, {"Text1", kSelect}},
             {"Text4", {"Command2"}, {"Text1", kSelect}},
             {"Command2", {kStart}, {"Text1"}}},
};

// start() counts its calls and leaves the window open, so one test can start several times and
// then go on.
class Conditions : public QueryWindow {
 public:
  Conditions() : QueryWindow("Form53", kSpec) {}
  void start() override { ++starts; }
  int starts = 0;
};

class QueryWindowTest : public ReportTest {
 protected:
  // Runs step in the shown window, then leaves it by its cancel button.
  void runThenCancel(std::function<void(Conditions&)> step) {
    // Leaving by cancel brings up Form31, so its handler is set before the window runs; it closes
    // that window at once.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    runInside<Conditions>([&](Conditions& w) {
      step(w);
      Click(w.button("Command3"));
    });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form31"}));
  }
};

TEST_F(QueryWindowTest, TheBoxesHaveTheirCaptionsAndTabOrderAndTodayInTheDates) {
  runThenCancel([](Conditions& w) {
    EXPECT_EQ(w.windowTitle(), Q("分类查询"));
    EXPECT_EQ(Ctl<Label>(w, "Label1")->text(), Q("日期："));
    EXPECT_EQ(Ctl<Label>(w, "Label5")->text(), Q("至"));
    EXPECT_EQ(Ctl<CommandButton>(w, "Command2")->text(), Q("开始(&E)"));
    // Today is 2004-03-01 by the scripted desktop's clock. The dates open with it because Text1
    // and Text5 are named in the description's dates; Text2 is not and opens empty.
    EXPECT_EQ(w.box("Text1")->text(), "04-03-01");
    EXPECT_EQ(w.box("Text5")->text(), "04-03-01");
    EXPECT_EQ(w.box("Text2")->text(), "");
    QStringList order;
    QWidget* at = w.box("Text1");
    // The focus chain is a ring that can also hold widgets of no interest here. The walk takes
    // down boxes and buttons until it has eight, and the limit of 40 steps ends it if there are
    // fewer.
    for (int i = 0; i < 40 && order.size() < 8; ++i, at = at->nextInFocusChain())
      if (qobject_cast<QLineEdit*>(at) || qobject_cast<QPushButton*>(at)) order << at->objectName();
    // The date reset comes last in the tab order although it stands in the first row.
    EXPECT_EQ(order.mid(0, 8),
              (QStringList{"Text1", "Text5", "Text2", "Text3", "Text4", "Command2", "Command3", "Command1"}));
    // Rows one under another, the pair's boxes side by side, the buttons below.
    EXPECT_EQ(w.box("Text1")->y(), w.box("Text5")->y());
    EXPECT_LT(w.box("Text1")->x(), w.box("Text5")->x());
    EXPECT_LT(w.box("Text1")->y(), w.box("Text2")->y());
    EXPECT_LT(w.box("Text4")->y(), w.button("Command2")->y());
    EXPECT_LE(w.button("Command1")->geometry().right(), w.width());
  });
}

TEST_F(QueryWindowTest, TheDateResetPutsTodayBackAndTheFocusInTheFirstDate) {
  runThenCancel([](Conditions& w) {
    // One date is empty, one unreadable and the focus elsewhere: the reset must overwrite both
    // whatever they hold and bring the focus back.
    w.box("Text1")->clear();
    w.box("Text5")->setText("x");
    w.box("Text3")->setFocus();
    Click(w.button("Command1"));
    EXPECT_EQ(w.box("Text1")->text(), "04-03-01");
    EXPECT_EQ(w.box("Text5")->text(), "04-03-01");
    EXPECT_EQ(w.focusWidget(), w.box("Text1"));
  });
}

// The same boxes opening empty: the dates are today only after "..".
class EmptyDates : public QueryWindow {
 public:
  // Static, as it is called for the base class's argument before this object is built. It changes
  // a copy, so kSpec keeps its dates for the other tests.
  static ConditionSpec Spec() {
    ConditionSpec spec = kSpec;
    spec.dates.openEmpty = true;
    return spec;
  }
  EmptyDates() : QueryWindow("Form43", Spec()) {}
  void start() override {}
};

TEST_F(QueryWindowTest, DatesThatOpenEmptyGetTodayFromTheResetOnly) {
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runInside<EmptyDates>([](EmptyDates& w) {
    EXPECT_EQ(w.box("Text1")->text(), "");
    EXPECT_EQ(w.box("Text5")->text(), "");
    // openEmpty holds for the opening alone; the reset button still writes today in both boxes.
    Click(w.button("Command1"));
    EXPECT_EQ(w.box("Text1")->text(), "04-03-01");
    EXPECT_EQ(w.box("Text5")->text(), "04-03-01");
    EXPECT_EQ(w.focusWidget(), w.box("Text1"));
    Click(w.button("Command3"));
  });
}

TEST_F(QueryWindowTest, EnterAndEscFollowTheKeyTable) {
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runInside<Conditions>([](Conditions& w) {
    w.box("Text1")->setFocus();
    Press(w.box("Text1"), Qt::Key_Return);
    // The row for Text1 sends Enter to Text5 with kSelect, so the whole date is selected and
    // typing would replace it. Text5's own row for Enter has no kSelect.
    EXPECT_EQ(w.focusWidget(), w.box("Text5"));
    EXPECT_EQ(w.box("Text5")->selectedText(), "04-03-01");
    Press(w.box("Text5"), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.box("Text2"));
    TypeKeys(w.box("Text2"), "12");
    Press(w.box("Text2"), Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.box("Text1"));
    EXPECT_EQ(w.box("Text1")->selectedText(), "04-03-01");
    Press(w.box("Text3"), Qt::Key_Return);  // no row of its own: nothing
    // Press() hands the key to the box named without moving the focus there, so the focus still in
    // Text1 shows that Text3 did nothing.
    EXPECT_EQ(w.focusWidget(), w.box("Text1"));
    Press(w.box("Text4"), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.button("Command2"));
    Press(w.button("Command2"), Qt::Key_Return);
    // The button has kStart for Enter in the key table besides its own click, and one press must
    // not start twice. The click below makes it two.
    EXPECT_EQ(w.starts, 1) << "one start per key press";
    Click(w.button("Command2"));
    EXPECT_EQ(w.starts, 2);
    Press(w.button("Command2"), Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.box("Text1"));
    // kCancel in the key table leaves as the cancel button does: Form31 follows Form53 here too.
    Press(w.box("Text1"), Qt::Key_Escape);  // cancel
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form31"}));
}

// A window with a check box under its rows.
ConditionSpec CheckedSpec() {
  // No buttons are named here, so the window gives them its own names, Command1 and Command2, the
  // second of which cancels.
  ConditionSpec spec{.caption = "库存报表", .rows = {Box("Label1", "仓库：", "Text1"), Box("Label2", "类别：", "Text2")}};
  spec.check = {"Check1", "所有类别统计"};
  return spec;
}

class Checked : public QueryWindow {
 public:
  Checked() : QueryWindow("Form45", CheckedSpec()) {}
  void start() override {}
};

TEST_F(QueryWindowTest, ACheckBoxStandsBetweenTheRowsAndTheButtonsAndTabVisitsItAfterTheBoxes) {
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runInside<Checked>([](Checked& w) {
    CheckBox* check = w.checkBox("Check1");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), Q("所有类别统计"));
    EXPECT_LT(w.box("Text2")->geometry().bottom(), check->y());
    EXPECT_LT(check->geometry().bottom(), w.button("Command1")->y());
    EXPECT_LE(w.button("Command2")->geometry().bottom(), w.height());
    EXPECT_EQ(w.box("Text2")->nextInFocusChain(), check);
    int clicks = 0;
    check->onClick = [&] { ++clicks; };
    Click(check);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(clicks, 1);
    Click(w.button("Command2"));
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form45", "Form31"}));
}

// Every condition window whose row captions make room for their boxes: each
// box shows a whole value of its field, a box in a caption leaves the
// caption's closing "至" or "到" in sight, and the window holds every box and
// button.
TEST_F(QueryWindowTest, BoxesInTheirCaptionsShowWhatTheirFieldsHold) {
  struct Shown {
    const char* box;
    const char* text;
    const char* label;  // the caption the box stands in; nullptr: after it
  };
  struct Case {
    const char* name;
    std::function<Window&()> open;
    std::vector<Shown> boxes;
  };
  // The four stock windows name their boxes alike, so they share these values: ten-digit codes in
  // the first pair, and eight digits with sign and decimals in the second.
  const std::vector<Shown> stock{{"Text1", "6901234567", "Label1"},
                                 {"Text2", "6901234567", nullptr},
                                 {"Text4", "-12345678.25", "Label3"},
                                 {"Text5", "-12345678.25", nullptr}};
  const Case cases[] = {
      {"stock-in",
       Open<StockInReport>,
       {{"Text1", "05-01-31", "Label1"}, {"Text2", "05-01-31", nullptr}, {"Text3", "欧阳建国", "Label2"},
        {"Text4", "总仓01", "Label3"}}},
      {"stock", Open<StockReport>, stock},
      {"total stock-in", Open<TotalStockInReport>, stock},
      {"below minimum", Open<BelowMinReport>, stock},
      {"above maximum", Open<AboveMaxReport>, stock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window& w = c.open();
    const QImage drawn = Drawn(w);
    for (const Shown& s : c.boxes) {
      SCOPED_TRACE(s.box);
      TextBox* box = Ctl<TextBox>(w, s.box);
      EXPECT_TRUE(ShowsWhole(box, Q(s.text))) << box->width() << " px";
      if (!s.label) continue;
      // The caption's band is cut to what lies right of the box. With the band starting at 10 and
      // the box's last pixel at 90, the left edge moves by 81, to 91; ink found there belongs to
      // the caption's closing character.
      const QRect band = BandOf(Ctl<Label>(w, s.label), &w);
      EXPECT_GT(InkEnd(drawn, band.adjusted(box->geometry().right() + 1 - band.left(), 0, 0, 0)), 0)
          << "the caption's last character shows right of the box";
    }
    // This goes over the window's visible text boxes and buttons, also those the case does not
    // list.
    for (QWidget* control : w.findChildren<QWidget*>()) {
      if ((qobject_cast<TextBox*>(control) || qobject_cast<CommandButton*>(control)) && control->isVisibleTo(&w)) {
        EXPECT_LE(control->geometry().right(), w.width()) << control->objectName().toStdString();
      }
    }
    w.closeWindow();
    forms::FlushClosed();
  }
}

TEST(RangeNoteTest, EachRuleGivesTheAllRecordsNoteARangesSentenceOrLeavesTheNote) {
  const ConditionSpec two{.caption = "", .notes = {{"A", "B", "打印从："}, {"C", "D", "打印商品数量从："}}};
  // half keeps the first pair alone and gives a note also when one end is empty.
  ConditionSpec half = two;
  half.notes.pop_back();
  half.halfRangeNote = true;
  struct Case {
    const ConditionSpec* spec;
    std::map<std::string, QString> boxes;
    const char* note;  // nullptr: left as it was
  };
  // With no box filled, the first note's words stand before 所有的记录. One filled pair gives its own
  // sentence; two filled pairs, or half a pair without halfRangeNote, leave the note. With
  // halfRangeNote the empty end stays blank: B alone gives 打印从：, nothing, 至, 05-01-31 and 的记录!
  const Case cases[] = {
      {&two, {}, "打印从：所有的记录!"},
      {&two, {{"A", "1"}, {"B", "2"}}, "打印从：1至2的记录!"},
      {&two, {{"C", "5"}, {"D", "20"}}, "打印商品数量从：5至20的记录!"},
      {&two, {{"A", "1"}, {"B", "2"}, {"C", "5"}, {"D", "20"}}, nullptr},
      {&two, {{"A", "1"}}, nullptr},
      {&two, {{"A", " "}, {"B", " "}}, "打印从： 至 的记录!"},  // spaces fill a box
      {&half, {}, "打印从：所有的记录!"},
      {&half, {{"A", "05-01-01"}}, "打印从：05-01-01至的记录!"},
      {&half, {{"B", "05-01-31"}}, "打印从：至05-01-31的记录!"},
  };
  for (const Case& c : cases) {
    // The rules read the boxes through this function, so no window is needed; a box missing from
    // the case's map counts as empty.
    auto note = RangeNoteOf(*c.spec, [&](const char* box) {
      auto it = c.boxes.find(box);
      return it == c.boxes.end() ? QString() : it->second;
    });
    if (c.note) {
      ASSERT_TRUE(note.has_value()) << c.note;
      EXPECT_EQ(*note, Q(c.note));
    } else {
      // No value means the note stays as it was, which is not the same as an empty note.
      EXPECT_FALSE(note.has_value());
    }
  }
}

}  // namespace
}  // namespace wv::testing
