#pragma once
// "采购费用查询", the purchase expense report: the notes kept for purchase
// orders (Append.lgr) within an order-date range and with an optional
// purchaser and order number, one row each with its freight cost, closed by
// the total of the costs; both copies of the report preview alike.
//
// The order proposal reader ("阅读器") gathers the remark of every note into
// one text, a block per note under its order's date.  One starter serves the
// main window's 采购建议书 and the purchase report menu's 建议书: it checks
// the right (level "A", not a trainee) and that there are notes, each refusal
// with its warning, and gives the filled reader to show.
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "reports/framework/conditions.h"

namespace wv {

class ExpenseReport : public QueryWindow {
  Q_OBJECT
 public:
  ExpenseReport();  // "Form78"
  void load() override;  // Append.lgr as it is now

  TextBox *Text8, *Text9, *Text10, *Text11;  // from, to, purchaser, order
  CommandButton *Command1, *Command2, *Command3;  // "..", 确定(&E), 取消(&C)

  void start() override;

 private:
  RecordTable notes_;
};

class ProposalReader : public Window {
  Q_OBJECT
 public:
  ProposalReader();  // "Form79", "阅读器"

  LineList* Text1;  // the blocks' lines, read only; only the lines in view are laid out
  CommandButton *Command1, *Command2;  // 确定(&E): back to the purchase report menu; 取消(&C)

  void command1Click();
};

// The block of one note's remark: six lines, each ending in CR LF.
QString ProposalBlock(const QString& orderDate, const QString& remark);
// The same six lines, without their line ends, in UTF-8.
std::array<std::string, 6> ProposalBlockLines(std::string_view orderDate, std::string_view remark);

// The reader filled afresh from Append.lgr, ready to be shown; nullptr when
// the employee may not read it or there are no notes (the user has been
// told).
Window* StartProposalReader();

}  // namespace wv
