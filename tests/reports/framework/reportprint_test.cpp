// Real reports printed from their previews onto a CUPS queue through the
// program's own print path, and read back from the spooled document: on
// paper every word stands at the column the preview shows it in, so each
// value stands under its heading word, and every line and the trailer end
// inside the printable width of the sheet, in portrait and in landscape.
#include <algorithm>
#include <cmath>

#include "reports/framework/printdialog.h"
#include "reports/framework/reportmenu.h"
#include "reports/framework/reportmenu_testing.h"
#include "reports/purchase/purchasemenu.h"
#include "reports/purchase/purchasereport.h"
#include "reports/status/stockinreport.h"
#include "reports/stock/stockconditions.h"
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutmenu.h"
#include "reports/stockout/stockoutreport.h"
#include "support/actions.h"
#include "support/cupsscheduler.h"
#include "support/pdftext.h"
#include "support/records.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// The cups-pdf queue prints to the paper's edge; the program keeps its
// usual margins there.
constexpr double kMarginMm = 6.35;

// The printed lines of a document: its words grouped by page and baseline,
// left to right, lines top to bottom.
std::vector<std::vector<PdfWord>> PrintedLines(const QByteArray& pdf) {
  std::vector<PdfWord> words = PdfWords(pdf);
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    if (a.page != b.page) return a.page < b.page;
    if (std::abs(a.box.bottom() - b.box.bottom()) > 0.5) return a.box.bottom() < b.box.bottom();
    return a.box.left() < b.box.left();
  });
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& w : words) {
    if (lines.empty() || lines.back().front().page != w.page ||
        std::abs(lines.back().front().box.bottom() - w.box.bottom()) > 0.5)
      lines.emplace_back();
    lines.back().push_back(w);
  }
  return lines;
}

// Checks the printed document against the copy of the preview it printed:
// the lines in order, each with its words at their preview columns (five
// columns in, from the left margin), every heading word over the values of
// its column, everything inside the printable width, and the size the
// routine's own unless the widest line needed a smaller one.
void ExpectPreviewColumnsOnPaper(const QStringList& copy, const QByteArray& pdf, double paperWidthMm, double points) {
  QStringList shown;
  for (const QString& line : copy)
    if (!Folded(line).isEmpty()) shown << line;
  const std::vector<std::vector<PdfWord>> printed = PrintedLines(pdf);
  ASSERT_EQ(printed.size(), static_cast<size_t>(shown.size()) + 1) << "the lines and the trailer";

  // The words of each line as the preview places them, and as printed.
  std::vector<std::vector<PlacedWord>> placed;
  for (qsizetype k = 0; k < shown.size(); ++k) {
    placed.push_back(PreviewWords(shown[k]));
    QStringList got, want;
    for (const PdfWord& w : printed[static_cast<size_t>(k)]) got << w.text;
    for (const PlacedWord& w : placed.back()) want << w.text;
    ASSERT_EQ(got, want) << "line " << k << ": every character on paper";
  }
  // Every word at origin + column × width: one straight fit through all.
  double n = 0, sc = 0, sx = 0, scc = 0, scx = 0;
  for (size_t k = 0; k < placed.size(); ++k)
    for (size_t i = 0; i < placed[k].size(); ++i) {
      const double c = placed[k][i].column, x = printed[k][i].box.left();
      n += 1;
      sc += c;
      sx += x;
      scc += c * c;
      scx += c * x;
    }
  const double width = (n * scx - sc * sx) / (n * scc - sc * sc);  // one column, in mm
  const double origin = (sx - width * sc) / n;
  for (size_t k = 0; k < placed.size(); ++k)
    for (size_t i = 0; i < placed[k].size(); ++i)
      EXPECT_NEAR(printed[k][i].box.left(), origin + placed[k][i].column * width, 0.2)
          << "line " << k << ", " << placed[k][i].text.toStdString() << " at column " << placed[k][i].column;
  EXPECT_NEAR(origin, kMarginMm + 5 * width, 0.2) << "the list five columns in from the margin";

  // Each heading word over the values in its column (the heading stands
  // between the first two rules).
  const size_t heading = static_cast<size_t>(shown.indexOf(QRegularExpression("^-+$")) + 1);
  ASSERT_GT(heading, 0u);
  for (size_t h = 0; h < placed[heading].size(); ++h) {
    const PlacedWord& word = placed[heading][h];
    const double at = printed[heading][h].box.left();
    int under = 0;
    for (size_t k = heading + 2; k < placed.size(); ++k)
      for (size_t i = 0; i < placed[k].size(); ++i)
        if (placed[k][i].column == word.column) {
          ++under;
          EXPECT_NEAR(printed[k][i].box.left(), at, 0.2)
              << word.text.toStdString() << " over " << placed[k][i].text.toStdString();
        }
    EXPECT_GT(under, 0) << "values under " << word.text.toStdString();
  }

  // Inside the printable width, the trailer included; at the routine's own
  // size unless the widest line would not fit at it.
  const double right = paperWidthMm - kMarginMm;
  double widest = 0;
  for (const auto& line : printed)
    for (const PdfWord& w : line) {
      EXPECT_LE(w.box.right(), right + 0.1) << w.text.toStdString();
      if (&line != &printed.back()) widest = std::max(widest, w.box.right());
    }
  // (The document's device rounds a character's width to its dots, 600 to
  // the inch.)
  const double own = points / 2 * kMmPerPoint, dot = 25.4 / 600;
  EXPECT_LE(width, own + dot);
  if (width < own - dot) {
    EXPECT_GT(widest, right - 2 * width) << "a smaller size only when the widest line needs it";
  }
}

class ReportPrintTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ASSERT_EQ(printing_.start({{"Office", {"orientation-requested-default=4"}}}), "");
    writeLines("Classes.lgr", {QuotedLine({"1", "饮料"}), QuotedLine({"C1", "工具"})});
    writeLines("Stockpile.lgr", {ProductLine(P("C", "N")), ProductLine(P("A1", "螺丝")),
                                 ProductLine(P("B1002", "十字螺丝刀套装"))});
    writeLines("Stackdata.lgr", {StockLine("C", "W", "12", "04-01-05", "30", "42", "1001"),
                                 StockLine("A1", "01", "1.5", "04-01-05", "0", "300", "1002"),
                                 StockLine("B1002", "01", "120", "04-01-05", "1250", "1370", "1003", "D1", "1")});
    writeLines("Waste.lgr", {LossReturnLine("C", "W", "2"), LossReturnLine("A1", "01", "15")});
    // Stock-out lines: code, warehouse, date, voucher, name, clerk, quantity,
    // unit, price, operator, serial, time, grade, department, category.
    auto out = [](const char* code, const char* name, const char* quantity, const char* price, const char* category,
                  const char* serial) {
      return QuotedLine({code, "01", "04-03-01", "5001", name, "12", quantity, "个", price, "张三", serial, "09:00",
                         "G", "D1", category});
    };
    writeLines("Stackfull.lgr", {out("C", "N", "3", "2", "1", "3001"), out("A1", "螺丝", "12", "0.5", "C1", "3002"),
                                 out("B1002", "十字螺丝刀套装", "1250", "12.5", "1", "3003")});
    writeLines("ShickCode.lgr", {QuotedLine({"5001", "12", "04-03-01", "09:30", "张三"}),
                                 QuotedLine({"5002", "7", "04-03-02", "10:05", "李四"})});
    writeLines("StockCode.lgr", {QuotedLine({"2001", "101", "04-02-15", "08:40", "王五"}),
                                 QuotedLine({"2002", "102", "04-02-16", "14:05", "赵六"})});
    // Accepted purchases: order, purchaser, date, code, name, warehouse,
    // quantity, unit, price, operator, serial, time, accepted on, at,
    // supplier, category.
    auto bought = [](const char* order, const char* code, const char* name, const char* quantity, const char* price,
                     const char* serial) {
      return QuotedLine({order, "101", "04-02-15", code, name, "01", quantity, "个", price, "王五", serial, "09:00",
                         "04-02-20", "16:40", "S009", "C1"});
    };
    writeLines("Stofull.lgr", {bought("2001", "C", "N", "3", "2.5", "1"), bought("2002", "A1", "螺丝", "300", "0.5", "2"),
                               bought("2003", "B1002", "十字螺丝刀套装", "1370", "12.5", "3")});
  }

  // Shows the report through `open`, prints the copy of its preview in the
  // orientation asked (the detail preview prints landscape at once), and
  // returns the copy printed.
  QStringList printReport(const char* preview, bool landscape, const std::function<void()>& open) {
    QStringList copy;
    desk_.onModal(preview, [&](Window& w) {
      Copies copies;
      copies.readFrom(w);
      copy = landscape && copies.landscape.size() ? copies.landscape : copies.portrait;
      if (auto* p = dynamic_cast<ReportPreview*>(&w)) {
        runLater<PrintDialog>([landscape](PrintDialog& d) {
          if (landscape) Click(d.Option2);
          Click(d.Command1);
        });
        Click(p->Command1);
      } else {
        LeaveThrough(desk_, {"Form20"});  // the printing notice
        Click(static_cast<DetailPreview&>(w).Command1);
      }
      w.close();
    });
    open();
    forms::UnloadAll();
    return copy;
  }
  template <class F>
  void runLater(std::function<void(F&)> step) {
    desk_.onModal(forms::Get<F>().objectName(), [step](Window& w) { step(static_cast<F&>(w)); });
  }
  // A dated report over every date, in its mode.
  template <class W>
  std::function<void()> dated(const char* mode) {
    return [this, mode] {
      forms::Get<W>().Label8->setText(mode);
      runLater<W>([](W& r) {
        r.Text1->clear();
        r.Text5->clear();
        Click(r.Command2);
      });
      forms::Get<W>().showModal();
    };
  }

  CupsPrinting printing_{desk_};
  CupsScheduler& cups_ = printing_.scheduler();
};

