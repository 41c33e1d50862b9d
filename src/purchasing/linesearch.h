#pragma once
// The purchase line search "编辑记录" (Form13) and its worker "查询条件"
// (Form15), on the real pending lines only.
//
// Form13 takes an order number (Text1, ".." Command2 the order picker), a
// purchaser (Text2, ".." Command1 the purchaser picker) and a purchase date
// (Text3); Enter in the date proposes "Y" in the confirmation box Text4,
// and Enter there on "Y" opens the worker.  Each condition that is filled
// in must equal its field exactly; with none, every pending line is listed.
// Enter or a double-click on a result opens the line editor (Form16) for
// employees with the edit right who are no trainees.
//
// Form15 captures the conditions when it loads, reads Stodata.lgr, and on
// "确定(&E)" fills the search window's results from its timer, a share of
// the lines per tick, each pending line once, in file order; "取消(&C)"
// stops it, keeping what it has listed.
#include <cstddef>
#include <string>

#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"

namespace wv {

inline constexpr const char* kLineEditRefusal = "对不起！实习练习没有权利修改商品资料！请与管理员联系！！";
inline constexpr const char* kSearchPrompt = "确定<Y>=查询,其它字符=取消 ,按<ESC>=退出";
inline constexpr const char* kRefreshCaption = "刷新数据吗?";

class PurchaseLineSearch : public Window {
  Q_OBJECT
 public:
  PurchaseLineSearch();  // "Form13"

  TextBox *Text1, *Text2, *Text3, *Text4;
  CommandButton *Command2, *Command1;  // ".." at the order number, at the purchaser
  Label* Label33;                      // the prompt line
  Label* Label2;                       // the column header
  LineList* List1;                     // the results
  LineList* List2;                     // not shown: the serial of each result, row for row
  Label *Label6, *Label7;              // "总共符合记录:" and the count
  Label* Label4;                       // set by the editor when it saved or deleted a line

  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  bool text3Key(QKeyEvent* event);
  bool text4Key(QKeyEvent* event);
  void command2Click();
  void command1Click();
  bool list1Key(QKeyEvent* event);
  void list1DblClick();

  // The serial of the result chosen for the editor ("" when none).
  QString chosenSerial() const;
  // A result line: code, name, warehouse, quantity, unit and price.
  static QString ResultLine(const RecordTable& lines, size_t row);

 private:
  void openOrderPicker();
  void openPurchaserPicker();
  void cancelConditions();
  void openEditor();
};

class PurchaseSearchWorker : public Window {
  Q_OBJECT
 public:
  static constexpr size_t kLinesPerTick = 4000;

  PurchaseSearchWorker();  // "Form15"
  void load() override;
  void unload() override;

  Label *Label1, *Label2, *Label3;  // the captions of the three conditions
  Label *Label4, *Label5, *Label6;  // the conditions as captured
  Frame* Frame1;                    // the progress panel
  Label* Label7;                    // the progress line
  Timer* Timer1;
  CommandButton *Command1, *Command2;  // "确定(&E)", "取消(&C)"

  void command1Click();
  void command2Click();
  void timer1Tick();

  size_t lineCount() const { return lines_.size(); }

 private:
  RecordTable lines_;
  std::string order_, purchaser_, date_;
  size_t next_ = 0;
  bool running_ = false;
};

}  // namespace wv
