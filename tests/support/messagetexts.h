#pragma once
// The message boxes of the windows as their design gives them: the text,
// the title, the icon and the buttons.  A folder's tests register the boxes
// of its windows once, at namespace scope of its texts test:
//
//   const MessageTexts kMessages({{"      这商品在库存不存在余额，请增加后继续        ", "", Icon::Question,
//                                  Buttons::YesNo}});
//
// From then on every message box that a window test of that program shows
// and whose text is one of the registered texts must carry that title, icon
// and buttons; a box whose text is registered for no window is left to the
// test that shows it.  The boxes that every window shares (the entry
// refusals, the data layer's notices) are registered here once.
#include <vector>

#include "desktop/desktop.h"
#include "desktop/scripteddesktop.h"

namespace wv::testing {

struct MessageText {
  const char* text;   // UTF-8; "%1" stands for any text the box puts in (a name, a date)
  const char* title;  // "" for the program title, which a box without a title of its own shows
  Icon icon;
  Buttons buttons;
};

class MessageTexts {
 public:
  explicit MessageTexts(std::vector<MessageText> texts);
};

// Fails the test when the box's text is registered and its title, icon or
// buttons are not those of any registration of that text.
void ExpectRegisteredForm(const ScriptedDesktop::Shown& box);

}  // namespace wv::testing
