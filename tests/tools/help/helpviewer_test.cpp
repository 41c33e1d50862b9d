// The help viewer's window: choosing a topic, the search by title, next and
// previous, leaving, F1, and the one running copy.
#include <QApplication>
#include <QTest>

#include "desktop/programs.h"
#include "desktop/singleinstance.h"
#include "support/fixture.h"
#include "support/pdftext.h"
#include "tools/help/helptopics.h"
#include "tools/help/helpviewer.h"

namespace wv::testing {
namespace {

// Drives the real help window through clicks and keys and checks that the title list, the search
// box and the text pane move together. Choosing a title fills the other two; typing in the box
// chooses a title and completes it, with the added part selected; and a search without a match
// clears the choice but leaves the text. The window also holds the program's single-copy lock from
// its creation until it ends, so the later tests play a second copy with a SingleInstance of the
// same key.
class HelpViewerTest : public WindowTest {
 protected:
  HelpViewer& open() {
    HelpViewer& w = forms::Get<HelpViewer>();
    w.showModeless();
    return w;
  }
  static QString body(int index) { return HelpTopics()[static_cast<size_t>(index)].body; }
  // Checks the three parts in one go, since a change to one of them should carry the others along.
  // Row -1 means that no title is chosen.
  static void expectShown(const HelpViewer& w, int row, const char* search, const QString& text) {
    EXPECT_EQ(w.List1->listIndex(), row);
    EXPECT_EQ(w.txtSearch->text(), Q(search));
    EXPECT_EQ(w.Text1->text(), text);
  }
  // The viewer holds the lock until leave() ends the program.
  void expectLeaving(const std::function<void()>& leave) {
    // The same object tries twice: its first claim fails against the viewer's lock, and the second
    // succeeds once leaving has released it.
    SingleInstance later(InstanceKey(kHelpProgram, ProgramFolder()));
    EXPECT_FALSE(later.claim());
    leave();
    EXPECT_TRUE(desk_.ended());
    EXPECT_FALSE(forms::Loaded<HelpViewer>());
    EXPECT_TRUE(later.claim());
  }
  // Empties the box by key, as a user would, so the viewer's own handling of edits runs. The box
  // does not stay empty: the viewer answers with the first topic's title.
  static void clearSearch(HelpViewer& w) {
    w.txtSearch->selectAll();
    Press(w.txtSearch, Qt::Key_Backspace);
  }
};

TEST_F(HelpViewerTest, OpensWithTheTitlesAndNothingChosen) {
  HelpViewer& w = open();
  EXPECT_EQ(w.windowTitle(), Q("帮助?"));
  EXPECT_EQ(w.size(), QSize(7185 / 15, 5205 / 15));
  EXPECT_EQ(Rows(w.List1), (QStringList{Q("前言"), Q("系统介绍"), Q("商品设置"), Q("采购管理"), Q("出库管理"),
                                        Q("入库验收"), Q("商品编辑"), Q("报表查询"), Q("帮助工具"), Q("POS管理")}));
  expectShown(w, -1, "", "");
  EXPECT_EQ(w.Command1->text(), Q("下一个(&N)"));
  EXPECT_EQ(w.Command2->text(), Q("上一个(U)"));
  EXPECT_EQ(w.Command3->text(), Q("打印(&P)"));
  EXPECT_EQ(w.Command4->text(), Q("退出(&C)"));
  EXPECT_TRUE(w.Text1->isReadOnly());
  EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(224, 224, 224));
  EXPECT_EQ(w.txtSearch->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_FALSE(desk_.ended());
  EXPECT_TRUE(desk_.messages().empty());
  // With no topic chosen the print button must not start a job.
  Click(w.Command3);  // nothing shown, nothing printed
  EXPECT_TRUE(desk_.printJobs().empty());
  EXPECT_FALSE(desk_.ended());
}

TEST_F(HelpViewerTest, PrintPutsTheShownTopicOnPaper) {
  desk_.setPrinters({"HP LaserJet"});
  HelpViewer& w = open();
  w.List1->setListIndex(2);
  Click(w.Command3);
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  const PrintRecord& job = desk_.printJobs()[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.settings.printer, "HP LaserJet");
  EXPECT_EQ(job.settings.documentName, Q("商品设置"));
  QStringList lines;
  for (const PrintedLine& l : job.lines) lines << l.text;
  EXPECT_EQ(lines, WrapForPrint(body(2), kPrintColumns));
  // Guards the comparison above: if no paragraph were longer than a line, it would pass without
  // any wrapping.
  EXPECT_GT(lines.size(), body(2).count('\n') + 1) << "long paragraphs are wrapped";
  // The pages are joined because the topic may run over more than one.
  const QString paper = PdfPages(job.pdf).join('\n');
  EXPECT_TRUE(paper.contains(Q("商品设置"))) << paper.toStdString();
  EXPECT_TRUE(paper.contains("A1000"));
  EXPECT_TRUE(desk_.messages().empty());

  // The message list was empty up to here, so the single message that follows comes from this
  // refusal.
  desk_.setPrinterRefuses(true);
  Click(w.Command3);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_TRUE(desk_.messages()[0].text.startsWith(Q("打印失败："))) << desk_.messages()[0].text.toStdString();
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
}

TEST_F(HelpViewerTest, ClickingATitleShowsItsTextAndPutsTheTitleInTheSearchBox) {
  HelpViewer& w = open();
  for (int row : {3, 6, 9, 0}) {
    w.List1->setListIndex(row);
    expectShown(w, row, HelpTopics()[static_cast<size_t>(row)].title.toUtf8().constData(), body(row));
  }
  // The loop ended on row 0, so one step down lands on row 1, and the arrow key has the same
  // effect as a click.
  Press(w.List1, Qt::Key_Down);
  expectShown(w, 1, "系统介绍", body(1));
}

TEST_F(HelpViewerTest, SearchChoosesTheFirstTitleHoldingTheText) {
  HelpViewer& w = open();
  Type(w.txtSearch, Q("商"));
  expectShown(w, 2, "商品设置", body(2));

  clearSearch(w);
  expectShown(w, 0, "前言", body(0));
  EXPECT_EQ(w.txtSearch->selectedText(), Q("前言")) << "typing replaces it";

  // Typed key by key, in lower case: each key goes on after the typed part.
  QTest::keyClicks(w.txtSearch, "p");
  expectShown(w, 9, "POS管理", body(9));
  EXPECT_EQ(w.txtSearch->selectedText(), Q("OS管理"));
  QTest::keyClicks(w.txtSearch, "os");
  expectShown(w, 9, "POS管理", body(9));
  EXPECT_EQ(w.txtSearch->selectedText(), Q("管理"));

  // A text no title holds: nothing chosen, the text shown stays.
  QTest::keyClicks(w.txtSearch, "x");
  expectShown(w, -1, "POSx", body(9));
  Type(w.txtSearch, Q("验收"));
  expectShown(w, -1, "POSx验收", body(9));

  // A title found in its middle: the caret stands after the typed part.
  w.txtSearch->selectAll();
  Type(w.txtSearch, Q("验"));
  expectShown(w, 5, "入库验收", body(5));
  EXPECT_EQ(w.txtSearch->selectedText(), Q("收"));
  // 验 is the third character of 入库验收, so the caret stands at 3 and the selection covers just what
  // follows. The part in front of the match is filled in but not selected.
  EXPECT_EQ(w.txtSearch->cursorPosition(), 3);
}

TEST_F(HelpViewerTest, DeletingInTheSearchBoxKeepsWhatIsLeft) {
  HelpViewer& w = open();
  QTest::keyClicks(w.txtSearch, "p");
  ASSERT_EQ(w.txtSearch->text(), Q("POS管理"));
  // A deletion searches again but does not complete; if it did, the part just removed would come
  // straight back and the box could never be shortened.
  Press(w.txtSearch, Qt::Key_Backspace);  // takes the completed part away
  expectShown(w, 9, "P", body(9));
  Press(w.txtSearch, Qt::Key_Backspace);  // empty: the first topic
  expectShown(w, 0, "前言", body(0));

  Type(w.txtSearch, Q("采购管"));
  expectShown(w, 3, "采购管理", body(3));
  // Moves the caret to the end and drops the selection, so Backspace takes one character of the
  // title and not the whole completed part.
  w.txtSearch->end(false);
  Press(w.txtSearch, Qt::Key_Backspace);
  expectShown(w, 3, "采购管", body(3));
  QTest::keyClicks(w.txtSearch, "q");
  expectShown(w, -1, Q("采购管q").toUtf8().constData(), body(3));
  // Removing the q makes the text match again, so the title is chosen once more, though the box
  // keeps the shorter text.
  Press(w.txtSearch, Qt::Key_Backspace);
  expectShown(w, 3, "采购管", body(3));
}

TEST_F(HelpViewerTest, NextAndPreviousStepRoundTheTopics) {
  HelpViewer& w = open();
  // With nothing chosen the step starts from -1, so next gives the first topic.
  Click(w.Command1);
  expectShown(w, 0, "前言", body(0));
  Click(w.Command1);
  expectShown(w, 1, "系统介绍", body(1));
  w.List1->setListIndex(9);
  Click(w.Command1);
  expectShown(w, 0, "前言", body(0));  // after the last comes the first
  Click(w.Command2);
  expectShown(w, 9, "POS管理", body(9));  // before the first comes the last
  Click(w.Command2);
  expectShown(w, 8, "帮助工具", body(8));

  // From no topic chosen (a search that found none).
  QTest::keyClicks(w.txtSearch, "zz");
  ASSERT_EQ(w.List1->listIndex(), -1);
  // Previous from no choice goes to the last topic, not to one before -1.
  Click(w.Command2);
  expectShown(w, 9, "POS管理", body(9));
  w.txtSearch->selectAll();
  QTest::keyClicks(w.txtSearch, "zz");
  // A shortcut reaches its button only in an active window, so the key has to wait for that.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Press(&w, Qt::Key_N, Qt::AltModifier);  // the button clicks a moment later
  QTRY_COMPARE(w.List1->listIndex(), 0);
  expectShown(w, 0, "前言", body(0));
}

TEST_F(HelpViewerTest, ExitEndsTheProgramAndLetsGoOfTheLock) {
  HelpViewer& w = open();
  expectLeaving([&] { Click(w.Command4); });
}

TEST_F(HelpViewerTest, TheCloseBoxEndsTheProgramToo) {
  HelpViewer& w = open();
  expectLeaving([&] { w.close(); });
}

TEST_F(HelpViewerTest, ASecondCopyBringsTheFirstForwardAndEnds) {
  SingleInstance first(InstanceKey(kHelpProgram, ProgramFolder()));
  int forward = 0;
  // Set before the viewer exists, so that its request to come forward is counted.
  first.onComeForward = [&] { ++forward; };
  ASSERT_TRUE(first.claim());

  // Creating the window is enough: it finds the lock taken, passes the request on and ends before
  // anything is shown or titled.
  HelpViewer& second = forms::Get<HelpViewer>();
  EXPECT_TRUE(desk_.ended());
  EXPECT_TRUE(second.windowTitle().isEmpty());
  EXPECT_TRUE(second.isHidden()) << "its own window is never shown";
  EXPECT_TRUE(desk_.messages().empty());
  // The request arrives through the event loop, so the count is polled and not read at once.
  QTRY_COMPARE(forward, 1);
}

TEST_F(HelpViewerTest, TheRunningCopyComesForwardWhenAskedAndBesideWarevane) {
  // The key is made from the program as well as the folder, so this lock and the viewer's can be
  // held side by side.
  SingleInstance warevane(InstanceKey(kMainProgram, ProgramFolder()));
  ASSERT_TRUE(warevane.claim());
  HelpViewer& w = open();
  EXPECT_FALSE(desk_.ended()) << "Warevane of the same folder does not count";
  w.List1->setListIndex(4);
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  SingleInstance later(InstanceKey(kHelpProgram, ProgramFolder()));
  ASSERT_FALSE(later.claim());
  // The failed claim shows that a copy is running; asking it forward then has to restore the
  // window without disturbing the chosen topic.
  EXPECT_TRUE(later.askRunningCopyForward());
  QTRY_VERIFY(!w.isMinimized());
  expectShown(w, 4, "出库管理", body(4));
}

TEST_F(HelpViewerTest, F1BringsAMinimisedViewerBack) {
  HelpViewer& w = open();
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  // The key is sent straight to the search box, which shows that the viewer takes F1 even while a
  // text field is the target.
  Press(w.txtSearch, Qt::Key_F1);
  EXPECT_FALSE(w.isMinimized());
  EXPECT_EQ(w.txtSearch->text(), QString()) << "F1 types nothing";
}

}  // namespace
}  // namespace wv::testing
