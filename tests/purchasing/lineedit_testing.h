#pragma once
// The fixture of the line search and line editor tests: pending lines on
// file, an employee with the edit right who is no trainee, and the road from
// the search window to the editor, taken with keys.
#include "datafiles/purchaseedits.h"
#include "purchase_testing.h"
#include "purchasing/lineeditor.h"
#include "purchasing/linesearch.h"

namespace wv::testing {

class LineEditTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Shared().Label11->setText("Y");
    Shared().Label12->setText("N");
    writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "5", "1002"),
                               PendingLine("A200", "02", "2004", "7", "1003", "04-02-21"),
                               PendingLine("A300", "01", "2003", "9", "1004")});
  }

  using WorkerStep = std::function<void(PurchaseSearchWorker&)>;
  // 确定, then the worker's timer until it closes by itself.
  static void RunToTheEnd(PurchaseSearchWorker& worker) {
    Click(worker.Command1);
    while (!worker.isClosed()) worker.timer1Tick();
  }
  void workerRunsToTheEnd() {
    desk_.onModal("Form15", [](Window& w) { RunToTheEnd(static_cast<PurchaseSearchWorker&>(w)); });
  }
  // The three conditions typed with Enter, then Enter on the proposed "Y",
  // and step in the worker.
  void search(PurchaseLineSearch& s, const QString& order = {}, const QString& purchaser = {}, const QString& date = {},
              WorkerStep step = RunToTheEnd) {
    Enter(s.Text1, order);
    Enter(s.Text2, purchaser);
    Enter(s.Text3, date);
    desk_.onModal("Form15", [step](Window& w) { step(static_cast<PurchaseSearchWorker&>(w)); });
    Press(s.Text4, Qt::Key_Return);
  }
  // Inside the search window: every line listed, result `row` chosen with
  // Enter, and `step` run in the editor once its timer has shown the line.
  // The step leaves the editor; then `after` runs in the search window,
  // which is left by Esc.
  void inEditor(int row, std::function<void(PurchaseLineEditor&)> step,
                std::function<void(PurchaseLineSearch&)> after = {}) {
    runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
      search(s);
      desk_.onModal("Form16", [&](Window& w) {
        auto& editor = static_cast<PurchaseLineEditor&>(w);
        editor.timer1Tick();
        step(editor);
      });
      s.List1->setListIndex(row);
      Press(s.List1, Qt::Key_Return);
      if (after) after(s);
      Press(s.Text1, Qt::Key_Escape);
    });
  }
};

}  // namespace wv::testing
