// The line side of the purchase window: finding the product, the warehouse,
// the commit with its merge, the maximum-stock label and the grid pages.
#include "reference/warehousepickers.h"
#include "purchase_testing.h"

namespace wv::testing {
namespace {

class LinesTest : public PurchaseTest {
 protected:
  // Opens the window with a saved new order 2006 and runs step inside it.
  void withOrder(std::function<void(PurchaseWindow&)> step) {
    // Seeding 2005 makes the new order draw 2006. It is written again on each call, so a test that
    // calls this in a loop gets the same number in every round.
    writeLines("Stochecks.lgr", {"2005"});
    runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
      newOrder(w);
      // A failing ASSERT returns from this lambda alone: the step is skipped, but the checks that
      // the test makes after withOrder still run and may fail as well.
      ASSERT_EQ(focus(w), w.productBox);
      step(w);
    });
  }
};

// The refusal is a question with two outcomes. No leaves the product box as it was, while Yes
// empties it and moves the focus to Text1.
TEST_F(LinesTest, LinesBeforeTheHeaderAreRefused) {
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    Type(w.productBox, "A100");
    // The message box opens and is answered while the key press below is being handled, so the
    // answer has to be queued first.
    desk_.answer(Answer::No);
    Press(w.productBox, Qt::Key_Return);
    ASSERT_EQ(desk_.messages().size(), 1u);
    const auto& box = desk_.messages().back();
    EXPECT_EQ(box.text, Q("           请填写采购单后再输入商品资料!!             "));
    EXPECT_EQ(box.title, Q("澄岚库存管理系统1.0V"));
    EXPECT_EQ(box.icon, Icon::Exclamation);
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(w.productBox->text(), "A100") << "No changes nothing";
    // A drawn number whose header is not saved takes no lines, even with
    // all three boxes filled.
    purchaserPickerConfirmsAlone();
    Press(w.Text2, Qt::Key_Return);
    desk_.answer(Answer::Yes);
    Press(w.productBox, Qt::Key_Return);
    // The count going from one to two shows that the filled but unsaved header was refused again.
    EXPECT_EQ(desk_.messages().size(), 2u);
    EXPECT_EQ(w.productBox->text(), "");
    EXPECT_EQ(focus(w), w.Text1);
    // An empty product name shows that the refused key filled nothing in the row.
    EXPECT_EQ(w.Text5->text(), "");
  });
  // The file must not even be created by a refused line.
  EXPECT_FALSE(exists("Stodata.lgr"));
}

