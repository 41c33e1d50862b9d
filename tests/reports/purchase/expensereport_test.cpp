// The purchase expense report: the notes that the conditions choose, each
// once in file order, the footer with the freight total, the range note of
// one date, an empty notes file; and the proposal reader: its blocks, notes
// without remarks, each reading starting empty, and its two buttons.
#include "purchase_testing.h"
#include "reports/purchase/expensereport.h"
#include "reports/purchase/purchasemenu.h"

namespace wv::testing {
namespace {

constexpr const char* kHeading = "购号\t\t采购\t采购日期\t\t费用\t\t方式";
// The dotted line that closes a block: thirteen dashes, then four spaces.
constexpr const char* kDots = "-     -     -     -    -     -     -     -     -     -     -    -     -    ";

class ExpenseTest : public PurchaseReportTest {
 protected:
  // The two notes of order 2001 stand around the one of 2002, so a filter on 2001 must skip a note
  // in the middle and still keep file order. Note 2002 has no remark, which the reader must pass
  // over. Level "A" without the trainee mark is the case that the menu test sees admitted to the
  // reader.
  void SetUp() override {
    PurchaseReportTest::SetUp();
    SetRights("A", "N", "N");
    writeLines("Append.lgr", {Note("2001", "101", "05-01-15", "8", "汽运", "三单合并为一单"),
                              Note("2002", "102", "05-01-31", "0.5", "自提", ""),
                              Note("2001", "101", "05-02-01", "12", "汽运", "价格高于上次")});
  }
  using Run = ReportRun;
  // Opens the report, types from, to, purchaser and order, clicks 确定.
  // With `preview` false the window is to stay open.
  Run report(const std::array<const char*, 4>& boxes, bool preview = true) {
    // The boxes follow the order of the cases: from, to, purchaser, order. Capturing them by
    // reference is enough, as start has run by the time RunReport returns.
    const std::function<void(ExpenseReport&)> start = [&boxes](ExpenseReport& r) {
      TextBox* texts[] = {r.Text8, r.Text9, r.Text10, r.Text11};
      for (size_t i = 0; i < boxes.size(); ++i) Retype(texts[i], boxes[i]);
      Click(r.Command2);
    };
    return RunReport<ExpenseReport>(desk_, start, preview ? "Form35" : "");
  }
  // The frame is seven heading lines above the rows, then a short rule, the total and a full rule.
  // The short rule is 44 spaces and 34 dashes, so it ends at the same 78th character as the full
  // one.
  static QStringList Expected(const QStringList& rows, const char* total) {
    QStringList out = Head(24, "采购费用报表", 78, kHeading);
    return out << rows << QString(44, ' ') + QString(34, '-') << QString(6, '\t') + total + "\t\t********"
               << QString(78, '-');
  }
  // The reader's text of a reading, left by 取消.
  QString read() {
    QString text;
    // The handler must be set before showModal, because the window runs inside that call; text is
    // filled when it returns. If StartProposalReader gives no window, the result is empty, just as
    // for a reader without blocks.
    desk_.onModal("Form79", [&text](Window& w) {
      text = static_cast<ProposalReader&>(w).Text1->text();
      Click(static_cast<ProposalReader&>(w).Command2);
    });
    if (Window* reader = StartProposalReader()) reader->showModal();
    return text;
  }
};

// A row carries five of a note's seven fields: the vehicle and the remark are left out.
const char* const kRow1 = "2001\t\t101\t05-01-15\t\t8\t\t汽运";
const char* const kRow2 = "2002\t\t102\t05-01-31\t\t0.5\t\t自提";
const char* const kRow3 = "2001\t\t101\t05-02-01\t\t12\t\t汽运";

TEST_F(ExpenseTest, TheConditionsChooseTheNotesAndTheFooterTotalsTheirFreight) {
  struct Case {
    std::array<const char*, 4> boxes;
    QStringList rows;
    const char* total;
  };
  // Dates count only as a pair, both ends included: 05-01-15 to 05-01-31 lists the first two
  // notes, 05-01-15 alone lists none. Purchaser and order must match whole, so "200" finds
  // nothing, and all conditions must hold at once. A broken sum keeps its one decimal, 8 + 0.5 =
  // 8.5, a whole one gets two, 8 + 12 = 20.00, and no rows give a plain 0.
  const Case cases[] = {
      {{"", "", "", ""}, {Q(kRow1), Q(kRow2), Q(kRow3)}, "20.5"},
      {{"05-01-15", "05-01-31", "", ""}, {Q(kRow1), Q(kRow2)}, "8.5"},
      {{"05-01-15", "05-01-15", "", ""}, {Q(kRow1)}, "8.00"},
      {{"05-01-01", "05-12-31", "101", ""}, {Q(kRow1), Q(kRow3)}, "20.00"},
      {{"05-01-01", "05-01-31", "101", "2001"}, {Q(kRow1)}, "8.00"},
      {{"", "", "102", ""}, {Q(kRow2)}, "0.5"},
      {{"", "", "", "2001"}, {Q(kRow1), Q(kRow3)}, "20.00"},
      {{"", "", "102", "2001"}, {}, "0"},
      {{"05-02-01", "05-02-28", "", "2001"}, {Q(kRow3)}, "12.00"},
      {{"", "", "", "200"}, {}, "0"},
      {{"05-01-15", "", "", ""}, {}, "0"},
      {{"", "05-12-31", "101", ""}, {}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3]}).join('|').toStdString());
    const Run o = report(c.boxes);
    EXPECT_EQ(o.portrait, Expected(c.rows, c.total));
    EXPECT_EQ(o.landscape, o.portrait);
  }
}

