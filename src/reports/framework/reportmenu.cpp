/*
 * Builds each menu from a list of entries, one button per entry, and turns a click into loading
 * the entry's target and replacing the menu with it. An entry holds a function rather than a
 * window, so building a menu loads no target; this lets the hub and its submenus name each other
 * without constructing each other. Buttons are numbered from 1 and entries from 0, both in the
 * same order.
 */
#include "reports/framework/reportmenu.h"

#include "desktop/shortage.h"
#include "reports/framework/reportwindows.h"
#include "session/openings.h"

namespace wv {
namespace {

constexpr int kTop = 180, kStep = 540, kButtonHeight = 495, kButtonWidth = 1800, kGap = 120;

using Entry = ReportMenuWindow::Entry;

// The module menu lies above the reports: it is reached through the openings.
Entry ToModuleMenu(const char* caption) {
  return {caption, []() -> Window* { return &ModuleMenuWindow(); }, "Form2"};
}

using M = ReportMenuWindow;

}  // namespace

// The name is looked up at the click, not here, so an unregistered one stops the program only when
// its button is used. The pointer is kept, not the text, so targetName must outlive the menu, as a
// literal does.
Entry ReportMenuWindow::ToReport(const char* caption, const char* targetName) {
  return {caption, [targetName] { return ReportWindow(QString::fromLatin1(targetName)); }, targetName};
}

// The click is replaced by the menu's own handler; the target is never asked.
Entry ReportMenuWindow::Own(const char* caption, const char* targetName) {
  return {caption, []() -> Window* { return nullptr; }, targetName};
}

ReportMenuWindow::ReportMenuWindow(const QString& name, const char* caption, std::vector<Entry> entries,
                                   int perColumn, int left)
    : Window(name), entries_(std::move(entries)) {
  setWindowTitle(QString::fromUtf8(caption));
  const int count = static_cast<int>(entries_.size());
  // Rounds up so that a part-filled column gets its width: 12 entries at 6 make (12 + 5) / 6 = 2.
  // perColumn must be above zero.
  const int columns = (count + perColumn - 1) / perColumn;
  setClientTwips(left + columns * (kButtonWidth + kGap) + kGap, kTop + perColumn * kStep + kGap);
  for (int i = 0; i < count; ++i) {
    // Fills downwards, then across: in the hub, i = 6 gives column 1, row 0, so x = 420 + 1920 =
    // 2340 and y = 180.
    const int x = left + (i / perColumn) * (kButtonWidth + kGap), y = kTop + (i % perColumn) * kStep;
    CommandButton* b = addButton(QString("Command%1").arg(i + 1), QString::fromUtf8(entries_[static_cast<size_t>(i)].caption),
                                 x, y, kButtonWidth, kButtonHeight);
    b->onClick = [this, i] { commandClick(i + 1); };
    if (!buttons_.empty()) setTabOrder(buttons_.back(), b);
    buttons_.push_back(b);
  }
  centreOnScreen();
}

ButtonNumbers* ReportMenuWindow::addButtonNumbers(const char* text, int rows) {
  // The label ends at 120 + 255 = 375, so a numbered menu needs a left beyond that: the hub passes
  // 420, while the default 240 would overlap.
  ButtonNumbers* numbers = add<ButtonNumbers>("Label1", 120, kTop, 255, rows * kStep);
  numbers->setPitch(kStep, kButtonHeight);
  numbers->setForeColor(QColor(0, 0, 128));
  numbers->setText(QString::fromUtf8(text));
  return numbers;
}

void ReportMenuWindow::commandClick(int number) {
  const Entry& entry = entries_.at(static_cast<size_t>(number - 1));
  // The target is loaded (its file read) while the menu is still open, so
  // a file too large for memory leaves the user here, told.
  Window* target = nullptr;
  if (!WithinMemory([&] { target = entry.target(); })) return;
  // Passes on the window loaded above, so the target function is not run a second time.
  closeThenShow([target]() -> Window* { return target; });
}

ReportMenu::ReportMenu()
    : ReportMenuWindow("Form31", "打印报表",
                       {M::ToReport("出库报表", "Form37"), M::ToReport("采购报表", "Form41"), M::ToReport("入库报表", "Form44"),
                        M::To<StockQueryMenu>("库存报表", "Form58"), M::ToReport("处理报表", "Form71"),
                        M::To<StockAlarmMenu>("库存警报", "Form72"), M::ToReport("编辑报表", "Form43"),
                        M::ToReport("费用报表", "Form78"), M::To<BillQueryMenu>("账单报表", "Form77"),
                        M::ToReport("名称项目", "Form38"), ToModuleMenu("进货参考"),
                        ToModuleMenu("退出")},
                       6, 420) {
  Label1 = addButtonNumbers("1     2     3     4     5     6", 6);
}

BillQueryMenu::BillQueryMenu()
    : ReportMenuWindow("Form77", "账单查询",
                       {M::ToReport("出库报表", "Form37"), M::ToReport("采购报表", "Form41"), M::ToReport("入库报表", "Form44"),
                        M::To<StockQueryMenu>("库存报表", "Form58"), M::ToReport("处理报表", "Form71"),
                        M::To<StockAlarmMenu>("警报报表", "Form72"), M::ToReport("编辑报表", "Form43"),
                        M::ToReport("项目报表", "Form38"), M::To<ReportMenu>("退出", "Form31")},
                       9) {}

StockQueryMenu::StockQueryMenu()
    : ReportMenuWindow("Form58", "库存查询",
                       {M::ToReport("库存报表", "Form45"), M::ToReport("总出库", "Form45:2"), M::ToReport("总入库", "Form60"),
                        M::ToReport("库存分析", "Form45"), M::To<ReportMenu>("退出", "Form31")},
                       5) {}

StockAlarmMenu::StockAlarmMenu()
    : ReportMenuWindow("Form72", "库存警报",
                       {M::ToReport("最低库存", "Form73"), M::ToReport("最高库存", "Form75"), M::To<ReportMenu>("退出", "Form31")},
                       3) {}

}  // namespace wv
