// The stock-out windows driven as a clerk would: the voucher header, the
// product entry and the commit of lines, on the real and practice files.
#include <sys/stat.h>

#include "documententry/productpicker.h"
#include "products/producttable.h"
#include "reference/warehousepickers.h"
#include "stockout/stockoutpickers.h"
#include "stockout_testing.h"
#include "support/actions.h"
#include "support/lockholder.h"
#include "support/messagetexts.h"
#include "support/permissions.h"

namespace wv::testing {
namespace {

// Gives each product one trait to test: A12 waits for a typed quantity, B7 has a minimum of 10
// with 12 in stock, and C5 has a default quantity of 2. The base SetUp supplies the operator and
// the counters, 5000 for vouchers and 3000 for line serials, so the first numbers drawn are 5001
// and 3001.
class StockOutWindowTest : public StockOutTest {
 protected:
  void SetUp() override {
    StockOutTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(Product{"A12", "螺丝", "6901"}), ProductLine(Product{"B7", "垫片", "6902", "", "10"}),
                                 ProductLine(Product{"C5", "扳手", "6903", "2"})});
    writeLines("Stackdata.lgr", {StockLine("A12", "01", "10", "4"), StockLine("B7", "01", "12", "0"),
                                 StockLine("C5", "01", "9", "1")});
  }
};

// Follows a voucher number through its two stages. Enter in the empty number box shows the counter
// plus one; Enter in the date box then writes the header to two files and moves the counter on.
TEST_F(StockOutWindowTest, ANewVoucherIsDrawnThenSavedOnce) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("出库管理"));
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text8->text(), ".00");
    EXPECT_EQ(w.Label4->text(), "");
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5001");
    EXPECT_EQ(w.Text2->text(), "7");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    EXPECT_EQ(w.Text8->text(), "");
    EXPECT_EQ(w.Label4->text(), Q("增加新出库单..."));
    EXPECT_EQ(w.focusWidget(), w.Text3);
    EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5000"}) << "drawing writes nothing";
    EXPECT_FALSE(exists("ShickCode.lgr"));

    // The clock moves between drawing and saving, so the 14:15 in the header proves that the time
    // is taken when the header is saved.
    desk_.setNow(QDateTime(QDate(2004, 3, 1), QTime(14, 15)));
    Press(w.Text3, Qt::Key_Return);
    const std::vector<std::string> header{QuotedLine({"5001", "7", "04-03-01", "14:15", "张三"})};
    EXPECT_EQ(readLines("ShickCode.lgr"), header);
    EXPECT_EQ(readLines("ShickTemp.lgr"), header);
    EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5001"});
    EXPECT_EQ(w.focusWidget(), w.Text20);

    // Saving moved the focus to the product box, so it is put back to repeat Enter where a clerk
    // could. The focus staying here shows that the second Enter is not treated as a save.
    w.Text3->setFocus();
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(readLines("ShickCode.lgr"), header) << "a second Enter writes nothing";
    EXPECT_EQ(w.focusWidget(), w.Text3);

    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5001") << "Enter in a filled number box does nothing";
    // One Backspace empties the whole box, and an empty box is what lets Enter draw again. The
    // counter file now holds 5001, so the next number is 5002.
    Press(w.Text1, Qt::Key_Backspace);
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5002");
  });
}

// A drawn number is only a proposal until its header is saved. Since the counter file is
// untouched, emptying the box or closing the window gives the number back, and a later window
// draws 5001 again.
TEST_F(StockOutWindowTest, ANumberAbandonedBeforeItsHeaderIsDrawnAgain) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5001");
    Press(w.Text1, Qt::Key_Backspace);
    EXPECT_EQ(w.Text1->text(), "");
    // Without a voucher number there is nothing to save, so Enter in the date box leads back to
    // the number box and no header file is created.
    Press(w.Text3, Qt::Key_Return);  // reached with the mouse
    EXPECT_EQ(w.focusWidget(), w.Text1);
    EXPECT_FALSE(exists("ShickCode.lgr"));
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  // A second window on the same files shows that the abandoned number was not kept in a file.
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5001");
  });
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5000"});
}

// The real window's header boxes are filled by the program: typed characters are dropped, while
// Backspace, Enter and Esc still act. The practice window differs here, as its own test shows.
TEST_F(StockOutWindowTest, HeaderBoxesTakeKeysButNoTypedText) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    Type(w.Text3, "x");
    Type(w.Text1, "9");
    EXPECT_EQ(w.Text1->text(), "5001");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    Press(w.Text2, Qt::Key_Backspace);
    EXPECT_EQ(w.Text2->text(), "");
    Press(w.Text3, Qt::Key_Escape);
    EXPECT_EQ(w.Text3->text(), "") << "Esc empties a filled date box";
    // The date box is now empty, so this second Esc leaves it for the number box, where the number
    // drawn is still shown.
    Press(w.Text3, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text1) << "and on an empty one clears the voucher";
    EXPECT_EQ(w.Text1->text(), "5001");
    // The clerk box was emptied by Backspace above, so a single Esc is enough to leave it.
    Press(w.Text2, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text1);
  });
}

