// The report kit: number texts and running totals, the range note, the
// writers of the two previews, the walk, and product names by code.
#include "datafiles/issuerecords.h"
#include "datafiles/numbers.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "framework_testing.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace wv::testing {
namespace {

using ReportKitTest = ReportTest;

TEST(RunningTotal, AddsNumbersOnlyAndWritesShortestAndMoneyTexts) {
  struct Case {
    std::vector<const char*> adds;
    const char *text, *money;
  };
  // Text that is not a plain number adds nothing and stops nothing: of 12.5, x, an empty text, 1e3
  // and a 1 with a space before it, 12.5 alone counts. The money text gives a whole sum two
  // decimals, 3.00, and leaves a fraction as short as it is, 0.3 and not 0.30. The opened text is
  // a bare 0 until something has been added.
  const Case cases[] = {{{}, "0", "0.00"},
                        {{"1", "2"}, "3", "3.00"},
                        {{"0.1", "0.2"}, "0.3", "0.3"},
                        {{"12.5", "x", "", "1e3", " 1"}, "12.5", "12.5"},
                        {{"-3", "1.25"}, "-1.75", "-1.75"},
                        {{"99999999", "0.01"}, "99999999.01", "99999999.01"}};
  for (const Case& c : cases) {
    RunningTotal t;
    for (const char* a : c.adds) t.add(std::string_view(a));
    EXPECT_EQ(t.text(), c.text);
    EXPECT_EQ(t.moneyText(), c.money);
    EXPECT_EQ(t.openedMoneyText(), c.adds.empty() ? "0" : c.money);
  }
  RunningTotal noNumber;
  noNumber.add(std::string_view("x"));
  EXPECT_TRUE(noNumber.added());
  EXPECT_EQ(noNumber.openedMoneyText(), "0.00") << "a record reached it, though it added nothing";
}

// Many numbers add up as their texts do, whether added one by one or
// joined from parts in turn: no error builds up in the last digits.
TEST(RunningTotal, ManyNumbersAddUpToWhatTheirTextsGive) {
  struct Case {
    int count;
    const char *number, *text, *money;
  };
  // Repeated sums in binary floating point drift, since 0.1 and 0.01 have no exact binary form:
  // ten times 0.1 added up as doubles gives 0.9999999999999999. Here 60 times 0.1 must read
  // exactly 6.
  for (const Case& c : {Case{28, "3.30", "92.4", "92.4"}, Case{60, "0.1", "6", "6.00"}, Case{3, "0.1", "0.3", "0.3"},
                        Case{10, "0.7", "7", "7.00"}, Case{1000, "0.01", "10", "10.00"}}) {
    SCOPED_TRACE(std::to_string(c.count) + " x " + c.number);
    RunningTotal one, worked, quantity, amount;
    RowsPart part;
    for (int i = 0; i < c.count; ++i) {
      one.add(std::string_view(c.number));
      worked.add(*ParseNumber(c.number));
      // Each pass stores two values, quantity first, and AddInTurn below deals them out in the
      // same turn: positions 0, 2, 4 to quantity and 1, 3, 5 to amount. Swapping these two calls
      // would swap the totals, which the check of quantity against the count shows.
      part.value(std::string_view("1"));
      part.value(std::string_view(c.number));
    }
    AddInTurn(part.values, 2, [&](size_t k) -> RunningTotal& { return k == 0 ? quantity : amount; });
    for (const RunningTotal* t : {&one, &worked, &amount}) {
      EXPECT_EQ(t->text(), c.text);
      EXPECT_EQ(t->moneyText(), c.money);
    }
    EXPECT_EQ(quantity.text(), QString::number(c.count));
  }
}

// Two empty dates give the note for all records. The third argument replaces the closing words,
// and a date such as 0000 is written as it stands, without being checked as a date.
TEST_F(ReportKitTest, TheRangeNoteSaysAllRecordsOrTheRange) {
  EXPECT_EQ(DateRangeNote("", ""), Q("打印从：所有的记录!"));
  EXPECT_EQ(DateRangeNote("05-01-01", "05-01-31"), Q("打印从：05-01-01至05-01-31记录!"));
  EXPECT_EQ(DateRangeNote("0000", "0000", Q("的记录!")), Q("打印从：0000至0000的记录!"));
  SetRangeNote("n");
  EXPECT_EQ(Shared().Label24->text(), "n");
  EXPECT_EQ(RangeNote(), "n");
}

TEST_F(ReportKitTest, ProductNamesComeFromTheCatalogByWholeCodeOnly) {
  auto product = [](const std::string& code, const std::string& name) {
    std::string line = "\"" + code + "\",\"" + name + "\"";
    for (int i = 3; i <= 21; ++i) line += ",\"\"";
    return line;
  };
  // The order matters: A10 stands first, so a search by the start of the code would give its name
  // for A1, and a1 stands before A1, so a search without regard to case would stop one line early.
  writeLines("Stockpile.lgr", {product("A10", "螺丝"), product("a1", "垫片"), product("A1", "扳手")});
  ProductNames names;
  EXPECT_EQ(names.nameOf("A10"), Q("螺丝"));
  EXPECT_EQ(names.nameOf("A1"), Q("扳手"));  // its own code, before a1 above it
  EXPECT_EQ(names.nameOf("a1"), Q("垫片"));
  EXPECT_EQ(names.nameOf("a10"), Q("螺丝"));  // no code a10: A10, letters without case
  EXPECT_EQ(names.nameOf("A"), "");          // never a name of a code that merely contains it
  EXPECT_EQ(names.nameOf("9"), "");
}

// A small classified report host, as the report windows write theirs.
class StockOutByCategory : public Window {
 public:
  StockOutByCategory() : Window("Form53") {}
  // The title and the rule are written first, then the walk hands each record to the driver, and
  // finish() puts the groups under them and shows the preview. The lines come out by class and not
  // in file order, so the driver has to hold them until finish().
  void start() {
    SetRangeNote(DateRangeNote("", ""));
    TwoWidthReport out;
    out.both(TitleLine(10, Q("分类出库报表")));
    out.rule();
    StockOutCategoryDriver driver;
    RunningTotal all;
    WalkReportFile("Stackfull.lgr", 15, [&](const RecordView& r) {
      using L = IssueLineRecord;
      // Comes out empty when a factor is not a number, as with quantity x in the test below: the
      // line then ends in its tab, and the totals gain nothing.
      const std::string amount = AmountText(r[L::Quantity], r[L::UnitPrice]);
      all.add(amount);
      const QString line =
          Text(r[L::ProductCode]) + '\t' + Text(r[L::ProductName]) + '\t' + Text(r[L::Quantity]) + '\t' + Text(amount);
      driver.add(r[L::Category], line, line + '\t' + Text(r[L::IssueDate]), {r[L::Quantity], amount});
    });
    driver.finish(*this);
    total = all.moneyText();
  }
  QString total;
};

TEST_F(ReportKitTest, AClassifiedReportWalksItsFileAndEndsInThePreview) {
  writeLines("Classes.lgr", {"\"01\",\"Tea\"", "\"02\",\"Tools\""});
  auto line = [](const char* code, const char* qty, const char* price, const char* category) {
    return std::string("\"") + code + "\",\"A\",\"04-03-01\",\"5001\",\"name" + code + "\",\"7\",\"" + qty +
           "\",\"01\",\"" + price + "\",\"op\",\"3001\",\"09:00\",\"G\",\"D\",\"" + category + "\"";
  };
  // Three good records in classes 02, 01 and 09, with a broken line among them. 09 is not in
  // Classes.lgr, so its record goes to the group at the end, 未分类.
  writeLines("Stackfull.lgr", {line("P1", "2", "1.5", "02"), "broken line", line("P2", "1", "4", "01"),
                               line("P3", "x", "4", "09")});
  QStringList shown;
  desk_.onModal("Form53", [&](Window& w) { static_cast<StockOutByCategory&>(w).start(); });
  desk_.onModal("Form35", ThenLeave([&](Window& w) { shown = LinesOf(static_cast<ReportPreview&>(w).List1); }));
  forms::Get<StockOutByCategory>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form53", "Form35"}));
  // Title and rule, then four lines for each of three groups. A group starts with its one record
  // and has its subtotal two lines on: records at 2, 6 and 10, subtotals at 4, 8 and 12.
  ASSERT_EQ(shown.size(), 2 + 4 + 4 + 4);
  EXPECT_EQ(shown[2], Q("P2\tnameP2\t1\t4.00"));
  EXPECT_EQ(shown[4], Q("01    Tea:\t\t\t\t\t1\t\t   4.00"));
  EXPECT_EQ(shown[6], Q("P1\tnameP1\t2\t3.00"));
  EXPECT_EQ(shown[8], Q("02    Tools:\t\t\t\t\t2\t\t   3.00"));
  EXPECT_EQ(shown[10], Q("P3\tnameP3\tx\t"));
  EXPECT_EQ(shown[12], Q("    未分类:\t\t\t\t\t0\t\t   0.00"));
  EXPECT_EQ(Shared().Label24->text(), Q("打印从：所有的记录!"));
  ASSERT_EQ(messageTexts().size(), 1u) << "the broken line is reported";
  EXPECT_TRUE(messageTexts()[0].contains("Stackfull.lgr"));
}

// More parts than threads: the threads take the parts in turn, and each row
// is still visited once, by one thread for its whole part, as a row of the
// part whose run of rows holds it, in file order within the part.
TEST_F(ReportKitTest, AWalkInMorePartsThanThreadsVisitsEachRowOnceInItsPart) {
  constexpr size_t kRows = 1000;
  std::vector<std::string> lines;
  for (size_t i = 0; i < kRows; ++i) lines.push_back("\"R" + std::to_string(i) + "\",\"x\"");
  writeLines("Rows.lgr", lines);
  RecordTable table;
  ASSERT_TRUE(table.load("Rows.lgr", 2));
  ASSERT_EQ(table.size(), kRows);
  const PartsOf small(7);
  const size_t parts = ReportParts(kRows);
  ASSERT_GT(parts, ReportThreads());
  // The counters are atomic because a row handed out twice by mistake could be visited by two
  // threads at once. rowsOf needs no lock: it is sized beforehand, and each part's list belongs to
  // the one thread that walks the part.
  std::vector<std::atomic<int>> visits(kRows);
  std::vector<std::thread::id> threadOf(kRows);
  std::vector<std::vector<size_t>> rowsOf(parts);
  std::atomic<int> wrongText{0};
  VisitInParts(table, parts, [&](size_t part, size_t row, const RecordView& r) {
    ++visits[row];
    threadOf[row] = std::this_thread::get_id();
    rowsOf[part].push_back(row);
    if (r[1] != "R" + std::to_string(row)) ++wrongText;
  });
  EXPECT_EQ(wrongText, 0);
  for (size_t row = 0; row < kRows; ++row) ASSERT_EQ(visits[row], 1) << row;
  // Runs on across the parts and is not reset, so their rows joined in part order must read 0 to
  // 999 with no gap.
  size_t next = 0;
  for (size_t k = 0; k < parts; ++k) {
    SCOPED_TRACE(k);
    ASSERT_FALSE(rowsOf[k].empty());
    for (size_t row : rowsOf[k]) {
      EXPECT_EQ(row, next++) << "the parts are runs of rows in file order";
      EXPECT_EQ(threadOf[row], threadOf[rowsOf[k].front()]) << "a part is walked by one thread";
    }
  }
  EXPECT_EQ(next, kRows);
}

// The busy pointer shows for each walk and goes when it ends, and when a
// visit fails too: the failure reaches the caller and the pointer is off.
TEST_F(ReportKitTest, TheBusyPointerGoesWhenAWalkEndsOrFails) {
  writeLines("Rows.lgr", {"\"R0\",\"x\"", "\"R1\",\"x\""});
  RecordTable table;
  ASSERT_TRUE(table.load("Rows.lgr", 2));
  const int before = desk_.busyCalls();
  const auto fail = [](const RecordView&) { throw std::runtime_error("visit"); };
  EXPECT_THROW(WalkReportTable(table, fail), std::runtime_error);
  EXPECT_EQ(desk_.busyDepth(), 0);
  EXPECT_THROW(WalkReportFile("Rows.lgr", 2, fail), std::runtime_error);
  EXPECT_EQ(desk_.busyDepth(), 0);
  EXPECT_THROW(VisitInParts(table, 2, [](size_t, size_t, const RecordView&) { throw std::runtime_error("visit"); }),
               std::runtime_error);
  EXPECT_EQ(desk_.busyDepth(), 0);
  EXPECT_TRUE(WalkReportFile("Rows.lgr", 2, [](const RecordView&) {}));
  EXPECT_EQ(desk_.busyDepth(), 0);
  // Four walks: the three that threw and the one that went through. The count starts from a
  // reading taken after the table was loaded, so the loading has no share in it.
  EXPECT_EQ(desk_.busyCalls(), before + 4) << "each walk showed it";
}

TEST_F(ReportKitTest, ADetailReportKeepsItsFrameAndShowsTheDetailPreview) {
  class Detail : public Window {
   public:
    Detail() : Window("Form34") {}
  };
  QStringList shown;
  desk_.onModal("Form34", [&](Window& w) {
    DetailReport out;
    // Eight frame lines around one record, the same eight that PrintDetailList takes off for its
    // count, so this list would print as one record.
    out.line("");
    out.line("");
    out.line(TitleLine(45, Q("出库明细报表")));
    out.line("");
    out.rule(137);
    out.line("head");
    out.rule(137);
    out.line("record");
    out.rule(137);
    out.show(w);
  });
  desk_.onModal("Form40", ThenLeave([&](Window& w) { shown = LinesOf(static_cast<DetailPreview&>(w).List1); }));
  forms::Get<Detail>().showModal();
  EXPECT_EQ(shown.size(), 9);
  EXPECT_EQ(shown[4], QString(137, '-'));
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form34", "Form40"}));
}

}  // namespace
}  // namespace wv::testing
