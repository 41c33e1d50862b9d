#pragma once
// What the tests of the report menus share, each step as a user makes it: a
// click on a menu's numbered button, the window each button opens, the
// number listing a menu shows in both copies, and the way in from the report
// menu and the bill query menu with the way back by Esc.
#include <initializer_list>
#include <vector>

#include "framework_testing.h"
#include "reports/framework/datedquery.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "support/actions.h"

namespace wv::testing {

// The menu `form`'s next showing: its button `number` is clicked, which
// closes the menu.
inline void ClickInMenu(ScriptedDesktop& desk, const char* form, int number) {
  desk.onModal(form, [number](Window& w) {
    Click(static_cast<ReportMenuWindow&>(w).button(number));
    EXPECT_TRUE(w.isClosed());
  });
}

struct MenuButtonCase {
  int button;
  const char* next;  // the window the button opens
  const char* mode;  // a dated report's mode label as it shows; nullptr: not a dated report
};

// For each case, in order: the menu M (named `form`) shows and its button
// is clicked; the window `next` shows after the menu has closed, with no
// notice, and is closed at once.  A dated report shows with the case's mode
// and today (04-03-01) in its first date.
template <class M>
void ExpectEachButtonOpens(ScriptedDesktop& desk, const char* form, std::initializer_list<MenuButtonCase> cases) {
  for (MenuButtonCase c : cases) {
    SCOPED_TRACE(c.button);
    desk.clearRecords();
    ClickInMenu(desk, form, c.button);
    desk.onModal(c.next, [c](Window& w) {
      if (c.mode) {
        auto* r = dynamic_cast<DatedQueryWindow*>(&w);
        EXPECT_NE(r, nullptr) << "a case with a mode opens a dated report";
        if (r) {
          EXPECT_EQ(r->mode(), c.mode);
          EXPECT_EQ(r->Text1->text(), "04-03-01");
        }
      }
      w.close();
    });
    forms::Get<M>().showModal();
    EXPECT_EQ(desk.modalShown(), (std::vector<QString>{form, c.next}));
    EXPECT_EQ(desk.maxModalDepth(), 1);
    EXPECT_TRUE(desk.messages().empty()) << "the entry opens its window without a message";
    forms::UnloadAll();
  }
}

struct MenuListing : Copies {
  std::vector<QString> shown;  // the windows shown, in order
};

// Shows the menu M (named `form`), clicks its button `number` and reads both
// copies of the preview that button shows, which shows over the menu alone;
// the listing leaves the range note as it was.  The windows stay loaded, so
// the shared state can still be read.
template <class M>
MenuListing ListFromMenu(ScriptedDesktop& desk, const char* form, int number) {
  MenuListing out;
  SetRangeNote("earlier");
  desk.clearRecords();
  ClickInMenu(desk, form, number);
  desk.onModal("Form35", [&out](Window& w) {
    out.readFrom(w);
    w.close();
  });
  forms::Get<M>().showModal();
  out.shown = desk.modalShown();
  EXPECT_EQ(out.shown, (std::vector<QString>{form, "Form35"}));
  EXPECT_EQ(RangeNote(), "earlier");
  return out;
}

// The menu `form` reached from the report menu and from the bill query menu
// by their button `entry` (captioned `caption`); its first button opens the
// dated report `report`, and Esc in that report's first box leads back to
// the report menu, with no notice on the way.
inline void ExpectReachedFromTheReportMenus(ScriptedDesktop& desk, int entry, const char* caption, const char* form,
                                            const char* report) {
  for (const QString& from : {QString("Form31"), QString("Form77")}) {
    SCOPED_TRACE(from.toStdString());
    desk.clearRecords();
    Window* menu = from == "Form31" ? static_cast<Window*>(&forms::Get<ReportMenu>())
                                    : static_cast<Window*>(&forms::Get<BillQueryMenu>());
    desk.onModal(from, [entry, caption](Window& w) {
      CommandButton* button = static_cast<ReportMenuWindow&>(w).button(entry);
      EXPECT_EQ(button->text(), Q(caption));
      Click(button);
    });
    ClickInMenu(desk, form, 1);
    desk.onModal(report, [](Window& w) { Press(static_cast<DatedQueryWindow&>(w).Text1, Qt::Key_Escape); });
    desk.onModal("Form31", [](Window& w) { w.close(); });
    menu->showModal();
    EXPECT_EQ(desk.modalShown(), (std::vector<QString>{from, form, report, "Form31"}));
    EXPECT_TRUE(desk.messages().empty()) << "the entry opens its window without a message";
    forms::UnloadAll();
  }
}

}  // namespace wv::testing