// Follows one line from product entry to the files. Entering the product fills the row and shows
// the serial, and Enter in the quantity box lowers the stock, stores the line and moves the serial
// counter.
TEST_F(StockOutWindowTest, ALineLowersTheBalanceAndIsStored) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "A12");
    EXPECT_EQ(w.Text4->text(), "A12");
    EXPECT_EQ(w.Text5->text(), Q("螺丝"));
    EXPECT_EQ(w.Text6->text(), "01");
    EXPECT_EQ(w.Text8->text(), "2.50");
    EXPECT_EQ(w.Text9->text(), Q("个"));
    EXPECT_EQ(w.Text7->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Text7);
    // The serial is shown as soon as the product is entered: the counter's 3000 plus one. The
    // stored line carries the same number.
    EXPECT_EQ(w.Label9->text(), "3001");
    // Read before the commit, because the commit moves the entry row down the page.
    const int rowTop = w.Text20->y();
    Type(w.Text7, "3");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "7");
    EXPECT_EQ(w.Label11->text(), Q("库存余数...:"));
    EXPECT_EQ(Rows(w.List1), QStringList{Q("A12\t\t螺丝\t\t\t01\t\t3\t个\t2.50")});
    EXPECT_EQ(w.Label7->text(), "1");
    EXPECT_EQ(w.focusWidget(), w.Text20);
    EXPECT_EQ(rowTop, Px(2220));
    // The line height is measured from the drawn item, not assumed, so the entry row is checked
    // against the place where the list really puts its next line.
    const int drawnPitch = w.List1->visualItemRect(w.List1->item(0)).height();  // as the list draws its lines
    EXPECT_EQ(w.Text20->y(), Px(2220) + drawnPitch) << "one grid line down";
    for (TextBox* b : {w.Text20, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9}) EXPECT_EQ(b->text(), "");
  });
  // A12 stood first and is now last: the old record is taken out and the changed one appended. The
  // two sevens have different sources, balance 10 - 3 and total issued 4 + 3.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("B7", "01", "12", "0"),
                                                                  StockLine("C5", "01", "9", "1"),
                                                                  QuotedLine({"A12", "01", "7", "04-01-05", "7", "20",
                                                                              "1001", "D1", "C1"})}));
  // The issued line gathers fields from several places: voucher number and clerk from the header,
  // quantity from the row, grade, department and category from the product record, and the serial
  // from the counter.
  EXPECT_EQ(readLines("Stackfull.lgr"),
            std::vector<std::string>{QuotedLine({"A12", "01", "04-03-01", "5001", "螺丝", "7", "3", "个", "2.50",
                                                 "张三", "3001", "09:05", "G", "D3", "C4"})});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3001"});
}

// A line whose issued-line file is read-only: nothing is written (the
// stock record stays in its place), the row stays for another try, and the
// message comes once the data lock is let go, so that no other program
// waits on the clerk's OK.
TEST_F(StockOutWindowTest, ALineThatCannotBeWrittenChangesNoFileAndIsToldOnceTheLockIsFree) {
  std::vector<bool> lockFree;
  // Runs while the message is on show and tries to take the lock exclusively at that moment. A
  // lock still held by the window would put false in the list.
  desk_.setMessageObserver([&](const ScriptedDesktop::Shown& box) {
    ExpectRegisteredForm(box);
    lockFree.push_back(LockFreeFor(LockMode::Exclusive));
  });
  // The file must already exist for its mode to be changed, so it starts with an unrelated line of
  // B7.
  writeLines("Stackfull.lgr", {QuotedLine({"B7", "01", "04-02-01", "4999", "垫片", "7", "1", "个", "2.50", "张三",
                                           "2999", "08:00", "G", "D3", "C4"})});
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    ASSERT_EQ(::chmod(path("Stackfull.lgr").c_str(), 0444), 0);
    // Taken after the voucher header is saved, so that the header's own writes do not count as
    // changes made by the failed line.
    const auto before = FolderFiles(dir_.path());
    {
      // A read-only mode does not stop a process with root rights, so the commit runs under
      // ordinary permissions, and the test insists that they took effect. The scope ends before
      // the folder is compared.
      OrdinaryPermissions ordinary;
      ASSERT_TRUE(ordinary.applied());
      enterProduct(w, "A12");
      Type(w.Text7, "3");
      Press(w.Text7, Qt::Key_Return);
    }
    EXPECT_EQ(FolderFiles(dir_.path()), before);
    // Exactly one message is required before its text is read; with an empty list the index below
    // would be out of range.
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q("无法写入数据文件 Stackfull.lgr：没有访问权限"));
    EXPECT_EQ(lockFree, std::vector<bool>{true}) << "the message came while the lock was held";
    EXPECT_EQ(w.Text4->text(), "A12");
    EXPECT_EQ(w.Text7->text(), "3");
    EXPECT_EQ(Rows(w.List1), QStringList{});
  });
}

