#pragma once
// What the stock-out report tests share: stock-out lines written as records,
// and a run of a report window as a user makes it: the five boxes typed in,
// the start by a click or by Enter, the preview read and left by its close
// box.
#include <array>

#include "reports/framework/framework_testing.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "support/actions.h"
#include "support/records.h"

namespace wv::testing {

// A stock-out line of warehouse 01, voucher 5001, unit 个, operator 张三,
// entered at 09:00, grade G, department D1.
inline std::string Out(const std::string& code, const std::string& date, const std::string& clerk,
                       const std::string& name, const std::string& quantity, const std::string& price,
                       const std::string& category, const std::string& serial) {
  return QuotedLine({code, "01", date, "5001", name, clerk, quantity, "个", price, "张三", serial, "09:00", "G", "D1",
                     category});
}

class StockOutReportTest : public ReportTest {
 protected:
  // From, to, clerk, product, category.
  using Boxes = std::array<const char*, 5>;
  struct Outcome {
    QString note;
    QString shown;  // the preview shown, if any
    QStringList portrait, landscape;  // the detail preview's lines in portrait
  };

  // Opens the window W (its mode label set to mode), types the boxes, starts
  // and reads the preview (the detail preview when the mode is set); the
  // preview is left by its close box.
  template <class W>
  Outcome run(const Boxes& boxes, bool byKey = false, const QString& mode = {}) {
    Outcome out;
    W& window = forms::Get<W>();
    window.Label8->setText(mode);
    desk_.onModal(window.objectName(), [&](Window& w) {
      auto& r = static_cast<W&>(w);
      TextBox* texts[] = {r.Text1, r.Text5, r.Text2, r.Text3, r.Text4};
      for (size_t i = 0; i < boxes.size(); ++i) {
        texts[i]->clear();
        Type(texts[i], Q(boxes[i]));
      }
      if (byKey) {
        r.Command2->setFocus();
        Press(r.Command2, Qt::Key_Return);
      } else {
        Click(r.Command2);
      }
      out.note = RangeNote();
      if (!r.isClosed()) r.close();
    });
    desk_.onModal(mode.isEmpty() ? "Form35" : "Form40", [&out](Window& w) {
      out.shown = w.objectName();
      if (auto* p = dynamic_cast<ReportPreview*>(&w)) {
        out.portrait = LinesOf(p->List1);
        out.landscape = LinesOf(p->List2);
      } else if (auto* d = dynamic_cast<DetailPreview*>(&w)) {
        out.portrait = LinesOf(d->List1);
      }
      w.close();
    });
    window.showModal();
    desk_.clearRecords();
    forms::UnloadAll();
    return out;
  }

  // The seven head lines of a copy.
  static QStringList Head(int spaces, const char* title, int rule, const char* heading) {
    return {"", "", QString(spaces, ' ') + Q("澄岚库存管理系统") + Q(title), "", QString(rule, '-'), Q(heading),
            QString(rule, '-')};
  }
  static constexpr const char* kPortraitHeading = "编号\t名称\t\t仓库\t出库日期\t数量\t单价\t   合计";
  static constexpr const char* kLandscapeHeading = "编号\t名称\t\t\t仓库\t出库日期\t\t数量\t\t单价\t\t合计";
};

}  // namespace wv::testing
