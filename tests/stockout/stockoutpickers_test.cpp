// The voucher, clerk and product pickers of both stock-out windows, opened
// from their window as a clerk opens them.
#include "products/producttable.h"
#include "stockout/stockoutpickers.h"
#include "stockout_testing.h"
#include "support/actions.h"

namespace wv::testing {
namespace {

// The real window with its pickers, and the practice window with its own.
struct Real {
  using Window = StockOutWindow;
  using Vouchers = VoucherPicker;
  using Clerks = ClerkPicker;
  using Products = StockOutProductPicker;
  static constexpr const char* kHeaders = "ShickTemp.lgr";
  static constexpr const char* kStock = "Stackdata.lgr";
  static constexpr const char* kLines = "Stackfull.lgr";
};
// Repeats the member names of Real, so a test body written against TypeParam compiles for either
// window and reads that window's own header, stock and line files. The product and staff files are
// the same for both.
struct Practice {
  using Window = PracticeStockOutWindow;
  using Vouchers = PracticeVoucherPicker;
  using Clerks = PracticeClerkPicker;
  using Products = PracticeStockOutProductPicker;
  static constexpr const char* kHeaders = "ShickTempY.lgr";
  static constexpr const char* kStock = "StackdataY.lgr";
  static constexpr const char* kLines = "StackfullY.lgr";
};

// Runs every typed test below once per set. In those tests the fixture is a dependent base class,
// so inherited members are reached through this->, and calls with explicit template arguments also
// need the word template.
template <class Set>
class StockOutPickerTest : public StockOutTest {
 protected:
  using W = typename Set::Window;
  void SetUp() override {
    StockOutTest::SetUp();
    // Two headers share number 5001 but differ in clerk and date, so a test can tell whether a
    // chosen number leads to the first or the last of them.
    writeLines(Set::kHeaders, {QuotedLine({"5001", "7", "04-02-01", "09:00", "张三"}),
                               QuotedLine({"5002", "8", "04-02-02", "10:00", "李四"}),
                               QuotedLine({"5001", "9", "04-02-09", "11:00", "王五"})});
    // Level S marks the entry that the clerk picker leaves out. The lower-case s of clerk 8, who
    // stays in the list, shows that the comparison heeds case.
    writeLines("Numbers.lgr", {ClerkLine("1", "采购", "S", "555"), ClerkLine("7", "张三", "V", "123"),
                               ClerkLine("8", "李四", "s"), ClerkLine("9", "王五", "")});
    // C5 has a default quantity of 2 and a minimum of 8, so one line takes its balance from 9 to
    // 7, below the minimum. A12 has neither and waits for a typed quantity.
    writeLines("Stockpile.lgr", {ProductLine(Product{"A12", "螺丝", "6901"}), ProductLine(Product{"C5", "扳手", "6903", "2", "8"})});
    writeLines(Set::kStock, {StockLine("A12", "01", "10", "4"), StockLine("C5", "01", "9", "1")});
  }
  // Opens the window, with a voucher whose header is saved when asked.
  void inWindow(bool withVoucher, std::function<void(W&)> step) {
    this->template runThenLeave<W>([&](W& w) {
      if (withVoucher) newVoucher(w);
      step(w);
    });
  }
  template <class Picker>
  void whenShown(std::function<void(Picker&)> step) {
    // The step has to be registered before the key or click that opens the picker, because it
    // works the picker while that call is still running. The name comes from the same type as the
    // cast, which keeps the cast valid.
    desk_.onModal(forms::Get<Picker>().objectName(), [step](Window& p) { step(static_cast<Picker&>(p)); });
  }
};

using Sets = ::testing::Types<Real, Practice>;
TYPED_TEST_SUITE(StockOutPickerTest, Sets);

TYPED_TEST(StockOutPickerTest, TheVoucherPickerGivesNumberClerkAndDateOfTheLastEqualHeader) {
  using Vouchers = typename TypeParam::Vouchers;
  this->inWindow(false, [&](auto& w) {
    this->template whenShown<Vouchers>([&](Vouchers& p) {
      EXPECT_EQ(p.windowTitle(), Q("出库单编号"));
      EXPECT_EQ(Rows(p.listNames), (QStringList{Q("5001\t\t7\t04-02-01\t09:00\t张三"), Q("5002\t\t8\t04-02-02\t10:00\t李四"),
                                                Q("5001\t\t9\t04-02-09\t11:00\t王五")}));
      EXPECT_EQ(p.listNames->listIndex(), -1);
      Click(p.Command4);
      EXPECT_FALSE(p.isClosed()) << "确定 without a row does nothing";
      // Row 0 is the 5001 header of clerk 7, yet the window ends up with clerk 9 and 04-02-09,
      // because the last header with the chosen number wins.
      ClickRow(p.listNames, 0);
      Click(p.Command4);
    });
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "5001");
    EXPECT_EQ(w.Text2->text(), "9");
    EXPECT_EQ(w.Text3->text(), "04-02-09");
    EXPECT_EQ(w.focusWidget(), w.Text20);
    // Enter in the date box saves the header of a newly drawn voucher. For one taken from the
    // picker it must add nothing, so the header file still has its three lines at the end.
    Press(w.Text3, Qt::Key_Return);
    // Lines of a voucher taken from the picker carry its number.
    this->enterProduct(w, "C5");
  });
  EXPECT_EQ(this->readLines(TypeParam::kHeaders).size(), 3u) << "no header added";
  EXPECT_EQ(this->readLines(TypeParam::kLines).size(), 1u);
  std::vector<std::string> f;
  ASSERT_TRUE(SplitLine(this->readLines(TypeParam::kLines)[0], f));
  EXPECT_EQ(f[3], "5001");
  EXPECT_EQ(f[5], "9");
}

TYPED_TEST(StockOutPickerTest, ACancelledVoucherPickerWritesNothing) {
  using Vouchers = typename TypeParam::Vouchers;
  this->inWindow(true, [&](auto& w) {
    this->template whenShown<Vouchers>([&](Vouchers& p) {
      ClickRow(p.listNames, 1);
      Click(p.Command5);
    });
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "5001");
    EXPECT_EQ(w.Text2->text(), "7");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    // With the clerk box emptied, closing the picker sends the focus to the number box, where the
    // clerk has to start completing the header.
    w.Text2->setText({});
    this->template whenShown<Vouchers>([&](Vouchers& p) { p.close(); });
    Click(w.Command2);
    EXPECT_EQ(w.focusWidget(), w.Text1) << "a header box is empty";
  });
}

