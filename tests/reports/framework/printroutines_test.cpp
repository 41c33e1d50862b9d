// The print routines: body sizes, the five-space indent, the trailers and
// their places, the counts of the detail prints, the acceptance title block
// on a landscape sheet that holds every column, the orientation in force,
// and prints that cannot happen.
#include "purchasing/acceptancelist.h"
#include "reports/framework/printorientation.h"
#include "reports/framework/printroutines.h"
#include "session/systemsettings.h"
#include "support/pdftext.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

using PrintRoutinesTest = ReportTest;

const QString kTime = "2004-03-01 09:05:00";  // the scripted desktop's clock

// A PrintedLine reads page, point size, column, text. The portrait trailer stands at column 0 and
// gets its indent from 27 spaces inside the text, so moving it to a real column would change the
// record. No range note is set here, which leaves 【 followed directly by the three spaces that
// part note and time.
TEST_F(PrintRoutinesTest, PortraitPrintIsThirteenPointBodyThenTheRangeTrailerAfterTwentySevenSpaces) {
  SetPortrait();
  ASSERT_TRUE(PrintPortraitList({"A\tB", Q("螺丝")}));
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  const PrintRecord& job = lastJob();
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.settings.orientation, PageOrientation::Portrait);
  EXPECT_EQ(job.settings.printer, "HP LaserJet");
  // The list five columns in, its tab stops counted from there.
  const std::vector<PrintedLine> expected{
      {1, 13, 5, "A\tB"},
      {1, 13, 5, Q("螺丝")},
      {1, 10, 0, QString(27, ' ') + Q("【   打印时间:") + kTime + Q("   打印人员:0042】")}};
  EXPECT_EQ(job.lines, expected);
  EXPECT_TRUE(desk_.modalShown().empty()) << "no printing notice for the two-width prints";
}

// The trailer opens with what Label24 holds at print time, so the note must be set before the
// call. Unlike in portrait, the indent is a column, 60, and the text starts at once with 【.
TEST_F(PrintRoutinesTest, LandscapePrintPutsTheRangeNoteTrailerAtColumnSixty) {
  Shared().Label24->setText(Q("打印从：05-01-01至05-01-31记录!"));
  SetLandscape();
  PrintLandscapeList({"x"});
  const PrintRecord& job = lastJob();
  EXPECT_EQ(job.settings.orientation, PageOrientation::Landscape);
  ASSERT_EQ(job.lines.size(), 2u);
  EXPECT_EQ(job.lines[0], (PrintedLine{1, 14, 5, "x"}));
  EXPECT_EQ(job.lines[1], (PrintedLine{1, 10, 60,
                                       Q("【打印从：05-01-01至05-01-31记录!   打印时间:") + kTime +
                                           Q("   打印人员:0042】")}));
}

TEST_F(PrintRoutinesTest, DetailPrintsCountTheLinesLessTheirFrameAndShowTheNotice) {
  struct Case {
    bool edit;
    int lines;
    const char* count;
  };
  // The detail list has a frame of 8 lines and the edit report one of 17: 11 - 8 and 20 - 17 both
  // give 3. The last case is shorter than its frame, and 2 - 8 must come out as 0, not as -6.
  for (const Case c : {Case{false, 8, "0"}, Case{false, 11, "3"}, Case{true, 17, "0"}, Case{true, 20, "3"},
                       Case{false, 2, "0"}}) {
    desk_.clearRecords();
    const auto lines = Numbered("L", c.lines);
    const std::vector<QString> list(lines.begin(), lines.end());
    SetLandscape();  // as the detail preview sets it before it prints
    // The notice is modal and opens inside the print call, so the way out of it has to be scripted
    // beforehand.
    LeaveThrough(desk_, {"Form20"});
    c.edit ? PrintEditReportList(list) : PrintDetailList(list);
    const PrintRecord& job = lastJob();
    // One record more than the list: the trailer, which comes last and on the job's last page. It
    // counts the records and stands at column 83, and it carries a name where the two-width prints
    // carry 0042.
    ASSERT_EQ(job.lines.size(), static_cast<size_t>(c.lines) + 1);
    EXPECT_EQ(job.lines.front().points, 11);
    EXPECT_EQ(job.lines.back(),
              (PrintedLine{job.pages, 10, 83,
                           Q("【共打印:") + c.count + Q("条记录!  打印时间:") + kTime + Q("   打印人员:张三】")}))
        << c.lines;
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form20"}));
  }
}