// The warning compares the balance after the line with the product's minimum, and being equal
// already warns.
TEST_F(StockOutWindowTest, TheMinimumStockWarningFollowsTheNewBalance) {
  // The cases build on each other, so their order matters. From 12 in stock, the quantities 1, 1,
  // 1 and 9 leave 11, 10, 9 and 0; with a minimum of 10 just the first stays quiet.
  struct Case {
    const char* quantity;
    const char* balance;
    bool warns;
  } cases[] = {{"1", "11", false}, {"1", "10", true}, {"1", "9", true}, {"9", "0", true}};
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    for (const Case& c : cases) {
      enterProduct(w, "B7");
      Type(w.Text7, c.quantity);
      Press(w.Text7, Qt::Key_Return);
      EXPECT_EQ(w.Label12->text(), c.balance);
      EXPECT_EQ(w.Label11->text(), Q(c.warns ? "最低余数已到...:" : "库存余数...:")) << c.balance;
      EXPECT_EQ(w.Label12->palette().color(QPalette::WindowText), c.warns ? QColor(255, 0, 0) : QColor(0, 0, 0))
          << c.balance;
    }
    // A product without a minimum never warns, even below zero.
    enterProduct(w, "A12");
    // 10 less 12 gives -2: a line for more than the stock holds is still booked.
    Type(w.Text7, "12");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "-2");
    EXPECT_EQ(w.Label11->text(), Q("库存余数...:"));
  });
}

// No key is pressed in the quantity box here. Entering C5 supplies its default quantity of 2 and
// commits at once, leaving 9 - 2 = 7 and the focus ready for the next product.
TEST_F(StockOutWindowTest, ADefaultQuantityCommitsAsSoonAsTheProductIsEntered) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "C5");
    EXPECT_EQ(Rows(w.List1), QStringList{Q("C5\t\t扳手\t\t\t01\t\t2\t个\t2.50")});
    EXPECT_EQ(w.Label12->text(), "7");
    EXPECT_EQ(w.focusWidget(), w.Text20);
  });
  EXPECT_EQ(readLines("Stackfull.lgr").size(), 1u);
}

TEST_F(StockOutWindowTest, NoStockRecordAsksAndChangesNoFile) {
  // Code and warehouse must be compared as separate fields. Run together, A1 with 201 gives A1201,
  // the same text as A12 with 01, and the line would be taken from the wrong product's stock.
  writeLines("Stockpile.lgr", {ProductLine(Product{"A1", "螺母", "", "", "", {"201", "", "", ""}}),
                               ProductLine(Product{"A12", "螺丝", "6901", "", "", {"01", "", "", ""}})});
  writeLines("Stackdata.lgr", {StockLine("A12", "01", "10", "4")});  // joins to "A1201" as A1 in 201 would
  // Whole bytes are compared instead of chosen fields, so even a record moved to the end of the
  // file would be noticed.
  const std::string before = readBytes("Stackdata.lgr");
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    // Both answers empty the row and book nothing; they differ in where the focus goes, to the
    // product box for Yes and to the quantity box for No.
    for (Answer a : {Answer::No, Answer::Yes}) {
      // The answer is set first, because the question comes up inside the Enter press below.
      desk_.answer(a);
      enterProduct(w, "A1");
      EXPECT_EQ(w.Text4->text(), "A1");
      Type(w.Text7, "1");
      Press(w.Text7, Qt::Key_Return);
      ASSERT_FALSE(desk_.messages().empty());
      const auto& m = desk_.messages().back();
      EXPECT_EQ(m.text, Q("      这商品在库存不存在余额，请增加后继续        "));
      EXPECT_EQ(m.icon, Icon::Question);
      EXPECT_EQ(m.buttons, Buttons::YesNo);
      EXPECT_EQ(m.title, Q("澄岚库存管理系统1.0V"));
      for (TextBox* b : {w.Text20, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9}) EXPECT_EQ(b->text(), "");
      EXPECT_EQ(w.focusWidget(), a == Answer::Yes ? w.Text20 : w.Text7);
      EXPECT_EQ(w.Label12->text(), "0");
    }
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
  // The serial proposed for the line is not used up: the counter stays at 3000 when nothing is
  // booked.
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
}

