// Dragging text between the lists of a window: a drag starts only from a
// list that offers its text, once the mouse has moved far enough with the
// button held, and a list takes drops only from the list it names.
#include <QApplication>
#include <QTest>

#include "desktop/controls.h"
#include "support/actions.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

class TwoLists : public Window {
 public:
  TwoLists() : Window("FormLists") {
    setClientTwips(4000, 3000);
    From = add<ListBox>("From", 0, 0, 1800, 2000);
    Other = add<ListBox>("Other", 1900, 0, 1000, 2000);
    To = add<ListBox>("To", 3000, 0, 1000, 2000);
    for (const char* row : {"one", "two"}) {
      From->addItem(row);
      Other->addItem(row);
    }
    From->dragData = [this] { return QString("row %1").arg(From->listIndex()); };
    To->acceptDropsFrom(From);
    To->onDrop = [this](const QString& text) { dropped << text; };
  }
  ListBox *From, *Other, *To;
  QStringList dropped;
};

using ListDragTest = WindowTest;

// A press on the row and a move of `distance` pixels with the button held.
void PressAndMove(QListWidget* list, int row, int distance) {
  const QPoint at = RowCentre(list, row);
  QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(list->viewport(), at + QPoint(distance, 0));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(distance, 0));
}

TEST_F(ListDragTest, TextDraggedFromTheNamedListIsDropped) {
  runInside<TwoLists>([this](TwoLists& w) {
    w.show();
    const int far = QApplication::startDragDistance() + 2;
    PressAndMove(w.From, 1, 1);
    EXPECT_TRUE(desk_.drags().empty()) << "a small move is no drag";
    desk_.dropOn(w.To);
    PressAndMove(w.From, 1, far);
    EXPECT_EQ(w.dropped, QStringList{"row 1"});
    desk_.dropOn(nullptr);  // let go outside any list
    PressAndMove(w.From, 0, far);
    EXPECT_EQ(w.dropped, QStringList{"row 1"});
    PressAndMove(w.Other, 0, far);  // a list that offers nothing starts no drag
    EXPECT_EQ(desk_.drags(), (std::vector<QString>{"row 1", "row 0"}));
    // A drop from any other widget is refused.
    EXPECT_FALSE(w.To->takeDrop(w.Other, "x"));
    EXPECT_TRUE(w.To->takeDrop(w.From, "y"));
    EXPECT_EQ(w.dropped, (QStringList{"row 1", "y"}));
    w.close();
  });
  EXPECT_EQ(desk_.unanswered(), 0);
  EXPECT_TRUE(desk_.pendingSteps().empty());
}

TEST_F(ListDragTest, ADragWithNoDropQueuedIsCountedAndAQueuedDropWaitsForItsDrag) {
  runInside<TwoLists>([this](TwoLists& w) {
    const int far = QApplication::startDragDistance() + 2;
    PressAndMove(w.From, 0, far);
    EXPECT_EQ(desk_.unanswered(), 1);
    EXPECT_TRUE(w.dropped.isEmpty());
    desk_.dropOn(w.To);
    EXPECT_EQ(desk_.pendingSteps(), std::vector<QString>{"drop"});
    PressAndMove(w.From, 1, far);
    EXPECT_EQ(w.dropped, QStringList{"row 1"});
    w.close();
  });
  EXPECT_TRUE(desk_.pendingSteps().empty());
}

}  // namespace
}  // namespace wv::testing
