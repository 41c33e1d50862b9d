// The window base: load on touch, modal shows and hand-overs, keys, the
// close box, and ending the program.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "desktop/desktop.h"
#include "desktop/qtdesktop.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

// These counts live outside the window because a closed window is replaced by a new object, and
// the tests count loads and unloads across both.
int loads = 0;
int unloads = 0;

class Probe : public Window {
 public:
  Probe() : Window("FormProbe") {
    Text1 = add<TextBox>("Text1", 120, 8070, 3585, 255);
    Command1 = add<CommandButton>("Command1", 300, 180, 4005, 495);
    List1 = add<ListBox>("List1", 0, 600, 1500, 1500);
    Text1->onChange = [this] { ++changes; };
    Command1->onClick = [this] { ++clicks; };
    List1->onClick = [this] { ++listClicks; };
  }
  void load() override { ++loads; }
  void unload() override { ++unloads; }
  // Returning true marks F9 as dealt with. All other keys return false and go on to the control
  // that has the focus, which is how Return still reaches the button.
  bool formKey(QKeyEvent* e) override {
    if (e->key() == Qt::Key_F9) {
      ++f9;
      return true;
    }
    return false;
  }
  TextBox* Text1;
  CommandButton* Command1;
  ListBox* List1;
  int changes = 0, clicks = 0, listClicks = 0, f9 = 0;
};

class Second : public Window {
 public:
  Second() : Window("FormSecond") {}
};

class WindowBaseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The counts are shared by all the tests here, so those left by an earlier test would spoil
    // the exact numbers expected.
    loads = unloads = 0;
  }
};

// Get() returns the same object until the window is closed. Closing runs unload() and makes
// Loaded() false at once; after FlushClosed() the next Get() builds and loads a new window. The
// text "kept" serves as a mark: its absence shows that the second window is not the first one
// reused.
TEST_F(WindowBaseTest, TouchLoadsOnceAndClosingStartsAfresh) {
  Probe& p = forms::Get<Probe>();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(p.isVisible()) << "a touched window loads hidden";
  EXPECT_EQ(&forms::Get<Probe>(), &p);
  EXPECT_EQ(loads, 1);
  p.Text1->setText("kept");
  p.closeWindow();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(forms::Loaded<Probe>());
  forms::FlushClosed();
  Probe& fresh = forms::Get<Probe>();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(fresh.Text1->text(), "");
}

TEST_F(WindowBaseTest, ControlsAreNamedAndPlacedByTwips) {
  Probe& p = forms::Get<Probe>();
  EXPECT_EQ(p.objectName(), "FormProbe");
  EXPECT_EQ(p.Text1->objectName(), "Text1");
  // Fifteen twips make one pixel here: 120, 8070, 3585 and 255 become 8, 538, 239 and 17. The
  // button's 300, 180, 4005 and 495 become 20, 12, 267 and 33 in the same way.
  EXPECT_EQ(p.Text1->geometry(), QRect(8, 538, 239, 17));
  EXPECT_EQ(p.Command1->geometry(), QRect(20, 12, 267, 33));
}

TEST_F(WindowBaseTest, SettingATextRunsItsChangeHandlerEveryTime) {
  Probe& p = forms::Get<Probe>();
  p.Text1->setText("12");
  p.Text1->setText("12");
  EXPECT_EQ(p.changes, 2) << "asking the same text again must answer again";
  Type(p.Text1, "3");
  EXPECT_EQ(p.changes, 3);
  EXPECT_EQ(p.Text1->text(), "123");
}

// Choosing row 1 twice counts two clicks, although the second choice changes nothing. Index -1
// means no selection; setting it, or emptying the list, must leave the count at 2.
TEST_F(WindowBaseTest, ListSelectionRunsItsHandlerButClearingDoesNot) {
  Probe& p = forms::Get<Probe>();
  p.List1->addItems({"a", "b"});
  p.List1->setListIndex(1);
  p.List1->setListIndex(1);
  EXPECT_EQ(p.listClicks, 2);
  p.List1->setListIndex(-1);
  EXPECT_EQ(p.listClicks, 2);
  EXPECT_EQ(p.List1->listIndex(), -1);
  p.List1->clearList();
  EXPECT_EQ(p.listClicks, 2);
}