TEST_F(PrintRoutinesTest, AcceptanceListHasItsTitleBlock) {
  writeSettings("[system]\nCompanyName=\"东方五金\"\n");
  SetLandscape();  // as a landscape print from a preview leaves it
  const QString heading = Q("序号\t商号\t商品名称");
  LeaveThrough(desk_, {"Form20"});
  PrintAcceptanceList({"1\tA1\tx", "2\tA2\ty"}, heading, "2");
  const PrintRecord& job = lastJob();
  EXPECT_EQ(job.settings.orientation, PageOrientation::Landscape);
  const QString rule(106, '-');
  EXPECT_EQ(Texts(job), (QStringList{"", CompanyName() + Q("入库验收记录表"), "", rule, heading, rule, "1\tA1\tx",
                                     "2\tA2\ty", rule, Q("【共打印:2条记录!  打印时间:") + kTime + Q("   打印人员:张三】")}));
  std::vector<double> columns;
  for (const PrintedLine& l : job.lines) columns.push_back(l.column);
  EXPECT_EQ(columns, (std::vector<double>{0, 35, 0, 5, 5, 5, 5, 5, 5, 83}));
  EXPECT_EQ(job.lines[1].points, 14);
  EXPECT_EQ(job.lines.back().column, 83);
  EXPECT_EQ(job.lines.back().points, 10);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form20"}));

  // An empty list prints the frame with the count as the window gives it.
  LeaveThrough(desk_, {"Form20"});
  PrintAcceptanceList({}, heading, "0");
  EXPECT_EQ(lastJob().lines.size(), 8u);
}

TEST_F(PrintRoutinesTest, AcceptanceListStandsLandscapeWhateverIsInForceSoEveryColumnAndTheTrailerFit) {
  writeSettings("[system]\nCompanyName=\"东方五金\"\n");
  SetPortrait();  // as a portrait print from a preview leaves it
  const QStringList lines{Q("2001\tA100\t十字螺丝刀套装\t\t01\t04-02-20\t\t300\t把\t12.5\t3750.00\tS009"),
                          Q("2002\tB2\t螺母\t\t02\t04-02-21\t\t2\t个\t2.5\t5.00\tS010")};
  LeaveThrough(desk_, {"Form20"});
  ASSERT_TRUE(PrintAcceptanceList(lines, AcceptanceListHeader(), "2"));
  const PrintRecord& job = lastJob();
  EXPECT_EQ(job.settings.orientation, PageOrientation::Landscape);
  EXPECT_EQ(PrintOrientation(), PageOrientation::Portrait) << "the orientation in force for the previews stays";
  const QSizeF sheet = PdfPageSizeMm(job.pdf);
  EXPECT_NEAR(sheet.width(), 297, 0.5);
  EXPECT_NEAR(sheet.height(), 210, 0.5);
  // Read back from the paper: every line whole, the last columns and the
  // trailer included ...
  const QString rule(106, '-');
  // The two blank lines of the title block have no counterpart here, because a line without
  // characters leaves nothing to read back.
  EXPECT_EQ(PdfLines(job.pdf),
            FoldedLines({Q("东方五金入库验收记录表"), rule, AcceptanceListHeader(), rule, lines[0], lines[1], rule,
                         Q("【共打印:2条记录!  打印时间:") + kTime + Q("   打印人员:张三】")}));
  // ... and inside the printable area of the sheet.
  for (const PdfWord& w : PdfWords(job.pdf)) EXPECT_LE(w.box.right(), 297 - 6.35 + 0.2) << w.text.toStdString();
}

