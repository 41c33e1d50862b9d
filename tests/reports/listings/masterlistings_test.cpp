// The master-data listings: the supplier and staff listings with their
// headings and rows to the tab, no password anywhere, the code tables
// section by section on the window's timer with its buttons blocked, the
// empty files that list nothing, and the ways in and out of the window.
#include <QTest>

#include "support/pdftext.h"
#include "reports/framework/reportmenu.h"
#include "reports/listings/listings_testing.h"
#include "reports/listings/masterlistings.h"
#include "reports/listings/productlisting.h"

namespace wv::testing {
namespace {

// Drives the master-data listings window and reads what its preview, export and print hold. list()
// queues the reading of the preview, clicks a button and, if that started the timer, ticks it
// until the window closes; listNothing() expects a click to leave the window open with its timer
// stopped. Handlers for the windows that follow are queued before the listings window runs,
// because they answer modals opened on the way. Data files are written before that too, and a file
// that is absent is made empty by the listing that wants it.
class MasterListingsTest : public ListingTest {
 protected:
  // Shows the listings window, clicks the button and, for the code tables,
  // lets the timer run its ticks; the preview is read into seen.
  Seen list(CommandButton* MasterListings::*button, std::function<void(ReportPreview&)> more = {}) {
    Seen seen;
    readPreview(seen, more);
    runInside<MasterListings>([&](MasterListings& w) {
      // The supplier and staff listings close the window within the click, so the loop below has
      // nothing to do for them. The code tables start the timer instead, and the loop calls its
      // ticks directly rather than waiting for them.
      Click(w.*button);
      while (!w.isClosed() && w.Timer1->isActive()) w.timer1Tick();
      EXPECT_TRUE(w.isClosed());
    });
    return seen;
  }
  // Clicks the button and expects the window to stay open with nothing shown.
  void listNothing(CommandButton* MasterListings::*button) {
    // Leaving the listings window leads to the report menu, so the menu needs a handler that
    // closes it even though no preview appears.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    runThenLeave<MasterListings>([&](MasterListings& w) {
      Click(w.*button);
      EXPECT_FALSE(w.isClosed());
      EXPECT_FALSE(w.Timer1->isActive());
      EXPECT_TRUE(w.Command3->isEnabled());
    });
    // Form35, the preview, is absent from the list: the click itself showed nothing.
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form38", "Form31"}));
    // Cleared so that a test can call this several times and compare the shown windows from an
    // empty list each time.
    desk_.clearRecords();
  }
  void writeCodes(const std::string& file, const std::vector<std::string>& lines) { writeLines(file, lines); }
};

TEST_F(MasterListingsTest, TheSupplierListingsHeadingHasTwoTabsBeforeTheAddressWhereItsRowsHaveOne) {
  // Two records share the code S01. Each must give its own row; finding a supplier by code would
  // print the first one twice. S02 has only a code and a type, and its empty fields still keep
  // their tabs.
  writeLines("Provider.lgr", {R"("S01","王五","北京路1号","澄岚五金","螺丝","0571-888","B")",
                              R"("S02","","","","","","I")",
                              R"("S01","赵六","南京路","另一家","扳手","123","I")"});
  // A note set beforehand makes it visible if the listing touches it.
  SetRangeNote("earlier");
  Seen s = list(&MasterListings::Command1);
  ASSERT_TRUE(s.shown);
  const QStringList expected = Head(36, "供货商资料报表", 106, "编号\t名称\t\t公司名称\t\t产品\t类型\t电话\t\t地址") <<
      QStringList{Q("S01\t王五\t\t澄岚五金\t\t螺丝\tB\t0571-888\t北京路1号"),
                                Q("S02\t\t\t\t\t\tI\t\t"),
                                Q("S01\t赵六\t\t另一家\t\t扳手\tI\t123\t南京路"),  // each record as itself
                                QString(106, '-')};
  EXPECT_EQ(s.portrait, expected);
  EXPECT_EQ(s.landscape, expected);
  EXPECT_EQ(s.note, "earlier") << "the listings leave the range note as it was";
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form38", "Form35", "Form31"}));
  // A depth of 1 means the windows do not stack: each one is closed before the next is shown.
  EXPECT_EQ(desk_.maxModalDepth(), 1);
}

