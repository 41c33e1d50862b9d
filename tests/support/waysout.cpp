#include "support/waysout.h"

#include <map>

#include "support/fixture.h"

namespace wv::testing {
namespace {

enum class Way { CloseBox, Click, Esc };
struct WayOut {
  Way way;
  const char* control;  // the button clicked, or the box Esc is pressed in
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
  }
}

void LeaveThrough(ScriptedDesktop& desk, const QStringList& forms) {
  for (const QString& form : forms) desk.onModal(form, [](Window& w) { LeaveWindow(w); });
}

}  // namespace wv::testing