TEST_F(PrintRoutinesTest, AListPrintsAtItsSizeAndSmallerOnlyWhenItsWidestLineOrTrailerWouldRunOffTheSheet) {
  // Lines of `width` columns (a rule, and a row whose last value ends there);
  // on A4 inside margins of 6.35 mm, five columns in.
  struct Case {
    const char* name;
    bool landscape, detail;
    int width;
    const char* note;     // the range note of the trailer
    double body, trailer;  // the sizes printed; 0: smaller than the routine's own
  };
  const QString longNote = Q("打印从：") + QString(40, 'x') + Q("至") + QString(40, 'y') + Q("的记录!");
  // The first six cases come in pairs, one that fits at the routine's size and one that does not:
  // 78 columns fit portrait at 13 points and 106 do not, 106 fit landscape at 14 and 137 do not,
  // 137 fit the detail print at 11 and 160 do not. The last has a narrow body and a long note, so
  // the trailer must shrink while the body stays at 13: the two are sized apart.
  const Case cases[] = {
      {"portrait 78", false, false, 78, "打印从：所有的记录!", 13, 10},
      {"portrait 106", false, false, 106, "打印从：所有的记录!", 0, 10},
      {"landscape 106", true, false, 106, "打印从：所有的记录!", 14, 10},
      {"landscape 137", true, false, 137, "打印从：所有的记录!", 0, 10},
      {"detail 137", true, true, 137, "", 11, 10},
      {"detail 160", true, true, 160, "", 0, 10},
      {"portrait note", false, false, 78, nullptr, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desk_.clearRecords();
    Shared().Label24->setText(c.note ? Q(c.note) : longNote);
    const QString last = QString::number(c.width);
    // The tab after A1 leads to column 8, so 8, the filling and the digits come to the width: for
    // 78 that is 8 + 68 + 2. The row ends in its own width, which makes a cut-off end show in the
    // text read back.
    const std::vector<QString> lines{QString(c.width, '-'),
                                     QString("A1\t") + QString(c.width - 8 - last.size(), 'n') + last};
    c.landscape ? SetLandscape() : SetPortrait();
    if (c.detail) LeaveThrough(desk_, {"Form20"});
    ASSERT_TRUE(c.detail ? PrintDetailList(lines) : c.landscape ? PrintLandscapeList(lines) : PrintPortraitList(lines));
    const PrintRecord& job = lastJob();
    const double own = c.detail ? 11 : c.landscape ? 14 : 13;
    const double body = job.lines.front().points, trailer = job.lines.back().points;
    if (c.body > 0) {
      EXPECT_EQ(body, c.body);
    } else {
      // Smaller, but within reason: for portrait between 7.8 and 13 points, so a collapse to a
      // tiny size fails as well.
      EXPECT_LT(body, own);
      EXPECT_GT(body, own * 0.6);
    }
    if (c.trailer > 0) {
      EXPECT_EQ(trailer, c.trailer);
    } else {
      EXPECT_LT(trailer, 10);
    }
    // Every character on the sheet, inside its printable width.
    const double right = (c.landscape ? 297 : 210) - 6.35;
    // The trailer text is taken from the job record, as it differs with the note and the routine;
    // what is tested here is that the paper holds it whole.
    QStringList printed{lines[0], lines[1], job.lines.back().text};
    EXPECT_EQ(PdfLines(job.pdf), FoldedLines(printed));
    for (const PdfWord& w : PdfWords(job.pdf)) EXPECT_LE(w.box.right(), right + 0.1) << w.text.toStdString();
  }
}

// Each routine on a list of one line; `notice`: it shows the printing
// notice before the document ends.
struct Routine {
  const char* name;
  bool notice;
  std::function<bool()> print;
};
// Shared by the two tests below, on the busy pointer and on the missing printer, so a routine
// added here is held to both. Its flag must be right, as it decides whether a way out of Form20 is
// scripted.
const Routine kRoutines[] = {
    {"portrait", false, [] { return PrintPortraitList({"A1\tx"}); }},
    {"landscape", false, [] { return PrintLandscapeList({"A1\tx"}); }},
    {"detail", true, [] { return PrintDetailList({"A1\tx"}); }},
    {"edit report", true, [] { return PrintEditReportList({"A1\tx"}); }},
    {"acceptance list", true, [] { return PrintAcceptanceList({"A1\tx"}, "h", "1"); }},
};

TEST_F(PrintRoutinesTest, EveryPrintShowsTheBusyPointerWhileItsPagesAreMadeAndSent) {
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    desk_.clearRecords();
    if (r.notice) LeaveThrough(desk_, {"Form20"});
    ASSERT_TRUE(r.print());
    EXPECT_EQ(desk_.busyThroughJobs(), std::vector<bool>{true});
    EXPECT_EQ(desk_.seen().count("pointer on"), 1) << "on once, from the printer asked for to the pages sent";
    EXPECT_EQ(desk_.busyDepth(), 0) << "and not after";
  }
}

