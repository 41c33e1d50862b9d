// The purchase line search: its conditions matched exactly, the worker
// that lists the pending lines, the keys of its boxes and results, and the
// rights that open the line editor.
#include "lineedit_testing.h"
#include "support/drawn.h"

namespace wv::testing {
namespace {

using LineSearchTest = LineEditTest;

// The worker marks its captions with this colour: all three when no condition is filled, otherwise
// those of the filled conditions.
const QColor kRed(255, 0, 0);

// An item view gets its mouse events through the viewport, and visualRect gives coordinates in
// that same viewport, so the point can be passed on without mapping. The plain click comes first,
// as it does when a user double-clicks.
void DblClickLine(LineList* list, int row) {
  const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Empty boxes are passed with Return and put no limit on the search. The worker is driven by hand:
// the first tick lists the three lines, and the second finds nothing left and closes it.
TEST_F(LineSearchTest, EmptyConditionsListEveryPendingLineOnce) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    EXPECT_EQ(s.windowTitle(), Q("编辑记录"));
    EXPECT_EQ(s.Label7->text(), "0");
    EXPECT_EQ(s.Label2->text(), Q("商品编号") + QString(18, ' ') + Q("商品名称") + QString(33, ' ') + Q("仓库") +
                                    QString(10, ' ') + Q("数量") + QString(25, ' ') + Q("单位") + QString(9, ' ') +
                                    Q("单价"));
    EXPECT_EQ(s.focusWidget(), s.Text1);
    Enter(s.Text1, "");
    EXPECT_EQ(s.focusWidget(), s.Text2);
    Enter(s.Text2, "");
    EXPECT_EQ(s.focusWidget(), s.Text3);
    Enter(s.Text3, "");
    EXPECT_EQ(s.focusWidget(), s.Text4);
    // The confirmation is filled in with "Y" and selected, so that Return alone starts the search
    // and any typed key replaces it.
    EXPECT_EQ(s.Text4->text(), "Y");
    EXPECT_EQ(s.Text4->selectedText(), "Y");
    EXPECT_EQ(s.Label33->text(), Q("确定<Y>=查询,其它字符=取消 ,按<ESC>=退出"));
    // Return in Text4 does not come back until the worker has closed, so the worker's whole run is
    // scripted here beforehand.
    desk_.onModal("Form15", [](Window& w) {
      auto& worker = static_cast<PurchaseSearchWorker&>(w);
      EXPECT_EQ(worker.windowTitle(), Q("查询条件"));
      EXPECT_EQ(worker.focusWidget(), worker.Command1);
      for (Label* caption : {worker.Label1, worker.Label2, worker.Label3})
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), kRed) << "no condition: all three are red";
      EXPECT_TRUE(worker.Frame1->isHidden());
      Click(worker.Command1);
      EXPECT_FALSE(worker.Frame1->isHidden());
      worker.timer1Tick();
      // The progress text names the serial of the last line read, 1004, and not a number of lines.
      EXPECT_EQ(worker.Label7->text(), Q("正在统计...1004,请稍后..."));
      worker.timer1Tick();
      EXPECT_TRUE(worker.isClosed()) << "the tick after the last line closes it";
    });
    Press(s.Text4, Qt::Key_Return);
    EXPECT_EQ(s.Label33->text(), "");
    EXPECT_EQ(LinesOf(s.List1),
              (QStringList{Q("A100\t\t旧名\t\t\t01\t5\t\t01\t12.00"), Q("A200\t\t旧名\t\t\t02\t7\t\t01\t12.00"),
                           Q("A300\t\t旧名\t\t\t01\t9\t\t01\t12.00")}));
    // List2 holds the serials of the lines in List1, in the same order.
    EXPECT_EQ(LinesOf(s.List2), (QStringList{"1002", "1003", "1004"}));
    EXPECT_EQ(s.Label7->text(), "3");
    Press(s.Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15"}));
}

// The stored lines are chosen to catch loose matching: order 20031 begins with 2003, and serial
// 1004 stands on two lines with different dates. Searching for 2003 alone must give 1002, 1004 and
// 1004 again but not 1005, and adding the date 04-02-20 drops the second 1004.
TEST_F(LineSearchTest, EachFilledConditionMustEqualItsFieldExactly) {
  writeLines(
      "Stodata.lgr",
      {PendingLine("A100", "01", "2003", "5", "1002"), PendingLine("A200", "02", "2004", "7", "1003", "04-02-21"),
       PendingLine("A300", "01", "2003", "9", "1004"), PendingLine("A300", "01", "2003", "9", "1004", "04-02-21"),
       QuotedLine(
           {"A100", "01", "04-02-20", "20031", "名", "102", "1", "01", "1.00", "某人", "1005", "08:00", "S", "C"})});
  struct Case {
    const char *order, *purchaser, *date;
    QStringList serials;
  };
  const Case cases[] = {
      {"2003", "", "", {"1002", "1004", "1004"}},
      {"2003", "101", "04-02-20", {"1002", "1004"}},
      {"", "102", "", {"1005"}},
      {"", "", "04-02-21", {"1003", "1004"}},
      {"", "", "4-02-21", {}},          // another form of the date
      {"2003 ", "", "", {}},            // a trailing space
      {"200", "", "", {}},              // part of a number
      {"?", "", "", {}},                // searched for as it stands
      {"2004", "101", "04-02-20", {}},  // all must hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.order) + "|" + c.purchaser + "|" + c.date);
    runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
      // "?" typed in the box itself would open the picker: set it directly.
      Enter(s.Text1, "");
      s.Text1->setText(Q(c.order));
      Enter(s.Text2, Q(c.purchaser));
      Enter(s.Text3, Q(c.date));
      desk_.onModal("Form15", [&](Window& w) {
        auto& worker = static_cast<PurchaseSearchWorker&>(w);
        // The worker shows the conditions as they were given, so the trailing space of "2003 " is
        // kept and makes that search find nothing.
        EXPECT_EQ(worker.Label4->text(), Q(c.order));
        EXPECT_EQ(worker.Label5->text(), Q(c.purchaser));
        EXPECT_EQ(worker.Label6->text(), Q(c.date));
        EXPECT_EQ(worker.Label1->palette().color(QPalette::WindowText) == kRed, *c.order != 0);
        EXPECT_EQ(worker.Label2->palette().color(QPalette::WindowText) == kRed, *c.purchaser != 0);
        EXPECT_EQ(worker.Label3->palette().color(QPalette::WindowText) == kRed, *c.date != 0);
        // The worker closes itself on the tick that finds no more lines, which ends the loop
        // however many ticks the file takes.
        Click(worker.Command1);
        while (!worker.isClosed()) worker.timer1Tick();
      });
      Press(s.Text4, Qt::Key_Return);
      EXPECT_EQ(LinesOf(s.List2), c.serials);
      // List1, List2 and the count in Label7 must agree after each search, also when nothing was
      // found.
      EXPECT_EQ(s.List1->listCount(), c.serials.size());
      EXPECT_EQ(s.Label7->text(), QString::number(c.serials.size()));
      Press(s.Text1, Qt::Key_Escape);
    });
  }
}

