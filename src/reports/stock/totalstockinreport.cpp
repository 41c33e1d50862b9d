/*
 * Reports received and returned quantities per stock record, reusing the walk of the stock
 * condition window with the return lookup in place of the loss lookup. Without the category mode
 * the shared two-sum report does the work; with it, a driver made for one run collects the parts
 * and prints the sections.
 */
#include "reports/stock/totalstockinreport.h"

#include "corrections/lossreturnlookup.h"
#include "datafiles/numbers.h"
#include "desktop/texts.h"

namespace wv {
namespace {

using SR = StockRecord;

// Received and returned quantity; the department in the landscape copy only.
const Columns kStockIn{
    // heading  shows          before it: portrait  landscape
    {"编号",    SR::ProductCode, "",        ""},
    {"名称",    Given(0),       "\t\t",    "\t"},
    {"仓库",    SR::Warehouse,   "\t\t",    "\t\t"},
    {"部门",    SR::Department,  kNotShown, "\t\t"},
    {"入库",    SR::TotalIn,     "\t\t",    "\t\t"},
    {"退货",    Given(1),       "\t\t",    "\t\t"},
    {"类别",    SR::Category,    "\t",      "\t\t"},
};

QString SectionHead(const QString& code, const QString& name) { return code + Spaces(4) + name + QLatin1Char(':'); }

// The blanks and the rule add up to 28 + 50 = 78 and 43 + 53 = 96, the two widths also given in
// the report's head. In the subtotal lines sums[0] is the received and sums[1] the returned
// quantity.
SectionFormat StockInSections() {
  SectionFormat format{Spaces(28) + Rule(50), Spaces(43) + Rule(53), {false, false},
                       [](const QString& code, const QString& name, const QStringList& sums) {
                         return SectionHead(code, name) + Tabs(5) + sums[0] + Tabs(2) + sums[1] + Tabs(1) +
                                QLatin1Char('*');
                       },
                       [](const QString& code, const QString& name, const QStringList& sums) {
                         return SectionHead(code, name) + Tabs(6) + sums[0] + Tabs(2) + sums[1] + Tabs(2) +
                                QLatin1Char('*');
                       }};
  format.landscapeRule = 96;
  return format;
}

const ReportEntry kStockInEntry{"Form60", Opens<TotalStockInReport>};

}  // namespace

StockInCategoryDriver::StockInCategoryDriver() : CategoryDriver("Form67", StockInSections()) {}

TotalStockInReport::TotalStockInReport() : StockConditionWindow("Form60", "库存报表", "至") {}

void TotalStockInReport::start() {
  if (!begin()) return;
  TwoWidthReport out;
  out.head({U("总入库报表"), 23, 32, 78, 96}, kStockIn);
  // A record's line with its received and returned quantity.
  const auto row = [](const Listed& l) { return kStockIn.row(l.record, {l.name, l.loss}); };
  if (byCategory()) {
    // By category the quantity range bounds the balance, else the received quantity.
    StockInCategoryDriver driver;
    walk<CategoryPart>(
        SR::Balance, [&driver] { return CategoryPart(driver); },
        [&row](CategoryPart& part, const Listed& l) {
          // The order of the addends fixes the order of the sums in the section format: a record
          // with 40 received and 2 returned adds 40 to sums[0] and 2 to sums[1] of its category.
          part.add(l[SR::Category], row(l), {ParseAddend(l[SR::TotalIn]), ParseAddend(l.loss)});
        },
        [&driver](CategoryPart& part) { driver.join(part); });
    return driver.finish(*this);
  }
  reportTwoSums(out, SR::TotalIn, kStockIn);
}

// Both load and walk reach the totals through this call, so the row numbers and the quantities
// come from the same table, and Listed::loss holds the returned quantity here.
TotalsLookup& TotalStockInReport::lookup() const { return forms::Get<ReturnLookup>(); }

}  // namespace wv