TYPED_TEST(StockOutPickerTest, TheClerkPickerListsAllButPurchasers) {
  using Clerks = typename TypeParam::Clerks;
  this->inWindow(true, [&](auto& w) {
    // A date other than today's is planted so that the later check for 04-03-01 proves that
    // choosing a clerk also resets the date.
    w.Text3->setText("04-01-01");
    this->template whenShown<Clerks>([&](Clerks& p) {
      EXPECT_EQ(p.windowTitle(), Q("人员选择"));
      EXPECT_EQ(Rows(p.listNames), (QStringList{Q("7\t\t张三\t\t123"), Q("8\t\t李四\t\t"), Q("9\t\t王五\t\t")}));
      // The tick is called directly, so the result does not depend on real time passing.
      p.timer1Tick();
      EXPECT_FALSE(p.isClosed()) << "three candidates: the timer waits";
      ClickRow(p.listNames, 2);
      Press(p.listNames, Qt::Key_Return);
    });
    Press(w.Text2, Qt::Key_Backspace);
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(w.Text2->text(), "9") << "the number, never the name";
    EXPECT_EQ(w.Text3->text(), "04-03-01") << "today's date";
    EXPECT_EQ(w.focusWidget(), w.Text3);
    EXPECT_EQ(w.Text3->selectedText(), "04-03-01");

    this->template whenShown<Clerks>([&](Clerks& p) { Click(p.Command1); });
    Click(w.Command1);
    EXPECT_EQ(w.Text2->text(), "") << "确定 with no row empties the clerk box";
    EXPECT_EQ(w.focusWidget(), w.Text2);

    w.Text2->setText("7");
    this->template whenShown<Clerks>([&](Clerks& p) {
      ClickRow(p.listNames, 0);
      Click(p.Command2);
    });
    Click(w.Command1);
    EXPECT_EQ(w.Text2->text(), "7") << "cancelled";
  });
}