// Each key must equal a full code, barcode or name, with case respected: A1 is part of A12 and a12
// differs in case, so neither is taken. B7 comes last to show that the refusals before it do not
// spoil a later entry.
TEST_F(StockOutWindowTest, AProductIsTakenOnlyByItsWholeCodeBarcodeOrName) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    struct Case {
      const char* key;
      const char* code;  // "" when not taken
    } cases[] = {{"6901", "A12"}, {"垫片", "B7"}, {"A1", ""}, {"a12", ""},
                 {"l", ""},       {"zz", ""},   {"B7", "B7"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      enterProduct(w, QString::fromUtf8(c.key));
      EXPECT_EQ(w.Text4->text(), c.code);
      // A key that was taken stays in the box as typed, so a barcode is not replaced by the code;
      // a refused key is wiped.
      EXPECT_EQ(w.Text20->text(), *c.code ? QString::fromUtf8(c.key) : QString()) << "the typed key stays";
      // Esc returns from the quantity without booking, so the next case starts again at the
      // product box.
      if (*c.code) Press(w.Text7, Qt::Key_Escape);
    }
  });
  // The list has a single entry, so no picker was opened for any of the keys above. The upper-case
  // L does open one.
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form25"}) << "a lower-case l opens no picker";
}

// Goes through three unfinished headers: nothing drawn, drawn but not saved, and saved but with
// the clerk removed. Answering No leaves the typed product alone, while Yes empties it and sends
// the focus to the box that needs attention.
TEST_F(StockOutWindowTest, AnIncompleteOrUnsavedHeaderRefusesTheProduct) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    desk_.answer(Answer::No);
    enterProduct(w, "A12");
    EXPECT_EQ(desk_.messages().back().text, Q("           请填写出库单后再出库产品!!             "));
    EXPECT_EQ(desk_.messages().back().icon, Icon::Exclamation);
    EXPECT_EQ(desk_.messages().back().buttons, Buttons::YesNo);
    EXPECT_EQ(w.Text20->text(), "A12");

    Press(w.Text1, Qt::Key_Return);  // drawn, not saved
    desk_.answer(Answer::Yes);
    enterProduct(w, "A12");
    EXPECT_EQ(desk_.messages().size(), 2u);
    EXPECT_EQ(w.Text20->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Text3) << "where Enter saves the header";
    Press(w.Text3, Qt::Key_Return);
    // A saved header is not enough by itself: with the clerk box emptied the product is refused
    // again, and this time the focus goes to the number box.
    Press(w.Text2, Qt::Key_Backspace);
    desk_.answer(Answer::Yes);
    enterProduct(w, "A12");
    EXPECT_EQ(w.focusWidget(), w.Text1);
  });
  EXPECT_FALSE(exists("Stackfull.lgr"));
}

// A refused quantity must cost nothing but the quantity itself. The product stays in the row, the
// focus returns to the quantity box, and neither the stock file nor the issued lines change.
TEST_F(StockOutWindowTest, AQuantityThatIsNotANumberIsRefused) {
  const std::string before = readBytes("Stackdata.lgr");
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "A12");
    Type(w.Text7, "3a");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(desk_.messages().back().text, Q("出库数量必须是数字，请重新输入。"));
    EXPECT_EQ(w.Text4->text(), "A12") << "the row stays for a correction";
    EXPECT_EQ(w.focusWidget(), w.Text7);
    Press(w.Text7, Qt::Key_Return);  // empty: nothing
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
}