TEST_F(WindowBaseTest, EnterOnAButtonPressesItOnceAndEscClosesNothing) {
  Probe& p = forms::Get<Probe>();
  // The step has to be queued before showModal(), which runs it and comes back only when the
  // window has closed.
  desk_.onModal("FormProbe", [](Window& w) {
    auto& probe = static_cast<Probe&>(w);
    Press(probe.Command1, Qt::Key_Return);
    Press(probe.Text1, Qt::Key_Escape);
    Press(&probe, Qt::Key_Escape);
    Press(probe.Text1, Qt::Key_F9);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(probe.f9, 1) << "window keys come first";
    EXPECT_FALSE(probe.isClosed()) << "Esc closes only where a window says so";
    probe.closeWindow();
  });
  p.showModal();
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"FormProbe"});
}

TEST_F(WindowBaseTest, RefusedCloseBoxKeepsTheWindowOpen) {
  Probe& p = forms::Get<Probe>();
  p.setRefuseCloseBox(true);
  p.show();
  EXPECT_FALSE(p.close());
  EXPECT_FALSE(p.isClosed());
  EXPECT_TRUE(p.isVisible());
  p.setRefuseCloseBox(false);
  p.close();
  EXPECT_TRUE(p.isClosed()) << "an ordinary window unloads through its close box";
  // The count of one also shows that the refused attempt above did not run unload().
  EXPECT_EQ(unloads, 1);
}

TEST_F(WindowBaseTest, HandingOverNestsNoDeeper) {
  // Two windows handing over to each other two hundred times.
  int handovers = 0;
  // Each step queues the other, so both must be declared before either is filled in. They are
  // captured by reference and have to outlive the showModal() call below.
  std::function<void(Window&)> probeStep, secondStep;
  probeStep = [&](Window& w) {
    // The first window is an FormProbe, so its step sees the odd counts and the other step the
    // even ones. Counts 1 to 200 hand over; the step that reaches 201 only closes, which gives 201
    // windows shown.
    if (++handovers > 200) return w.closeWindow();
    // The next window's step is queued before the hand-over, so that it is there when that window
    // shows.
    desk_.onModal("FormSecond", secondStep);
    w.closeThenShow<Second>();
  };
  secondStep = [&](Window& w) {
    ++handovers;
    desk_.onModal("FormProbe", probeStep);
    w.closeThenShow<Probe>();
  };
  desk_.onModal("FormProbe", probeStep);
  forms::Get<Probe>().showModal();
  EXPECT_EQ(handovers, 201);
  EXPECT_EQ(desk_.maxModalDepth(), 1);
  ASSERT_EQ(desk_.modalShown().size(), 201u);
  EXPECT_EQ(desk_.modalShown()[1], "FormSecond");
}

// A window that nothing placed opens in the middle of the screen, where
// the window system would have put it in a corner; a window placed keeps
// its place.
TEST_F(WindowBaseTest, AWindowNothingPlacedOpensCentredAndAPlacedOneWhereItWasPut) {
  desk_.onModal("FormProbe", [](Window& w) {
    ExpectCentred(w);
    w.closeWindow();
  });
  forms::Get<Probe>().showModal();
  Second& placed = forms::Get<Second>();
  placed.setClientTwips(3000, 2000);
  placed.move(7, 9);
  desk_.onModal("FormSecond", [](Window& w) {
    EXPECT_EQ(w.pos(), QPoint(7, 9));
    w.closeWindow();
  });
  placed.showModal();
}

TEST_F(WindowBaseTest, EndingFromNestedWindowsShowsNothingFurther) {
  desk_.onModal("FormProbe", [&](Window&) {
    // This step leaves its window open on purpose: ending the program alone must make showModal()
    // return, so that the outer step goes on.
    desk_.onModal("FormSecond", [&](Window&) { TheDesktop().endProgram(); });
    forms::Get<Second>().showModal();
    // Once ending, neither windows nor boxes are shown.
    EXPECT_EQ(Message("late", {}, Icon::None, Buttons::YesNo), Answer::Cancel);
    forms::Get<Probe>().showModal();
  });
  forms::Get<Probe>().showModal();
  EXPECT_TRUE(desk_.ended());
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"FormProbe", "FormSecond"}));
}

