#pragma once
// The texts a window shows, pinned from its design: one table per window of
// its caption and, control by control, the caption or text each control shows
// as the window opens, each to the character.  A button's access key is part
// of its caption ("保存(&S)"); a list heading keeps its spaces.  After a
// control's name, ".toolTip" checks its tool tip instead, ".items" the entries
// of a list or drop-down list (one per line) and ".shortcut" a menu entry's
// shortcut ("Ctrl+A").
//
// Menu entries (QAction), menus (their title), labels, buttons, option
// buttons, check boxes, frames (their title), text boxes, several-line boxes
// and combo boxes (the text shown) are read by their object name; a name that
// finds no control, or more than one, fails.
//
// Adding a window: each test folder has its texts test, texts_test.cpp
// (tests/stockout/texts_test.cpp, tests/reports/framework/texts_test.cpp),
// holding one table per window of the folder and one test that checks them all
// (windows that need a fixture of their own get a second file, as
// tests/corrections/lossreport_texts_test.cpp).  Write the new window's table
// there from its design, control by control, with its caption (nullptr for a
// window without a caption of its own, "" for one whose caption is empty), and
// add it to the folder's list:
//
//   const WindowTextTable kEditor = {Open<StockRecordEditor>, "资料修改",
//                                    {{"Label1(3)", "库存量.....:"}, {"Command1", "保存(&S)"}}};
//   ...
//   for (const WindowTextTable& w : {kEditor, ...}) ExpectTexts(w);
//
// A folder without a texts test yet starts one the same way, on its own
// fixture.  Open<W> loads the window as the program does; a window that needs
// more first (a chosen file, a filled list) gets a lambda that does it and
// returns the window, or the test does it just before the check.  A window
// already open (a preview shown by a report, a modal window in a desk script)
// is checked in place with the second ExpectTexts.  The texts of message boxes
// are checked the same way through support/messagetexts.h.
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