TEST_F(MasterListingsTest, TheStaffListingHasNineColumnsAndNoPasswordInThePreviewTheExportOrThePrint) {
  const std::string hash = "$y$j9T$Zq8cN0sXlyv3dPnAk/1Hq.$2Ll8gS2Gd3oKc9Hn8lY0p7rS5vBqQ6d1YcA4fX0mJ9B";
  // The sixth field is the password, a hash in the first record and plain text in the second. The
  // expected rows go straight from the level in the fifth field to the four Y/N fields after it.
  writeLines("Numbers.lgr", {R"("1","管理员","","000000","A",")" + hash + R"(","Y","N","Y","Y")",
                             R"("0042","张三","西湖路3号","13800","B","secret8","N","Y","N","N")"});
  // The export and the print run while the preview is still open, before its close button is
  // clicked.
  Seen s = list(&MasterListings::Command2, [this](ReportPreview& p) {
    exportFrom(p);
    printFrom(p);
  });
  ASSERT_TRUE(s.shown);
  const QStringList expected = Head(36, "员工资料报表", 106, "编号\t姓名\t地址\t\t\t电话\t\t级别\t编辑\t打印\t验货\t修改") <<
      QStringList{Q("1\t管理员\t\t\t000000\t\tA\tY\tN\tY\tY"),
                                Q("0042\t张三\t西湖路3号\t\t13800\t\tB\tN\tY\tN\tN"),
                                QString(106, '-')};
  EXPECT_EQ(s.portrait, expected);
  EXPECT_EQ(s.landscape, expected);
  EXPECT_EQ(s.portrait[5].split('\t', Qt::SkipEmptyParts).size(), 9);

  // Neither password, nor any part of the hash, is shown, written or printed.
  const std::string exported = readText("out/Pre040301.txt");
  EXPECT_EQ(exported, (expected.join("\r\n") + "\r\n").toStdString());
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  const QString printed = PdfPages(desk_.printJobs()[0].pdf).join('\n');
  // Finding a name that was printed shows that text can be read from the PDF; without this, the
  // checks below for absent text could pass on an empty string.
  EXPECT_TRUE(printed.contains(Q("管理员")));
  QStringList printedLines;
  for (const auto& l : desk_.printJobs()[0].lines) printedLines << l.text;
  // Besides both whole passwords, two short pieces of the hash are searched for, so a shortened or
  // split hash would be noticed as well.
  for (const QString& secret : {QString::fromStdString(hash), Q("secret8"), Q("$y$"), Q("Zq8cN0")}) {
    SCOPED_TRACE(secret.toStdString());
    EXPECT_FALSE(s.portrait.join('\n').contains(secret));
    EXPECT_FALSE(s.landscape.join('\n').contains(secret));
    EXPECT_EQ(exported.find(secret.toStdString()), std::string::npos);
    EXPECT_FALSE(printedLines.join('\n').contains(secret));
    EXPECT_FALSE(printed.contains(secret));
  }
}

TEST_F(MasterListingsTest, TheCodeTablesAreListedSectionBySectionOnTheTimerWithTheButtonsBlocked) {
  writeCodes("Unitage.lgr", {R"("01","个")", R"("02","箱")"});
  writeCodes("Dept.lgr", {R"("D1","五金部")"});
  writeCodes("Warehouse.lgr", {R"("W1","一号库")", R"("W1","重名库")"});
  writeCodes("Standard.lgr", {R"("S","小")"});
  writeCodes("Classes.lgr", {R"("C1","工具")"});
  writeCodes("Manner.lgr", {R"("K","快递")"});  // not one of the listed tables
  Seen seen;
  readPreview(seen);
  runInside<MasterListings>([&](MasterListings& w) {
    EXPECT_EQ(w.Label3->text(), "Unitage.lgr");
    EXPECT_EQ(w.Label4->text(), "0");
    Click(w.Command3);
    const QStringList files = {"Unitage.lgr", "Rating.lgr", "Dept.lgr", "Warehouse.lgr", "Standard.lgr", "Classes.lgr"};
    // Each tick lists one table. Before it, the labels show the file that is next and its index,
    // so the second pass expects Rating.lgr and 1. The sixth tick also stops the timer and closes
    // the window.
    for (int tick = 0; tick < 6; ++tick) {
      SCOPED_TRACE(tick);
      ASSERT_TRUE(w.Timer1->isActive());
      EXPECT_EQ(w.Timer1->interval(), 3);
      EXPECT_EQ(w.Label3->text(), files[tick]);
      EXPECT_EQ(w.Label4->text(), QString::number(tick));
      for (CommandButton* b : {w.Command10, w.Command1, w.Command2, w.Command3, w.Command4}) EXPECT_FALSE(b->isEnabled());
      Click(w.Command2);  // blocked: no staff listing starts between the ticks
      EXPECT_FALSE(w.isClosed());
      w.timer1Tick();
    }
    EXPECT_TRUE(w.isClosed());
    EXPECT_FALSE(w.Timer1->isActive());
  });
  ASSERT_TRUE(seen.shown);
  const QString rule(78, '-');
  // A section is its title, its rows and a rule, and a table without rows keeps the title and the
  // rule. Both records with the code W1 are listed, in file order.
  const QStringList expected = Head(19, "各类项目名称", 78, "代码\t\t\t\t名称") <<
                                QStringList{Q("********单位设置********"),
                                Q("01\t\t\t\t个"),
                                Q("02\t\t\t\t箱"),
                                rule,
                                Q("********等级设置********"),  // Rating.lgr was missing: made empty, no rows
                                rule,
                                Q("********部门设置********"),
                                Q("D1\t\t\t\t五金部"),
                                rule,
                                Q("********仓库设置********"),
                                Q("W1\t\t\t\t一号库"),
                                Q("W1\t\t\t\t重名库"),
                                rule,
                                Q("********规格设置********"),
                                Q("S\t\t\t\t小"),
                                rule,
                                Q("********类别设置********"),
                                Q("C1\t\t\t\t工具"),
                                rule};
  EXPECT_EQ(seen.portrait, expected);
  EXPECT_EQ(seen.landscape, expected);
  EXPECT_TRUE(exists("Rating.lgr"));
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form38", "Form35", "Form31"}));
}

