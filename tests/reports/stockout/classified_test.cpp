// The classified stock-out report: the sections in the order of the
// category table with their subtotal lines, a category found only by its
// exact code, the lines of no category in a closing section that still adds
// up, an empty category table, a single date, and the keys' start.
#include "reports/stockout/classifiedstockout.h"
#include "stockout_testing.h"

namespace wv::testing {
namespace {

class ClassifiedTest : public StockOutReportTest {
 protected:
  void SetUp() override {
    StockOutReportTest::SetUp();
    writeLines("Classes.lgr", {QuotedLine({"C2", "五金"}), QuotedLine({"C1", "工具"}), QuotedLine({"11", "十一"}),
                               QuotedLine({"1", "一"}), QuotedLine({"a1", "小写"})});
    writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001"),
                                 Out("A2", "04-03-01", "12", "扳手", "1", "2.5", "C2", "3002"),
                                 Out("A3", "04-03-02", "7", "电钻", "1", "2.5", "C1", "3003"),
                                 Out("A4", "04-03-02", "7", "胶带", "2", "1", "1", "3004"),
                                 Out("A5", "04-03-03", "12", "手套", "1", "4", "A1", "3005"),
                                 Out("A6", "04-03-03", "12", "灯泡", "0.1", "3", "", "3006"),
                                 Out("A7", "04-03-04", "7", "插座", "x", "3", "Z9", "3007")});
  }
  struct Listed {
    const char *code, *name, *date, *quantity, *price, *amount;
  };
  struct Section {
    QString head;  // code, four spaces, name
    std::vector<Listed> lines;
    const char *quantity, *amount;
  };
  // The report in one copy: the head, then each section's lines, its short
  // rule, its subtotal line and its full rule.
  static QStringList Expected(bool portrait, const std::vector<Section>& sections) {
    QStringList out = portrait ? Head(24, "出库报表", 78, kPortraitHeading) : Head(36, "出库报表", 106, kLandscapeHeading);
    for (const Section& s : sections) {
      for (const Listed& l : s.lines) {
        const QStringList fields{Q(l.code), Q(l.name), "01", l.date, l.quantity, l.price, l.amount};
        const QStringList leads = portrait ? QStringList{"", "\t", "\t\t", "\t", "\t", "\t", "\t   "}
                                           : QStringList{"", "\t", "\t\t\t", "\t", "\t\t", "\t\t", "\t\t"};
        QString line;
        for (int i = 0; i < fields.size(); ++i) line += leads[i] + fields[i];
        out << line;
      }
      if (portrait)
        out << QString(43, ' ') + QString(35, '-') << s.head + ":" + QString(5, '\t') + s.quantity + "\t\t   " + s.amount
            << QString(78, '-');
      else
        out << QString(52, ' ') + QString(54, '-') << s.head + ":" + QString(7, '\t') + s.quantity + QString(4, '\t') + s.amount
            << QString(106, '-');
    }
    return out;
  }
  // Every line listed: the sections of the category table that have lines,
  // then the closing section.
  static std::vector<Section> AllSections() {
    return {
        {Q("C2    五金"), {{"A2", "扳手", "04-03-01", "1", "2.5", "2.5"}}, "1", "2.5"},
        {Q("C1    工具"), {{"A1", "螺丝", "04-03-01", "3", "2", "6.00"}, {"A3", "电钻", "04-03-02", "1", "2.5", "2.5"}}, "4", "8.5"},
        {Q("1    一"), {{"A4", "胶带", "04-03-02", "2", "1", "2.00"}}, "2", "2.00"},
        {Q("    未分类"),
         {{"A5", "手套", "04-03-03", "1", "4", "4.00"}, {"A6", "灯泡", "04-03-03", "0.1", "3", "0.3"},
          {"A7", "插座", "04-03-04", "x", "3", ""}},
         "1.1", "4.3"},
    };
  }
};