// The three hits go by code, barcode and name. "A1" is just the start of A100, "a100" differs from
// it in case, and the small "l" is an ordinary key that matches nothing, unlike the capital "L"
// that opens the picker in a later test.
TEST_F(LinesTest, ProductsAreFoundByTheirWholeCodeBarcodeOrName) {
  withOrder([&](PurchaseWindow& w) {
    struct Case {
      const char* key;
      const char* code;  // "" when nothing is found
    } cases[] = {{"A200", "A200"}, {"6903", "A300"}, {"螺丝", "A100"}, {"A1", ""}, {"a100", ""}, {"l", ""}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      // A hit moves the focus to Text7, so the next key has to start from the product box again.
      w.productBox->setFocus();
      Enter(w.productBox, Q(c.key));
      EXPECT_EQ(w.Text4->text(), Q(c.code));
      if (*c.code) {
        EXPECT_EQ(w.productBox->text(), Q(c.key)) << "the key box keeps the key";
        EXPECT_EQ(focus(w), w.Text7);
        // The next key may be one that finds nothing and expects an empty Text4, so the code left
        // by this hit is removed first.
        w.Text4->clear();
      } else {
        EXPECT_EQ(w.productBox->text(), "");
        EXPECT_EQ(focus(w), w.productBox);
      }
    }
    Enter(w.productBox, "6903");
    EXPECT_EQ(w.Text5->text(), Q("垫片"));
    // A300 is stored without places, so no warehouse is proposed. A200, which has two, shows "01"
    // here in the picker test.
    EXPECT_EQ(w.Text6->text(), "");
    EXPECT_EQ(w.Text8->text(), "12.00");
    EXPECT_EQ(w.Text9->text(), "01");
    EXPECT_EQ(w.Label13->text(), "50");
    EXPECT_EQ(w.Label9->text(), "1001") << "the serial the next line would take";
  });
  // A key that finds nothing empties the box without a message.
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(LinesTest, ACodeTypedInFullFindsItsOwnProductWhateverComesBefore) {
  // "ab" stands first and equals "AB" without case; "AB" still finds its own.
  writeLines("Stockpile.lgr", {ProductLine(P("ab", "小写", "", {"01"})), ProductLine(P("AB", "大写", "", {"01"}))});
  withOrder([&](PurchaseWindow& w) {
    // "AB" is tried first because a search without regard to case would stop at the earlier "ab"
    // and show 小写 instead of 大写.
    for (const char* code : {"AB", "ab"}) {
      SCOPED_TRACE(code);
      w.productBox->setFocus();
      Enter(w.productBox, code);
      EXPECT_EQ(w.Text4->text(), code);
      EXPECT_EQ(w.Text5->text(), Q(*code == 'A' ? "大写" : "小写"));
      // Entering the quantity stores the line, so both products end up pending in the same order
      // and warehouse.
      Enter(w.Text7, "2");
    }
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  const std::vector<PurchaseLineRecord> lines = pending();
  // Codes that differ only in case are different products for the merge too: two lines of 2
  // remain, not one of 4.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].productCode, "AB");
  EXPECT_EQ(lines[1].productCode, "ab");
}

// A merge replaces the pending line: the quantities are added, 5 + 3 = 8, and the order number,
// date and serial become those of the new order. No second line for the product and warehouse is
// left behind.
TEST_F(LinesTest, APendingLineOfAnotherOrderIsMergedIntoTheNewOne) {
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "5", "1001", "04-02-27")});
  // The last serial used is 1001, the one on the pending line, so the merged line has to carry
  // 1002.
  writeLines("StoLined.lgr", {"1001"});
  withOrder([&](PurchaseWindow& w) {
    line(w, "A100", "3");
    // The grid row shows the 3 that was typed, while the labels below show the merged total of 8.
    EXPECT_EQ(Rows(w.List1), QStringList{Q("A100\t\t螺丝\t\t\t01\t\t3\t01\t12.00")});
    EXPECT_EQ(w.Label12->text(), "8");
    EXPECT_EQ(w.Label11->text(), Q("采购总数...:"));
    EXPECT_EQ(w.Label10->text(), "8");
    EXPECT_EQ(w.Label7->text(), "1");
    EXPECT_EQ(w.entryRowLine(), 1);
    EXPECT_EQ(focus(w), w.productBox);
  });
  const auto lines = pending();
  ASSERT_EQ(lines.size(), 1u);
  const PurchaseLineRecord& l = lines[0];
  EXPECT_EQ(l.quantity, "8");
  EXPECT_EQ(l.orderNumber, "2006");
  EXPECT_EQ(l.orderDate, "04-03-01");
  EXPECT_EQ(l.purchaser, "101");
  EXPECT_EQ(l.serial, "1002");
  EXPECT_EQ(l.unitPrice, "12.00");
  EXPECT_EQ(l.productName, Q("螺丝").toStdString());
  EXPECT_EQ(l.supplierCode, "S9");
  EXPECT_EQ(l.category, "C7");
  EXPECT_EQ(l.operatorName, Q("操作员").toStdString());
  // The serial file holds just the last number used, not a list of them.
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1002"});
}

// Lines merge when product and warehouse both agree. Here the pending 5 lies in "02" and the new 3
// goes to "01", so the old line stays untouched and the new one is added after it.
TEST_F(LinesTest, TheSameProductInAnotherWarehouseIsNotMerged) {
  writeLines("Stodata.lgr", {PendingLine("A100", "02", "2003", "5")});
  withOrder([&](PurchaseWindow& w) {
    line(w, "A100", "3");
    EXPECT_EQ(w.Label11->text(), "") << "no merge: the labels stay as the lookup left them";
    EXPECT_EQ(w.Label12->text(), "");
  });
  const auto lines = pending();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].quantity, "5");
  EXPECT_EQ(lines[1].quantity, "3");
  EXPECT_EQ(lines[1].warehouse, "01");
}

