#pragma once
// "名称项目报表": the master data as plain listings in the report preview:
// the suppliers, the staff (every field but the password) and six code
// tables, and the way on to the product listing.  The supplier and staff
// listings run within their button's click; the code tables are written
// one table per tick of the window's timer, its buttons blocked meanwhile.
// A listing that finds nothing to list leaves the window open.
#include <optional>
#include <vector>

#include "datafiles/recordtable.h"
#include "desktop/buttonnumbers.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "reports/framework/reportkit.h"

namespace wv {

class MasterListings : public Window {
  Q_OBJECT
 public:
  MasterListings();  // "Form38"

  CommandButton* Command10;  // 产品名称: the product listing
  CommandButton* Command1;   // 供货商资料
  CommandButton* Command2;   // 员工资料
  CommandButton* Command3;   // 各类项目
  CommandButton* Command4;   // 退出
  ButtonNumbers* Label1;     // the numbers beside the buttons
  Label* Label5;             // the progress line
  // Hidden: the listing's kind ("1" suppliers, "2" staff), the code table
  // being listed and the number of its section, counted from 0.
  Label *Label2, *Label3, *Label4;
  Timer* Timer1;             // steps the code-table listing

  void command10Click();
  void command1Click();
  void command2Click();
  void command3Click();
  void command4Click();
  void timer1Tick();

 private:
  void setButtonsEnabled(bool enabled);

  std::vector<RecordTable> tables_;     // the code tables, read when their listing starts
  std::optional<TwoWidthReport> codes_;  // the code-table listing being written
};

}  // namespace wv
