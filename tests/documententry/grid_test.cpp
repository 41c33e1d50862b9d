// The grid of the purchase and stock-out windows and their practice twins,
// as it is drawn: each column under its word of the header, the committed
// lines one line apart, and the entry row on the line below the last one,
// so that 14 lines and the row fill a page with nothing covered and nothing
// scrolled.
#include <QScrollBar>

#include "desktop/settings.h"
#include "datafiles/productrecord.h"
#include "purchasing/purchasepickers.h"
#include "purchasing/purchasewindow.h"
#include "session/sharedstate.h"
#include "stockout/stockoutwindow.h"
#include "support/actions.h"
#include "support/drawn.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {
namespace {

enum class Which { Purchase, PracticePurchase, StockOut, PracticeStockOut };

class EntryGridTest : public WindowTest, public ::testing::WithParamInterface<Which> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteSetting("system/ExpenseNotes", "N");
    writeLines("Numbers.lgr", {StaffLine("101", "王采购", "S", "x")});
    ProductRecord p;
    p.productCode = "A100";
    p.productName = "螺丝";
    p.barcodeNumber = "6901";
    p.unit = "个";
    p.purchasePrice = "2.50";
    p.maxStock = "90000";
    p.location1 = "01";
    writeLines("Stockpile.lgr", {QuotedLine(ToFields(p))});
    for (const char* stock : {"Stackdata.lgr", "StackdataY.lgr"})
      writeLines(stock, {StockLine("A100", "01", "100000", "04-01-05", "0", "20", "1001")});
    for (const char* set : {"", "Y"}) {
      writeLines(std::string("Stochecks") + set + ".lgr", {"2000"});
      writeLines(std::string("StoLined") + set + ".lgr", {"1000"});
      writeLines(std::string("Shichecks") + set + ".lgr", {"5000"});
      writeLines(std::string("ShiLined") + set + ".lgr", {"3000"});
    }
    Shared().Label9->setText("101");
    Shared().Label4->setText(Q("王采购"));
  }

  void inWindow(const std::function<void(EntryWindow&)>& step) {
    switch (GetParam()) {
      case Which::Purchase: runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) { step(w); }); break;
      case Which::PracticePurchase:
        runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) { step(w); });
        break;
      case Which::StockOut: runThenLeave<StockOutWindow>([&](StockOutWindow& w) { step(w); }); break;
      case Which::PracticeStockOut:
        runThenLeave<PracticeStockOutWindow>([&](PracticeStockOutWindow& w) { step(w); });
        break;
    }
  }

  // A new document: a number drawn, the person (the purchaser picker takes
  // the one purchaser by itself), and its header saved.
  void newDocument(EntryWindow& w) {
    w.Text1->setText({});
    Press(w.Text1, Qt::Key_Return);
    if (w.Text2->text().isEmpty()) {
      desk_.onModal("Form14", [](Window& p) { static_cast<PurchaserPicker&>(p).timer1Tick(); });
      Press(w.Text2, Qt::Key_Return);
    }
    Press(w.Text3, Qt::Key_Return);
    ASSERT_EQ(w.focusWidget(), w.productBox);
  }
  // The product typed with Enter; the quantity typed, without Enter.
  static void fillRow(EntryWindow& w, const QString& quantity) {
    Enter(w.productBox, "A100");
    ASSERT_EQ(w.focusWidget(), w.Text7);
    Type(w.Text7, quantity);
  }

  // Where the grid's line `row` lies in the window.
  static QRect Line(EntryWindow& w, int row) {
    const QRect r = w.List1->visualItemRect(w.List1->item(row));
    return QRect(w.List1->viewport()->mapTo(&w, r.topLeft()), r.size());
  }

  // After k committed lines: the lines one pitch apart and all in view, the
  // row's boxes on the line below the last, one line high, inside the grid.
  static void ExpectPage(EntryWindow& w, int k) {
    SCOPED_TRACE("after " + std::to_string(k) + " lines");
    const QRect view = BandOf(w.List1->viewport(), &w);
    ASSERT_EQ(w.List1->count(), k);
    EXPECT_EQ(w.entryRowLine(), k);
    EXPECT_FALSE(w.List1->verticalScrollBar()->isVisible());
    EXPECT_EQ(w.List1->verticalScrollBar()->value(), 0);
    const int pitch = k > 0 ? Line(w, 0).height() : 0;
    for (int r = 0; r < k; ++r) {
      EXPECT_EQ(Line(w, r).top(), view.top() + r * pitch) << "line " << r;
      EXPECT_TRUE(view.contains(Line(w, r))) << "line " << r << " is not wholly in view";
    }
    const int rowTop = k > 0 ? Line(w, k - 1).bottom() + 1 : view.top();
    for (TextBox* box : w.entryRow()) {
      const QRect b = BandOf(box, &w);
      EXPECT_EQ(b.top(), rowTop) << box->objectName().toStdString();
      if (k > 0) {
        EXPECT_LE(b.height(), pitch) << box->objectName().toStdString();
      }
      EXPECT_LE(b.bottom(), view.bottom()) << box->objectName().toStdString() << " below the grid";
    }
    EXPECT_GT(BandOf(w.Label6, &w).top(), BandOf(w.List1, &w).bottom()) << "the count under the grid";
  }
};

TEST_P(EntryGridTest, FourteenLinesAndTheEntryRowFillAPageWithNothingCovered) {
  inWindow([&](EntryWindow& w) {
    newDocument(w);
    ExpectPage(w, 0);
    for (int k = 1; k <= 14; ++k) {
      fillRow(w, QString::number(k));
      Press(w.Text7, Qt::Key_Return);
      ExpectPage(w, k);
    }
    fillRow(w, "15");
    ExpectColumnsUnderHeading(w, w.Label2, w.List1, 0, 6);
    ExpectColumnsUnderHeading(w, w.Label2, w.List1, 13, 6);
    // The entry row's texts under the same words.
    const QImage image = Drawn(w);
    const QRect view = BandOf(w.List1->viewport(), &w);
    const QRect row(view.left(), BandOf(w.Text7, &w).top(), view.width(), w.Text7->height());
    const std::vector<int> words = InkStarts(image, BandOf(w.Label2, &w));
    const std::vector<int> boxes = InkStarts(image, row);
    ASSERT_EQ(words.size(), 6u);
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t c = 0; c < 6; ++c) EXPECT_NEAR(boxes[c], words[c], 3) << "column " << c;
    Press(w.Text7, Qt::Key_Return);
    EXPECT_EQ(w.List1->count(), 0) << "the 15th line starts a new page";
    ExpectPage(w, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, EntryGridTest,
                         ::testing::Values(Which::Purchase, Which::PracticePurchase, Which::StockOut,
                                           Which::PracticeStockOut));

}  // namespace
}  // namespace wv::testing
