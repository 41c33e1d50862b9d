// The lines of a list kept as bytes: written whole or piece by piece, taken
// from another store without copying, and shown, printed and exported as
// the texts they were given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/linelist.h"
#include "desktop/linestore.h"
#include "support/actions.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

TEST(LineStoreTest, LinesWrittenWholeOrInPiecesReadBackAsWritten) {
  LineStore store;
  store.add("");
  store.add("a\tb");
  const std::string longLine(100'000, 'x');  // larger than any block
  store.add(longLine);
  char* at = store.room(10);
  std::memcpy(at, "0123456789", 10);
  store.commit(4);
  EXPECT_EQ(store.back(), "0123");
  for (int i = 0; i < 100'000; ++i) store.add(std::to_string(i));
  ASSERT_EQ(store.size(), 4u + 100'000u);
  EXPECT_EQ(store[0], "");
  EXPECT_EQ(store[1], "a\tb");
  EXPECT_EQ(store[2], longLine);
  EXPECT_EQ(store[3], "0123");
  EXPECT_EQ(store[4 + 99'999], "99999");
  store.clear();
  EXPECT_TRUE(store.empty());
  store.add("again");
  EXPECT_EQ(store[0], "again");
}

TEST(LineStoreTest, AStoreTakenInKeepsEveryLineOfBothAndTheOtherIsEmptied) {
  LineStore first, second;
  for (int i = 0; i < 5'000; ++i) first.add("f" + std::to_string(i));
  for (int i = 0; i < 5'000; ++i) second.add("s" + std::to_string(i));
  first.take(std::move(second));
  EXPECT_EQ(first.back(), "s4999") << "the last line is the last one taken";
  first.add("last");
  EXPECT_EQ(first.back(), "last");
  EXPECT_TRUE(second.empty());
  ASSERT_EQ(first.size(), 10'001u);
  EXPECT_EQ(first[4'999], "f4999");
  EXPECT_EQ(first[5'000], "s0");
  EXPECT_EQ(first[9'999], "s4999");
  EXPECT_EQ(first[10'000], "last");
  second.add("reused");
  EXPECT_EQ(second[0], "reused");
}

TEST(LineStoreTest, SectionsTakenInTurnWithLinesBetweenReadBackInOrder) {
  // As a classified report joins its sections: stores of every size (some
  // empty, some past a run of lines) taken one after another, with closing
  // lines written between them, and a store moved before it is taken.
  LineStore joined;
  std::vector<std::string> expected;
  for (int section = 0; section < 40; ++section) {
    LineStore part;
    const int count = section % 7 == 0 ? 0 : section * section * 3;
    for (int i = 0; i < count; ++i) {
      expected.push_back(std::to_string(section) + ":" + std::to_string(i));
      part.add(expected.back());
    }
    LineStore moved(std::move(part));
    EXPECT_TRUE(part.empty());
    joined.take(std::move(moved));
    EXPECT_TRUE(moved.empty());
    expected.push_back("total " + std::to_string(section));
    joined.add(expected.back());
  }
  ASSERT_EQ(joined.size(), expected.size());
  for (size_t row = 0; row < expected.size(); ++row) ASSERT_EQ(joined[row], expected[row]) << row;
  LineStore assigned;
  assigned.add("gone");
  assigned = std::move(joined);
  EXPECT_TRUE(joined.empty());
  ASSERT_EQ(assigned.size(), expected.size());
  EXPECT_EQ(assigned[expected.size() - 1], expected.back());
}

using LineListTest = WindowTest;

TEST_F(LineListTest, TheListGivesBackTheTextsItWasGivenWhicheverWayTheyCame) {
  LineList list;
  list.show();
  list.addItem(Q("名称\t仓库"));
  list.addItem(std::string_view("P1\t\xe8\x9e\xba\xe4\xb8\x9d"));
  list.addItems({Q("a"), Q("")});
  const char bytes[] = "direct";
  char* at = list.store().room(6);
  std::memcpy(at, bytes, 6);
  list.store().commit(6);
  list.publish();
  EXPECT_EQ(list.listCount(), 5);
  EXPECT_EQ(list.itemText(0), Q("名称\t仓库"));
  EXPECT_EQ(list.itemText(1), Q("P1\t螺丝"));
  EXPECT_EQ(list.lines(), (std::vector<QString>{Q("名称\t仓库"), Q("P1\t螺丝"), "a", "", "direct"}));
  EXPECT_EQ(list.model()->data(list.model()->index(1, 0)).toString(), Q("P1\t螺丝"));
  list.addItem(Q("more"));
  EXPECT_EQ(list.lines().back(), "more") << "the texts follow the lines added since";
  list.clearList();
  EXPECT_EQ(list.listCount(), 0);
  EXPECT_TRUE(list.lines().empty());
}

// A list that keeps no line highlighted still goes to a row asked for, and
// the view follows; a plain list selects the row and runs its click.
TEST_F(LineListTest, AListThatKeepsNoLineHighlightedGoesToARowAndSelectsNothing) {
  for (const bool highlightless : {false, true}) {
    LineList list;
    list.resize(300, 200);
    list.show();
    for (int i = 0; i < 1000; ++i) list.addItem(QString::number(i));
    if (highlightless) list.keepNoLineHighlighted();
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.setListIndex(700);
    EXPECT_TRUE(ShowsRow(&list, 700)) << highlightless;
    EXPECT_EQ(list.listIndex(), highlightless ? -1 : 700);
    EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), highlightless ? 0 : 1);
    ClickRow(&list, 700);
    Press(&list, Qt::Key_Down);
    EXPECT_EQ(list.listIndex(), highlightless ? -1 : 701);
    EXPECT_EQ(clicks, highlightless ? 0 : 2) << "a click runs once per row selected";
  }
}

// A line wider than the list is read by the keys: Right moves the view
// across it, Left back, and the row in view stays.
TEST_F(LineListTest, RightAndLeftMoveTheViewAcrossLinesWiderThanTheList) {
  for (const bool highlightless : {false, true}) {
    LineList list;
    list.resize(300, 200);
    list.show();
    for (int i = 0; i < 100; ++i) list.addItem(QString(150, QChar('a' + i % 26)));
    if (highlightless) list.keepNoLineHighlighted();
    QApplication::processEvents();  // laid out
    QScrollBar* across = list.horizontalScrollBar();
    ASSERT_TRUE(across->isVisible());
    Press(&list, Qt::Key_End);
    const int top = TopRow(&list);
    Press(&list, Qt::Key_Right);
    Press(&list, Qt::Key_Right);
    const int moved = across->value();
    EXPECT_GT(moved, 0) << highlightless;
    Press(&list, Qt::Key_Left);
    EXPECT_LT(across->value(), moved);
    EXPECT_GT(across->value(), 0);
    for (int i = 0; i < 300; ++i) Press(&list, Qt::Key_Right);
    EXPECT_EQ(across->value(), across->maximum()) << "to the end of the lines";
    EXPECT_EQ(TopRow(&list), top);
  }
}

}  // namespace
}  // namespace wv::testing
