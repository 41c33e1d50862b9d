#pragma once
// What the tests of the reports over the stock records share: a report run
// from its menu as a user makes it (boxes typed, "所有类别统计" ticked,
// 确定), with the preview's two copies and the range note read while the
// preview shows, and the portrait copy exported to a file.
#include <QDir>
#include <array>
#include <string>

#include "datafiles/encoding.h"
#include "reports/framework/framework_testing.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "reports/stock/stockconditions.h"
#include "support/records.h"
#include "support/windowtexts.h"

namespace wv::testing {

// The six condition boxes: code from, to, warehouse, quantity from, to, category.
using Boxes = std::array<const char*, 6>;
inline constexpr Boxes kNoBoxes{"", "", "", "", "", ""};

inline const QString kCompany = Q("澄岚库存管理系统");

// A loss or return totals line of a product in a warehouse.
inline std::string Loss(const std::string& code, const std::string& warehouse, const std::string& quantity) {
  return LossReturnLine(code, warehouse, quantity);
}

// A stock line with every figure given: code, warehouse, balance, issued,
// received, serial, department, category.
inline std::string StockOf(const std::string& code, const std::string& warehouse, const std::string& balance,
                           const std::string& out, const std::string& in, const std::string& category = "C1",
                           const std::string& serial = "1001") {
  return StockLine(code, warehouse, balance, "04-01-05", out, in, serial, "D1", category);
}

// The way to a report window: a button of 库存查询 (or of 库存警报).
struct Way {
  int entry;               // the menu's button, from 1
  const char* form;        // the window it opens
  bool alarmMenu = false;  // 库存警报 rather than 库存查询
};
inline constexpr Way kStock{1, "Form45"}, kTotalOut{2, "Form45"}, kTotalIn{3, "Form60"}, kAnalysis{4, "Form45"};

// The texts of the stock condition window as it opens: the word between
// the quantity boxes is "到" or "至" (toWord true: "到").
inline std::vector<ControlText> StockConditionTexts(bool toWord) {
  static const std::string blanks(29, ' '), code = "编号：" + blanks + "至", to = "数量：" + blanks + "到",
                           zhi = "数量：" + blanks + "至";
  return {{"Label1", code.c_str()}, {"Text1", ""},    {"Text2", ""},
          {"Label2", "仓库： "},    {"Text3", ""},    {"Label3", toWord ? to.c_str() : zhi.c_str()},
          {"Text4", ""},            {"Text5", ""},    {"Label7", "类别："},
          {"Text15", ""},           {"Check1", "所有类别统计"}, {"Command1", "确定(&E)"},
          {"Command2", "取消(&C)"}, {"Label13", ""}};
}

class StockReportTest : public ReportTest {
 protected:
  struct Outcome : PreviewSeen {
    std::string exported;  // the portrait copy as exported, UTF-8
  };

  // Opens the window from its menu, types the boxes, ticks the check box
  // when byCategory, and presses 确定.  The preview, when it shows, is read,
  // exported when asked, and closed back to the report menu; without a
  // preview the window is left by its cancel button.
  Outcome run(const Way& way, const Boxes& boxes = kNoBoxes, bool byCategory = false, bool exportIt = false) {
    Outcome out;
    desk_.onModal(way.alarmMenu ? "Form72" : "Form58",
                  [&](Window& menu) { Click(static_cast<ReportMenuWindow&>(menu).button(way.entry)); });
    desk_.onModal(way.form, [&](Window& w) {
      auto& r = static_cast<StockConditionWindow&>(w);
      TextBox* texts[] = {r.Text1, r.Text2, r.Text3, r.Text4, r.Text5, r.Text15};
      for (size_t i = 0; i < 6; ++i) Type(texts[i], Q(boxes[i]));
      if (byCategory) Click(r.Check1);
      Click(r.Command1);
      if (r.isClosed()) {  // the preview shows in its place
        ReadPreview(desk_, out, [&](ReportPreview& p) {
          if (exportIt) exportCopy(p, out);
        });
        return;
      }
      out.note = RangeNote();
      Click(r.Command2);
    });
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    if (way.alarmMenu)
      forms::Get<StockAlarmMenu>().showModal();
    else
      forms::Get<StockQueryMenu>().showModal();
    return out;
  }