// The label turns red once pending plus typed reaches the maximum: 4 + 5 = 9 stays under 10, while
// 5 + 5 = 10 is already red. 90 + 10 against 9 tells numbers from texts, since "100" sorts before
// "9". A maximum that is empty or no number sets no limit.
TEST_F(LinesTest, TheMaximumStockLabelComparesNumbers) {
  struct Case {
    const char *maxStock, *pending, *typed;
    bool red;
  } cases[] = {{"10", "4", "5", false}, {"10", "5", "5", true},  {"10", "9", "3", true},
               {"9", "90", "10", true}, {"", "1", "1", false},   {"x", "1", "1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxStock) + " " + c.pending + "+" + c.typed);
    P p("A100", "螺丝", "6901", {"01"});
    p.maxStock = c.maxStock;
    writeLines("Stockpile.lgr", {ProductLine(p)});
    writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", c.pending)});
    // Windows left from the case before are unloaded, so that no label text or colour can carry
    // over into this one.
    forms::UnloadAll();
    withOrder([&](PurchaseWindow& w) {
      line(w, "A100", c.typed);
      EXPECT_EQ(w.Label11->text(), c.red ? Q("最高存量已到...:") : Q("采购总数...:"));
      EXPECT_EQ(w.Label12->palette().color(QPalette::WindowText), c.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    });
  }
}

// A page takes 14 rows. The fifteenth line is stored and counted but leaves the list empty and the
// entry row at 0, and the sixteenth becomes row 1 of the new page. Label7 goes on counting across
// pages.
TEST_F(LinesTest, TheFifteenthLineStartsANewPage) {
  withOrder([&](PurchaseWindow& w) {
    // The quantity equals the row number, which makes the totals easy to follow: 1 to 14 give 105,
    // the fifteenth brings 120 and the last line of 1 makes 121.
    for (int i = 1; i <= 14; ++i) line(w, "A100", QString::number(i));
    EXPECT_EQ(w.List1->count(), 14);
    EXPECT_EQ(w.entryRowLine(), 14);
    // The columns are separated by runs of tabs, and section counts the empty fields between them,
    // which puts the quantity at index 7.
    EXPECT_EQ(w.List1->item(13)->text().section(QChar(9), 7, 7), "14");
    line(w, "A100", "15");
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.entryRowLine(), 0);
    EXPECT_EQ(w.Label7->text(), "15");
    EXPECT_EQ(w.Label12->text(), "120") << "every line merged into the one pending line";
    line(w, "A100", "1");
    EXPECT_EQ(w.Label7->text(), "16");
    EXPECT_EQ(w.entryRowLine(), 1);
  });
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].quantity, "121");
  // A merged line takes a new serial at each commit, so sixteen commits starting from 1001 end at
  // 1016.
  EXPECT_EQ(pending()[0].serial, "1016");
}

// The comma and the quote are tested before the number, so "3,5" gets the message about the comma
// although it is no number either. Each refusal keeps the focus in Text7 with the text selected,
// ready to be typed over.
TEST_F(LinesTest, QuantitiesThatAreNoNumberAreRefusedBeforeAnyWrite) {
  struct Case {
    const char* typed;
    const char *text, *title;
  } cases[] = {{"3,5", "这项目之中有特殊字符<,>,请删除。", "警告："},
               {"3\"", "这项目之中不能有特殊字符<“>,请删除。", "提示："},
               {"three", "数量必须是数字,请重新输入。", "警告："}};
  withOrder([&](PurchaseWindow& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      Enter(w.productBox, "A100");
      Enter(w.Text7, Q(c.typed));
      EXPECT_EQ(desk_.messages().back().text, Q(c.text));
      EXPECT_EQ(desk_.messages().back().title, Q(c.title));
      EXPECT_EQ(focus(w), w.Text7);
      EXPECT_EQ(w.Text7->selectedText(), Q(c.typed));
    }
    // An empty quantity and Esc are not errors: the count of three messages after the window is
    // left covers the three cases above alone. Esc goes back to the product box with its code
    // selected and stores nothing.
    w.Text7->clear();
    Press(w.Text7, Qt::Key_Return);
    Enter(w.productBox, "A100");
    Type(w.Text7, "2");
    Press(w.Text7, Qt::Key_Escape);
    EXPECT_EQ(focus(w), w.productBox);
    EXPECT_EQ(w.productBox->selectedText(), "A100");
  });
  EXPECT_EQ(desk_.messages().size(), 3u);
  // A serial is taken after the quantity is accepted, so a refusal leaves no gap in the numbering.
  EXPECT_TRUE(readLines("StoLined.lgr").empty()) << "no serial was written";
  EXPECT_TRUE(readLines("Stodata.lgr").empty());
}