TEST_F(PrintRoutinesTest, WithoutADefaultPrinterNothingPrintsAnywhereAndTheUserIsTold) {
  struct Case {
    const char* name;
    QStringList printers;
    std::optional<QString> defaultPrinter;
  };
  // Two ways to have no default: none is named and no printer exists, or the named one is missing
  // from the list. In the second, A and B could take the job, and must not.
  const Case cases[] = {{"no printer", {}, std::nullopt}, {"the default gone", {"A", "B"}, "Gone"}};
  for (const Case& c : cases) {
    desk_.setPrinters(c.printers);
    desk_.setDefaultPrinter(c.defaultPrinter);
    for (const Routine& r : kRoutines) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      desk_.clearRecords();
      // No way out of Form20 is scripted even for the routines with a notice, as the printer must
      // be found missing before the notice opens.
      EXPECT_FALSE(r.print());
      EXPECT_TRUE(desk_.printJobs().empty()) << "nothing goes to another printer";
      EXPECT_EQ(messageTexts(), (std::vector<QString>{NoPrinterText()}));
      EXPECT_TRUE(desk_.modalShown().empty()) << "no printing notice";
    }
  }
}

TEST_F(PrintRoutinesTest, WithARefusingPrinterTheUserIsTold) {
  desk_.clearRecords();
  // Jammed exists, so the print gets past the check for a printer and fails later: a job is
  // recorded but does not end, and the message names the printer.
  desk_.setPrinters({"Jammed"});
  desk_.setPrinterRefuses(true);
  EXPECT_FALSE(PrintPortraitList({"a"}));
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_TRUE(messageTexts()[0].contains("Jammed"));
  EXPECT_FALSE(lastJob().ended);
}

TEST_F(PrintRoutinesTest, APrintReadBackFromItsPdfHoldsItsLinesAndTrailer) {
  Shared().Label24->setText(Q("打印从：所有的记录!"));
  SetPortrait();
  std::vector<QString> lines;
  for (int i = 1; i <= 120; ++i) lines.push_back(QString("P%1\t") .arg(i) + Q("螺丝刀\t12.5"));
  PrintPortraitList(lines);
  const PrintRecord& job = lastJob();
  const QStringList pages = PdfPages(job.pdf);
  ASSERT_EQ(pages.size(), job.pages);
  ASSERT_GT(job.pages, 1);
  const QString all = pages.join('\n');
  // Tabs are positions on paper, not characters, so the gap is matched as a run of white space.
  // Asking for it right after the number also keeps P1 from matching P12 or P120.
  for (int i : {1, 60, 120}) EXPECT_TRUE(all.contains(QRegularExpression(QString("P%1\\s+").arg(i) + Q("螺丝刀\\s+12.5"))));
  // Exactly 120 catches a line lost at a page break and one printed twice.
  EXPECT_EQ(all.count(Q("螺丝刀")), 120);
  EXPECT_TRUE(pages.back().contains(Q("【打印从：所有的记录!   打印时间:") + kTime + Q("   打印人员:0042】")));
}

}  // namespace
}  // namespace wv::testing
