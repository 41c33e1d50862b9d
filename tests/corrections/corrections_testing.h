#pragma once
// Shared helpers of the stock correction tests: a signed-in operator, a
// product file, and the steps that drive the modifier, the editor and the
// quantity prompt as a user would.
#include <functional>

#include "corrections/stockdatamodifier.h"
#include "corrections/stockrecordeditor.h"
#include "session/sharedstate.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {

class CorrectionsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Shared().Label9->setText("7");
    writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝")), ProductLine(P("B2", "扳手"))});
    writeLines("ShiLined.lgr", {"3005"});
  }

  // Shows the modifier and runs the step inside; then leaves it by its
  // close box when the step has not left it.  The steps given before for
  // the editor, the prompt and the windows after the modifier are queued
  // in the order they show: the first editor visit with every prompt of
  // it, the further editor visits, then the windows after.
  void withModifier(std::function<void(StockDataModifier&)> step) {
    desk_.onModal("Form63", [step](Window& w) {
      auto& m = static_cast<StockDataModifier&>(w);
      step(m);
      if (!m.isClosed()) m.close();
    });
    for (size_t i = 0; i < editorSteps_.size(); ++i) {
      desk_.onModal("Form64", editorSteps_[i]);
      if (i == 0)
        for (auto& p : promptSteps_) desk_.onModal("Form69", p);
    }
    for (auto& [name, after] : afterSteps_) desk_.onModal(name, after);
    editorSteps_.clear();
    promptSteps_.clear();
    afterSteps_.clear();
    forms::Get<StockDataModifier>().showModal();
  }
  // The step run in the editor at its next visit.
  void inEditor(std::function<void(StockRecordEditor&)> step) {
    editorSteps_.push_back([step](Window& w) { step(static_cast<StockRecordEditor&>(w)); });
  }
  // The step run in the quantity prompt when it next shows.
  void inPrompt(std::function<void(LossReturnQuantityPrompt&)> step) {
    promptSteps_.push_back([step](Window& w) { step(static_cast<LossReturnQuantityPrompt&>(w)); });
  }
  // Types the quantity into the prompt, presses Enter, then 确定.
  void answerPrompt(const QString& quantity) {
    inPrompt([quantity](LossReturnQuantityPrompt& p) {
      EXPECT_EQ(p.windowTitle(), Q("数量"));
      EXPECT_EQ(p.Text1->text(), "");
      Enter(p.Text1, quantity);
      EXPECT_EQ(p.focusWidget(), p.Command1);
      Click(p.Command1);
    });
  }
  // A window shown once the modifier has gone.
  void afterModifier(const QString& form, ScriptedDesktop::Step step) { afterSteps_.push_back({form, step}); }

  // Clicks the row of the modifier's stock list, then the button.
  static void clickRowThen(StockDataModifier& m, int row, CommandButton* button) {
    ClickRow(m.List2, row);
    Click(button);
  }

 private:
  std::vector<ScriptedDesktop::Step> editorSteps_, promptSteps_;
  std::vector<std::pair<QString, ScriptedDesktop::Step>> afterSteps_;
};

}  // namespace wv::testing