// A stored number text keeps 15 significant digits: a quantity with more is
// refused as one that is no number, and a line whose new balance or total
// issued would need more is not issued.  Both windows.
TEST_F(StockOutWindowTest, NumbersTheStoredTextCannotHoldWholeAreNotIssued) {
  // Takes the common base type, so the same steps run on the real and the practice window.
  auto check = [&](StockOutEntry& w) {
    // The message list carries on from the first window to the second, so counts are compared with
    // where each run began.
    const size_t before = desk_.messages().size();
    newVoucher(w);
    // Sixteen digits is the first length past the limit. Twenty and three hundred digits check
    // that much larger input ends in the same refusal.
    for (const std::string& typed : {std::string("1234567890123456"), std::string("99999999999999999999"),
                                     std::string(300, '9')}) {
      SCOPED_TRACE(typed.substr(0, 24));
      const size_t told = desk_.messages().size();
      enterProduct(w, "A12");
      Type(w.Text7, QString::fromStdString(typed));
      Press(w.Text7, Qt::Key_Return);
      ASSERT_EQ(desk_.messages().size(), told + 1);
      EXPECT_EQ(desk_.messages().back().text, Q("出库数量必须是数字，请重新输入。"));
      EXPECT_EQ(w.focusWidget(), w.Text7);
    }
    // One digit, held whole; but 10 less it would need twenty.
    enterProduct(w, "A12");
    Type(w.Text7, "100000000000000000000");
    Press(w.Text7, Qt::Key_Return);
    // Three refused quantities and this one line make four. The quantity passed as a number, and
    // it is the resulting balance that cannot be stored, so the message is a different one.
    ASSERT_EQ(desk_.messages().size(), before + 4);
    EXPECT_EQ(desk_.messages().back().text,
              Q("这商品在仓库 01 的库存余数或出库总数减去或加上本行数量后超出15位有效数字，这一行没有出库。"));
    EXPECT_EQ(w.Label7->text(), "0");
    enterProduct(w, "A12");
    // The largest length that fits, with results that fit too: 10 - 123456789012345 is
    // -123456789012335, and 4 + 123456789012345 is 123456789012349, each of fifteen digits.
    Type(w.Text7, "123456789012345");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "-123456789012335");
    EXPECT_EQ(desk_.messages().size(), before + 4);
  };
  writeLines("StackdataY.lgr", {StockLine("A12", "01", "10", "4")});
  runThenLeave<StockOutWindow>(check);
  runThenLeave<PracticeStockOutWindow>(check);
  for (const char* file : {"Stackdata.lgr", "StackdataY.lgr"}) {
    SCOPED_TRACE(file);
    const auto stock = readLines(file);
    // Calling back() on an empty vector is undefined, so an empty file has to stop the test here.
    ASSERT_FALSE(stock.empty());
    EXPECT_EQ(stock.back(), StockLine("A12", "01", "-123456789012335", "123456789012349"));
  }
  EXPECT_EQ(readLines("Stackfull.lgr").size(), 1u);
  EXPECT_EQ(readLines("StackfullY.lgr").size(), 1u);
}

// Each line is booked against the product of its own row, however the code
// came into the product box: typed into the emptied box after a line,
// typed over the code the box kept (Esc from the quantity), or after the
// picker had put another product there.  Both windows.
TEST_F(StockOutWindowTest, EachLineIsBookedAgainstTheProductTypedForIt) {
  // The three codes differ in their last digit alone, and 5004 has a default quantity of 1. A row
  // left over from an earlier entry would therefore show up as a line under a wrong code.
  writeLines("Stockpile.lgr", {ProductLine(Product{"5002", "螺丝", "6905002"}), ProductLine(Product{"5003", "螺母", "6905003"}),
                               ProductLine(Product{"5004", "垫片", "6905004", "1"})});
  const std::vector<std::string> stock{StockLine("5002", "01", "100", "0"), StockLine("5003", "01", "50", "0"),
                                       StockLine("5004", "01", "30", "0")};
  auto typeInto = [](QWidget* box, const char* text) {
    Type(box, text);
    Press(box, Qt::Key_Return);
  };
  // The picker's form name is passed in because each window opens its own, while the steps are the
  // same for both.
  auto check = [&](StockOutEntry& w, const char* picker) {
    newVoucher(w);
    typeInto(w.Text20, "5002");
    typeInto(w.Text7, "3");
    // The code typed into the emptied box.
    typeInto(w.Text20, "5003");
    ASSERT_EQ(w.focusWidget(), w.Text7);
    // Back from the quantity, 5004 typed over the 5003 kept in the box: its
    // default quantity books it at once.
    Press(w.Text7, Qt::Key_Escape);
    // Esc selects the kept code, so typing replaces it. Without the selection the new code would
    // be added to the old one.
    ASSERT_EQ(w.Text20->selectedText(), "5003");
    typeInto(w.Text20, "5004");
    // The picker puts 5002 in the row; 5003 typed over it.
    desk_.onModal(picker, [](Window& p) {
      // Down and then Enter chooses 5002, the first product of the file, as the check on Text4
      // confirms.
      auto& list = *static_cast<ProductPicker&>(p).listNames;
      Press(&list, Qt::Key_Down);
      Press(&list, Qt::Key_Return);
    });
    Press(w.Text20, Qt::Key_Return);
    ASSERT_EQ(w.Text4->text(), "5002");
    Press(w.Text7, Qt::Key_Escape);
    typeInto(w.Text20, "5003");
    typeInto(w.Text7, "2");
    // Four codes were typed and one was picked, but three lines were committed: 3 of 5002, 1 of
    // 5004 and 2 of 5003. Leaving the quantity with Esc booked nothing.
    EXPECT_EQ(w.Label7->text(), "3");
  };
  for (bool practice : {false, true}) {
    SCOPED_TRACE(practice ? "practice" : "real");
    const std::string stockFile = practice ? "StackdataY.lgr" : "Stackdata.lgr";
    const std::string linesFile = practice ? "StackfullY.lgr" : "Stackfull.lgr";
    writeLines(stockFile, stock);
    if (practice)
      runThenLeave<PracticeStockOutWindow>([&](StockOutEntry& w) { check(w, "Form85"); });
    else
      runThenLeave<StockOutWindow>([&](StockOutEntry& w) { check(w, "Form28"); });
    std::vector<std::pair<std::string, std::string>> booked;
    for (const std::string& line : readLines(linesFile)) {
      std::vector<std::string> f;
      ASSERT_TRUE(SplitLine(line, f));
      // Code and name are paired, so a line with the right code but the name of another product
      // would also fail.
      booked.emplace_back(f[0] + " " + f[4], f[6]);
    }
    EXPECT_EQ(booked, (std::vector<std::pair<std::string, std::string>>{
                          {"5002 螺丝", "3"}, {"5004 垫片", "1"}, {"5003 螺母", "2"}}));
    // Each commit moves its record to the end, so the file ends up in the order of booking: 100 -
    // 3 = 97, 30 - 1 = 29, 50 - 2 = 48.
    EXPECT_EQ(readLines(stockFile), (std::vector<std::string>{StockLine("5002", "01", "97", "3"),
                                                              StockLine("5004", "01", "29", "1"),
                                                              StockLine("5003", "01", "48", "2")}));
  }
}

