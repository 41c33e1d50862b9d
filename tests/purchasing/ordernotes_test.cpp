// The order notes: the fields filled in order, the refusals, the delivery
// method from the code picker, and the saved line.
#include "reference/codepicker.h"
#include "purchase_testing.h"

namespace wv::testing {
namespace {

// The notes window takes the order it belongs to from the purchase window, so withNotes fills that
// window's three header boxes before it opens the notes. pickMethod scripts the code picker for
// the delivery method, and the tests then read the single line saved in Append.lgr, or check that
// the file was not created.
class OrderNotesTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    // Row 0 of the picker is 汽运 and row 1 is 自提; pickMethod takes these row numbers.
    writeLines("Manner.lgr", {QuotedLine({"1", "汽运"}), QuotedLine({"2", "自提"})});
  }
  // A purchase window holding an order, and the notes window over it.
  void withNotes(std::function<void(OrderNotes&)> step) {
    PurchaseWindow& order = forms::Get<PurchaseWindow>();
    order.Text1->setText("2006");
    order.Text2->setText("101");
    order.Text3->setText("04-03-01");
    runThenLeave<OrderNotes>(step);
  }
  // A negative row cancels the picker. The call has to come before the key or click that opens it.
  void pickMethod(int row) {
    desk_.onModal("Form7", [row](Window& w) {
      auto& picker = static_cast<CodePicker&>(w);
      if (row < 0) {
        Click(picker.Command3);
        return;
      }
      ClickRow(picker.listNames, row);
      Click(picker.Command1);
    });
  }
};

// Return in a field enables the next one and moves the blue caption on to it, so the fields cannot
// be filled out of order.
TEST_F(OrderNotesTest, TheFourFieldsInOrderMakeOneLine) {
  withNotes([&](OrderNotes& w) {
    EXPECT_EQ(w.windowTitle(), Q("附加说明"));
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    Enter(w.Text1, "150");
    EXPECT_EQ(w.Text1->text(), "150.00");
    EXPECT_TRUE(w.Text2->isEnabled());
    EXPECT_EQ(w.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(w.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    Enter(w.Text2, Q("京A123"));
    pickMethod(0);
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(w.Text3->text(), Q("汽运"));
    EXPECT_EQ(focus(w), w.Text4);
    Enter(w.Text4, Q("加急"));
    EXPECT_EQ(focus(w), w.Command2);
    Press(w.Command2, Qt::Key_Return);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(readLines("Append.lgr"),
            std::vector<std::string>{Q("\"2006\",\"101\",\"04-03-01\",\"150.00\",\"京A123\",\"汽运\",\"加急\"").toStdString()});
}

// The text gets ".00" added when it has no point, and an empty one becomes "0.00". So "150.5" is
// kept with its one decimal, and "abc" turns into "abc.00" without a message.
TEST_F(OrderNotesTest, FreightCostsAreMoneyTextsButNotTestedAsNumbers) {
  struct Case {
    const char *typed, *kept;
  } cases[] = {{"", "0.00"}, {"150", "150.00"}, {"150.5", "150.5"}, {"abc", "abc.00"}};
  withNotes([&](OrderNotes& w) {
    for (const Case& c : cases) {
      Enter(w.Text1, Q(c.typed));
      EXPECT_EQ(w.Text1->text(), Q(c.kept)) << c.typed;
      // Esc goes back to the freight cost and disables Text2 again, which readies the window for
      // the next case.
      Press(w.Text2, Qt::Key_Escape);
      EXPECT_FALSE(w.Text2->isEnabled());
    }
  });
}

TEST_F(OrderNotesTest, ACommaOrQuoteIsRefusedInPlace) {
  withNotes([&](OrderNotes& w) {
    Enter(w.Text1, "1,5");
    EXPECT_EQ(desk_.messages().back().text, Q("这项目之中有特殊字符<,>,请删除。"));
    EXPECT_EQ(desk_.messages().back().title, Q("警告："));
    // The next field staying disabled is the sign that the refused text was not accepted.
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_EQ(w.Text1->selectedText(), "1,5");
    Enter(w.Text1, "15");
    Enter(w.Text2, "A\"1");
    EXPECT_EQ(desk_.messages().back().title, Q("提示："));
    EXPECT_FALSE(w.Text3->isEnabled());
  });
  EXPECT_FALSE(exists("Append.lgr"));
}

// Esc disables the later fields but keeps their texts, so going forward again takes just Return in
// each. The cost is already "10.00" on the second pass and gets no further ".00".
TEST_F(OrderNotesTest, EscGoesBackAndKeepsTheTexts) {
  withNotes([&](OrderNotes& w) {
    Enter(w.Text1, "10");
    Enter(w.Text2, "V1");
    pickMethod(-1);
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(w.Text3->text(), "") << "the cancelled picker writes nothing";
    Enter(w.Text4, "R");
    Press(w.Text4, Qt::Key_Escape);
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_FALSE(w.Text4->isEnabled());
    EXPECT_EQ(focus(w), w.Text1);
    Press(w.Text1, Qt::Key_Return);
    Press(w.Text2, Qt::Key_Return);
    pickMethod(1);
    Press(w.Text3, Qt::Key_Return);  // empty: the picker again
    pickMethod(-1);
    Click(w.Command1);  // ".." cancelled keeps the method chosen
    EXPECT_EQ(w.Text3->text(), Q("自提"));
    // Text4 still holds the "R" from before Esc, and the saved line must contain it.
    Press(w.Text4, Qt::Key_Return);
    Click(w.Command2);
  });
  EXPECT_EQ(readLines("Append.lgr"),
            std::vector<std::string>{Q("\"2006\",\"101\",\"04-03-01\",\"10.00\",\"V1\",\"自提\",\"R\"").toStdString()});
}

// The line is written by Command2 alone, so closing with Esc leaves no file even though a cost was
// entered.
TEST_F(OrderNotesTest, EscInTheFreightCostClosesWithoutALine) {
  withNotes([&](OrderNotes& w) {
    Enter(w.Text1, "10");
    Press(w.Text2, Qt::Key_Escape);
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_FALSE(exists("Append.lgr"));
}

}  // namespace
}  // namespace wv::testing
