// A product's default issue quantity at the product entry of both stock-out
// windows, however the product comes into the row (its code typed, its
// barcode typed, or chosen in the picker): a real default commits the line
// at once; none (empty, as the product window stores it "0", or any other
// text that is zero or blank) leaves the quantity box empty and writes
// nothing until the clerk types a quantity and Enter.  A 0 the clerk types
// is committed like any other quantity.
#include <map>

#include "datafiles/numbers.h"
#include "documententry/productpicker.h"
#include "products/producttable.h"
#include "reference/codepicker.h"
#include "stockout/stockoutpickers.h"
#include "stockout_testing.h"
#include "support/actions.h"

namespace wv::testing {
namespace {

// The files of one set and the product picker of its window.
struct SetFiles {
  bool practice;
  const char* name;
  const char* stock;
  const char* lines;
  const char* serials;
  const char* picker;
};
constexpr SetFiles kReal{false, "real", "Stackdata.lgr", "Stackfull.lgr", "ShiLined.lgr", "Form28"};
constexpr SetFiles kPractice{true, "practice", "StackdataY.lgr", "StackfullY.lgr", "ShiLinedY.lgr", "Form85"};

class DefaultQuantityTest : public StockOutTest {
 protected:
  // The field of a stock record of the file, by product code: 2 balance, 4
  // total issued.
  std::string stockField(const char* file, const std::string& code, size_t field) {
    for (const std::string& line : readLines(file)) {
      std::vector<std::string> f;
      if (SplitLine(line, f) && f[0] == code) return f[field];
    }
    ADD_FAILURE() << "no stock record of " << code << " in " << file;
    return {};
  }
  // The issued lines of the file, as code and quantity.
  std::vector<std::string> issued(const char* file) {
    std::vector<std::string> out;
    for (const std::string& line : readLines(file)) {
      std::vector<std::string> f;
      EXPECT_TRUE(SplitLine(line, f)) << line;
      if (f.size() > 10) out.push_back(f[0] + " x " + f[6] + " #" + f[10]);
    }
    return out;
  }
  // What the entry may not touch: the three files of the set, as bytes.
  std::string filesOf(const SetFiles& set) {
    return readBytes(set.stock) + "|" + readBytes(set.lines) + "|" + readBytes(set.serials);
  }
};

enum class Way { Code, Barcode, Picker };

TEST_F(DefaultQuantityTest, OnlyARealDefaultCommitsAtTheEntryElseTheBoxWaitsForTheClerksQuantity) {
  struct Default {
    const char* code;
    const char* barcode;
    const char* stored;  // the product's issueQuantity as the file holds it
    bool commits;
  };
  // Whatever is zero or blank is no default; "0" is what the product
  // window stores for an empty box.
  const std::vector<Default> defaults{{"1001", "6901001", "0", false},  {"1002", "6901002", "", false},
                                      {"1003", "6901003", "2", true},   {"1004", "6901004", "0.00", false},
                                      {"1005", "6901005", "  ", false}, {"1006", "6901006", "1.5", true}};
  std::vector<std::string> products, stock;
  for (const Default& d : defaults) {
    products.push_back(ProductLine(Product{d.code, "螺丝" + std::string(d.code), d.barcode, d.stored}));
    stock.push_back(StockLine(d.code, "01", "100", "0"));
  }
  writeLines("Stockpile.lgr", products);
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::Code, "typed code"}, {Way::Barcode, "barcode"}, {Way::Picker, "picker"}};

  for (const SetFiles& set : {kReal, kPractice}) {
    SCOPED_TRACE(set.name);
    writeLines(set.stock, stock);
    std::map<std::string, double> balance;
    for (const Default& d : defaults) balance[d.code] = 100;
    std::vector<std::string> expected;  // the issued lines, in order
    int serial = 3000, count = 0;
    auto check = [&](StockOutEntry& w) {
      newVoucher(w);
      for (const Default& d : defaults)
        for (const auto& way : ways) {
          SCOPED_TRACE(std::string(way.name) + " of " + d.code + " with default \"" + d.stored + "\"");
          const std::string before = filesOf(set);
          if (way.way == Way::Picker) {
            const int row = static_cast<int>(&d - defaults.data());
            desk_.onModal(set.picker, [row](Window& p) {
              auto& picker = static_cast<ProductPicker&>(p);
              ClickRow(picker.listNames, row);
              Press(picker.listNames, Qt::Key_Return);
            });
            enterProduct(w, "?");
          } else {
            enterProduct(w, Q(way.way == Way::Code ? d.code : d.barcode));
          }
          if (d.commits) {
            ++count;
            balance[d.code] -= std::stod(d.stored);
            expected.push_back(std::string(d.code) + " x " + d.stored + " #" + std::to_string(++serial));
            EXPECT_EQ(w.focusWidget(), w.Text20) << "committed at once";
            EXPECT_EQ(w.Text7->text(), "");
          } else {
            EXPECT_EQ(w.Text4->text(), Q(d.code));
            EXPECT_EQ(w.Text7->text(), "") << "no quantity stands in the box";
            EXPECT_EQ(w.focusWidget(), w.Text7) << "the box waits for the quantity";
            EXPECT_EQ(w.Label7->text(), QString::number(count)) << "nothing committed";
            EXPECT_EQ(filesOf(set), before) << "nothing written before the quantity";
            // The clerk's quantity and Enter commit one line.
            Type(w.Text7, "3");
            Press(w.Text7, Qt::Key_Return);
            ++count;
            balance[d.code] -= 3;
            expected.push_back(std::string(d.code) + " x 3 #" + std::to_string(++serial));
            EXPECT_EQ(w.focusWidget(), w.Text20);
          }
          EXPECT_EQ(w.Label7->text(), QString::number(count));
          EXPECT_EQ(issued(set.lines), expected);
          EXPECT_EQ(readLines(set.serials), std::vector<std::string>{std::to_string(serial)});
          EXPECT_EQ(stockField(set.stock, d.code, 2), NumberText(balance[d.code]));
          EXPECT_EQ(w.Label12->text(), Q(NumberText(balance[d.code]).c_str()));
        }
    };
    if (set.practice)
      runThenLeave<PracticeStockOutWindow>(check);
    else
      runThenLeave<StockOutWindow>(check);
  }
}