  // Stock records whose balances and losses add up to 1 only in file order
  // (1e16 + 1 - 1e16 + 1), all of category C1 but B1, of C2, between them.
  // Walked in parts of two records, the first part holds A1 and B1 and the
  // second the rest, so parts added apart would give 0.  The products of
  // kFileOrderCodes are the test's.
  static constexpr std::array<const char*, 5> kFileOrderCodes{"A1", "B1", "A3", "A4", "A5"};
  void writeFileOrderSums() {
    const std::string huge = "10000000000000000", minus = "-" + huge;
    writeLines("Classes.lgr", {"\"C1\",\"一\"", "\"C2\",\"二\""});
    writeLines("Stackdata.lgr", {StockOf("A1", "01", huge, "0", "0", "C1"), StockOf("B1", "01", "0", "0", "0", "C2"),
                                 StockOf("A3", "01", "1", "0", "0", "C1"), StockOf("A4", "01", minus, "0", "0", "C1"),
                                 StockOf("A5", "01", "1", "0", "0", "C1")});
    writeLines("Waste.lgr", {Loss("A1", "01", huge), Loss("A3", "01", "1"), Loss("A4", "01", minus), Loss("A5", "01", "1")});
  }

  // Runs the report of writeFileOrderSums() with the boxes empty, plain and
  // by category, as one walk and walked in parts of two records on several
  // threads: both list and add alike, in file order, each record with its
  // loss and its product's name, which the test gives as "名" and the code.
  void expectFileOrderSums(const Way& way) {
    const QString rule(78, '-'), shortRule = QString(28, ' ') + QString(50, '-');
    const QString a1 = Q("A1\t名A1\t\t01\t10000000000000000\t\t0\t\t0\t10000000000000000"),
                  b1 = Q("B1\t名B1\t\t01\t0\t\t0\t\t0\t0"), a3 = Q("A3\t名A3\t\t01\t1\t\t0\t\t0\t1"),
                  a4 = Q("A4\t名A4\t\t01\t-10000000000000000\t\t0\t\t0\t-10000000000000000"),
                  a5 = Q("A5\t名A5\t\t01\t1\t\t0\t\t0\t1");
    const QStringList plain{a1, b1, a3, a4, a5, QString(27, ' ') + QString(51, '-'),
                            Q("合计：  \t\t\t1\t\t0\t\t0\t1\t"), rule};
    const QStringList sections{a1, a3, a4, a5, shortRule, Q("C1    一:\t\t\t1\t\t0\t\t0\t1"), rule,
                               b1, shortRule, Q("C2    二:\t\t\t0\t\t0\t\t0\t0"), rule};
    for (bool byCategory : {false, true}) {
      SCOPED_TRACE(byCategory ? "by category" : "plain");
      const Outcome whole = run(way, kNoBoxes, byCategory);
      const PartsOf parts(2);
      ASSERT_EQ(ReportParts(kFileOrderCodes.size()), 2u);
      const Outcome inParts = run(way, kNoBoxes, byCategory);
      ASSERT_TRUE(inParts.shown);
      EXPECT_EQ(inParts.portrait, whole.portrait);
      EXPECT_EQ(inParts.landscape, whole.landscape);
      EXPECT_EQ(inParts.portrait.mid(7), byCategory ? sections : plain);
    }
  }

 private:
  // Exports the portrait copy into export/ and reads back the one file
  // written there, which is then removed.
  void exportCopy(ReportPreview& p, Outcome& out) {
    const QString folder = dir_.path() + "/export/";
    ExportFrom(desk_, p.Command2, folder);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (files.size() == 1) out.exported = readText("export/" + files[0].toStdString());
    for (const QString& f : files) QFile::remove(folder + f);
  }
};

}  // namespace wv::testing
