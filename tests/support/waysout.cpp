#include "support/waysout.h"

#include <QPointer>
#include <map>

#include "support/fixture.h"

namespace wv::testing {
namespace {

enum class Way { CloseBox, Click, Esc, Timer };
struct WayOut {
  Way way;
  const char* control;  // the button clicked, the box Esc is pressed in, or the timer waited for
};

const std::map<QString, WayOut>& WaysOut() {
  static const std::map<QString, WayOut> ways = {
      {"Form1", {Way::Click, "Command1"}},     // product window: "退出(&C)"
      {"Form2", {Way::CloseBox, nullptr}},     // module menu
      {"Form3", {Way::Click, "Command13"}},    // settings menu: "退出", on to the module menu
      {"Form4", {Way::Click, "Command2"}},     // system settings: "取消(&C)", on to the settings menu
      {"Form5", {Way::Click, "Command1"}},     // code-table editor: "退出(&C)", on to the settings menu
      {"Form7", {Way::Click, "Command3"}},     // code picker, without a choice
      {"Form8", {Way::Click, "Command1"}},     // supplier editor: "退出(&C)", on to the settings menu
      {"Form9", {Way::Click, "Command1"}},     // supplier picker, without a choice
      {"Form19", {Way::Click, "Command1"}},    // staff editor: "退出(&C)", on to the settings menu
      {"Form21", {Way::Click, "Command2"}},    // rename-place dialog: "取消(&E)"
      {"Form24", {Way::Click, "Command1"}},    // about: "确定(&E)"
      {"Form25", {Way::Esc, "Text1"}},         // stock-out voucher entry: Esc in the number box
      {"Form33", {Way::Click, "Command2"}},    // exit window: "取消(&C)", on to the module menu
      {"Form84", {Way::Esc, "Text1"}},         // practice stock-out voucher entry
      {"Form46", {Way::Click, "Command2"}},    // remove-place dialog: "取消(&E)"
      {"Form47", {Way::Esc, "Text1"}},         // access prompt, on to the module menu
      {"Form48", {Way::Click, "Command2"}},    // add-place dialog: "取消(&E)"
      {"Form50", {Way::Click, "Command4"}},    // log viewer: "退出(&C)"
      {"Form55", {Way::Click, "cmdcancel"}},   // clock
      {"Form88", {Way::Click, "Command4"}},    // backup: "退出", on to the settings menu or the access prompt
      {"Form89", {Way::Esc, "Text1"}},         // maintenance menu, on to the settings menu
      {"Form91", {Way::CloseBox, nullptr}},    // clear all data
      {"Form63", {Way::CloseBox, nullptr}},    // stock data modifier
      {"Form93", {Way::Click, "Command1"}},    // empty-system notice, on to the access prompt
      // Purchasing and stock-out.
      {"Form10", {Way::Esc, "Text1"}},         // purchase window
      {"Form51", {Way::Esc, "Text1"}},         // practice purchase window
      {"Form11", {Way::Click, "Command3"}},    // product picker of the purchase window: "取消(&C)"
      {"Form81", {Way::Click, "Command3"}},    // its practice twin
      {"Form12", {Way::Click, "Command5"}},    // order picker: "取消(&C)"
      {"Form80", {Way::Click, "Command5"}},    // practice order picker
      {"Form14", {Way::Click, "Command2"}},    // purchaser picker: "取消(&C)"
      {"Form62", {Way::Esc, "Text1"}},         // order notes
      {"Form13", {Way::Esc, "Text1"}},         // purchase line search
      {"Form15", {Way::Click, "Command2"}},    // search worker of the line search: "取消(&C)"
      {"Form25", {Way::Esc, "Text1"}},         // stock-out window
      {"Form84", {Way::Esc, "Text1"}},         // practice stock-out window
      {"Form26", {Way::Click, "Command5"}},    // voucher picker: "取消(&C)"
      {"Form86", {Way::Click, "Command5"}},    // practice voucher picker
      {"Form27", {Way::Click, "Command2"}},    // clerk picker: "取消(&C)"
      {"Form87", {Way::Click, "Command2"}},    // practice clerk picker
      {"Form28", {Way::Click, "Command3"}},    // product picker of the stock-out window: "取消(&C)"
      {"Form85", {Way::Click, "Command3"}},    // its practice twin
      {"Form29", {Way::CloseBox, nullptr}},    // warehouse picker of the stock-out window
      {"Form32", {Way::CloseBox, nullptr}},    // warehouse picker of the purchase window
      // Reports.
      {"Form31", {Way::Click, "Command12"}},   // report menu: "退出", on to the module menu
      {"Form77", {Way::Click, "Command9"}},    // bill query menu: "退出", on to the report menu
      {"Form58", {Way::Click, "Command5"}},    // stock query menu: "退出", on to the report menu
      {"Form72", {Way::Click, "Command3"}},    // stock alarm menu: "退出", on to the report menu
      {"Form37", {Way::Click, "Command5"}},    // stock-out report menu: "退出", on to the report menu
      {"Form34", {Way::CloseBox, nullptr}},    // stock-out report conditions, by the close box that leads nowhere
      {"Form53", {Way::CloseBox, nullptr}},    // classified stock-out report conditions, likewise
      {"Form22", {Way::CloseBox, nullptr}},    // pending purchase report conditions, likewise
      {"Form41", {Way::Click, "Command7"}},    // purchase report menu: "退出", on to the report menu
      {"Form42", {Way::CloseBox, nullptr}},    // purchase report conditions, likewise
      {"Form78", {Way::CloseBox, nullptr}},    // purchase expense report conditions, likewise
      {"Form79", {Way::Click, "Command2"}},    // proposal reader: "取消(&C)"
      {"Form43", {Way::CloseBox, nullptr}},    // purchase edit report conditions, likewise
      {"Form44", {Way::CloseBox, nullptr}},    // stock-in report conditions, likewise
      {"Form35", {Way::CloseBox, nullptr}},    // report preview, by its close box that leads nowhere
      {"Form40", {Way::CloseBox, nullptr}},    // detail preview, likewise
      {"Form52", {Way::Click, "Command2"}},    // print dialog: "取消(&C)"
      {"Form36", {Way::Click, "Command2"}},    // export: "取消(&C)"
      {"Form20", {Way::Timer, "Timer1"}},      // printing notice: gone when its timer runs out
      {"Form38", {Way::Click, "Command4"}},    // master-data listings: "退出", on to the report menu
      {"Form39", {Way::Esc, "Text1"}},         // product listing: Esc in the first box, on to the report menu
  };
  return ways;
}

}  // namespace

void LeaveWindow(Window& window) {
  auto it = WaysOut().find(window.objectName());
  if (it == WaysOut().end()) {
    ADD_FAILURE() << "no way out known for window " << window.objectName().toStdString();
    return;
  }
  const WayOut& out = it->second;
  switch (out.way) {
    case Way::CloseBox: window.close(); break;
    case Way::Click:
      if (auto* b = Ctl<QWidget>(window, out.control)) Click(b);
      break;
    case Way::Esc:
      if (auto* box = Ctl<QWidget>(window, out.control)) Press(box, Qt::Key_Escape);
      break;
    case Way::Timer:
      // The user only waits: the timer must be running, and its time passes.
      if (auto* timer = window.findChild<Timer*>(out.control)) {
        EXPECT_TRUE(timer->isActive()) << window.objectName().toStdString() << " waits on a timer that is not running";
        if (timer->isActive()) timer->onTick();
      } else {
        ADD_FAILURE() << "no timer " << out.control << " in " << window.objectName().toStdString();
      }
      break;
  }
}

ScriptedDesktop::Step ThenLeave(ScriptedDesktop::Step step) {
  return [step = std::move(step)](Window& w) {
    QPointer<Window> guard(&w);
    step(w);
    if (guard && !guard->isClosed()) LeaveWindow(*guard);
  };
}

void LeaveThrough(ScriptedDesktop& desk, const QStringList& forms) {
  for (const QString& form : forms) desk.onModal(form, [](Window& w) { LeaveWindow(w); });
}

}  // namespace wv::testing