TEST_F(ReportPrintTest, EveryValueStandsUnderItsHeadingAndEveryLineEndsOnTheSheet) {
  struct Case {
    const char* name;
    const char* preview;
    bool landscape;
    std::function<void()> open;
  };
  const std::function<void()> stock = [this] {
    ClickInMenu(desk_, "Form58", 1);
    desk_.onModal("Form45", [](Window& w) { Click(static_cast<StockConditionWindow&>(w).Command1); });
    forms::Get<StockQueryMenu>().showModal();
  };
  const std::function<void()> stockIn = [this] {
    runLater<StockInReport>([](StockInReport& w) {
      w.Text1->clear();
      w.Text2->clear();
      Click(w.Command2);
    });
    forms::Get<StockInReport>().showModal();
  };
  const std::function<void()> vouchers = [this] {
    ClickInMenu(desk_, "Form37", 3);
    forms::Get<StockOutReportMenu>().showModal();
  };
  const std::function<void()> orders = [this] {
    ClickInMenu(desk_, "Form41", 4);
    forms::Get<PurchaseReportMenu>().showModal();
  };
  const Case cases[] = {
      {"stock report", "Form35", false, stock},
      {"stock report landscape", "Form35", true, stock},
      {"purchase summary", "Form35", false, dated<PurchaseReport>("")},
      {"purchase summary landscape", "Form35", true, dated<PurchaseReport>("")},
      {"classified stock-out report", "Form35", false, dated<ClassifiedStockOutReport>("")},
      {"classified stock-out report landscape", "Form35", true, dated<ClassifiedStockOutReport>("")},
      {"stock-in report", "Form35", false, stockIn},
      {"stock-in report landscape", "Form35", true, stockIn},
      {"voucher listing", "Form35", false, vouchers},
      {"voucher listing landscape", "Form35", true, vouchers},
      {"order listing", "Form35", false, orders},
      {"order listing landscape", "Form35", true, orders},
      {"stock-out detail", "Form40", true, dated<StockOutReport>("1")},
      {"purchase detail", "Form40", true, dated<PurchaseReport>("1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = cups_.jobs().size();
    const QStringList copy = printReport(c.preview, c.landscape, c.open);
    ASSERT_GT(copy.size(), 8) << "the report lists its records";
    EXPECT_TRUE(desk_.messages().empty()) << desk_.messages().front().text.toStdString();
    const auto jobs = cups_.jobs();
    ASSERT_EQ(jobs.size(), before + 1) << cups_.log().toStdString();
    const bool detail = QString(c.preview) == "Form40";
    ExpectPreviewColumnsOnPaper(copy, jobs.back().document, c.landscape ? 297 : 210,
                                detail ? 11 : c.landscape ? 14 : 13);
    desk_.clearRecords();
  }
}

}  // namespace
}  // namespace wv::testing