// A stored number text keeps 15 significant digits: a quantity with more is
// refused as one that is no number, and so is a merge whose sum would need
// more (a pending line stored before may hold more).  Both windows.
TEST_F(LinesTest, QuantitiesAndMergedSumsTheStoredTextCannotHoldWholeAreRefused) {
  // A100 and A400 have one place each, so no warehouse picker interrupts the check.
  writeLines("Stockpile.lgr", {ProductLine(P("A100", "螺丝", "6901", {"01"})), ProductLine(P("A400", "垫圈", "6904", {"02"}))});
  const std::string twenty = "99999999999999999999";
  // Written against PurchaseEntry so that the real and the practice window go through the same
  // steps.
  auto check = [&](PurchaseEntry& w) {
    newOrder(w);
    // The inputs have 16, 20, 300 and again 16 significant digits. In the last one the zero before
    // the point does not count.
    for (const std::string& typed : {std::string("1234567890123456"), twenty, std::string(300, '9'),
                                     std::string("0.1234567890123456")}) {
      SCOPED_TRACE(typed.substr(0, 24));
      // Messages add up over the inputs and over both windows, so each check counts from where it
      // began.
      const size_t told = desk_.messages().size();
      line(w, "A100", QString::fromStdString(typed));
      ASSERT_EQ(desk_.messages().size(), told + 1);
      EXPECT_EQ(desk_.messages().back().text, Q("数量必须是数字,请重新输入。"));
      EXPECT_EQ(focus(w), w.Text7);
    }
    line(w, "A100", "123456789012345");
    EXPECT_EQ(w.Label7->text(), "1") << "fifteen digits are held whole";
    const size_t told = desk_.messages().size();
    // 123456789012345 + 0.5 needs 16 digits. The A400 line fails on its stored side: twenty nines
    // plus 5 has 21 digits, although the 5 typed is harmless.
    line(w, "A100", "0.5");
    line(w, "A400", "5");
    ASSERT_EQ(desk_.messages().size(), told + 2);
    for (size_t k = told; k < told + 2; ++k) {
      EXPECT_EQ(desk_.messages()[k].text, Q("此商品在此仓库待验收的采购数量加上本行数量超出15位有效数字,无法合并,本行未保存。"));
      EXPECT_EQ(desk_.messages()[k].title, Q("警告："));
    }
    EXPECT_EQ(w.Text7->text(), "5") << "the row stays";
    EXPECT_EQ(w.Label7->text(), "1");
  };
  for (bool practice : {false, true}) {
    SCOPED_TRACE(practice ? "practice" : "real");
    // The practice window keeps its lines and serials in files of its own, so its round also
    // starts at serial 1001.
    const char* file = practice ? "StodataY.lgr" : "Stodata.lgr";
    const std::string stored = PendingLine("A400", "02", "2003", twenty, "999");
    writeLines(file, {stored});
    if (practice)
      runThenLeave<PracticePurchaseWindow>(check);
    else
      runThenLeave<PurchaseWindow>(check);
    const auto lines = pending(file);
    ASSERT_EQ(lines.size(), 2u);
    // The line that could not be merged must stay exactly as it was stored, serial 999 included.
    EXPECT_EQ(readLines(file)[0], stored);
    EXPECT_EQ(lines[1].productCode, "A100");
    EXPECT_EQ(lines[1].quantity, "123456789012345");
    // One serial was used, for the fifteen-digit line. The refused quantities and merges took
    // none.
    EXPECT_EQ(readLines(practice ? "StoLinedY.lgr" : "StoLined.lgr"), std::vector<std::string>{"1001"});
  }
}

