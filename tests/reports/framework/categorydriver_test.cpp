// The category sections: file order, empty categories left out, the exact
// closing lines of both formats, codes that contain one another, unknown
// categories and an empty category table.
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

class CategoryDriverTest : public ReportTest {
 protected:
  // Has to be called before a driver is constructed, because the driver reads the table then and
  // not again.
  void categories(const std::vector<std::string>& lines) { writeLines("Classes.lgr", lines); }
  // A host window that files its records and lets the driver finish.
  template <class Driver>
  void runReport(std::function<void(Driver&)> fill) {
    // The title goes out before the driver finishes, so it heads both copies. add() only files
    // records; finish() writes the sections, here from inside the host window, and Form35 then
    // shows the result that shown_ picks up.
    TwoWidthReport out;
    out.both("TITLE");
    Driver driver;
    fill(driver);
    // The handler refers to the local driver, which works because showModal() below returns before
    // the driver goes out of scope.
    desk_.onModal("Form53", [&](Window& host) { driver.finish(host); });
    desk_.onModal("Form35", ThenLeave([&](Window& w) { shown_.readFrom(w); }));
    forms::Get<Host>().showModal();
  }
  class Host : public Window {
   public:
    Host() : Window("Form53") {}
  };
  QStringList portrait() const { return shown_.portrait; }
  QStringList landscape() const { return shown_.landscape; }
  // Filled from Form35 during runReport(), so it holds the lines of the latest run only.
  Copies shown_;
};

// The indent and the dashes together reach the full width of the format: 43 + 35 = 78 here, and 52
// + 54 = 106 in landscape.
const QString kPortraitShort = QString(43, ' ') + QString(35, '-');
const QString kLandscapeShort = QString(52, ' ') + QString(54, '-');
const QString kRule78(78, '-'), kRule106(106, '-');