TEST_F(WindowBaseTest, MessageBoxesTakeTheProgramTitleAndQueuedAnswers) {
  QStringList faults;
  // Faults are gathered in a list here, so that the test can check the ones it causes on purpose.
  desk_.setFaultReporter([&](const QString& f) { faults << f; });
  desk_.answer(Answer::Yes);
  EXPECT_EQ(Message(Q("保存吗？"), {}, Icon::Question, Buttons::YesNo), Answer::Yes);
  EXPECT_EQ(Message(Q("好"), Q("警告："), Icon::Exclamation), Answer::Ok);
  EXPECT_TRUE(faults.isEmpty()) << "an OK box has one way out and needs no answer";
  // No answer is left in the queue, so the box gives No, counts as unanswered and reports one
  // fault that quotes its text.
  EXPECT_EQ(Message(Q("再问"), {}, Icon::Question, Buttons::YesNo), Answer::No);
  ASSERT_EQ(desk_.messages().size(), 3u);
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[1].title, Q("警告："));
  EXPECT_EQ(desk_.messages()[1].icon, Icon::Exclamation);
  EXPECT_EQ(desk_.unanswered(), 1);
  ASSERT_EQ(faults.size(), 1) << "a box with a choice and no queued answer";
  EXPECT_TRUE(faults[0].contains(Q("再问"))) << faults[0].toStdString();
}

// The scripted desktop closes nothing a user could not: each breach is a
// fault that names the window or the box, and the window is closed only so
// that the test can go on.
TEST_F(WindowBaseTest, StrictDesktopFaultsWindowsLeftOpenAndUnusedQueues) {
  QStringList faults;
  desk_.setFaultReporter([&](const QString& f) { faults << f; });

  Probe& p = forms::Get<Probe>();
  p.setRefuseCloseBox(true);
  // An empty step leaves the window open, which is the breach wanted here. The window also refuses
  // its close box, yet the desktop must still get rid of it after the fault.
  desk_.onModal("FormProbe", [](Window&) {});
  p.showModal();
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults[0].contains("FormProbe") && faults[0].contains("still open")) << faults[0].toStdString();
  EXPECT_FALSE(forms::Loaded<Probe>()) << "closed after the fault, so the test goes on";

  forms::FlushClosed();
  forms::Get<Second>().showModal();
  ASSERT_EQ(faults.size(), 2);
  EXPECT_TRUE(faults[1].contains("FormSecond") && faults[1].contains("no step")) << faults[1].toStdString();

  // A step queued for another window does not drive this one.
  desk_.onModal("FormProbe", [](Window& w) { w.closeWindow(); });
  forms::Get<Second>().showModal();
  ASSERT_EQ(faults.size(), 3);
  EXPECT_TRUE(faults[2].contains("FormSecond")) << faults[2].toStdString();

  desk_.answer(Answer::Retry);
  // The step for the other window was not used up by the wrong one. It is listed before the queued
  // answer, and the two calls below use up both without a new fault.
  EXPECT_EQ(desk_.leftOver(), (QStringList{"step for FormProbe", "answer Retry"}));
  forms::Get<Probe>().showModal();
  EXPECT_EQ(Message(Q("重试？"), {}, Icon::Question, Buttons::RetryCancel), Answer::Retry);
  EXPECT_TRUE(desk_.leftOver().isEmpty());
  EXPECT_EQ(faults.size(), 3);
}

// The program's message box, offscreen: the box a user sees carries the
// program title, the text, the icon and the buttons, and answers to keys.
TEST_F(WindowBaseTest, QtMessageBoxShowsTitleTextIconAndButtonsAndAnswersKeys) {
  QtDesktop qt;
  struct Case {
    MessageBoxText box;
    QString title;
    QMessageBox::Icon icon;
    QStringList buttons;
    int key;
    Answer answer;
  };
  // The two rows with the same question differ only in key and answer, which shows that each
  // button answers for itself. An empty title in a row must come out as the program's title.
  const std::vector<Case> cases = {
      {{Q("删除吗？"), {}, Icon::Question, Buttons::YesNo}, Q("澄岚库存管理系统1.0V"), QMessageBox::Question,
       {Q("是(&Y)"), Q("否(&N)")}, Qt::Key_N, Answer::No},
      {{Q("删除吗？"), {}, Icon::Question, Buttons::YesNo}, Q("澄岚库存管理系统1.0V"), QMessageBox::Question,
       {Q("是(&Y)"), Q("否(&N)")}, Qt::Key_Y, Answer::Yes},
      {{Q("数据有误"), Q("警告："), Icon::Exclamation, Buttons::Ok}, Q("警告："), QMessageBox::Warning,
       {Q("确定")}, Qt::Key_Return, Answer::Ok},
      {{Q("出错"), {}, Icon::Critical, Buttons::OkCancel}, Q("澄岚库存管理系统1.0V"), QMessageBox::Critical,
       {Q("确定"), Q("取消")}, Qt::Key_Escape, Answer::Cancel},
      {{Q("完成"), {}, Icon::Information, Buttons::RetryCancel}, Q("澄岚库存管理系统1.0V"),
       QMessageBox::Information, {Q("重试(&R)"), Q("取消")}, Qt::Key_R, Answer::Retry},
  };
  for (const Case& c : cases) {
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QStringList seenButtons;
    bool found = false, missed = false;
    // The lambda refers to locals of this round. They are still alive when it runs, because
    // message() below does not return before the box is closed.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        found = true;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        for (QAbstractButton* b : box->buttons()) seenButtons << b->text();
        // A flag is needed besides the forced close: the row that expects Cancel could otherwise
        // pass on the rejection alone, without its key having worked.
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        // Should the key miss, the box is closed after a while: no hang.
        QTimer::singleShot(5000, box, [box, &missed] {
          missed = true;
          box->done(QMessageBox::Rejected);
        });
        return;
      }
    });
    Answer a = qt.message(c.box);
    const std::string what = c.box.text.toStdString() + " / key " + std::to_string(c.key);
    ASSERT_TRUE(found) << what;
    EXPECT_FALSE(missed) << what << ": the key did not answer the box";
    EXPECT_EQ(seenTitle, c.title) << what;
    EXPECT_EQ(seenText, c.box.text) << what;
    EXPECT_EQ(seenIcon, c.icon) << what;
    seenButtons.sort();
    QStringList expected = c.buttons;
    expected.sort();
    EXPECT_EQ(seenButtons, expected) << what;
    EXPECT_EQ(a, c.answer) << what;
  }
}

