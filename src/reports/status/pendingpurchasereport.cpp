/*
 * Reports the purchase lines of the pending file as a summary, in detail or by category, on the
 * same base window as the purchase report. The form is chosen inside the window: clicking an
 * option writes its mode text into Label8, and report() branches on mode() when the user confirms.
 * The detail and category forms hand the filter and their columns to the base, while the summary
 * walks the records here and keeps its own totals of quantity and amount.
 */
#include "reports/status/pendingpurchasereport.h"

#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "desktop/texts.h"
#include "purchasing/purchasepickers.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

using P = PurchaseLineRecord;

// The click and Enter on the start button note the range alike.
const DatedQuerySpec kSpec{.caption = "分类查询",
                           .clerkLabel = "采购员：",
                           .lastLabel = "采购单：",
                           .lastButton = {"Command4", ".."},
                           .file = files::kPendingLines,
                           .fieldCount = FieldCount<P>(),
                           .clickNoteTail = "记录!",
                           .keyNoteTail = "记录!"};

// One filter for all three forms, so changing the option never changes which lines are chosen.
const Filter kFilter = DatedFilter(P::OrderDate, P::Purchaser, P::ProductName, P::OrderNumber);

// The lines of the summary; its landscape heading has one tab fewer after
// the name than its lines.
const Columns kSummaryColumns{
    // heading     shows                         before it: portrait  landscape
    {"购号",       P::OrderNumber,               kNotShown,  ""},
    {"编号",       P::ProductCode,               "",         "\t"},
    {"名称",       P::ProductName,               "\t",       "\t"},
    {"仓库",       P::Warehouse,                 "\t\t",     "\t\t\t"},
    {"采购日期",   P::OrderDate,                 "\t",       "\t"},
    {"数量",       P::Quantity,                  "\t",       "\t"},
    {"单价",       P::UnitPrice,                 "\t",       "\t"},
    {"合计",       Amount(P::Quantity, P::UnitPrice), "\t   ", "\t\t"},
    {"货商",       P::SupplierCode,              kNotShown,  "\t  "},
};
// Only the landscape heading is written out. The portrait one comes from the columns, which leave
// out the order number and the supplier there, so 编号 stands first with no tab before it. A change
// to the landscape columns must be repeated here.
const char* const kSummaryLandscapeHeading = "购号\t编号\t商品名称\t\t仓库\t采购日期\t数量\t单价\t\t合计\t  货商";

const Columns kDetailColumns{
    {"购号",       P::OrderNumber,   ""},
    {"仓库",       P::Warehouse,     "\t"},
    {"采购日期",   P::OrderDate,     "\t"},
    {"编号",       P::ProductCode,   "\t"},
    {"名称",       P::ProductName,   "\t"},
    {"采购",       P::Purchaser,     "\t\t"},
    {"数量",       P::Quantity,      "\t"},
    {"单位",       P::Unit,          "\t"},
    {"单价",       P::UnitPrice,     "\t"},
    {"操作",       P::OperatorName,  "\t"},
    {"类别",       P::Category,      "\t"},
    {"时间",       P::EntryTime,     "\t"},
    {"货商",       P::SupplierCode,  "\t"},
};
// Sixteen shorter than the rule of the accepted lines, whose detail has one column more, the
// acceptance date.
constexpr int kDetailRule = 121;

const Columns kCategoryColumns{
    {"编号",       P::ProductCode,   "",       ""},
    {"名称",       P::ProductName,   "\t",     "\t"},
    {"仓库",       P::Warehouse,     "\t\t",   "\t\t\t"},
    {"采购日期",   P::OrderDate,     "\t",     "\t"},
    {"数量",       P::Quantity,      "\t",     "\t\t"},
    {"单价",       P::UnitPrice,     "\t",     "\t\t"},
    {"合计",       Amount(P::Quantity, P::UnitPrice), "\t   ", "\t\t"},
};

// The purchase menu reaches this window by the name \"Form22\" and not by its type, so the two
// names must stay alike.
const ReportEntry kEntry{"Form22", Opens<PendingPurchaseReport>};

}  // namespace

PendingPurchaseReport::PendingPurchaseReport() : DatedQueryWindow("Form22", kSpec) {
  Command4 = button("Command4");
  Command4->onClick = [this] { command4Click(); };
  // The three modes in a column beside the boxes.
  const char* captions[] = {"全部查询", "明细查询", "分类查询"};
  // Captions, modes and members go together by index. The empty mode belongs to the first option,
  // as report() gives the summary for anything but \"1\" and \"2\".
  const char* modes[] = {"", "1", "2"};
  OptionButton** options[] = {&Option1, &Option2, &Option3};
  for (int i = 0; i < 3; ++i) {
    *options[i] = add<OptionButton>(QString("Option%1").arg(i + 1), 5640, 750 + i * 510, 1260, 330);
    (*options[i])->setText(U(captions[i]));
    // Captured by value, since the click comes long after this loop's variables are gone.
    const QString mode = U(modes[i]);
    (*options[i])->onClick = [this, mode] { Label8->setText(mode); };
  }
  // Widens the window to take in the options: 5640 + 1260 and a margin of 240 make 7140 twips. The
  // height stays as the base left it, but height() is in pixels and has to be turned into twips
  // first.
  setClientTwips(5640 + 1260 + 240, height() * kTwipsPerPixel);
}

void PendingPurchaseReport::command4Click() {
  ShowOrderPicker("4");
  // Leaves no scope behind in the shared label once the picker has returned.
  Shared().Label16->setText(QString());
  Text4->setFocus();
}

void PendingPurchaseReport::report() {
  const QString m = mode();
  if (m == "1") {
    listDetail(kFilter, "采购未入库明细报表", 41, kDetailRule, kDetailColumns);
  } else if (m == "2") {
    PendingCategoryDriver driver;
    listByCategory(kFilter, {U("采购未入库分类报表"), 20, 32}, kCategoryColumns, driver, P::Category, P::Quantity);
  } else {
    summary();
  }
}

void PendingPurchaseReport::summary() {
  const FilterRun passes = kFilter.on(*this);
  TwoWidthReport out;
  out.head({U("采购未入库报表"), 21, 36}, Text(kSummaryColumns.heading(Copy::Portrait)), U(kSummaryLandscapeHeading));
  // Fed with the lines that pass and no others: 3 at 2.5 and 4 at 1 close with a quantity of 7 and
  // an amount of 11.5.
  RunningTotal quantity, amount;
  walk([&](const RecordView& r) {
    if (!passes(r)) return;
    // Built once and used twice: the amount added to the total is taken from the very row that is
    // listed.
    const Row row = kSummaryColumns.row(r);
    quantity.add(r[P::Quantity]);
    amount.add(row.amount());
    out.add(row);
  });
  // Each copy needs its own spacing, because portrait lacks the order number column: the quantity
  // follows 41 spaces there and 57 in landscape.
  out.totals({43, 35, 54, 52}, U("合计：") + Spaces(41) + quantity.text() + U("\t\t   ") + amount.openedMoneyText(),
             U("合计：") + Spaces(57) + quantity.text() + Spaces(24) + amount.openedMoneyText());
  out.show(*this);
}

}  // namespace wv
