/*
 * Supplies the condition window from which the stock reports derive, together with the two report
 * bodies they have in common. Opening it runs load, which reads the records and names and finds
 * each record's row in the lookup; a report may run only after that, since the walk relies on
 * these rows. A derived start calls begin and then reportFigures or reportTwoSums, whose walks
 * fill separate parts that are joined into running totals or a category driver. The mode passes
 * between click handler and report as the text of Label13.
 */
#include "reports/stock/stockconditions.h"

#include <algorithm>
#include <string>

#include "corrections/lossreturnlookup.h"
#include "datafiles/filenames.h"
#include "datafiles/numbers.h"
#include "desktop/texts.h"

namespace wv {
namespace {

using SR = StockRecord;

// The captions of the ranges carry their "至" (or "到") after a run of blanks.
#define WV_BLANKS29 "                             "
constexpr const char* kCodeCaption = "编号：" WV_BLANKS29 "至";
const char* QuantityCaption(bool to) { return to ? "数量：" WV_BLANKS29 "到" : "数量：" WV_BLANKS29 "至"; }
#undef WV_BLANKS29

ConditionSpec Spec(const char* caption, const char* quantityCaption) {
  ConditionSpec spec{
      .caption = caption,
      .rows = {Gapped("Label1", kCodeCaption, "Text1", "Text2"),
               Box("Label2", "仓库： ", "Text3"),
               Gapped("Label3", quantityCaption, "Text4", "Text5"),
               Box("Label7", "类别：", "Text15")},
      .notes = {{"Text1", "Text2", "打印商品编号从："}, {"Text4", "Text5", "打印商品数量从："}},
  };
  spec.check = {"Check1", "所有类别统计"};
  return spec;
}

}  // namespace

// The marks in a pattern stand in the order of the tests: code range, warehouse, quantity range,
// category. So "+-++" is everything filled but the warehouse, and "--<+" is only the upper
// quantity and the category. A test added or moved here needs both patterns changed with it.
Filter StockFilter(int testedQuantity) {
  return Filter{TextRange(SR::ProductCode, "Text1", "Text2"), Equal(SR::Warehouse, "Text3"),
                NumberRange(testedQuantity, "Text4", "Text5"), Equal(SR::Category, "Text15")}
      .never("+-++")   // code range, quantity range and category without a warehouse
      .allow("--<+");  // the upper quantity with the category: up to it
}

// Given(0) and Given(1) are not fields of the record: they take the name and the loss from the
// list handed to row(), in that order.
const Columns kStockFigures{
    // heading   shows          before it: portrait  landscape
    {"编号",     SR::ProductCode, "",        ""},
    {"名称",     Given(0),       "\t",      "\t"},
    {"仓库",     SR::Warehouse,   "\t\t",    "\t\t"},
    {"库存数",   SR::Balance,     "\t",      "\t"},
    {"出库",     SR::TotalOut,    "\t\t",    "\t\t"},
    {"入库",     SR::TotalIn,     "\t\t",    "\t\t"},
    {"损耗",     Given(1),       "\t",      "\t\t"},
    {"类别",     SR::Category,    kNotShown, "\t\t"},
};

// The word is compared as a string_view, by its characters; comparing the two pointers would not
// tell whether the texts are equal.
StockConditionWindow::StockConditionWindow(const QString& formName, const char* caption, const char* quantityTo)
    : QueryWindow(formName, Spec(caption, QuantityCaption(std::string_view(quantityTo) == "到"))) {
  Text1 = box("Text1");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Text4 = box("Text4");
  Text5 = box("Text5");
  Text15 = box("Text15");
  Check1 = checkBox("Check1");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Label13 = add<Label>("Label13", 0, 0, 0, 0);
  Label13->hide();
  Check1->onClick = [this] { check1Click(); };
}

// The records must be read first, as both row searches run over them. The lookup is virtual, so it
// is asked for here and not in the constructor, where a derived report's override would not yet be
// in effect.
void StockConditionWindow::load() {
  QueryWindow::load();
  records_.load(files::kStock, FieldCount<SR>());
  names_.emplace();
  productRows_ = names_->rowsOf(records_, SR::ProductCode);
  findTotalRows(lookup().totals());  // read now, and again after every loss booked
}

void StockConditionWindow::findTotalRows(const LossReturnTotals& totals) {
  // Sizing the vector before the walk lets each part write its own rows' elements without any
  // resizing while other threads write theirs.
  totalRows_.assign(records_.size(), -1);
  VisitInParts(records_, ReportParts(records_.size()), [&](size_t, size_t row, const RecordView& r) {
    totalRows_[row] = totals.rowOf(r[SR::ProductCode], r[SR::Warehouse]);
  });
  // Row numbers hold only for the reading they were found in; walk compares this number and
  // searches again when it differs.
  totalsReading_ = totals.reading();
}

TotalsLookup& StockConditionWindow::lookup() const { return forms::Get<ReportLossLookup>(); }

// Either click replaces whatever mode stood there, so a "2" set for the total stock-out report
// gives way to "1" or to the empty plain mode.
void StockConditionWindow::check1Click() { Label13->setText(Check1->isChecked() ? QStringLiteral("1") : QString()); }

QString StockConditionWindow::reportMode() const { return Label13->text(); }

// The note is written before the records are tested, so it is also brought up to date when the
// file is empty.
bool StockConditionWindow::begin() const {
  writeRangeNote();
  return !records_.empty();
}

// A null driver means the plain report. In both forms the quantity range tests the balance.
void StockConditionWindow::reportFigures(const QString& title, CategoryDriver* driver, const RecordTest& also) {
  TwoWidthReport out;
  out.head({title, 25, 36}, kStockFigures);
  // A record's line and its four values: balance, issued, received and loss.
  const auto row = [](const Listed& l) { return kStockFigures.row(l.record, {l.name, l.loss}); };
  if (driver) {
    walk<CategoryPart>(
        SR::Balance, [driver] { return CategoryPart(*driver); },
        [&row](CategoryPart& part, const Listed& l) {
          // The driver tells the four sums apart by position alone, so this order has to agree
          // with the one its section format expects.
          part.add(l[SR::Category], row(l),
                   {ParseAddend(l[SR::Balance]), ParseAddend(l[SR::TotalOut]), ParseAddend(l[SR::TotalIn]),
                    ParseAddend(l.loss)});
        },
        [driver](CategoryPart& part) { driver->join(part); }, also);
    return driver->finish(*this);
  }
  RunningTotal balance, issued, received, lost;
  walk<RowsPart>(
      SR::Balance, [] { return RowsPart(); },
      [&row](RowsPart& part, const Listed& l) {
        // Values pair with totals by position: the loop gives balance, issued and received, the
        // next line the loss, and the join names its totals in the same order.
        for (int field : {SR::Balance, SR::TotalOut, SR::TotalIn}) part.value(l[field]);
        part.value(l.loss);
        part.add(row(l));
      },
      [&](RowsPart& part) { out.join(part, {&balance, &issued, &received, &lost}); }, also);
  const QString total =
      U("合计：  ") + Tabs(3) + balance.text() + Tabs(2) + issued.text() + Tabs(2) + received.text();
  out.totals({27, 51, 27, 79}, total + Tabs(1) + lost.text() + Tabs(1),
             total + Tabs(2) + lost.text() + Tabs(2) + QLatin1Char('*'));
  out.show(*this);
}

// The caller sets the head first; this adds the lines and totals and shows the report. With the
// issued quantity as the field, a listed record with 12 issued and 3 lost adds 12 to the first sum
// and 3 to the second.
void StockConditionWindow::reportTwoSums(TwoWidthReport& out, int quantity, const Columns& columns) {
  RunningTotal first, second;
  walk<RowsPart>(
      quantity, [] { return RowsPart(); },
      [&](RowsPart& part, const Listed& l) {
        part.value(l[quantity]);
        part.value(l.loss);
        part.add(columns.row(l.record, {l.name, l.loss}));
      },
      [&](RowsPart& part) { out.join(part, {&first, &second}); });
  // The tabs follow the columns of both callers: their first quantity stands after six tabs in
  // portrait and seven in landscape, and the sums use one fewer in each copy, five and six.
  out.totals({27, 51, 51, 45},
             U("合计：  ") + Tabs(5) + first.text() + Tabs(2) + second.text() + Tabs(1) + QLatin1Char('*'),
             U("合计：  ") + Tabs(6) + first.text() + Tabs(2) + second.text() + Tabs(2) + QLatin1Char('*'));
  out.show(*this);
}

}  // namespace wv
