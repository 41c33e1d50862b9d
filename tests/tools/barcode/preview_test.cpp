// The print preview: sized to the sheet and centred, moved about the
// screen by keys, printed again by F9, closed by Esc and brought back by
// the next print.
#include "barcode_testing.h"

namespace wv::testing {
namespace {

using PreviewTest = LabelTest;

TEST_F(PreviewTest, TakesTheSizeOfTheSheetAndSitsInTheMiddleOfTheScreen) {
  print("1", "3");
  barcode::LabelPreview* p = preview();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  // 190 x 130 mm at 56.64 twips a millimetre, on a 1024 x 768 screen.
  EXPECT_EQ(p->outerWidthTwips(), 10761);
  EXPECT_EQ(p->outerHeightTwips(), 7363);
  EXPECT_EQ(p->leftTwips(), (1024 * 15 - 10761) / 2);
  EXPECT_EQ(p->topTwips(), (768 * 15 - 7363) / 2);
  EXPECT_EQ(p->size(), QSize((10761 - 120) / 15, (7363 - 405) / 15));
  // Its elements sit where the labels go, in pixels of 15 twips.
  EXPECT_EQ(p->element(1)->geometry(), QRect(qRound((56.64 + 47.5 * 56.64) / 15), qRound(56.64 / 15),
                                             qRound(40 * 56.64 / 15), qRound(14 * 56.64 / 15)));
}

TEST_F(PreviewTest, KeysMoveTheWindowAgainstTheirDirection) {
  retype(form().Text2, "400");  // taller than the screen
  print("1", "1");
  barcode::LabelPreview* p = preview();
  ASSERT_NE(p, nullptr);
  const int screenW = 1024 * 15, screenH = 768 * 15;
  EXPECT_EQ(p->topTwips(), 0);
  const int left = p->leftTwips();

  Press(p, Qt::Key_Delete);  // bottom edge on the screen's bottom edge
  EXPECT_EQ(p->topTwips(), screenH - p->outerHeightTwips());
  EXPECT_LT(p->topTwips(), 0);
  Press(p, Qt::Key_Insert);
  EXPECT_EQ(p->topTwips(), 0);

  for (int i = 0; i < 20; ++i) Press(p, Qt::Key_Up);
  EXPECT_EQ(p->topTwips(), 2000);
  Press(p, Qt::Key_PageUp);
  EXPECT_EQ(p->topTwips(), 4000);
  Press(p, Qt::Key_PageDown);
  Press(p, Qt::Key_Down);
  EXPECT_EQ(p->topTwips(), 1900);
  EXPECT_EQ(p->pos().y(), 1900 / 15);

  Press(p, Qt::Key_Left);
  EXPECT_EQ(p->leftTwips(), left + 100);
  Press(p, Qt::Key_Right);
  Press(p, Qt::Key_Right);
  EXPECT_EQ(p->leftTwips(), left - 100);
  Press(p, Qt::Key_Home);
  EXPECT_EQ(p->leftTwips(), 0);
  Press(p, Qt::Key_End);
  EXPECT_EQ(p->leftTwips(), screenW - p->outerWidthTwips());

  Press(p, Qt::Key_A);  // any other key: nothing
  EXPECT_EQ(p->leftTwips(), screenW - p->outerWidthTwips());
  EXPECT_EQ(p->topTwips(), 1900);
  EXPECT_EQ(printed_.size(), 1u);
}

TEST_F(PreviewTest, F9PrintsTheLastPageAgain) {
  print("1", "30");
  ASSERT_EQ(printed_.size(), 2u);
  Press(preview(), Qt::Key_F9);
  ASSERT_EQ(printed_.size(), 3u);
  EXPECT_EQ(values(printed_[2]), QStringList({"A25", "A26", "A27", "A28", "A29", "A30"}));
  EXPECT_EQ(printed_[2].labels[5].mm, printed_[1].labels[5].mm);
}

TEST_F(PreviewTest, EscClosesItAndTheNextPrintBringsItBackLaidOutAnew) {
  print("1", "30");
  Press(preview(), Qt::Key_Escape);
  forms::FlushClosed();
  EXPECT_EQ(preview(), nullptr);
  EXPECT_TRUE(form().isVisible());

  printed_.clear();
  print("1", "2");
  ASSERT_NE(preview(), nullptr);
  EXPECT_TRUE(preview()->isVisible());
  EXPECT_EQ(preview()->elementCount(), 24);
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(values(printed_[0]), QStringList({"A1", "A2"}));
}

}  // namespace
}  // namespace wv::testing
