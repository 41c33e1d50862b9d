// The two listings of document headers (出库单 of the stock-out report menu,
// 采购单 of the purchase report menu), opened as a user opens them: in both
// copies of the preview, as drawn on the screen, and in the exported text,
// each heading word stands over the values of its column.
#include "reports/framework/reportmenu_testing.h"
#include "reports/purchase/purchasemenu.h"
#include "reports/stockout/stockoutmenu.h"
#include "support/drawn.h"

namespace wv::testing {
namespace {

class HeaderColumnsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    writeLines("ShickCode.lgr", {QuotedLine({"5001", "12", "04-03-01", "09:30", "张三"}),
                                 QuotedLine({"5002", "7", "04-03-02", "10:05", "李四"})});
    writeLines("StockCode.lgr", {QuotedLine({"2001", "101", "04-02-15", "08:40", "王五"}),
                                 QuotedLine({"2002", "102", "04-02-16", "14:05", "赵六"})});
  }
};

// The columns the words of a line stand at.
std::vector<int> Columns(const QString& line) {
  std::vector<int> out;
  for (const PlacedWord& w : PreviewWords(line)) out.push_back(w.column);
  return out;
}

constexpr int kHeading = 5, kFirstRow = 7;  // lines of a listing: two empty, title, empty, rule, heading, rule

TEST_F(HeaderColumnsTest, EachHeadingStandsOverItsColumnOnScreenAndInTheExport) {
  struct Listing {
    const char* name;
    const char* menu;
    int button;
    std::function<void()> show;
  };
  const Listing listings[] = {
      {"出库单", "Form37", 3, [] { forms::Get<StockOutReportMenu>().showModal(); }},
      {"采购单", "Form41", 4, [] { forms::Get<PurchaseReportMenu>().showModal(); }},
  };
  for (const Listing& l : listings) {
    SCOPED_TRACE(l.name);
    const QString folder = dir_.path() + "/" + l.menu + "/";
    Copies copies;
    ClickInMenu(desk_, l.menu, l.button);
    desk_.onModal("Form35", [&](Window& w) {
      auto& p = static_cast<ReportPreview&>(w);
      copies.readFrom(p);
      // Each copy as the list draws it: the heading's words start where the
      // values of the rows start.
      for (LineList* list : {p.List1, p.List2}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QImage drawn = Drawn(*list);
        const std::vector<int> words = InkStarts(drawn, RowBand(list, kHeading, list));
        ASSERT_EQ(words.size(), 5u) << list->itemText(kHeading).toStdString();
        for (int row = kFirstRow; row < kFirstRow + 2; ++row) {
          const std::vector<int> values = InkStarts(drawn, RowBand(list, row, list));
          ASSERT_EQ(values.size(), words.size()) << list->itemText(row).toStdString();
          for (size_t k = 0; k < words.size(); ++k)
            EXPECT_NEAR(values[k], words[k], 3) << "column " << k << " of row " << row;
        }
      }
      ExportFrom(desk_, p.Command2, folder);
      p.close();
    });
    l.show();
    forms::UnloadAll();

    // Both copies carry one heading over the same rows.
    ASSERT_EQ(copies.portrait.size(), 10);
    EXPECT_EQ(copies.portrait, copies.landscape);
    // The export writes the portrait copy; its heading's words stand at the
    // columns of every row's values.
    const std::vector<std::string> exported = readLines(std::string(l.menu) + "/Pre040301.txt");
    ASSERT_EQ(exported.size(), 10u);
    const std::vector<int> heading = Columns(QString::fromStdString(exported[kHeading]));
    EXPECT_EQ(heading.size(), 5u);
    for (int row = kFirstRow; row < kFirstRow + 2; ++row)
      EXPECT_EQ(Columns(QString::fromStdString(exported[static_cast<size_t>(row)])), heading)
          << exported[static_cast<size_t>(row)];
  }
}

}  // namespace
}  // namespace wv::testing
