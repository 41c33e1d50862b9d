#pragma once
// "分类查询", the classified stock-out report: the stock-out lines that pass
// the conditions of the stock-out report, grouped by category in the order
// of Classes.lgr, each category with its quantity and amount subtotals; the
// lines whose category is no code of the table close the report in a
// section of their own.
#include "reports/framework/datedquery.h"

namespace wv {

class ClassifiedStockOutReport : public DatedQueryWindow {
  Q_OBJECT
 public:
  ClassifiedStockOutReport();  // "Form53"

 protected:
  void report() override;
};

}  // namespace wv
