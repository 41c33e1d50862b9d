// The message box of three buttons, Cancel, Try Again and Continue: on the
// program's desktop each button answers for itself, by its key or Esc; on
// the scripted desktop the queued answer comes back.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "desktop/qtdesktop.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using ThreeButtonBoxTest = WindowTest;

// The title is left empty, so the box must fall back to the program's title. The spaces around the
// text belong to it and must reach the box untrimmed.
const MessageBoxText kBox{Q("    对不起！这文件已受到严重的破坏，不能继续！    "), {}, Icon::Exclamation,
                          Buttons::CancelTryContinue};

TEST_F(ThreeButtonBoxTest, TheProgramsBoxShowsTheThreeButtonsAndEachKeyAnswers) {
  // The box is asked of this desktop directly, so a real QMessageBox opens instead of the scripted
  // desktop's queued answer coming back.
  QtDesktop qt;
  struct Case {
    int key;
    Answer answer;
  };
  for (const Case& c : {Case{Qt::Key_Escape, Answer::Cancel}, Case{Qt::Key_T, Answer::TryAgain},
                        Case{Qt::Key_C, Answer::Continue}}) {
    SCOPED_TRACE(c.key);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool found = false;
    // message() returns only when the box is answered, so the look at the box is queued beforehand
    // and runs from the box's own event loop.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        found = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        // The key comes after everything has been read, because it closes the box.
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        QTimer::singleShot(5000, box, [box] { box->done(QMessageBox::Rejected); });  // never hang
        return;
      }
    });
    const Answer a = qt.message(kBox);
    ASSERT_TRUE(found);
    EXPECT_EQ(title, Q("澄岚库存管理系统1.0V"));
    EXPECT_EQ(text, kBox.text);
    EXPECT_EQ(icon, QMessageBox::Warning);
    // The order of the buttons depends on the platform's style, so both lists are sorted before
    // they are compared.
    buttons.sort();
    QStringList expected{Q("取消"), Q("重试(&T)"), Q("继续(&C)")};
    expected.sort();
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(a, c.answer);
  }
}

// Answers are used up in the order they were queued: Continue for the first box, TryAgain for the
// second. None is missing at the end, so unanswered() stays 0.
TEST_F(ThreeButtonBoxTest, TheScriptedBoxGivesTheQueuedAnswers) {
  desk_.answer(Answer::Continue);
  desk_.answer(Answer::TryAgain);
  EXPECT_EQ(Message(kBox.text, {}, Icon::Exclamation, Buttons::CancelTryContinue), Answer::Continue);
  EXPECT_EQ(Message(kBox.text, {}, Icon::Exclamation, Buttons::CancelTryContinue), Answer::TryAgain);
  ASSERT_EQ(desk_.messages().size(), 2u);
  EXPECT_EQ(desk_.messages()[1].buttons, Buttons::CancelTryContinue);
  EXPECT_EQ(desk_.unanswered(), 0);
}

}  // namespace
}  // namespace wv::testing