TEST_F(MasterListingsTest, TheCodeTableListingRunsOnItsOwnTimer) {
  // Only the last of the six tables has a record, so the listing has to pass five empty ones
  // without giving up.
  writeCodes("Classes.lgr", {R"("C1","工具")"});
  Seen seen;
  readPreview(seen);
  runInside<MasterListings>([&](MasterListings& w) {
    // The window may be destroyed while the wait runs events. The QPointer then turns null, and
    // the condition tests that before it calls isClosed(). The wait gives up after 60000 ms.
    QPointer<MasterListings> window(&w);
    Click(w.Command3);
    // The user only waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window || window->isClosed(); }, 60000));
  });
  ASSERT_TRUE(seen.shown);
  // rows() cuts off the last line, so the rule that closes the final section is missing here.
  EXPECT_EQ(seen.rows(), (QStringList{Q("********单位设置********"), QString(78, '-'), Q("********等级设置********"),
                                      QString(78, '-'), Q("********部门设置********"), QString(78, '-'),
                                      Q("********仓库设置********"), QString(78, '-'), Q("********规格设置********"),
                                      QString(78, '-'), Q("********类别设置********"), Q("C1\t\t\t\t工具")}));
}

TEST_F(MasterListingsTest, FilesWithoutRecordsListNothingAndLeaveTheWindowOpen) {
  // This file exists but is empty, while the staff file and the code tables do not exist at all;
  // the outcome is the same.
  writeLines("Provider.lgr", {});
  listNothing(&MasterListings::Command1);
  listNothing(&MasterListings::Command2);  // a missing staff file is made empty
  EXPECT_TRUE(exists("Numbers.lgr"));
  listNothing(&MasterListings::Command3);  // no code table holds a record
  for (const char* file : {"Unitage.lgr", "Rating.lgr", "Dept.lgr", "Warehouse.lgr", "Standard.lgr", "Classes.lgr"})
    EXPECT_TRUE(exists(file)) << file;
  // A preview is asked for its lines only if it is loaded, and then it must hold none.
  EXPECT_FALSE(forms::Loaded<ReportPreview>() && forms::Get<ReportPreview>().List1->listCount() > 0);
}

TEST_F(MasterListingsTest, TheButtonsLeadToTheProductListingAndBackToTheReportMenu) {
  struct Case {
    CommandButton* MasterListings::*button;
    const char* caption;
    const char* next;
  };
  for (const Case& c : {Case{&MasterListings::Command10, "产品名称", "Form39"},
                        Case{&MasterListings::Command4, "退出", "Form31"}}) {
    SCOPED_TRACE(c.caption);
    desk_.clearRecords();
    // The next window is closed as soon as it shows, so the recorded list ends with it.
    desk_.onModal(c.next, [](Window& w) { w.close(); });
    runInside<MasterListings>([&](MasterListings& w) {
      EXPECT_EQ((w.*c.button)->text(), Q(c.caption));
      Click(w.*c.button);
      EXPECT_TRUE(w.isClosed());
    });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form38", c.next}));
    EXPECT_EQ(desk_.maxModalDepth(), 1);
  }
  desk_.clearRecords();
  // No handler is queued here, as the list must hold the listings window alone.
  runInside<MasterListings>([](MasterListings& w) { w.close(); });  // the close box leads nowhere
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form38"}));
}

TEST_F(MasterListingsTest, BothReportMenusLeadToTheListings) {
  struct Case {
    std::function<void()> show;
    int button;
    const char* menu;
  };
  // The two menus open the same window from different buttons, 10 and 8.
  const Case cases[] = {{[] { forms::Get<ReportMenu>().showModal(); }, 10, "Form31"},
                        {[] { forms::Get<BillQueryMenu>().showModal(); }, 8, "Form77"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    desk_.clearRecords();
    desk_.onModal(c.menu, [&c](Window& w) { Click(static_cast<ReportMenuWindow&>(w).button(c.button)); });
    desk_.onModal("Form38", [](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q("名称项目报表"));
      EXPECT_EQ(w.focusWidget(), static_cast<MasterListings&>(w).Command10);
      LeaveWindow(w);
    });
    // Leaving leads to Form31 even when the way in was Form77. When the way in was Form31 itself,
    // this second handler answers its second showing.
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    c.show();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{c.menu, "Form38", "Form31"}));
  }
}

}  // namespace
}  // namespace wv::testing