// A pending quantity of "abc" cannot be added to. The new line is not stored beside it either: the
// typed 3 stays in its box, nothing is counted and the file keeps its line.
TEST_F(LinesTest, APendingQuantityThatIsNoNumberKeepsTheRow) {
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "abc")});
  withOrder([&](PurchaseWindow& w) {
    line(w, "A100", "3");
    EXPECT_EQ(desk_.messages().back().title, Q("警告："));
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.Text7->text(), "3");
    EXPECT_EQ(w.Label7->text(), "0");
  });
  EXPECT_EQ(readLines("Stodata.lgr"), std::vector<std::string>{PendingLine("A100", "01", "2003", "abc")});
}

TEST_F(LinesTest, ProductsWithSeveralPlacesOrNoneAskForTheWarehouse) {
  withOrder([&](PurchaseWindow& w) {
    // A handler has to be set before the key that opens the picker, because the line call does not
    // return until the picker has closed.
    desk_.onModal("Form32", [&](Window& p) {
      auto& picker = static_cast<PurchaseWarehousePicker&>(p);
      ASSERT_EQ(picker.buttons.size(), 2u);
      EXPECT_EQ(picker.buttons[1]->text(), "02");
      Click(picker.buttons[1]);
    });
    line(w, "A200", "4");
    desk_.onModal("Form32", [&](Window& p) {
      auto& picker = static_cast<PurchaseWarehousePicker&>(p);
      EXPECT_EQ(picker.buttons.size(), 3u) << "every warehouse for a product without places";
      Click(picker.buttons[2]);
    });
    line(w, "A300", "6");
    // Closed without a choice, a product without places has no warehouse:
    // the row is not stored.
    LeaveThrough(desk_, {"Form32"});
    Enter(w.productBox, "A300");
    Enter(w.Text7, "1");
    EXPECT_EQ(focus(w), w.Text7);
    line(w, "A100", "1");  // one place: no picker
  });
  // The three Form32 entries are A200, A300 and the abandoned A300. A100 has one place and adds
  // none.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form10", "Form14", "Form32", "Form32", "Form32"}));
  const auto lines = pending();
  // The A300 line whose picker was closed without a choice is missing here.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].warehouse, "02");
  EXPECT_EQ(lines[0].supplierCode, "S8");
  EXPECT_EQ(lines[1].warehouse, "03");
  EXPECT_EQ(lines[1].category, "C9");
  EXPECT_EQ(lines[2].warehouse, "01");
}

// The picker writes the product it is standing on into shared labels, even when it is then
// cancelled. The stored line must take its supplier and category from the product in the row,
// A200, and not from those labels, which show A300 by then.
TEST_F(LinesTest, TheProductPickerFillsTheRowAndTheLineKeepsItsOwnProduct) {
  withOrder([&](PurchaseWindow& w) {
    desk_.onModal("Form11", [&](Window& p) {
      auto& picker = static_cast<PurchaseProductPicker&>(p);
      EXPECT_EQ(Rows(picker.listNames).front(), Q("螺丝\t\t\tA100\t      6901"));
      ClickRow(picker.listNames, 1);
      Press(picker.listNames, Qt::Key_Return);
    });
    Enter(w.productBox, "?");
    EXPECT_EQ(w.Text4->text(), "A200");
    EXPECT_EQ(w.productBox->text(), "A200");
    EXPECT_EQ(w.Text6->text(), "01");
    EXPECT_EQ(focus(w), w.Text7);
    EXPECT_EQ(Shared().Label6->text(), Q("螺母"));
    // A picker opened again and left on another product, then cancelled,
    // leaves the row's product as it was.
    desk_.onModal("Form11", [&](Window& p) {
      auto& picker = static_cast<PurchaseProductPicker&>(p);
      ClickRow(picker.listNames, 2);
      Press(picker.listNames, Qt::Key_Escape);
    });
    // "L" opens the picker just as "?" does.
    Enter(w.productBox, "L");
    EXPECT_EQ(w.Text4->text(), "A200");
    EXPECT_EQ(Shared().Label6->text(), Q("垫片"));
    // A200 has two places, so committing the quantity asks for the warehouse first.
    desk_.onModal("Form32", [&](Window& p) { Click(static_cast<PurchaseWarehousePicker&>(p).buttons[0]); });
    Enter(w.Text7, "2");
  });
  const auto lines = pending();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].productCode, "A200");
  EXPECT_EQ(lines[0].supplierCode, "S8") << "not the product the table shows last";
  EXPECT_EQ(lines[0].category, "C8");
}

}  // namespace
}  // namespace wv::testing
