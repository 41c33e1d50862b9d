// The line editor beside a posting step cut short: the step has raised the
// stock by its lines and waits for the next run, which finds them again by
// their content.  Until a run has finished it, the editor changes and
// removes none of them; the other lines it edits as ever.
#include <functional>

#include "datafiles/acceptedlines.h"
#include "datafiles/stockrecord.h"
#include "lineedit_testing.h"
#include "posting/postingrun.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

struct Killed {};

Stamp PostingClock() { return Stamp{2004, 3, 1, 9, 5, 0}; }

const char* const kHeld =
    "这条采购记录属于一次中断了的入库过账（库存可能已按它增加），现在不能修改或删除，资料保持原样。\n"
    "请先在入库验收中再次过账，完成这次过账。";

class WaitingStepTest : public LineEditTest {
 protected:
  void SetUp() override {
    LineEditTest::SetUp();
    writeLines("Stackdata.lgr", {StockLine("A100", "01", "10", "04-01-05", "0", "10", "1000", "D1", "C7")});
    writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "5", "1010"), PendingLine("A200", "02", "2004", "7", "1011")});
  }
  // Ledgerpost's first step, one line to a step, stopped as a kill would
  // stop it right after it raised the stock: line 1010 is in the stock and
  // still pending, and the journal names it.
  void cutTheFirstStep() {
    PostingRun run(RealFiles(), PostingClock, 1);
    run.setAfterWrite([](const std::string& file) {
      if (file == "Stackdata.lgr") throw Killed{};
    });
    EXPECT_THROW(run.step(), Killed);
    ASSERT_TRUE(exists("Postlog.lgr"));
    ASSERT_EQ(FindStockRecord("Stackdata.lgr", "A100", "01")->balance, "15");
  }
  // A posting run of `steps` steps (0: to its end); false when it failed.
  static bool post(int steps = 0) {
    PostingRun run(RealFiles(), PostingClock, 1);
    for (int done = 0; steps == 0 || done < steps; ++done) {
      const PostingStep::Status status = run.step().status;
      if (status == PostingStep::Failed) return false;
      if (status == PostingStep::Finished) break;
    }
    return true;
  }
  // Save, then delete, each answered Yes: each asks its question, then is
  // refused with a second message, which `refusal` checks; the pending
  // lines and the boxes stay as they were.
  void expectSaveAndDeleteRefused(PurchaseLineEditor& e,
                                  const std::function<void(const ScriptedDesktop::Shown&)>& refusal) {
    const std::string pending = readBytes("Stodata.lgr");
    const QString typed = e.Text7->text();
    for (CommandButton* button : {e.Command1, e.Command2}) {
      SCOPED_TRACE(button->text().toStdString());
      desk_.clearRecords();
      desk_.answer(Answer::Yes);
      Click(button);
      ASSERT_EQ(desk_.messages().size(), 2u);
      refusal(desk_.messages()[1]);
      EXPECT_EQ(readBytes("Stodata.lgr"), pending);
      EXPECT_EQ(e.Text7->text(), typed) << "the boxes stay";
    }
  }
  Lines historySerials() {
    Lines serials;
    for (const AcceptedLineRecord& r : LoadTyped<AcceptedLineRecord>("Stofull.lgr")) serials.push_back(r.serial);
    return serials;
  }
};

TEST_F(WaitingStepTest, ALineOfAStepCutShortIsNeitherSavedNorDeletedUntilARunFinishesIt) {
  cutTheFirstStep();
  const std::string stock = readBytes("Stackdata.lgr");
  inEditor(0, [&](PurchaseLineEditor& e) {
    ASSERT_EQ(e.Text11->text(), "1010");
    Enter(e.Text7, "7");
    expectSaveAndDeleteRefused(e, [](const ScriptedDesktop::Shown& refusal) {
      EXPECT_EQ(refusal.text, Q(kHeld));
      EXPECT_EQ(refusal.title, Q("警告："));
      EXPECT_EQ(refusal.icon, Icon::Exclamation);
    });
    Press(e.Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock);
  for (const char* file : {"Redact.lgr", "Redactcks.lgr", "Operate.lgr"}) EXPECT_FALSE(exists(file)) << file;

  // A run's first step finishes the step; then the lines left pending are
  // edited as ever, and the next run posts each line once.
  ASSERT_TRUE(post(1));
  EXPECT_FALSE(exists("Postlog.lgr"));
  EXPECT_EQ(readLines("Stodata.lgr"), Lines{PendingLine("A200", "02", "2004", "7", "1011")});
  inEditor(0, [&](PurchaseLineEditor& e) {
    ASSERT_EQ(e.Text11->text(), "1011");
    Enter(e.Text7, "8");
    desk_.answer(Answer::Yes);
    Click(e.Command1);
    EXPECT_EQ(readLines("Stodata.lgr"), Lines{PendingLine("A200", "02", "2004", "8", "1011")});
    Press(e.Text1, Qt::Key_Escape);
  });
  ASSERT_TRUE(post());
  ASSERT_TRUE(post());
  EXPECT_EQ(historySerials(), (Lines{"1010", "1011"}));
  EXPECT_EQ(FindStockRecord("Stackdata.lgr", "A100", "01")->balance, "15");
  EXPECT_EQ(FindStockRecord("Stackdata.lgr", "A200", "02")->balance, "8");
}

// Only the lines the step names are held: the others are saved and deleted
// while it waits, and the run that finishes it posts what is left once.
TEST_F(WaitingStepTest, TheLinesTheStepDoesNotNameAreEditedWhileItWaits) {
  cutTheFirstStep();
  inEditor(1, [&](PurchaseLineEditor& e) {
    ASSERT_EQ(e.Text11->text(), "1011");
    Enter(e.Text7, "9");
    desk_.answer(Answer::Yes);
    Click(e.Command1);
    EXPECT_EQ(readLines("Stodata.lgr"), (Lines{PendingLine("A100", "01", "2003", "5", "1010"),
                                              PendingLine("A200", "02", "2004", "9", "1011")}));
    Press(e.Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(desk_.messages().size(), 1u) << "the save question alone";
  ASSERT_TRUE(post());
  EXPECT_EQ(historySerials(), (Lines{"1010", "1011"}));
  EXPECT_EQ(FindStockRecord("Stackdata.lgr", "A100", "01")->balance, "15");
  EXPECT_EQ(FindStockRecord("Stackdata.lgr", "A200", "02")->balance, "9");
}

// A journal that cannot be read cannot tell which lines it names: the
// editor then changes none, and says why.
TEST_F(WaitingStepTest, WithAJournalThatCannotBeReadNoLineChanges) {
  writeLines("Postlog.lgr", {R"("post","half)"});
  inEditor(1, [&](PurchaseLineEditor& e) {
    Enter(e.Text7, "9");
    expectSaveAndDeleteRefused(e, [](const ScriptedDesktop::Shown& refusal) {
      EXPECT_NE(refusal.text.indexOf("Postlog.lgr"), -1) << refusal.text.toStdString();
    });
    Press(e.Text1, Qt::Key_Escape);
  });
  for (const char* file : {"Redact.lgr", "Redactcks.lgr", "Operate.lgr"}) EXPECT_FALSE(exists(file)) << file;
}

}  // namespace
}  // namespace wv::testing
