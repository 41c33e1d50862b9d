#pragma once
// The texts a window shows, written out from its design: the window's
// caption and, control by control, the caption or text it shows as the
// window opens.  A button's access key is part of its caption ("保存(&S)"),
// a list heading keeps its spaces.  After a control's name, ".toolTip"
// checks its tool tip instead, ".items" the entries of a list or drop-down
// list (one per line) and ".shortcut" a menu entry's shortcut ("Ctrl+A").  One table per window; a folder's texts test
// checks each of its windows against its table:
//
//   const WindowTextTable kEditor = {Open<StockRecordEditor>, "资料修改",
//                                {{"Label1(3)", "库存量.....:"}, {"Command1", "保存(&S)"}}};
//   ExpectTexts(kEditor);
//
// Menu entries (QAction), menus (their title), labels, buttons, option
// buttons, check boxes, frames (their title), text boxes, several-line
// boxes and combo boxes (the text shown) are read by their object name.
#include <QString>
#include <functional>
#include <vector>

#include "desktop/window.h"

class QObject;
class QWidget;

namespace wv::testing {

struct ControlText {
  const char* name;  // the control's object name, maybe with ".toolTip", ".items" or ".shortcut"
  const char* text;  // UTF-8
};

struct WindowTextTable {
  std::function<Window&()> open;  // loads the window as the program does
  const char* caption;            // nullptr: a window without a caption of its own
  std::vector<ControlText> controls;
};

template <class F>
Window& Open() {
  return forms::Get<F>();
}

// The text a control shows, or a text naming what is missing.
QString ShownText(QWidget& window, const QString& name);

// Opens the window, checks its caption and every control of the table,
// then closes it again.
void ExpectTexts(const WindowTextTable& texts);
// The same on a window already open, which stays open.
void ExpectTexts(QWidget& window, const char* caption, const std::vector<ControlText>& controls);

}  // namespace wv::testing