// With the file removed there is no line to read, so a single tick is enough to close the worker,
// where a file with lines needs another one after the last.
TEST_F(LineSearchTest, AMissingOrEmptyFileListsNothingAndTheWorkerClosesAtOnce) {
  std::remove(path("Stodata.lgr").c_str());
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s, {}, {}, {}, [](PurchaseSearchWorker& worker) {
      Click(worker.Command1);
      worker.timer1Tick();
      EXPECT_TRUE(worker.isClosed());
    });
    EXPECT_EQ(s.List1->listCount(), 0);
    EXPECT_EQ(s.Label7->text(), "0");
    Press(s.Text1, Qt::Key_Escape);
  });
  // The search leaves an empty file behind in place of the missing one.
  EXPECT_TRUE(exists("Stodata.lgr"));
}

TEST_F(LineSearchTest, CancellingTheWorkerKeepsWhatItListedSoFar) {
  std::vector<std::string> many;
  // Five lines more than one tick takes, so the worker is still open after its first tick and
  // Command2 can stop it halfway.
  const int total = static_cast<int>(PurchaseSearchWorker::kLinesPerTick) + 5;
  // Serials rise from 5000 in file order, so finding 5000 first in List2 shows that listing began
  // at the top of the file.
  for (int i = 0; i < total; ++i) many.push_back(PendingLine("A100", "01", "2003", "1", std::to_string(5000 + i)));
  writeLines("Stodata.lgr", many);
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s, "2003", {}, {}, [](PurchaseSearchWorker& worker) {
      Click(worker.Command1);
      worker.timer1Tick();
      EXPECT_FALSE(worker.isClosed()) << "lines are left";
      Click(worker.Command2);
    });
    EXPECT_EQ(s.List1->listCount(), static_cast<int>(PurchaseSearchWorker::kLinesPerTick));
    EXPECT_EQ(s.Label7->text(), QString::number(PurchaseSearchWorker::kLinesPerTick));
    EXPECT_EQ(s.List2->itemText(0), "5000");
    Press(s.Text1, Qt::Key_Escape);
  });
}