// Enter and Esc walk the row in fixed steps that depend on the box receiving the key. Nothing is
// booked along the way, as no Enter is given in the quantity box.
TEST_F(StockOutWindowTest, EscStepsBackAlongTheEntryRow) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "A12");
    Press(w.Text7, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text20);
    EXPECT_EQ(w.Text20->selectedText(), "A12");
    // Enter goes forward from name to warehouse to quantity, and Esc in the warehouse box goes
    // back to the name.
    Press(w.Text5, Qt::Key_Enter);
    EXPECT_EQ(w.focusWidget(), w.Text6);
    Press(w.Text6, Qt::Key_Enter);
    EXPECT_EQ(w.focusWidget(), w.Text7);
    Press(w.Text6, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text5);
    Press(w.Text9, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.Text8);
    Press(w.Text20, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text1);
  });
  EXPECT_FALSE(exists("Stackfull.lgr"));
}

// A page holds fourteen lines. The commit of the fifteenth clears the list and returns the entry
// row to the top, while the line count runs on. C5's default quantity makes each product entry a
// complete line.
TEST_F(StockOutWindowTest, TheFifteenthLineStartsANewPage) {
  writeLines("Stackdata.lgr", {StockLine("C5", "01", "100", "0")});
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    // Kept from before the first line, to compare with the position after the page change.
    const int firstTop = w.Text20->y();
    for (int i = 1; i <= 14; ++i) enterProduct(w, "C5");
    EXPECT_EQ(w.List1->count(), 14);
    EXPECT_EQ(w.Text20->y(), Px(2220) + 14 * w.List1->visualItemRect(w.List1->item(0)).height());
    // The voucher changes while the page is full, to show that the page turns on a line being
    // committed and not on a new voucher.
    Press(w.Text1, Qt::Key_Backspace);
    Press(w.Text1, Qt::Key_Return);  // a new voucher keeps the page
    EXPECT_EQ(w.List1->count(), 14);
    Press(w.Text3, Qt::Key_Return);
    enterProduct(w, "C5");
    // The fifteenth line is booked but not shown: the list is empty after it, and the sixteenth is
    // the first to appear on the new page.
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.Text20->y(), firstTop);
    EXPECT_EQ(w.Label7->text(), "15");
    enterProduct(w, "C5");
    EXPECT_EQ(w.Label7->text(), "16");
    EXPECT_EQ(w.List1->count(), 1);
  });
  // Sixteen lines of 2 are 32 issued, leaving 100 - 32 = 68. The lines that were cleared from the
  // list are booked like the others.
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{QuotedLine({"C5", "01", "68", "04-01-05", "32", "20", "1001", "D1", "C1"})});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3016"});
}