// A 0 the clerk types is a quantity: the line is written with its serial,
// and the balance and the total issued stay as they were.
TEST_F(DefaultQuantityTest, AZeroTheClerkTypesIsCommitted) {
  writeLines("Stockpile.lgr", {ProductLine(Product{"1001", "螺丝", "6901001", "0"})});
  for (const SetFiles& set : {kReal, kPractice}) {
    SCOPED_TRACE(set.name);
    writeLines(set.stock, {StockLine("1001", "01", "10", "4")});
    auto check = [&](StockOutEntry& w) {
      newVoucher(w);
      enterProduct(w, "1001");
      ASSERT_EQ(w.focusWidget(), w.Text7);
      Type(w.Text7, "0");
      Press(w.Text7, Qt::Key_Return);
      EXPECT_EQ(w.Label7->text(), "1");
      EXPECT_EQ(Rows(w.List1), QStringList{Q("1001\t\t螺丝\t\t\t01\t\t0\t个\t2.50")});
      EXPECT_EQ(w.focusWidget(), w.Text20);
    };
    if (set.practice)
      runThenLeave<PracticeStockOutWindow>(check);
    else
      runThenLeave<StockOutWindow>(check);
    EXPECT_EQ(issued(set.lines), std::vector<std::string>{"1001 x 0 #3001"});
    EXPECT_EQ(readLines(set.serials), std::vector<std::string>{"3001"});
    EXPECT_EQ(readLines(set.stock), std::vector<std::string>{StockLine("1001", "01", "10", "4")});
  }
}

// The whole road: a product saved in the product window with its 出库单位数量
// left empty, then issued in 出库管理 by its code with a typed quantity.
TEST_F(DefaultQuantityTest, AProductSavedWithoutADefaultIsIssuedInTheQuantityTyped) {
  SetRights("A", "Y", "N");
  writeLines("Warehouse.lgr", {QuotedLine({"01", "一号库"})});
  writeLines("Checks.lgr", {"1000"});
  writeLines("StoLined.lgr", {"1200"});
  {
    ProductTable& p = forms::Get<ProductTable>();
    p.show();
    Enter(p.Text1, "");  // the next number: 1001
    ASSERT_EQ(p.Text1->text(), "1001");
    TypeKeys(p.Text2, Q("螺丝"));
    Enter(p.Text4, Q("个"));  // unit
    Enter(p.Text5, "3");     // purchase price
    EXPECT_EQ(p.Text5->text(), "3.00");
    desk_.onModal("Form7", [](Window& w) {
      auto& picker = static_cast<CodePicker&>(w);
      picker.listNames->setListIndex(0);
      Click(picker.Command1);
    });
    DblClick(p.Text17);  // the first place: 01
    ASSERT_EQ(p.Text17->text(), "01");
    p.Text9->setFocus();
    Press(p.Text9, Qt::Key_Return);  // 出库单位数量 left empty
    EXPECT_EQ(p.Text9->text(), "0");
    desk_.answer(Answer::Yes);
    Click(p.cmdSave);
    p.close();
  }
  std::vector<std::string> fields;
  ASSERT_EQ(readLines("Stockpile.lgr").size(), 1u);
  ASSERT_TRUE(SplitLine(readLines("Stockpile.lgr")[0], fields));
  EXPECT_EQ(fields[ProductRecord::IssueQuantity - 1], "0") << "the empty box is stored as 0";
  // Goods arrive: the record the save made gets a balance, as posting gives it.
  ASSERT_EQ(readLines("Stackdata.lgr").size(), 1u);
  writeLines("Stackdata.lgr", {StockLine("1001", "01", "20", "0")});

  runThenLeave<StockOutWindow>([&](StockOutWindow& w) {
    newVoucher(w);
    enterProduct(w, "1001");
    EXPECT_EQ(w.Text5->text(), Q("螺丝"));
    EXPECT_EQ(w.focusWidget(), w.Text7);
    EXPECT_FALSE(exists("Stackfull.lgr")) << "nothing written before the quantity";
    EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
    Type(w.Text7, "6");
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.Label12->text(), "14");
  });
  EXPECT_EQ(issued("Stackfull.lgr"), std::vector<std::string>{"1001 x 6 #3001"});
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{StockLine("1001", "01", "14", "6")});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3001"});
}

}  // namespace
}  // namespace wv::testing