// Many freight costs add up as their texts do: 28 of 3.30 are 92.4.
TEST_F(ExpenseTest, ManyFreightCostsAddUpToTheirExactSum) {
  struct Case {
    int notes;
    const char *freight, *total;
  };
  // In binary floating point, adding 0.1 ten times gives 0.9999999999999999, so a plain sum of
  // doubles can drift from the texts. Sixty notes of 0.1 must give exactly 6.00.
  for (const Case& c : {Case{28, "3.30", "92.4"}, Case{60, "0.1", "6.00"}, Case{10, "0.7", "7.00"}}) {
    SCOPED_TRACE(c.freight);
    std::vector<std::string> notes;
    for (int i = 0; i < c.notes; ++i) notes.push_back(Note(std::to_string(3000 + i), "101", "05-01-15", c.freight, "汽运", ""));
    writeLines("Append.lgr", notes);
    const Run o = report({"", "", "", ""});
    // Seven heading lines, the rows and three footer lines make 38 for 28 notes. Stopping on a
    // wrong size keeps the next index within the list: 36 is the total, just after the short rule
    // at 35.
    ASSERT_EQ(o.portrait.size(), 7 + c.notes + 3);
    EXPECT_EQ(o.portrait[7 + c.notes + 1], QString(6, '\t') + c.total + "\t\t********");
  }
}

TEST_F(ExpenseTest, TheRangeNoteNamesBothDatesOrAllRecordsAndOneDateLeavesIt) {
  EXPECT_EQ(report({"", "", "", ""}).note, Q("打印从：所有的记录!"));
  EXPECT_EQ(report({"05-01-15", "05-01-31", "", ""}).note, Q("打印从：05-01-15至05-01-31的记录!"));
  // The planted text makes an untouched note visible. PurchaseReport differs here: its note names
  // a single date.
  SetRangeNote("earlier");
  EXPECT_EQ(report({"05-01-15", "", "", ""}).note, "earlier");
}

TEST_F(ExpenseTest, TheDatesOpenEmptyAndTheResetPutsTodayInBoth) {
  desk_.onModal("Form78", [](Window& w) {
    auto& r = static_cast<ExpenseReport&>(w);
    EXPECT_EQ(r.Text8->text(), "");
    EXPECT_EQ(r.Text9->text(), "");
    Click(r.Command1);
    EXPECT_EQ(r.Text8->text(), "04-03-01");
    EXPECT_EQ(r.Text9->text(), "04-03-01");
    EXPECT_EQ(r.focusWidget(), r.Text8);
    Click(r.Command3);
  });
  // This handler too must be set before showModal: Command3 leads on to Form31, which has to be
  // closed for the test to end.
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  forms::Get<ExpenseReport>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form78", "Form31"}));
}

TEST_F(ExpenseTest, AnEmptyNotesFileOnlySetsTheNoteAndTheWindowStaysOpen) {
  writeLines("Append.lgr", {});
  const Run o = report({"", "", "", ""}, false);
  EXPECT_TRUE(o.stayed);
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_TRUE(o.portrait.isEmpty());
}

