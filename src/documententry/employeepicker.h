#pragma once
// The employee picker: lists the employees of Numbers.lgr whose level passes
// a filter (the purchasers, level exactly "S"; the stock-out clerks, any
// other level) and writes the chosen employee's number into the window named
// by its target switch.  Loaded afresh at every opening.
//
//   listNames  one row per listed employee, in file order: number, two
//              tabs, name, two tabs, phone
//   Text1      (hidden) the number of the last employee, in file order,
//              whose row equals the selected row; empty until one is chosen
//   Label2     the target switch, empty at every load
//   Timer1     every 3 ms: with exactly one row listed, selects it and
//              confirms, so a single candidate is taken by itself
//   Command1   "确定(&E)", or Enter in the list: writes Text1 (empty when
//              none was chosen) into the target's box and closes; an
//              unknown target does nothing
//   Command2   "取消(&C)" closes and writes nothing, as the close box does
#include <vector>

#include "datafiles/employee.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "documententry/deliveries.h"

namespace wv {

class EmployeePicker : public Window {
  Q_OBJECT
 public:
  struct Design {
    const char* formName;
    const char* caption;
    bool (*listed)(const std::string& level);
    bool focusInList;
    std::vector<Delivery> deliveries;  // field 1: the chosen number
  };

  void load() override;
  void unload() override;

  Label* Label1;  // the column header
  ListBox* listNames;
  TextBox* Text1;  // the chosen number, not shown
  Label* Label2;   // the target switch
  Timer* Timer1;
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"

  void listNamesClick();
  bool listNamesKey(QKeyEvent* event);
  void command1Click();
  void command2Click();
  void timer1Tick();

 protected:
  explicit EmployeePicker(Design design);

 private:
  void confirm();
  Design design_;
  std::vector<EmployeeRecord> staff_;  // every record read, listed or not
};

// An employee's row in the list.
QString EmployeeRow(const EmployeeRecord& e);

bool IsPurchaserLevel(const std::string& level);  // exactly "S"
bool IsClerkLevel(const std::string& level);      // anything but "S"

}  // namespace wv
