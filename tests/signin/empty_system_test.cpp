// The first-run check and notice: shown once, right after the main window
// opens, when units, departments, grades and warehouses are all empty.
#include <QTest>

#include "signin/emptysystem.h"
#include "signin/mainwindow.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

using EmptySystemTest = WindowTest;

// The four tables that decide whether the system counts as empty; one record in any of them is
// enough to suppress the notice. The tests run the main window's timer handler, by hand or by the
// real timer, and read from the desk which modal windows appeared and in what order. Steps for
// those windows must be queued before the tick, since the tick shows them. EmptySystemCheck holds
// on to what it read until the forms are unloaded.
const char* const kTables[] = {"Unitage.lgr", "Dept.lgr", "Rating.lgr", "Warehouse.lgr"};

TEST_F(EmptySystemTest, NoticeShowsOnceWhenTheFourTablesAreEmpty) {
  writeLines("Classes.lgr", {"\"01\",\"五金\""});  // categories play no part
  MainWindow& w = forms::Get<MainWindow>();
  EXPECT_TRUE(w.Timer3->isActive());
  LeaveThrough(desk_, {"Form93", "Form47", "Form2"});
  w.timer3Tick();
  // The second call must add nothing to the list of shown windows.
  w.timer3Tick();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form93", "Form47", "Form2"}));
  EXPECT_FALSE(w.Timer3->isActive());
  for (const char* file : kTables) EXPECT_TRUE(exists(file)) << file << ": a missing table is created empty";
  EXPECT_EQ(forms::Get<EmptySystemCheck>().List5->count(), 1);
}

TEST_F(EmptySystemTest, AnyOneTableWithARecordMeansNoNotice) {
  for (const char* filled : kTables) {
    SCOPED_TRACE(filled);
    // All four files are emptied on each pass, so the record from the pass before cannot be what
    // suppresses the notice.
    for (const char* file : kTables) writeLines(file, {});
    writeLines(filled, {"\"1\",\"x\""});
    forms::Get<MainWindow>().timer3Tick();
    EXPECT_TRUE(desk_.modalShown().empty());
    // Without this the next pass would reuse the tables already read, and its own filled table
    // would go untested.
    forms::UnloadAll();
  }
}

TEST_F(EmptySystemTest, TheTimerAloneRunsTheCheckRightAfterTheLoad) {
  LeaveThrough(desk_, {"Form93", "Form47", "Form2"});
  MainWindow& w = forms::Get<MainWindow>();
  w.showModeless();
  QTRY_COMPARE_WITH_TIMEOUT(desk_.modalShown().size(), size_t{3}, 5000);
  // Gives a timer that was still running the chance to fire again before the list is compared a
  // second time.
  QTest::qWait(50);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form93", "Form47", "Form2"})) << "once only";
}

TEST_F(EmptySystemTest, TheCheckKeepsWhatItReadForTheRestOfTheRun) {
  EmptySystemCheck& check = forms::Get<EmptySystemCheck>();
  EXPECT_TRUE(check.systemIsEmpty());
  writeLines("Warehouse.lgr", {"\"201\",\"一号库\""});
  EXPECT_TRUE(forms::Get<EmptySystemCheck>().systemIsEmpty());
  forms::UnloadAll();
  // Fetched anew, since unloading ends the life of the object that check refers to.
  EmptySystemCheck& next = forms::Get<EmptySystemCheck>();
  EXPECT_FALSE(next.systemIsEmpty()) << "the next run reads the tables again";
  ASSERT_EQ(next.List4->count(), 1);
  EXPECT_EQ(next.List4->item(0)->text(), "201");
}

TEST_F(EmptySystemTest, NoticeLeadsThroughTheAccessPromptAndRefusesItsCloseBox) {
  desk_.onModal("Form93", [](Window& notice) {
    EXPECT_EQ(notice.windowTitle(), Q("通知"));
    EXPECT_EQ(Ctl<Label>(notice, "Label1")->text(),
              QString(28, ' ') + Q("通  知") + QString(112, ' ') +
                  Q("系统现在是空的系统，在使用之前必须在POS管理中建立各项基本资料方可使用，否则将对以后的使用带来不便！请务必尊守。"));
    // The close box is refused, so Command1 is the way out that this step takes; the prompt,
    // Form47, follows it.
    EXPECT_FALSE(notice.close());
    EXPECT_FALSE(notice.isClosed());
    Click(Ctl<CommandButton>(notice, "Command1"));
    EXPECT_TRUE(notice.isClosed());
  });
  LeaveThrough(desk_, {"Form47", "Form2"});
  forms::Get<MainWindow>().timer3Tick();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form93", "Form47", "Form2"}))
      << "never the settings menu directly";
}

}  // namespace
}  // namespace wv::testing