// The boxes are walked in one long session, and each step relies on the focus and texts left by
// the one before. Messages are not cleared in between, so the counts 1, 2 and 3 are running
// totals.
TEST_F(LineSearchTest, KeysOfTheConditionBoxes) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    // A comma and a quote are refused in the number and purchaser boxes.
    Enter(s.Text1, "20,03");
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q("这项目之中有特殊字符<,>,请删除。"));
    EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
    EXPECT_EQ(s.focusWidget(), s.Text1) << "the refused box keeps the focus";
    EXPECT_EQ(s.Text1->selectedText(), "20,03");
    // The refused text is still selected, so the corrected one replaces it.
    Enter(s.Text1, "2003");
    Enter(s.Text2, Q("1\"01"));
    ASSERT_EQ(desk_.messages().size(), 2u);
    EXPECT_EQ(desk_.messages()[1].text, Q("这项目之中不能有特殊字符<“>,请删除。"));
    EXPECT_EQ(desk_.messages()[1].title, Q("提示："));
    EXPECT_EQ(s.focusWidget(), s.Text2);
    // The date refuses a comma but takes a quote.
    Enter(s.Text2, "101");
    Enter(s.Text3, "04,02");
    EXPECT_EQ(desk_.messages().size(), 3u);
    EXPECT_EQ(s.focusWidget(), s.Text3);
    Enter(s.Text3, Q("04\"02"));
    // The count staying at 3 shows that the quote passed without a message, and the focus has
    // moved on to the confirmation.
    EXPECT_EQ(desk_.messages().size(), 3u);
    EXPECT_EQ(s.focusWidget(), s.Text4);
    // Anything but "Y" in the confirmation empties all but the order number.
    Enter(s.Text4, "N");
    EXPECT_EQ(s.Text1->text(), "2003");
    for (TextBox* box : {s.Text2, s.Text3, s.Text4}) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(s.Label33->text(), "");
    EXPECT_EQ(s.focusWidget(), s.Text1);
    // Esc in the date: first its text, then the purchaser too.
    Enter(s.Text2, "101");
    Enter(s.Text3, "04-02-20");
    // Esc in the confirmation box empties the purchaser as well, which is why 101 is entered again
    // before the date is tried.
    Press(s.Text4, Qt::Key_Escape);
    EXPECT_EQ(s.Text2->text(), "");
    Enter(s.Text2, "101");
    // The keys are typed without Return so that the focus stays in the date box for the two Esc
    // presses.
    TypeKeys(s.Text3, "04");
    Press(s.Text3, Qt::Key_Escape);
    EXPECT_EQ(s.Text3->text(), "");
    EXPECT_EQ(s.Text2->text(), "101");
    // On a date box that is already empty, Esc goes one step further back: it empties the
    // purchaser and moves to the order number.
    Press(s.Text3, Qt::Key_Escape);
    EXPECT_EQ(s.Text2->text(), "");
    EXPECT_EQ(s.focusWidget(), s.Text1);
    // Esc in the purchaser box empties it and goes back.
    s.Text2->setFocus();
    TypeKeys(s.Text2, "101");
    Press(s.Text2, Qt::Key_Escape);
    EXPECT_EQ(s.Text2->text(), "");
    EXPECT_EQ(s.focusWidget(), s.Text1);
    Press(s.Text1, Qt::Key_Escape);
    EXPECT_TRUE(s.isClosed());
  });
}

