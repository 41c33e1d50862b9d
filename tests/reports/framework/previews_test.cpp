// The two previews: lines never stay highlighted, the ways back to the
// report menu and what they do to the range note, and the print and export
// buttons.
#include <QApplication>
#include <QTest>

#include "reports/framework/printdialog.h"
#include "reports/framework/printorientation.h"
#include "reports/framework/reportexport.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

using PreviewTest = ReportTest;

// The two copies differ in letter case alone, so a mix-up between List1 and List2 would show in
// the final comparison of lines.
TEST_F(PreviewTest, TheTwoWidthPreviewShowsThePortraitCopyAndKeepsNoLineHighlighted) {
  ReportPreview& p = fillPreview({"a\tb", "c"}, {"A\tB", "C"});
  EXPECT_EQ(p.windowTitle(), Q("报表预览"));
  EXPECT_EQ(p.Command1->text(), Q("打印(&P)"));
  EXPECT_EQ(p.Command2->text(), Q("导出(&C)"));
  EXPECT_EQ(p.Command3->text(), Q("关闭(&C)"));
  runThenLeave<ReportPreview>([&](ReportPreview& w) {
    // The tab order among the lists and buttons.
    const std::vector<QWidget*> stops{w.List1, w.Command1, w.List2, w.Command2, w.Command3};
    // nextInFocusChain() runs in a ring through the window's other widgets too, so the walk keeps
    // just the five stops, each at its first meeting, and ends when it has them.
    std::vector<QWidget*> order;
    for (QWidget* n = w.List1; order.size() < stops.size(); n = n->nextInFocusChain())
      if (std::find(stops.begin(), stops.end(), n) != stops.end() &&
          std::find(order.begin(), order.end(), n) == order.end())
        order.push_back(n);
    EXPECT_EQ(order, stops);
    // The two lists lie exactly on top of each other, which is why the one in front decides which
    // copy the user sees.
    EXPECT_EQ(w.List1->geometry(), w.List2->geometry());
    for (LineList* list : {w.List1, w.List2}) {
      // Item views take mouse events on their viewport, so the click goes there, at the middle of
      // the second line. An index of -1 afterwards means that no line became current.
      const QRect row = list->visualRect(list->model()->index(1, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
      EXPECT_EQ(list->listIndex(), -1);
      Press(list, Qt::Key_Down);
      EXPECT_EQ(list->listIndex(), -1);
      EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    }
    EXPECT_EQ(w.List1->lines(), (std::vector<QString>{"a\tb", "c"}));
    EXPECT_EQ(w.List2->lines(), (std::vector<QString>{"A\tB", "C"}));
  });
}

// Esc and the Close button take the same way, to Form31 and then Form2, but differ in the range
// note: Esc keeps it and Close empties it. Esc is tried from each of the five controls, since the
// key goes to whichever one has the focus.
TEST_F(PreviewTest, EscReturnsToTheReportMenuKeepingTheNoteAndCloseEmptiesIt) {
  for (const char* control : {"Command1", "Command2", "Command3", "List1", "List2"}) {
    // The record of shown windows is compared whole, so what the previous round left must go
    // first.
    desk_.clearRecords();
    Shared().Label24->setText(Q("打印从：所有的记录!"));
    fillPreview({"x"}, {"x"});
    LeaveThrough(desk_, {"Form31", "Form2"});
    runInside<ReportPreview>([&](ReportPreview& w) { Press(w.findChild<QWidget*>(control), Qt::Key_Escape); });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form35", "Form31", "Form2"})) << control;
    EXPECT_EQ(Shared().Label24->text(), Q("打印从：所有的记录!"));
  }
  desk_.clearRecords();
  fillPreview({"x"}, {"x"});
  LeaveThrough(desk_, {"Form31", "Form2"});
  runInside<ReportPreview>([&](ReportPreview& w) { Click(w.Command3); });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form35", "Form31", "Form2"}));
  EXPECT_EQ(Shared().Label24->text(), "");
  // A preview opened afterwards starts empty.
  EXPECT_EQ(forms::Get<ReportPreview>().List1->listCount(), 0);
}

// No later window is queued here: closing by the box must show nothing after Form35, neither the
// report menu nor the window behind it.
TEST_F(PreviewTest, TheCloseBoxLeadsNowhereAndKeepsTheNote) {
  Shared().Label24->setText("note");
  fillPreview({"x"}, {"x"});
  runInside<ReportPreview>([&](ReportPreview& w) { w.close(); });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form35"}));
  EXPECT_EQ(Shared().Label24->text(), "note");
}

// One preview opens the print dialog three times and stays open throughout, with its lines still
// in place. The dialogs answer in the order they are queued: the first cancels, the second prints
// portrait as it stands, the third picks landscape and prints. Three clicks therefore leave two
// jobs.
TEST_F(PreviewTest, PrintingTwiceFromTheDialogPrintsTwiceAndCancelPrintsNothing) {
  fillPreview({"p1", "p2"}, {"l1", "l2"});
  desk_.onModal("Form35", ThenLeave([](Window& w) {
    auto& preview = static_cast<ReportPreview&>(w);
    for (int i = 0; i < 3; ++i) Click(preview.Command1);
    EXPECT_FALSE(preview.isClosed());
    EXPECT_EQ(preview.List1->listCount(), 2);
  }));
  desk_.onModal("Form52", [](Window& d) { Click(static_cast<PrintDialog&>(d).Command2); });
  desk_.onModal("Form52", [](Window& d) { Click(static_cast<PrintDialog&>(d).Command1); });
  desk_.onModal("Form52", [](Window& d) {
    auto& dialog = static_cast<PrintDialog&>(d);
    Click(dialog.Option2);
    Click(dialog.Command1);
  });
  forms::Get<ReportPreview>().showModal();
  ASSERT_EQ(desk_.printJobs().size(), 2u);
  // The text tells which copy was printed, p1 from List1 and l1 from List2; the size goes with it,
  // 13 points for portrait and 14 for landscape, both from column 5.
  EXPECT_EQ(desk_.printJobs()[0].lines[0], (PrintedLine{1, 13, 5, "p1"}));
  EXPECT_EQ(desk_.printJobs()[0].settings.orientation, PageOrientation::Portrait);
  EXPECT_EQ(desk_.printJobs()[1].lines[0], (PrintedLine{1, 14, 5, "l1"}));
  EXPECT_EQ(desk_.printJobs()[1].settings.orientation, PageOrientation::Landscape);
}

TEST_F(PreviewTest, TheDetailPreviewPrintsInLandscapeWithItsFlagsRoutineAndHandlesNoKeys) {
  // Starting from portrait makes the later check of PrintOrientation() meaningful: landscape can
  // then come from nothing but the detail preview's own print.
  SetPortrait();
  QStringList lines = Numbered("r", 10);
  // The flag is set before the preview is shown and is read when printing. It decides how many
  // lines are taken off the count in the closing line.
  fillDetail(lines).Label1->setText("1");  // as the edit report leaves it
  runThenLeave<DetailPreview>([&](DetailPreview& w) {
    EXPECT_FALSE(w.Label1->isVisible()) << "the flag is not shown";
    // Unlike the two-width preview, this one does not leave on Esc.
    Press(w.List1, Qt::Key_Escape);
    EXPECT_FALSE(w.isClosed());
    // Queued just before the click, because printing from here brings up Form20 while the preview
    // itself stays open.
    LeaveThrough(desk_, {"Form20"});
    Click(w.Command1);
    EXPECT_FALSE(w.isClosed());
  });
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  EXPECT_EQ(lastJob().settings.orientation, PageOrientation::Landscape);
  EXPECT_EQ(PrintOrientation(), PageOrientation::Landscape);
  EXPECT_TRUE(lastJob().lines.back().text.startsWith(Q("【共打印:0条记录!")));  // 10 lines less 17, never below 0

  // A preview loaded afterwards has no flag: the detail routine counts less 8.
  desk_.clearRecords();
  fillDetail(lines);
  runThenLeave<DetailPreview>([&](DetailPreview& w) {
    EXPECT_EQ(w.editReportFlag(), "");
    LeaveThrough(desk_, {"Form20"});
    Click(w.Command1);
  });
  // The same ten lines as before, now without the flag: 10 less 8 gives 2, where the flagged print
  // gave 0.
  EXPECT_TRUE(lastJob().lines.back().text.startsWith(Q("【共打印:2条记录!")));
}

// Close leads the same way as in the two-width preview, but here the range note must survive it.
TEST_F(PreviewTest, DetailCloseGoesToTheReportMenuAndLeavesTheNote) {
  Shared().Label24->setText("note");
  fillDetail({"x"});
  LeaveThrough(desk_, {"Form31", "Form2"});
  runInside<DetailPreview>([&](DetailPreview& w) { Click(w.Command3); });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form40", "Form31", "Form2"}));
  EXPECT_EQ(Shared().Label24->text(), "note");
}

TEST_F(PreviewTest, ExportButtonsOpenTheDialogForTheirOwnList) {
  // The first expected value is an empty text, so the variable starts as something else; otherwise
  // an export dialog that never opened would pass unnoticed.
  QString source = "unset";
  // Used for both dialogs. It captures the variable by reference, so the second dialog overwrites
  // what the first one left, and the two results are checked in turn.
  auto readSource = ThenLeave([&](Window& d) { source = static_cast<ReportExport&>(d).Label3->text(); });
  fillPreview({"x"}, {"x"});
  desk_.onModal("Form35", ThenLeave([](Window& w) { Click(static_cast<ReportPreview&>(w).Command2); }));
  desk_.onModal("Form36", readSource);
  forms::Get<ReportPreview>().showModal();
  EXPECT_EQ(source, "");
  fillDetail({"x"});
  desk_.onModal("Form40", ThenLeave([](Window& w) { Click(static_cast<DetailPreview&>(w).Command2); }));
  desk_.onModal("Form36", readSource);
  forms::Get<DetailPreview>().showModal();
  EXPECT_EQ(source, "1");
}

// Keys alone read a preview to its end and back: the lines have the focus
// when a preview opens, and each key moves the view, also the first key
// pressed in a preview just opened (Down a line, PageDown a screenful),
// and no line is ever left highlighted.
TEST_F(PreviewTest, TheKeysScrollEveryPreviewListAndLeaveNoLineHighlighted) {
  // Rows count from 0, so the last of the 200,000 lines is row 199,999.
  constexpr int kLines = 200'000, kLast = kLines - 1;
  struct Step {
    const char* keys;
    int key;
    Qt::KeyboardModifiers mods;
    // Gets the top row after and before the key, so a step can be judged by the distance moved as
    // well as by where it ends.
    std::function<bool(const LineList*, int top, int topBefore)> moved;
  };
  const auto aLine = [](const LineList*, int top, int before) { return top == before + 1; };
  const auto aLineBack = [](const LineList*, int top, int before) { return top == before - 1; };
  // One line of overlap is allowed: with a view 400 pixels high and rows of 20, the top row must
  // move by at least 19.
  const auto aScreen = [](const LineList* l, int top, int before) {
    return top - before >= l->viewport()->height() / l->sizeHintForRow(0) - 1;
  };
  // Swaps the two rows, so that a move back from 100 to 81 is measured as one forward from 81 to
  // 100.
  const auto aScreenBack = [&](const LineList* l, int top, int before) { return aScreen(l, before, top); };
  // The top row at the end depends on the height of the view, so the test asks whether the last
  // row is showing. The start needs no such care: row 0 is on top.
  const auto atEnd = [](const LineList* l, int, int) { return ShowsRow(l, kLast); };
  const auto atStart = [](const LineList*, int top, int) { return top == 0; };
  // Up and PageUp can move only when the view is away from the top, so in the readings below they
  // come after a jump to the end.
  const Step down{"Down", Qt::Key_Down, Qt::NoModifier, aLine},
      pageDown{"PageDown", Qt::Key_PageDown, Qt::NoModifier, aScreen},
      end{"End", Qt::Key_End, Qt::NoModifier, atEnd}, home{"Home", Qt::Key_Home, Qt::NoModifier, atStart},
      ctrlEnd{"Ctrl+End", Qt::Key_End, Qt::ControlModifier, atEnd},
      pageUp{"PageUp", Qt::Key_PageUp, Qt::NoModifier, aScreenBack},
      up{"Up", Qt::Key_Up, Qt::NoModifier, aLineBack},
      ctrlHome{"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, atStart};
  // Each reading in a preview just opened.
  const std::vector<std::vector<Step>> readings{
      {down, pageDown, end, home, ctrlEnd, pageUp, up, ctrlHome}, {pageDown}, {end, pageUp}, {ctrlEnd, ctrlHome}};
  // Each step begins where the one before left the view. The assertion on the row count leaves
  // this lambda alone, not the whole test.
  const auto read = [&](LineList* list, const std::vector<Step>& steps) {
    ASSERT_EQ(list->model()->rowCount(), kLines);
    for (const Step& step : steps) {
      const int before = TopRow(list);
      Press(list, step.key, step.mods);
      EXPECT_TRUE(step.moved(list, TopRow(list), before))
          << list->objectName().toStdString() << " " << step.keys << " after " << steps.front().keys << ": top row "
          << TopRow(list) << ", before " << before;
      EXPECT_EQ(list->listIndex(), -1) << step.keys;
      EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty()) << step.keys;
    }
  };
  const QStringList lines = Numbered("line", kLines);
  // The previews are filled and opened anew for each reading, so the first key of each list of
  // steps meets a view that has not been moved.
  for (const std::vector<Step>& steps : readings) {
    fillPreview(lines, lines);
    runThenLeave<ReportPreview>([&](ReportPreview& w) {
      // Nothing has been clicked yet: the focus must be on the lines from the opening itself, or
      // the first key would not reach them.
      EXPECT_EQ(w.focusWidget(), w.List1);
      read(w.List1, steps);
      w.List1->lower();  // the landscape copy in front
      read(w.List2, steps);
    });
    fillDetail(lines);
    runThenLeave<DetailPreview>([&](DetailPreview& w) {
      EXPECT_EQ(w.focusWidget(), w.List1);
      read(w.List1, steps);
    });
  }
}

TEST_F(PreviewTest, AMillionLinesOpenInThePreview) {
  ReportPreview& p = forms::Get<ReportPreview>();
  // Adds to the portrait list directly; the landscape copy plays no part here.
  for (int i = 0; i < 1'000'000; ++i) p.List1->addItem(QString::number(i));
  runThenLeave<ReportPreview>([&](ReportPreview& w) {
    QApplication::processEvents();
    EXPECT_EQ(w.List1->model()->rowCount(), 1'000'000);
    w.List1->scrollToBottom();
    QApplication::processEvents();
    // Events are processed first so that layout and scrolling have settled before the row is
    // measured. Intersecting is enough, as the last row need not fit whole.
    const QRect last = w.List1->visualRect(w.List1->model()->index(999'999, 0));
    EXPECT_TRUE(w.List1->viewport()->rect().intersects(last));
  });
}

}  // namespace
}  // namespace wv::testing
