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
  static QString Portrait(const char* code, const char* name, const char* date, const char* quantity,
                          const char* price, const char* amount) {
    return Q(code) + "\t" + Q(name) + "\t\t01\t" + date + "\t" + quantity + "\t" + price + "\t   " + amount;
  }
  static QString Landscape(const char* code, const char* name, const char* date, const char* quantity,
                           const char* price, const char* amount) {
    return Q(code) + "\t" + Q(name) + "\t\t\t01\t" + date + "\t\t" + quantity + "\t\t" + price + "\t\t" + amount;
  }
  // The three closing lines of a section in each copy.
  static QStringList PortraitEnd(const QString& head, const char* quantity, const char* amount) {
    return {QString(43, ' ') + QString(35, '-'), head + ":" + QString(5, '\t') + quantity + "\t\t   " + amount,
            QString(78, '-')};
  }
  static QStringList LandscapeEnd(const QString& head, const char* quantity, const char* amount) {
    return {QString(52, ' ') + QString(54, '-'), head + ":" + QString(7, '\t') + quantity + QString(4, '\t') + amount,
            QString(106, '-')};
  }
};

TEST_F(ClassifiedTest, SectionsFollowTheCategoryTableAndTheUnknownCategoriesCloseTheReport) {
  const Outcome o = run<ClassifiedStockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(o.shown, "Form35");
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait, Head(24, "出库报表", 78, kPortraitHeading)
                            << Portrait("A2", "扳手", "04-03-01", "1", "2.5", "2.5")
                            << PortraitEnd(Q("C2    五金"), "1", "2.5")
                            << Portrait("A1", "螺丝", "04-03-01", "3", "2", "6.00")
                            << Portrait("A3", "电钻", "04-03-02", "1", "2.5", "2.5")
                            << PortraitEnd(Q("C1    工具"), "4", "8.5")
                            << Portrait("A4", "胶带", "04-03-02", "2", "1", "2.00")
                            << PortraitEnd(Q("1    一"), "2", "2.00")
                            << Portrait("A5", "手套", "04-03-03", "1", "4", "4.00")
                            << Portrait("A6", "灯泡", "04-03-03", "0.1", "3", "0.3")
                            << Portrait("A7", "插座", "04-03-04", "x", "3", "")
                            << PortraitEnd(Q("    未分类"), "1.1", "4.3"));
  EXPECT_EQ(o.landscape, Head(36, "出库报表", 106, kLandscapeHeading)
                             << Landscape("A2", "扳手", "04-03-01", "1", "2.5", "2.5")
                             << LandscapeEnd(Q("C2    五金"), "1", "2.5")
                             << Landscape("A1", "螺丝", "04-03-01", "3", "2", "6.00")
                             << Landscape("A3", "电钻", "04-03-02", "1", "2.5", "2.5")
                             << LandscapeEnd(Q("C1    工具"), "4", "8.5")
                             << Landscape("A4", "胶带", "04-03-02", "2", "1", "2.00")
                             << LandscapeEnd(Q("1    一"), "2", "2.00")
                             << Landscape("A5", "手套", "04-03-03", "1", "4", "4.00")
                             << Landscape("A6", "灯泡", "04-03-03", "0.1", "3", "0.3")
                             << Landscape("A7", "插座", "04-03-04", "x", "3", "")
                             << LandscapeEnd(Q("    未分类"), "1.1", "4.3"));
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
  EXPECT_EQ(o.portrait, Head(24, "出库报表", 78, kPortraitHeading)
                            << Portrait("A2", "扳手", "04-03-01", "1", "2.5", "2.5")
                            << PortraitEnd(Q("    未分类"), "1", "2.5"));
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