// Esc empties only the visible list. The serials in List2 and the count stay, so Return afterwards
// must go by the missing selection and not by List2, which still has three entries.
TEST_F(LineSearchTest, EscInTheResultsEmptiesTheListButKeepsTheCount) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s);
    s.List1->setListIndex(1);
    Press(s.List1, Qt::Key_Down);
    EXPECT_EQ(s.List1->toolTip(), Q("双击进行编辑"));
    Press(s.List1, Qt::Key_Escape);
    EXPECT_EQ(s.List1->listCount(), 0);
    EXPECT_EQ(s.Label7->text(), "3");
    EXPECT_EQ(s.List2->listCount(), 3);
    EXPECT_EQ(s.focusWidget(), s.Text3);
    Press(s.List1, Qt::Key_Return);  // nothing chosen: nothing opens
    Press(s.Text1, Qt::Key_Escape);
  });
  // No Form16 is among the windows shown, so the Return after Esc opened no editor.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15"}));
}

TEST_F(LineSearchTest, TabReachesTheResultsWhereDownSelectsTheFirstLineAndEnterOpensIt) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    // The window is the active one, so its controls hear of the focus.
    s.activateWindow();
    // The window system activates a window in its own time, so the test waits for it before
    // relying on focus events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    // Order 2004 has a single line, serial 1003, so the editor opened below can be recognised by
    // it.
    search(s, "2004");
    ASSERT_EQ(LinesOf(s.List1).size(), 1);
    const QRect inside = s.rect();
    // The limit of ten ends the loop if Tab never reaches the results, and the assertion after it
    // then fails. Each control passed on the way must lie within the window, so the focus cannot
    // vanish on a hidden one.
    for (int tabs = 0; tabs < 10 && s.focusWidget() != s.List1; ++tabs) {
      QWidget* focus = s.focusWidget();
      ASSERT_NE(focus, nullptr);
      ASSERT_TRUE(inside.contains(BandOf(focus, &s))) << focus->objectName().toStdString() << " is out of sight";
      Press(focus, Qt::Key_Tab);
    }
    ASSERT_EQ(s.focusWidget(), s.List1);
    EXPECT_EQ(s.List1->listIndex(), -1) << "taking the focus selects nothing";
    Press(s.List1, Qt::Key_Down);
    EXPECT_EQ(s.List1->listIndex(), 0);
    desk_.onModal("Form16", [](Window& w) {
      auto& e = static_cast<PurchaseLineEditor&>(w);
      // The editor's timer is ticked by hand before its serial is read, as no event loop is waited
      // for here.
      e.timer1Tick();
      EXPECT_EQ(e.Text11->text(), "1003");
      Click(e.Command4);
    });
    Press(s.List1, Qt::Key_Return);
    // Leaving the results must not lead out of sight either, for example to a control placed
    // beyond the window's edge.
    Press(s.List1, Qt::Key_Tab);
    ASSERT_NE(s.focusWidget(), nullptr);
    EXPECT_TRUE(inside.contains(BandOf(s.focusWidget(), &s)))
        << "Tab from the results goes to " << s.focusWidget()->objectName().toStdString();
    Press(s.Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16"}));
}

TEST_F(LineSearchTest, TheResultsStandUnderTheirHeader) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s);
    ASSERT_EQ(LinesOf(s.List1).size(), 3);
    // Label2 carries six titles, and each of the three rows is checked against all six.
    for (int row = 0; row < 3; ++row) ExpectColumnsUnderHeading(s, s.Label2, s.List1, row, 6);
    Press(s.Text1, Qt::Key_Escape);
  });
}