TEST_F(StockOutWindowTest, AProductWithFurtherPlacesAsksForTheWarehouse) {
  // Places one and three are filled and the second is blank. The picker shows two buttons, so
  // blanks are skipped and 03 becomes the second button.
  writeLines("Stockpile.lgr", {ProductLine(Product{"M1", "电钻", "", "", "", {"01", "", "03", ""}})});
  writeLines("Stackdata.lgr", {StockLine("M1", "01", "5", "0"), StockLine("M1", "03", "8", "0")});
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    // The two steps registered here serve the two openings in turn: the first chooses 03, the
    // second closes the picker without a choice.
    desk_.onModal("Form29", [](Window& p) {
      auto& picker = static_cast<StockOutWarehousePicker&>(p);
      ASSERT_EQ(picker.buttons.size(), 2u);
      EXPECT_EQ(picker.buttons[1]->text(), "03");
      Click(picker.buttons[1]);
    });
    // Closed by its close box: the first place stays.
    desk_.onModal("Form29", [](Window& p) { p.close(); });
    enterProduct(w, "M1");
    Type(w.Text7, "2");
    Press(w.Text7, Qt::Key_Return);
    // 8 - 2 = 6 comes from warehouse 03; the second line below takes 5 - 1 = 4 from 01.
    EXPECT_EQ(w.Label12->text(), "6");
    enterProduct(w, "M1");
    Type(w.Text7, "1");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "4");
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{QuotedLine({"M1", "03", "6", "04-01-05", "2", "20", "1001", "D1", "C1"}),
                                                                  QuotedLine({"M1", "01", "4", "04-01-05", "1", "20", "1001", "D1", "C1"})}));
}

TEST_F(StockOutWindowTest, ThePracticeWindowWorksOnlyOnThePracticeFiles) {
  writeLines("StackdataY.lgr", {StockLine("A12", "01", "10", "4")});
  // The contents of the real stock file are kept for comparison at the end. Products still come
  // from the one product file that both windows read.
  const std::string real = readBytes("Stackdata.lgr");
  runThenLeave<PracticeStockOutWindow>([&](PracticeStockOutWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("***出库管理***"));
    EXPECT_EQ(w.Text1->text(), Q("直接按<Enter>键"));
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), Q("直接按<Enter>键")) << "the design text is text: Enter does nothing";
    // The number box opens with a text in it, so it has to be emptied before Enter draws a number.
    // The real window opens with this box empty.
    Press(w.Text1, Qt::Key_Backspace);
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "5001");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    Press(w.Text3, Qt::Key_Return);
    enterProduct(w, "A12");
    Type(w.Text7, "3");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "7");
    // Its header boxes take typed text.
    Press(w.Text2, Qt::Key_Backspace);
    Type(w.Text2, "9");
    EXPECT_EQ(w.Text2->text(), "9");
  });
  // The practice stock record changes just as a real one would: balance 10 - 3 = 7, issued 4 + 3 =
  // 7.
  EXPECT_EQ(readLines("StackdataY.lgr"), std::vector<std::string>{StockLine("A12", "01", "7", "7")});
  for (const char* f : {"ShickCodeY.lgr", "ShickTempY.lgr", "StackfullY.lgr"}) EXPECT_EQ(readLines(f).size(), 1u) << f;
  EXPECT_EQ(readLines("ShichecksY.lgr"), std::vector<std::string>{"5001"});
  EXPECT_EQ(readLines("ShiLinedY.lgr"), std::vector<std::string>{"3001"});
  // From here on the real side is checked: same stock bytes, counters still at their starting
  // values, and no header or line file created.
  EXPECT_EQ(readBytes("Stackdata.lgr"), real);
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5000"});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
  for (const char* f : {"ShickCode.lgr", "ShickTemp.lgr", "Stackfull.lgr"}) EXPECT_FALSE(exists(f)) << f;
}

}  // namespace
}  // namespace wv::testing

