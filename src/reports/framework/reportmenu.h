#pragma once
// The four report menus.  Every button closes its menu and then shows its
// target window modally; the menus hold nothing and read no file.
//
//   打印报表 (Form31, the hub): 出库报表 → Form37, 采购报表 → Form41,
//     入库报表 → Form44, 库存报表 → Form58, 处理报表 → Form71,
//     库存警报 → Form72, 编辑报表 → Form43, 费用报表 → Form78,
//     账单报表 → Form77, 名称项目 → Form38, 进货参考 and 退出 → Form2
//   账单查询 (Form77): 出库报表 → Form37, 采购报表 → Form41,
//     入库报表 → Form44, 库存报表 → Form58, 处理报表 → Form71,
//     警报报表 → Form72, 编辑报表 → Form43, 项目报表 → Form38, 退出 → Form31
//   库存查询 (Form58): 库存报表 and 库存分析 → Form45, 总出库 → Form45 as
//     the total stock-out report, 总入库 → Form60, 退出 → Form31
//   库存警报 (Form72): 最低库存 → Form73, 最高库存 → Form75, 退出 → Form31
#include <functional>
#include <vector>

#include "desktop/buttonnumbers.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

// A menu window of equal buttons in columns of at most `perColumn`.
class ReportMenuWindow : public Window {
  Q_OBJECT
 public:
  struct Entry {
    const char* caption;
    std::function<Window*()> target;  // loads the target
    const char* targetName;
  };
  // The entries the menus are made of: the window of type F; the report
  // window registered under a name (reportwindows.h); F with its mode label
  // (Label8, as in the dated query windows) set to `mode` before it shows;
  // a button whose click the menu handles itself.
  template <class F>
  static Entry To(const char* caption, const char* targetName) {
    return {caption, []() -> Window* { return &forms::Get<F>(); }, targetName};
  }
  static Entry ToReport(const char* caption, const char* targetName);
  template <class F>
  static Entry ToMode(const char* caption, const char* mode, const char* targetName) {
    return {caption,
            [mode]() -> Window* {
              F& window = forms::Get<F>();
              window.Label8->setText(QString::fromLatin1(mode));
              return &window;
            },
            targetName};
  }
  static Entry Own(const char* caption, const char* targetName);

  // left: where the first column starts, in twips.
  ReportMenuWindow(const QString& name, const char* caption, std::vector<Entry> entries, int perColumn,
                   int left = 240);

  CommandButton* button(int number) const { return buttons_.at(static_cast<size_t>(number - 1)); }
  // The label that numbers the first `rows` buttons of the left column, one
  // number of its text beside each (the menu's left leaves room for it).
  ButtonNumbers* addButtonNumbers(const char* text, int rows);
  // The click of button `number` (from 1).
  void commandClick(int number);

 private:
  std::vector<Entry> entries_;
  std::vector<CommandButton*> buttons_;
};

class ReportMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  ReportMenu();  // "Form31"
  ButtonNumbers* Label1;  // the row numbers 1 to 6 beside the left column
};

class BillQueryMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  BillQueryMenu();  // "Form77"
};

class StockQueryMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  StockQueryMenu();  // "Form58"
};

class StockAlarmMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  StockAlarmMenu();  // "Form72"
};

}  // namespace wv