// The editor opens for exactly "Y" in the edit right together with exactly "N" in the trainee
// flag. An empty flag does not count as "N", and a small "y" does not count as "Y".
TEST_F(LineSearchTest, OnlyTheEditRightWithoutTraineeFlagOpensTheEditor) {
  struct Case {
    const char *edit, *trainee;
    bool opens;
  };
  for (const Case& c : {Case{"Y", "Y", false}, Case{"N", "N", false}, Case{"Y", "", false}, Case{"y", "N", false},
                        Case{"Y", "N", true}}) {
    SCOPED_TRACE(std::string(c.edit) + "/" + c.trainee);
    // The rights are read from these two shared labels, so each case sets them before the search
    // window opens.
    Shared().Label11->setText(c.edit);
    Shared().Label12->setText(c.trainee);
    // Windows and messages are counted per case below, so the records of the case before have to
    // go.
    desk_.clearRecords();
    runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
      search(s);
      s.List1->setListIndex(2);
      // Both ways of opening a line are tried on the same row, the third, whose serial is 1004.
      // They must end alike, whether in the editor or in the refusal.
      for (int way = 0; way < 2; ++way) {
        // Each opening gets a handler of its own. In the refused cases none is set, and the list
        // of windows shown proves that no editor came up.
        if (c.opens)
          desk_.onModal("Form16", [](Window& w) {
            auto& e = static_cast<PurchaseLineEditor&>(w);
            e.timer1Tick();
            EXPECT_EQ(e.Text11->text(), "1004");
            Click(e.Command4);
          });
        if (way == 0)
          Press(s.List1, Qt::Key_Return);
        else
          DblClickLine(s.List1, 2);
      }
      Press(s.Text1, Qt::Key_Escape);
    });
    if (c.opens) {
      EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16", "Form16"}));
      EXPECT_TRUE(desk_.messages().empty());
    } else {
      EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15"}));
      ASSERT_EQ(desk_.messages().size(), 2u) << "Enter and the double-click alike";
      for (const auto& m : desk_.messages()) {
        EXPECT_EQ(m.text, Q("对不起！实习练习没有权利修改商品资料！请与管理员联系！！"));
        EXPECT_EQ(m.title, Q("警告："));
        EXPECT_EQ(m.icon, Icon::Exclamation);
        EXPECT_EQ(m.buttons, Buttons::Ok);
      }
    }
  }
}

TEST_F(LineSearchTest, ThePickersFillTheConditions) {
  // One saved order header gives the order picker a single row to choose from.
  writeLines("TempCode.lgr", {QuotedLine({"2003", "101", "04-02-20", "08:00", "甲"})});
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    desk_.onModal("Form12", [](Window& w) {
      auto& picker = static_cast<OrderPicker&>(w);
      EXPECT_EQ(picker.Label2->text(), "1");
      ClickRow(picker.listNames, 0);
      Click(picker.Command4);
    });
    // Choosing an order fills all three conditions at once and leaves the focus in the date.
    Enter(s.Text1, "?");
    EXPECT_EQ(s.Text1->text(), "2003");
    EXPECT_EQ(s.Text2->text(), "101");
    EXPECT_EQ(s.Text3->text(), "04-02-20");
    EXPECT_EQ(s.focusWidget(), s.Text3);
    // The purchaser picker takes the one purchaser by itself.
    purchaserPickerConfirmsAlone();
    Enter(s.Text2, "L");
    EXPECT_EQ(s.Text2->text(), "101");
    EXPECT_EQ(s.focusWidget(), s.Text3);
    // This time the order picker is left by Command5. The conditions chosen before must survive
    // it, or the search at the end would list something other than 1002 and 1004.
    desk_.onModal("Form12", [](Window& w) { Click(static_cast<OrderPicker&>(w).Command5); });
    Click(s.Command2);
    purchaserPickerConfirmsAlone();
    Click(s.Command1);
    workerRunsToTheEnd();
    Enter(s.Text3, "04-02-20");
    Press(s.Text4, Qt::Key_Return);
    EXPECT_EQ(LinesOf(s.List2), (QStringList{"1002", "1004"}));
    Press(s.Text1, Qt::Key_Escape);
  });
  // The order shows which key or button opens which picker: "?" and Command2 the order picker
  // Form12, "L" and Command1 the purchaser picker Form14.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form12", "Form14", "Form12", "Form14", "Form15"}));
}

}  // namespace
}  // namespace wv::testing
