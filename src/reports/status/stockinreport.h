#pragma once
// The stock-in report (入库报表): the accepted purchase lines (Stofull.lgr)
// filtered by acceptance date (each end on its own), operator name and
// warehouse, in both copies of the report preview with the quantity and
// amount totals of the lines listed.
#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "reports/framework/conditions.h"

namespace wv {

class StockInReport : public QueryWindow {
  Q_OBJECT
 public:
  StockInReport();  // "Form44"
  void load() override;

  TextBox *Text1, *Text2, *Text3, *Text4;         // date from, date to, operator, warehouse
  CommandButton *Command1, *Command2, *Command3;  // "..", 确定(&E), 取消(&C)

  void start() override;

 private:
  RecordTable records_;  // the history as it was when the window opened
};

}  // namespace wv