// The shape of the pointer the program sets over its windows now; the
// normal arrow when it sets none.
Qt::CursorShape PointerShape() {
  // Qt keeps override pointers on a stack and returns null when it is empty, so null has to be
  // told apart before the shape is read.
  const QCursor* set = QApplication::overrideCursor();
  return set ? set->shape() : Qt::ArrowCursor;
}

// The program's busy pointer, offscreen: a box shown in the middle of long
// work has the normal pointer over it, and the busy one comes back after; a
// pointer handed over to the next window stays until that window has been
// drawn, and goes while it shows.
TEST_F(WindowBaseTest, QtBusyPointerGivesWayToABoxAndStaysUntilTheNextWindowIsDrawn) {
  QtDesktop qt;
  // Puts the scripted desktop back when the test leaves by any way. It is declared after the Qt
  // desktop and so destroyed before it, which means the installed desktop never points at an
  // object already gone.
  struct Installed {
    Installed(Desktop* now, Desktop* after) : after_(after) { InstallDesktop(now); }
    ~Installed() { InstallDesktop(after_); }
    Desktop* after_;
  } installed(&qt, &desk_);

  // Starts with a shape that is not expected anywhere below, so the check fails if the timer never
  // finds the box.
  Qt::CursorShape overBox = Qt::BlankCursor;
  {
    const BusyPointer busy;
    EXPECT_EQ(PointerShape(), Qt::WaitCursor);
    QTimer::singleShot(0, [&overBox] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        overBox = PointerShape();
        box->done(QMessageBox::Accepted);
      }
    });
    qt.message({Q("第 3 行不是记录"), {}, Icon::None, Buttons::Ok});
    EXPECT_EQ(overBox, Qt::ArrowCursor);
    EXPECT_EQ(PointerShape(), Qt::WaitCursor) << "busy again after the box";
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  {
    BusyPointer busy;
    // After this call the end of the scope no longer takes the pointer away, unlike in the block
    // above, where it was gone as soon as the object was.
    busy.untilShown();
  }
  EXPECT_EQ(PointerShape(), Qt::WaitCursor) << "handed over: it stays";
  Second& next = forms::Get<Second>();
  EXPECT_EQ(PointerShape(), Qt::WaitCursor) << "still, until the window shows";
  bool wentWhileShown = false;
  int ticks = 0;
  QTimer poll;
  // Looks every 10 ms, from within showModal(), for the moment the pointer goes, and notes whether
  // the window was visible just then. Either branch must close the window, or showModal() would
  // not return; 500 looks make about 5 seconds.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QApplication::overrideCursor() == nullptr) {
      wentWhileShown = next.isVisible();
      poll.stop();
      next.closeWindow();
    } else if (++ticks == 500) {  // no hang should it never go
      poll.stop();
      next.closeWindow();
    }
  });
  poll.start(10);
  next.showModal();
  EXPECT_TRUE(wentWhileShown);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace wv::testing
