#pragma once
// "打印设定": the product listing.  It reads the product file when it
// opens; a range of product codes (texts, "0000" in both boxes to begin
// with) and a unit, a grade, a category and a warehouse code choose, by the
// listing's table of cases, the products that its confirm button lists in
// the report preview, in file order, each once.
#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "reports/framework/conditions.h"

namespace wv {

class ProductListing : public QueryWindow {
  Q_OBJECT
 public:
  ProductListing();  // "Form39"
  void load() override;

  // Codes from and to, unit, grade, category, warehouse.
  TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  CommandButton *Command1, *Command2;  // 确定, 取消

  void start() override;  // 确定
  void command2Click();   // 取消: nothing

 private:
  RecordTable products_;  // the product file as it was when the window opened
};

}  // namespace wv
