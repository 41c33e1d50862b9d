#pragma once
// A run of a dated report window as a user makes it (DatedReportTest::run):
// the five boxes typed in, the start by a click or by Enter, the preview
// read and left by its close box.
#include <array>

#include "framework_testing.h"
#include "reports/framework/datedquery.h"
#include "reports/framework/reportkit.h"
#include "support/windowtexts.h"

namespace wv::testing {

// The texts of a dated report window's condition boxes as it opens, the
// dates on today: `clerk` and `fourth` are its own captions of Label2 and
// Label4, `more` the controls of its own (a picker button, option buttons).
inline std::vector<ControlText> DatedConditionTexts(const char* clerk, const char* fourth,
                                                    const std::vector<ControlText>& more = {}) {
  std::vector<ControlText> out = {{"Label1(0)", "日期："}, {"Text1", "04-03-01"}, {"Label5", "至"},
                                  {"Text5", "04-03-01"},   {"Command1", ".."},    {"Label2", clerk},
                                  {"Text2", ""},           {"Label3", "商品："},  {"Text3", ""},
                                  {"Label4", fourth},      {"Text4", ""}};
  out.insert(out.end(), more.begin(), more.end());
  out.insert(out.end(), {{"Command2", "开始(&E)"}, {"Command3", "取消(&C)"}});
  return out;
}

// From, to, Text2, Text3, Text4.
using DatedBoxes = std::array<const char*, 5>;

// The detail preview's lines stand in the portrait.
using DatedRun = ReportRun;

class DatedReportTest : public ReportTest {
 protected:
  // Opens the window W with its mode label set, types the boxes and
  // starts; the preview expected is the detail preview when the mode is set.
  template <class W>
  DatedRun run(const DatedBoxes& boxes, bool byKey = false, const QString& mode = {}) {
    forms::Get<W>().Label8->setText(mode);
    const std::function<void(W&)> start = [&](W& r) {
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
    };
    return RunReport<W>(desk_, start, mode == "1" ? "Form40" : "Form35");
  }
};

}  // namespace wv::testing
