#pragma once
// The loss or return report: the chooser "损耗/退货查询" picks the losses or
// the returns, and the condition window lists their totals (one line per
// product code and warehouse) filtered by event date, warehouse, quantity
// and category, with the sum of the listed quantities, in the report
// preview.  It is the model of a report written on the report kit.
#include <optional>
#include <vector>

#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "reports/framework/conditions.h"
#include "reports/framework/reportkit.h"

namespace wv {

class LossReturnChooser : public Window {
  Q_OBJECT
 public:
  LossReturnChooser();  // "Form71"
  CommandButton *Command1, *Command2, *Command3;  // 耗损, 退货, 退出
  void command1Click();
  void command2Click();
  void command3Click();
};

class LossReturnReport : public QueryWindow {
  Q_OBJECT
 public:
  LossReturnReport();  // "Form65"
  void load() override;

  // Dates from and to, warehouse, quantities from and to, category.
  TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  CommandButton *Command1, *Command2, *Command3;  // 确定, 取消, ".." (today's dates)

  void start() override;  // 确定

 private:
  bool losses() const;
  RecordTable records_;                // the chosen file as it was when the window opened
  std::optional<ProductNames> names_;  // and the product names of that time
  std::vector<int> productRows_;       // each record's product among them
};

}  // namespace wv
