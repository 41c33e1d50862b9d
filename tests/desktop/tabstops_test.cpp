// Tab stops in list boxes: each tab steps to the next stop, every eight
// average character widths.
#include <QFontMetrics>

#include "desktop/controls.h"
#include "desktop/tabstops.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

TEST(TabStops, EachTabStepsToTheNextStopRightOfTheTextBeforeIt) {
  QFont font;
  QFontMetrics m(font);
  const int stop = 100;
  const int wide = m.horizontalAdvance(QString(30, 'W'));
  ASSERT_GT(wide, stop);
  const std::vector<int> columns = TabColumns("ab\t\tcd\t" + QString(30, 'W') + "\tx", m, stop);
  ASSERT_EQ(columns.size(), 5u);
  EXPECT_EQ(columns[0], 0);
  EXPECT_EQ(columns[1], 100);
  EXPECT_EQ(columns[2], 200) << "a tab right after a stop goes on to the next";
  EXPECT_EQ(columns[3], 200 + ((m.horizontalAdvance("cd") / stop) + 1) * stop);
  EXPECT_EQ(columns[4], ((columns[3] + wide) / stop + 1) * stop) << "text past a stop pushes to the one after";
  EXPECT_EQ(TabColumns("no tabs", m, stop), std::vector<int>{0});
}

TEST(TabStops, AListUsesEightAverageCharacterWidths) {
  ListBox list;
  EXPECT_EQ(TabStopPixels(&list), 0);
  UseTabStops(&list);
  EXPECT_EQ(TabStopPixels(&list), 8 * list.fontMetrics().averageCharWidth());
  UseTabStops(&list, 4);
  EXPECT_EQ(TabStopPixels(&list), 4 * list.fontMetrics().averageCharWidth());
}

}  // namespace
}  // namespace wv::testing
