// The print dialog: the portrait choice at once, the landscape choice, the
// check for an installed printer, and cancel.
#include "reports/framework/printdialog.h"
#include "reports/framework/printroutines.h"
#include "framework_testing.h"
#include "support/drawn.h"

namespace wv::testing {
namespace {

class PrintDialogTest : public ReportTest {
 protected:
  // Each copy holds one line naming itself, so the text of a printed job tells which copy it came
  // from. The preview must be filled before the dialog runs, since that is where the printed lines
  // come from.
  void inDialog(std::function<void(PrintDialog&)> step) {
    fillPreview({"portrait"}, {"landscape"});
    runInside<PrintDialog>(step);
  }
};

TEST_F(PrintDialogTest, OpeningSelectsPortraitAndPrintingAtOncePrintsThePortraitCopyThenCloses) {
  inDialog([&](PrintDialog& d) {
    EXPECT_EQ(d.windowTitle(), Q("选择打印方向"));
    EXPECT_TRUE(d.Option1->value());
    EXPECT_FALSE(d.Option2->value());
    // isVisibleTo() asks whether the label would show if the dialog did, so the answer does not
    // depend on the dialog being on the screen; the progress bar is asked the same way after the
    // close.
    EXPECT_TRUE(d.Label1->isVisibleTo(&d));
    EXPECT_FALSE(d.Label2->isVisibleTo(&d));
    EXPECT_EQ(d.Label1->text(), QString(50, ' ') + Q("打印预览"));
    // Alt+P on the option must not start a print of its own: together with the click, exactly one
    // job is expected.
    Press(d.Option1, Qt::Key_P, Qt::AltModifier);
    Click(d.Command1);
    EXPECT_TRUE(d.isClosed());
    EXPECT_FALSE(d.ProgressBar1->isVisibleTo(&d));
    // A finished print leaves the bar at 5000. The tests without a usable printer rely on this and
    // take any other value as proof that no progress was run.
    EXPECT_EQ(d.ProgressBar1->value(), 5000);
  });
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  EXPECT_EQ(lastJob().settings.orientation, PageOrientation::Portrait);
  EXPECT_EQ(lastJob().lines[0].text, "portrait");
  EXPECT_EQ(lastJob().lines[0].column, 5);
  EXPECT_EQ(lastJob().lines[0].points, 13);
}

TEST_F(PrintDialogTest, TheLandscapeChoicePrintsTheLandscapeCopy) {
  inDialog([&](PrintDialog& d) {
    // The choice swaps the two sheet pictures at once, before anything is printed.
    Click(d.Option2);
    EXPECT_TRUE(d.Label2->isVisibleTo(&d));
    EXPECT_FALSE(d.Label1->isVisibleTo(&d));
    EXPECT_EQ(d.Label2->text(), QString(36, ' ') + Q("打印预览"));
    Click(d.Command1);
  });
  EXPECT_EQ(lastJob().settings.orientation, PageOrientation::Landscape);
  EXPECT_EQ(lastJob().lines[0].text, "landscape");
  EXPECT_EQ(lastJob().lines[0].column, 5);
  EXPECT_EQ(lastJob().lines[0].points, 14);
}

TEST_F(PrintDialogTest, WithNoPrinterInstalledItSaysSoClosesAndPrintsNothing) {
  desk_.setPrinters({});
  inDialog([&](PrintDialog& d) {
    Click(d.Command1);
    EXPECT_TRUE(d.isClosed());
    EXPECT_NE(d.ProgressBar1->value(), 5000) << "no progress run";
  });
  EXPECT_TRUE(desk_.printJobs().empty());
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    对不起！请您检查打印机是否安装完毕，然后打印！！    "));
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Information);
  // The shared list of printers must be empty too, matching the desk.
  EXPECT_EQ(Shared().List1->listCount(), 0);
}

TEST_F(PrintDialogTest, WithPrintersButNoDefaultPrinterItSaysSoAndPrintsOnNoneOfThem) {
  desk_.setPrinters({"A", "B"});
  // A and B are installed, but the default matches neither. The dialog must not fall back on one
  // of them; it reports as it does when there is no printer.
  desk_.setDefaultPrinter("Gone");  // the default the system names is gone
  inDialog([&](PrintDialog& d) {
    Click(d.Command1);
    EXPECT_TRUE(d.isClosed());
    EXPECT_NE(d.ProgressBar1->value(), 5000) << "no progress run: nothing was printed";
  });
  EXPECT_TRUE(desk_.printJobs().empty());
  EXPECT_EQ(messageTexts(), (std::vector<QString>{NoPrinterText()}));
}

TEST_F(PrintDialogTest, ThePrinterListIsReadAfreshBeforeEachPrint) {
  // Loads the shared window before the printers change, so a list read just once at loading would
  // be out of date by the time of the print.
  Shared();
  desk_.setPrinters({"A", "B"});
  inDialog([&](PrintDialog& d) { Click(d.Command1); });
  EXPECT_EQ(Rows(Shared().List1), (QStringList{"A", "B"}));
}

TEST_F(PrintDialogTest, EachSheetPictureShowsItsCaptionWholeOnOneLine) {
  inDialog([&](PrintDialog& d) {
    for (bool landscape : {false, true}) {
      SCOPED_TRACE(landscape ? "landscape" : "portrait");
      Click(landscape ? static_cast<QWidget*>(d.Option2) : static_cast<QWidget*>(d.Option1));
      Label* picture = landscape ? d.Label2 : d.Label1;
      const QImage image = Drawn(d);
      const QRect band = BandOf(picture, &d);
      const auto lines = InkLines(image, band);
      ASSERT_EQ(lines.size(), 1u) << "打印预览 on one line";
      const std::vector<int> starts = InkStarts(image, band);
      ASSERT_FALSE(starts.empty());
      // The caption's own width is measured without the spaces before it, and the ink is taken
      // from its first start, so the two compare directly, within 4 pixels.
      const int width = QFontMetrics(picture->font()).horizontalAdvance(Q("打印预览"));
      EXPECT_NEAR(InkEnd(image, band) - starts.front(), width, 4) << "the whole caption, none of it cut off";
      EXPECT_LE(InkEnd(image, band), band.right());
    }
    // Leaves by cancel, so that drawing the pictures ends without a print.
    Click(d.Command2);
  });
}

// Esc comes first, while the dialog is open, to show that it neither closes nor prints; the cancel
// button then closes it, still with no job.
TEST_F(PrintDialogTest, CancelPrintsNothingAndEscDoesNothing) {
  inDialog([&](PrintDialog& d) {
    Press(d.Option1, Qt::Key_Escape);
    EXPECT_FALSE(d.isClosed());
    Click(d.Command2);
    EXPECT_TRUE(d.isClosed());
  });
  EXPECT_TRUE(desk_.printJobs().empty());
}

}  // namespace
}  // namespace wv::testing
