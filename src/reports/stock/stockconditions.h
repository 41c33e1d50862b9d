#pragma once
// The condition window of the reports over the stock records (Stackdata.lgr):
// the stock report, the total stock-in report and the stock-limit reports
// are each this window with a report of its own.
//
// Six condition boxes: the code range (Text1, Text2), the warehouse
// (Text3), the quantity range (Text4, Text5) and the category (Text15);
// "所有类别统计" (Check1) sets the mode label (Label13): "" the plain
// report, "1" by category; the stock report also knows "2", the total
// stock-out report.  When it opens the window reads the stock file and the
// product names, has its report's totals lookup read (the loss lookup, or
// the return lookup of the total stock-in report), and finds each stock
// record's product and totals record once, so that a click looks nothing
// up.  A loss booked while it is open has the lookup read again; the next
// report then asks the lookup for each record, and shows the loss.
//
//   void MyReport::start() {
//     if (!begin()) return;                    // the range note; no record: nothing more
//     TwoWidthReport out;
//     out.head({"库存报表", 25, 36}, kStockFigures);
//     RunningTotal balance;
//     walk<RowsPart>(StockRecord::Balance, [] { return RowsPart(); },
//                    [](RowsPart& part, const Listed& l) {
//                      part.value(l[StockRecord::Balance]);
//                      part.add(kStockFigures.row(l.record, {l.name, l.loss}));
//                    },
//                    [&](RowsPart& part) { out.join(part, {&balance}); });
//     ...
//   }
//
// The walk visits each stock record once, in parts on several threads
// (WalkReportRowsInParts), and joins the parts in file order.  A record is
// listed when the filled boxes let it through (StockFilter): the quantity
// range tests the report's own quantity, as numbers.  Each listed record
// comes with its product's name and the lost (or returned) quantity of its
// product and warehouse, both found through indexes when the window opened.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "corrections/lossreturnlookup.h"
#include "datafiles/recordtable.h"
#include "datafiles/stockrecord.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"

namespace wv {

// Which stock records the filled boxes list: the sixteen combinations of
// code range, warehouse, quantity range (on the given field) and category,
// as one table.
Filter StockFilter(int testedQuantity);

// A listed stock record with what the report looks up for it.
struct Listed {
  const RecordView& record;
  std::string_view name;  // the product's name; empty for an unknown code
  std::string_view loss;  // the lost or returned quantity, "0" when none
  std::string_view operator[](int field) const { return record[field]; }
};

// Code, name, warehouse, balance, issued, received and loss, and the
// category in the landscape copy: the stock report's and the stock-limit
// reports' lines.
extern const Columns kStockFigures;

class StockConditionWindow : public QueryWindow {
  Q_OBJECT
 public:
  // quantityTo: the word between the quantity boxes ("到" or "至").
  StockConditionWindow(const QString& formName, const char* caption, const char* quantityTo);
  void load() override;  // reads the stock file and the product names; has the lookup read

  TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text15;
  CheckBox* Check1;  // 所有类别统计
  Label* Label13;    // the mode
  CommandButton *Command1, *Command2;

  void check1Click();
  QString reportMode() const;
  bool byCategory() const { return reportMode() == QLatin1String("1"); }

 protected:
  // Writes the range note; false when the stock file holds no record, and
  // then nothing more happens and the window stays.
  bool begin() const;

  // Whether a record that the boxes let through belongs in the report,
  // given the product catalog and the row of the record's product in it
  // (ProductCatalog::FirstRowWithCode: the record's code itself first;
  // -1 when none).
  using RecordTest = std::function<bool(const RecordView&, const ProductCatalog&, int product)>;
  // Each stock record that the boxes let through (and `also`, when given),
  // with its name and its quantity from the report's lookup, visited in
  // parts on several threads; the parts are joined in file order.  The
  // visit writes only into its part.
  template <class Part, class Visit>
  void walk(int testedQuantity, const std::function<Part()>& make, const Visit& visit,
            const std::function<void(Part&)>& join, const RecordTest& also = {}) {
    const FilterRun passes = StockFilter(testedQuantity).on(*this);
    const LossReturnTotals& quantities = lookup().totals();
    // The rows found when the window opened hold while the lookup keeps
    // that reading; once it has read its file again (a loss booked since),
    // they are found again.
    if (quantities.reading() != totalsReading_) findTotalRows(quantities);
    const ProductCatalog& products = names_->catalog();
    WalkReportRowsInParts<Part>(
        records_, make,
        [&](Part& part, size_t row, const RecordView& r) {
          if (!passes(r)) return;
          if (also && !also(r, products, productRows_[row])) return;
          visit(part, Listed{r, names_->nameAt(productRows_[row]), quantities.quantityAt(totalRows_[row])});
        },
        join);
  }
  // The lookup of the quantities the report shows beside each record: the
  // reports' loss lookup unless the report says otherwise.
  virtual TotalsLookup& lookup() const;

  // The report of stock figures (kStockFigures) under the title: plain, the
  // lines and the total lines; by category, the driver's sections.
  void reportFigures(const QString& title, CategoryDriver* byCategory, const RecordTest& also = {});
  template <class Driver>
  void reportFigures(const QString& title, const RecordTest& also = {}) {
    if (!this->byCategory()) return reportFigures(title, nullptr, also);
    Driver driver;
    reportFigures(title, &driver, also);
  }

  // A report of two sums (the total stock-out and the total stock-in
  // report) under the head `out` has: each listed record's line of
  // `columns` with its name and looked-up quantity, the field `quantity`
  // (which the quantity range also tests) and the looked-up quantity summed,
  // and the closing lines.
  void reportTwoSums(TwoWidthReport& out, int quantity, const Columns& columns);

 private:
  // Finds each stock record's row in the lookup's totals, in parts on
  // several threads, and notes the reading they come from.
  void findTotalRows(const LossReturnTotals& totals);

  RecordTable records_;                // the stock file as it was when the window opened
  std::optional<ProductNames> names_;  // and the product names of that time
  // Per stock record, in file order: the row of its product among the
  // names, and the row of its product and warehouse in the lookup's totals
  // of the reading totalsReading_; -1 where there is none.
  std::vector<int> productRows_, totalRows_;
  uint64_t totalsReading_ = 0;
};

}  // namespace wv
