// Tab-separated rows in list boxes: each column stands under its word of a
// heading label.
#include <QFontMetrics>
#include <QScrollBar>

#include "desktop/controls.h"
#include "desktop/tabstops.h"
#include "desktop/window.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

TEST(HeadingColumns, RowsJoinAndSplitByTheirTabs) {
  const ColumnTabs tabs{2, 3, 1};
  struct Case {
    QStringList columns;
    QString row;
  };
  // The numbers {2, 3, 1} are the tabs after the first, second and third column, so a row has four
  // columns. An empty column adds no text but keeps its tabs: in the second row 2 + 3 = 5 tabs
  // stand before "01", and in the third 3 + 1 = 4 tabs stand before "x".
  for (const Case& c : {Case{{"A1", "螺丝", "01", "5"}, "A1\t\t螺丝\t\t\t01\t5"},
                        Case{{"", "", "01", ""}, "\t\t\t\t\t01\t"},
                        Case{{"A1", "      6901", "", "x"}, "A1\t\t      6901\t\t\t\tx"}}) {
    SCOPED_TRACE(c.row.toStdString());
    EXPECT_EQ(JoinColumns(c.columns, tabs), c.row);
    EXPECT_EQ(SplitColumns(c.row, tabs), c.columns) << "empty columns keep their places";
  }
  EXPECT_EQ(SplitColumns("A1\t\t螺丝", tabs), (QStringList{"A1", Q("螺丝"), "", ""})) << "a short row";
  EXPECT_EQ(SplitColumns("a\t\tb\t\t\tc\td\te", tabs), (QStringList{"a", "b", "c", "d\te"}))
      << "more than the last column keeps its tab";
}

class HeadingColumnsTest : public WindowTest {
 protected:
  // A window with a heading over a list whose columns it heads.
  struct Grid : Window {
    Grid() : Window("Grid") {
      setClientTwips(6000, 3000);
      heading = add<Label>("Label1", 120, 120, 5760, 300);
      heading->setText(Q("编号") + QString(10, ' ') + Q("名称") + QString(20, ' ') + Q("单价"));
      list = add<ListBox>("List1", 120, 450, 5760, 2400);
      // Two tab counts go with the three words of the heading. Rows must be joined with the same
      // {2, 1}, or their texts land under the wrong words.
      UseHeadingColumns(list, heading, {2, 1});
    }
    Label* heading;
    ListBox* list;
  };
};

TEST_F(HeadingColumnsTest, EachColumnStartsUnderItsWordAndEndsBeforeTheNext) {
  auto* grid = new Grid;
  grid->list->addItem(JoinColumns({"A1", Q("螺丝"), "2.50"}, {2, 1}));
  // Every column too long for its room: each is cut short before the next,
  // the last before the list's right edge.
  grid->list->addItem(JoinColumns({QString(40, '8'), Q("很长的名称").repeated(8), QString(80, '9')}, {2, 1}));
  grid->show();
  ExpectColumnsUnderHeading(*grid, grid->heading, grid->list, 0, 3);
  const QImage image = Drawn(*grid);
  // The places of the heading's words are measured from the drawn picture, so the checks below
  // hold for whatever font is in use.
  const std::vector<int> words = InkStarts(image, BandOf(grid->heading, grid));
  ASSERT_EQ(words.size(), 3u);
  const QRect row = RowBand(grid->list, 1, grid);
  for (size_t k = 0; k < 3; ++k) {
    // A column's room ends where the next heading word begins, and the last one's at the row's
    // right edge.
    const int end = k + 1 < 3 ? words[k + 1] : row.right();
    const QRect column(words[k], row.top(), end - words[k], row.height());
    EXPECT_NE(InkEnd(image, column), -1) << "column " << k << " shows";
    // InkEnd gives -1 where nothing is drawn. The two pixels before the next column must be blank:
    // if that column starts at 100, these are 98 and 99.
    EXPECT_EQ(InkEnd(image, QRect(end - 2, row.top(), 2, row.height())), -1) << "column " << k << " runs into the next";
  }
  // The overlong texts must neither widen the list, which would bring up a scroll bar, nor wrap
  // and make their row taller than one line.
  EXPECT_FALSE(grid->list->horizontalScrollBar()->isVisible());
  EXPECT_EQ(grid->list->visualItemRect(grid->list->item(1)).height(), ListRowPitch(grid->list->font()));
  grid->closeWindow();
}

}  // namespace
}  // namespace wv::testing