namespace wv::testing {
namespace {

// Uses the practice window because its header boxes accept typing. A comma is caught when the
// header is saved, and a quote in the voucher number when a line is entered.
TEST_F(StockOutWindowTest, TypedHeaderTextThatCannotBeStoredIsRefused) {
  writeLines("StackdataY.lgr", {StockLine("C5", "01", "10", "0")});
  runThenLeave<PracticeStockOutWindow>([&](PracticeStockOutWindow& w) {
    Press(w.Text1, Qt::Key_Backspace);
    Press(w.Text1, Qt::Key_Return);
    Press(w.Text2, Qt::Key_Backspace);
    // Enter in the date box checks the clerk box too: the comma stops the save, and the focus goes
    // to the box holding the bad text.
    Type(w.Text2, "7,8");
    Press(w.Text3, Qt::Key_Return);
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q("这项目之中有特殊字符<,>,请删除。"));
    EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
    EXPECT_EQ(w.focusWidget(), w.Text2);
    EXPECT_FALSE(exists("ShickCodeY.lgr"));
    // After the correction the same voucher number is saved, so the refusal did not use it up.
    Press(w.Text2, Qt::Key_Backspace);
    Type(w.Text2, "8");
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(readLines("ShickCodeY.lgr"), std::vector<std::string>{QuotedLine({"5001", "8", "04-03-01", "09:05", "张三"})});
    // A voucher number typed by hand with a quote gets no line either.
    Press(w.Text1, Qt::Key_Backspace);
    Type(w.Text1, "50\"2");
    // C5 has a default quantity, so entering it would normally book a line at once. The refusal
    // therefore has to come without any Enter in the quantity box.
    enterProduct(w, "C5");
    EXPECT_EQ(desk_.messages().back().text, Q("这项目之中不能有特殊字符<“>,请删除。"));
  });
  EXPECT_FALSE(exists("StackfullY.lgr"));
  EXPECT_EQ(readLines("StackdataY.lgr"), std::vector<std::string>{StockLine("C5", "01", "10", "0")});
}

}  // namespace
}  // namespace wv::testing

namespace wv::testing {
namespace {

// A failed search still has an effect: A1 fills no row, but it leaves the shared product table on
// A12, and the picker then offers that product when no row has been chosen.
TEST_F(StockOutWindowTest, ALookupMovesTheProductTableWhichThePickerThenOffers) {
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "A1");  // only part of A12's code: not taken
    EXPECT_EQ(w.Text4->text(), "");
    EXPECT_EQ(forms::Get<ProductTable>().Text1->text(), "A12");
    // Enter in the picker before any row is chosen takes the table's product.
    desk_.onModal("Form28", [](Window& p) { Press(static_cast<StockOutProductPicker&>(p).listNames, Qt::Key_Return); });
    enterProduct(w, "?");
    EXPECT_EQ(w.Text4->text(), "A12");
    EXPECT_EQ(w.Text20->text(), "A12");
    EXPECT_EQ(w.Text6->text(), "01");
    EXPECT_EQ(w.focusWidget(), w.Text7);
    Type(w.Text7, "1");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "9");
    // Esc in the number box closes the window even though the box still holds a voucher number.
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(readLines("Stackfull.lgr").size(), 1u);
}

TEST_F(StockOutWindowTest, ACodeTypedInFullFindsItsOwnProductWhateverComesBefore) {
  // The two codes differ in case alone, and the lower-case one comes first. A search that ignored
  // case would stop at ab and lower the wrong stock.
  writeLines("Stockpile.lgr", {ProductLine(Product{"ab", "小写", ""}), ProductLine(Product{"AB", "大写", ""})});
  writeLines("Stackdata.lgr", {StockLine("ab", "01", "5", "0"), StockLine("AB", "01", "8", "0")});
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "AB");
    EXPECT_EQ(w.Text5->text(), Q("大写"));
    Type(w.Text7, "1");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "7");
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  // The record of ab is unchanged at 5, and AB went from 8 to 7 with 1 issued.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("ab", "01", "5", "0"),
                                                                  StockLine("AB", "01", "7", "1")}));
}

// A header taken from the picker counts as saved even if its number equals the one just drawn.
// Enter in the date box must then neither write a header nor move the counter.
TEST_F(StockOutWindowTest, AVoucherTakenUnderTheDrawnNumberGetsNoSecondHeader) {
  // The counter lags behind the saved vouchers: 5001 is drawn though it has a header.
  writeLines("ShickTemp.lgr", {QuotedLine({"5001", "8", "04-02-01", "09:00", "李四"})});
  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    ASSERT_EQ(w.Text1->text(), "5001");
    desk_.onModal("Form26", [](Window& p) {
      auto& picker = static_cast<VoucherPicker&>(p);
      ClickRow(picker.listNames, 0);
      Click(picker.Command4);
    });
    Click(w.Command2);
    EXPECT_EQ(w.Text2->text(), "8");
    EXPECT_EQ(w.focusWidget(), w.Text20);
    // The picker left the focus in the product box, so it is moved back to try the save that must
    // not happen.
    w.Text3->setFocus();
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.Text3);
    enterProduct(w, "A12");
    EXPECT_EQ(w.Text4->text(), "A12") << "lines go on under the voucher taken";
    EXPECT_TRUE(desk_.messages().empty());
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  // The file that a first save would create is absent, the other header file still has its one
  // line, and the counter remains at 5000.
  EXPECT_FALSE(exists("ShickCode.lgr"));
  EXPECT_EQ(readLines("ShickTemp.lgr").size(), 1u);
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5000"});
}

}  // namespace
}  // namespace wv::testing