TEST_F(ExpenseTest, AProposalBlockIsSixLinesEachEndedByCrLf) {
  const QString block = ProposalBlock("05-01-15", Q("三单合并为一单"));
  EXPECT_EQ(block, "\r\n" + QString(27, ' ') + Q("<<05-01-15建议书>>") + "\r\n" + QString(27, ' ') + QString(18, '-') +
                       "\r\n" + Q("三单合并为一单") + "\r\n" + kDots + "\r\n\r\n");
  // The block starts with a line break, so the split gives an empty piece 0, then the title, the
  // dashes, the remark at 3 and the dots at 4.
  const QString dots = block.split("\r\n").value(4);  // the closing line of dots
  EXPECT_EQ(dots.size(), 75);
  EXPECT_EQ(dots.count('-'), 13);
}

TEST_F(ExpenseTest, TheReaderHasABlockForEachNoteWithARemarkInFileOrder) {
  const QString expected = ProposalBlock("05-01-15", Q("三单合并为一单")) + ProposalBlock("05-02-01", Q("价格高于上次"));
  // The reader's text has bare line feeds, hence the replacement. It works on a copy because
  // replace changes the string in place.
  EXPECT_EQ(read(), QString(expected).replace("\r\n", "\n"));
  EXPECT_EQ(read(), QString(expected).replace("\r\n", "\n")) << "a second reading starts empty";

  writeLines("Append.lgr", {Note("2002", "102", "05-01-31", "0.5", "自提", "")});
  EXPECT_EQ(read(), "") << "notes without remarks";
  EXPECT_EQ(desk_.modalShown().back(), "Form79");
}

// A reader of many notes is read by the keys alone, to its last block and
// back, with no line highlighted; it holds the text each block adds.
TEST_F(ExpenseTest, TheReaderOfManyNotesIsReadByTheKeysToItsLastBlock) {
  constexpr int kNotes = 20'000;
  std::vector<std::string> notes;
  QString expected;
  for (int i = 0; i < kNotes; ++i) {
    // The dates alternate, so blocks sorted by date would not match the expected text, and the
    // numbered remarks tell the blocks apart.
    const std::string date = i % 2 ? "05-01-15" : "05-02-01", remark = "第" + std::to_string(i) + "单";
    notes.push_back(Note(std::to_string(2000 + i), "101", date, "8", "汽运", remark));
    expected += ProposalBlock(QString::fromStdString(date), QString::fromStdString(remark));
  }
  writeLines("Append.lgr", notes);
  desk_.onModal("Form79", [&](Window& w) {
    LineList* text = static_cast<ProposalReader&>(w).Text1;
    EXPECT_EQ(text->text(), QString(expected).replace("\r\n", "\n"));
    EXPECT_EQ(w.focusWidget(), text);
    // Each block adds six lines and the last break leaves one more, 120001 in all. The last remark
    // is row 119997: 6 * 19999 lines stand before its block and three within it.
    const int lastRemark = text->listCount() - 4;  // then the dots and two empty lines
    EXPECT_EQ(text->itemText(lastRemark), Q("第19999单"));
    // Checked before any key is pressed, so that seeing the row after Ctrl+End proves that the key
    // moved the view.
    EXPECT_FALSE(ShowsRow(text, lastRemark));
    Press(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(ShowsRow(text, lastRemark));
    Press(text, Qt::Key_PageUp);
    Press(text, Qt::Key_PageUp);
    EXPECT_FALSE(ShowsRow(text, lastRemark));
    Press(text, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(TopRow(text), 0);
    EXPECT_TRUE(text->selectionModel()->selectedIndexes().isEmpty()) << "no line highlighted";
    Click(static_cast<ProposalReader&>(w).Command2);
  });
  StartProposalReader()->showModal();
}

TEST_F(ExpenseTest, TheReaderLeadsToThePurchaseMenuByItsOkAndNowhereByItsCancel) {
  desk_.onModal("Form79", [](Window& w) { Click(static_cast<ProposalReader&>(w).Command1); });
  desk_.onModal("Form41", [](Window& w) { w.close(); });
  StartProposalReader()->showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form79", "Form41"}));
  // Without this the record would still hold the first reader and the menu, and the last check
  // would see three names.
  desk_.clearRecords();
  read();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form79"}));
}

}  // namespace
}  // namespace wv::testing