TYPED_TEST(StockOutPickerTest, TheOnlyClerkIsTakenWithoutAsking) {
  using Clerks = typename TypeParam::Clerks;
  this->writeLines("Numbers.lgr", {ClerkLine("1", "采购", "S"), ClerkLine("12", "赵六", "A")});
  this->inWindow(true, [&](auto& w) {
    this->template whenShown<Clerks>([&](Clerks& p) {
      EXPECT_TRUE(p.Timer1->isActive());
      p.timer1Tick();
      EXPECT_TRUE(p.isClosed());
    });
    // Set directly, because the real window's header boxes ignore typed characters.
    w.Text2->setText("?");
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(w.Text2->text(), "12");
    EXPECT_EQ(w.focusWidget(), w.Text3);
  });
}

TYPED_TEST(StockOutPickerTest, TheProductPickerFillsTheRowAndADefaultQuantityCommits) {
  using Products = typename TypeParam::Products;
  this->inWindow(true, [&](auto& w) {
    this->template whenShown<Products>([&](Products& p) {
      EXPECT_EQ(p.windowTitle(), Q("商品名称"));
      EXPECT_EQ(Rows(p.listNames), (QStringList{Q("螺丝\t\t\tA12\t      6901"), Q("扳手\t\t\tC5\t      6903")}));
      ClickRow(p.listNames, 0);
      // A click alone already puts the product's name in the shared label, before Enter confirms
      // the choice.
      EXPECT_EQ(Shared().Label6->text(), Q("螺丝"));
      Press(p.listNames, Qt::Key_Return);
    });
    this->enterProduct(w, "L");
    EXPECT_EQ(w.Text4->text(), "A12");
    EXPECT_EQ(w.Text20->text(), "A12");
    EXPECT_EQ(w.Text5->text(), Q("螺丝"));
    EXPECT_EQ(w.Text6->text(), "01");
    EXPECT_EQ(w.Text8->text(), "2.50");
    EXPECT_EQ(w.Text9->text(), Q("个"));
    EXPECT_EQ(w.focusWidget(), w.Text7) << "no default quantity: it waits";

    this->template whenShown<Products>([&](Products& p) {
      QListWidgetItem* item = p.listNames->item(1);
      QTest::mouseDClick(p.listNames->viewport(), Qt::LeftButton, Qt::NoModifier,
                         p.listNames->visualItemRect(item).center());
    });
    this->enterProduct(w, "?");
    // 9 less the default 2 leaves 7, under C5's minimum of 8, hence the warning text below. No
    // Enter in the quantity box was needed.
    EXPECT_EQ(Rows(w.List1), QStringList{Q("C5\t\t扳手\t\t\t01\t\t2\t个\t2.50")});
    EXPECT_EQ(w.Label12->text(), "7");
    EXPECT_EQ(w.Label11->text(), Q("最低余数已到...:"));
  });
  // The changed record goes to the end of the stock file: balance 9 - 2 = 7, issued 1 + 2 = 3.
  EXPECT_EQ(this->readLines(TypeParam::kStock).back(), StockLine("C5", "01", "7", "3"));
}

TYPED_TEST(StockOutPickerTest, ACancelledProductPickerLeavesTheRowButTheTableMoves) {
  using Products = typename TypeParam::Products;
  this->inWindow(true, [&](auto& w) {
    this->template whenShown<Products>([&](Products& p) {
      // The click moves the shared product table to C5 at once. Esc gives up the choice but does
      // not move the table back, and the second picker below relies on that.
      ClickRow(p.listNames, 1);
      Press(p.listNames, Qt::Key_Escape);
    });
    this->enterProduct(w, "");
    EXPECT_EQ(w.Text4->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Text20);
    EXPECT_EQ(forms::Get<ProductTable>().Text1->text(), "C5");
    EXPECT_EQ(Shared().Label6->text(), Q("扳手"));

    // Enter without a row takes what the product table holds.
    this->template whenShown<Products>([&](Products& p) { Press(p.listNames, Qt::Key_Return); });
    this->enterProduct(w, "");
    EXPECT_EQ(w.Label7->text(), "1");
  });
  EXPECT_EQ(this->readLines(TypeParam::kLines).size(), 1u);
}

}  // namespace
}  // namespace wv::testing