TEST_F(CategoryDriverTest, OnlyCategoriesWithLinesGetASectionClosedByItsSubtotal) {
  categories({"\"A\",\"Apples\"", "\"B\",\"Tea\"", "\"C\",\"Coal\""});
  runReport<StockOutCategoryDriver>([](StockOutCategoryDriver& d) {
    EXPECT_EQ(d.count(), 3);
    // The arguments are the category code, the portrait line, the landscape line and the figures
    // to be totalled. The quantities give 12 + 0.5 = 12.5 and the amounts 30 + 1.25 = 31.25; A and
    // C receive nothing and get no section.
    d.add("B", "b1", "B1", {"12", "30"});
    d.add("B", "b2", "B2", {"0.5", "1.25"});
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form35"}));
  EXPECT_EQ(portrait(), (QStringList{"TITLE", "b1", "b2", kPortraitShort,
                                     Q("B    Tea:\t\t\t\t\t12.5\t\t   31.25"), kRule78}));
  EXPECT_EQ(landscape(), (QStringList{"TITLE", "B1", "B2", kLandscapeShort,
                                      Q("B    Tea:\t\t\t\t\t\t\t12.5\t\t\t\t31.25"), kRule106}));
}

TEST_F(CategoryDriverTest, SectionsFollowTheFileOrderAndWholeAmountsGetTheirCents) {
  categories({"\"B\",\"Tea\"", "\"A\",\"Apples\""});
  runReport<PurchaseCategoryDriver>([](PurchaseCategoryDriver& d) {
    // A is filed first but stands second in the table, so its section has to come second.
    d.add("A", "a1", "A1", {"1", "30"});
    d.add("B", "b1", "B1", {"2", "x"});  // an amount that is no number adds nothing
  });
  const QStringList p = portrait();
  // The title plus two sections of four lines: record, short rule, subtotal, full rule.
  ASSERT_EQ(p.size(), 9);
  EXPECT_EQ(p[1], "b1");
  EXPECT_EQ(p[3], Q("B    Tea:\t\t\t\t\t2\t\t   0.00"));
  EXPECT_EQ(p[5], "a1");
  EXPECT_EQ(p[7], Q("A    Apples:\t\t\t\t\t1\t\t   30.00"));
}

TEST_F(CategoryDriverTest, CodesThatContainOneAnotherEachGetTheirOwnRecords) {
  categories({"\"10\",\"Ten\"", "\"1\",\"One\"", "\"a\",\"lower\""});
  runReport<PendingCategoryDriver>([](PendingCategoryDriver& d) {
    // Rows are found by the exact code: "1" must not stop at the earlier "10", and "A" does not
    // match "a".
    EXPECT_EQ(d.categories().rowOf("1"), 1);
    EXPECT_EQ(d.categories().rowOf("10"), 0);
    EXPECT_EQ(d.categories().rowOf("A"), -1);
    d.add("1", "one", "ONE", {"1", "1"});
    d.add("10", "ten", "TEN", {"10", "10"});
  });
  EXPECT_EQ(portrait(), (QStringList{"TITLE", "ten", kPortraitShort, Q("10    Ten:\t\t\t\t\t10\t\t   10.00"), kRule78,
                                     "one", kPortraitShort, Q("1    One:\t\t\t\t\t1\t\t   1.00"), kRule78}));
}

TEST_F(CategoryDriverTest, RecordsOfNoKnownCategoryCloseTheReportInASectionOfTheirOwn) {
  categories({"\"A\",\"Apples\""});
  runReport<StockOutCategoryDriver>([](StockOutCategoryDriver& d) {
    d.add("A", "a1", "A1", {"1", "2"});
    // Z and the lower-case a both miss the table and share one closing section, with 3 + 5 = 8 and
    // 4 + 6 = 10.
    d.add("Z", "z1", "Z1", {"3", "4"});
    d.add("a", "z2", "Z2", {"5", "6"});  // case counts
  });
  const QStringList p = portrait();
  ASSERT_EQ(p.size(), 10);
  // The first five lines are the title and the section of A. The closing subtotal has no code, but
  // keeps the four spaces that normally follow one.
  EXPECT_EQ(p.mid(5), (QStringList{"z1", "z2", kPortraitShort, Q("    未分类:\t\t\t\t\t8\t\t   10.00"), kRule78}));
}

TEST_F(CategoryDriverTest, AnEmptyOrMissingCategoryTableStillFinishesTheReport) {
  runReport<StockOutCategoryDriver>([](StockOutCategoryDriver& d) {
    EXPECT_EQ(d.count(), 0);
    d.add("A", "a1", "A1", {"1", "2"});
  });
  // The table was never written in this test, so the run itself has created the file.
  EXPECT_TRUE(exists("Classes.lgr"));
  // With no categories the record still appears, in the section for unknown ones: title, record,
  // short rule, subtotal, full rule.
  EXPECT_EQ(portrait().size(), 5);
  desk_.clearRecords();
  writeLines("Classes.lgr", {});
  runReport<StockOutCategoryDriver>([](StockOutCategoryDriver&) {});
  EXPECT_EQ(portrait(), QStringList{"TITLE"});
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form35"}));
}

TEST_F(CategoryDriverTest, TheStockFormatClosesWithFourTotals) {
  // Two rows share a code, and count() counts rows, not distinct codes.
  categories({"\"01\",\"Tea\"", "\"01\",\"Green tea\""});
  runReport<StockCategoryDriver>([](StockCategoryDriver& d) {
    EXPECT_EQ(d.count(), 2);
    d.add("01", "s1", "S1", {"5", "2", "7", "1"});
    // The empty last figure adds nothing, so the totals are 6.5, 2, 8.5 and 1. Unlike the amounts
    // of the other formats, they are printed without added cents.
    d.add("01", "s2", "S2", {"1.5", "0", "1.5", ""});
  });
  // Two records of one code: the first row takes the records, the name is the later record's.
  EXPECT_EQ(portrait(), (QStringList{"TITLE", "s1", "s2", QString(28, ' ') + QString(50, '-'),
                                     Q("01    Green tea:\t\t\t6.5\t\t2\t\t8.5\t1"), kRule78}));
  EXPECT_EQ(landscape(), (QStringList{"TITLE", "S1", "S2", QString(29, ' ') + QString(77, '-'),
                                      Q("01    Green tea:\t\t\t6.5\t\t2\t\t8.5\t\t1\t\t*"), kRule106}));
}

TEST_F(CategoryDriverTest, ACategoryAddedLaterReachesTheNextReportRun) {
  categories({"\"A\",\"Apples\""});
  StockOutCategoryDriver first;
  categories({"\"A\",\"Apples\"", "\"B\",\"Tea\""});
  StockOutCategoryDriver second;
  // The first driver keeps the single row it read when constructed, although the file had two by
  // now; only a new driver sees the addition.
  EXPECT_EQ(first.count(), 1);
  EXPECT_EQ(second.count(), 2);
}

}  // namespace
}  // namespace wv::testing