TEST_F(ClassifiedTest, SectionsFollowTheCategoryTableAndTheUnknownCategoriesCloseTheReport) {
  const Outcome o = run<ClassifiedStockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(o.shown, "Form35");
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait, Expected(true, AllSections()));
  EXPECT_EQ(o.landscape, Expected(false, AllSections()));
}

// Walked in parts on several threads (one or two lines to a part), the
// report files each line under its section in file order and adds the
// sections' totals as one walk does.
TEST_F(ClassifiedTest, AWalkInPartsFilesAndAddsAsOneWalk) {
  for (size_t rows : {1, 2}) {
    SCOPED_TRACE(rows);
    const PartsOf parts(rows);
    ASSERT_GT(ReportParts(7), 1u);
    const Outcome o = run<ClassifiedStockOutReport>({"", "", "", "", ""});
    EXPECT_EQ(o.portrait, Expected(true, AllSections()));
    EXPECT_EQ(o.landscape, Expected(false, AllSections()));
  }
}

TEST_F(ClassifiedTest, TheConditionsChooseTheLinesAndASingleDateLeavesTheHeadAlone) {
  struct Case {
    Boxes boxes;
    QStringList listed;
  };
  const Case cases[] = {
      {{"04-03-02", "04-03-03", "", "", ""}, {"A3", "A4", "A5", "A6"}},
      {{"", "", "12", "", ""}, {"A2", "A1", "A5", "A6"}},
      {{"", "", "", "", "C1"}, {"A1", "A3"}},
      {{"", "", "7", "电钻", "C1"}, {"A3"}},
      {{"04-03-01", "", "", "", ""}, {}},
      {{"", "04-03-01", "12", "", "C1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]}).join('|').toStdString());
    const Outcome o = run<ClassifiedStockOutReport>(c.boxes);
    QStringList listed;
    for (const QString& line : o.portrait.mid(7))
      if (line.startsWith('A')) listed << line.section('\t', 0, 0);
    EXPECT_EQ(listed, c.listed);
    if (c.listed.isEmpty()) {
      EXPECT_EQ(o.portrait, Head(24, "出库报表", 78, kPortraitHeading));
    }
  }
}

TEST_F(ClassifiedTest, AnEmptyCategoryTableGathersEveryLineInTheClosingSection) {
  writeLines("Classes.lgr", {});
  const Outcome o = run<ClassifiedStockOutReport>({"", "", "", "", "C2"});
  EXPECT_EQ(o.portrait, Expected(true, {{Q("    未分类"), {{"A2", "扳手", "04-03-01", "1", "2.5", "2.5"}}, "1", "2.5"}}));
}

TEST_F(ClassifiedTest, EnterOnTheStartStartsAsTheClickDoesAndEscGoesBack) {
  const Outcome byKey = run<ClassifiedStockOutReport>({"04-03-01", "04-03-01", "", "", ""}, true);
  const Outcome byClick = run<ClassifiedStockOutReport>({"04-03-01", "04-03-01", "", "", ""});
  EXPECT_EQ(byKey.note, Q("打印从：04-03-01至04-03-01的记录!"));
  EXPECT_EQ(byKey.note, byClick.note);
  EXPECT_EQ(byKey.portrait, byClick.portrait);
  EXPECT_EQ(byKey.portrait.size(), 7 + 2 * (1 + 3)) << "C2 and C1, a line each";

  desk_.onModal("Form53", [](Window& w) {
    auto& r = static_cast<ClassifiedStockOutReport&>(w);
    EXPECT_EQ(r.windowTitle(), Q("分类查询"));
    r.Text4->setFocus();
    Press(r.Text4, Qt::Key_Escape);
    EXPECT_EQ(r.focusWidget(), r.Text1);
    Press(r.Text1, Qt::Key_Escape);
    EXPECT_TRUE(r.isClosed());
  });
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  forms::Get<ClassifiedStockOutReport>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form31"}));
}

}  // namespace
}  // namespace wv::testing
