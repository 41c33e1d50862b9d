#pragma once
// The purchase line editor "编辑记录" (Form16): one pending purchase line of
// Stodata.lgr at a time, opened from the line search on the serial chosen
// there.  Six fields can be changed (order number, purchaser, date,
// warehouse, quantity, supplier); 保存 replaces the line with a before and
// after image in Redact.lgr, 删除 removes it, 下翻页 pages through every
// pending line of the file, 退出 closes and, after a change, offers the
// search again.  Real set only; the search window checks the rights.
//
// The boxes, top to bottom, and the line's fields they show:
//   Text1 order (4)  Text2 purchaser (6)  Text3 date (3)  Text4 code (1)
//   Text5 name (5)   Text6 warehouse (2)  Text7 quantity (7)  Text8 unit (8)
//   Text9 price (9)  Text10 entered by (10)  Text11 serial (11)
//   Text12 time (12)  Text13 supplier (13)  Text14 category (14)
// The hidden labels Label2, Label4..Label8 keep the six changeable fields
// as they were shown; Label9 the edit serial drawn last.
#include <array>
#include <memory>

#include "datafiles/purchaseedits.h"
#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

inline constexpr const char* kLineDeleteQuestion = "    你真的确定要删除这张吗？如删除将不能恢复！    ";
inline constexpr const char* kTodayQuestion = "      你真的确定要采购日期吗？       ";
inline constexpr const char* kLineGone = "这条采购记录已经不在待验收的记录中（已验收或已删除），没有修改。";
inline constexpr const char* kLineHeld =
    "这条采购记录属于一次中断了的入库过账（库存可能已按它增加），现在不能修改或删除，资料保持原样。\n"
    "请先在入库验收中再次过账，完成这次过账。";

class PurchaseLineEditor : public Window {
  Q_OBJECT
 public:
  static constexpr int kBoxes = 14;

  PurchaseLineEditor();  // "Form16"
  void load() override;
  void unload() override;

  std::array<Label*, kBoxes> Label1;  // captions "Label1(0)" .. "Label1(13)"
  std::array<TextBox*, kBoxes> Text;  // "Text1" .. "Text14"
  TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13,
      *Text14;
  CommandButton *Command1, *Command2, *Command3, *Command4;  // 保存, 删除, 下翻页, 退出
  CommandButton *Command5, *Command6, *Command7;             // ".." order, purchaser, today
  // Not shown.
  TextBox* txtSearch;                                          // the serial looked for
  Timer* Timer1;                                               // once, 3 ms after a load that read lines
  Label *Label2, *Label4, *Label5, *Label6, *Label7, *Label8;  // the six fields as shown
  Label* Label9;                                               // the edit serial drawn last

  bool boxKey(int box, QKeyEvent* event);  // box 1..14
  void command1Click();
  void command2Click();
  void command3Click();
  void command4Click();
  void command5Click();
  void command6Click();
  void command7Click();
  void timer1Tick();
  void txtSearchChange();

  // The pending lines read at the last load, and the row shown (-1: none).
  size_t lineCount() const { return lines_.size(); }
  int selectedRow() const { return selected_; }

 private:
  void readLines();
  void selectRow(int row);
  void clearEditorFields();
  void setRefreshFlag();
  void afterChange();
  // Tells the user why a save or a delete wrote nothing (the line gone, or
  // held by a waiting posting step); true when the editor moves on to the
  // next line (Done, or Missing), false when the boxes stay.
  static bool toldOutcome(LineEditStatus status);
  bool changed() const;

  RecordTable lines_;
  std::unique_ptr<ExactIndex> bySerial_;
  int selected_ = -1;
};

}  // namespace wv
