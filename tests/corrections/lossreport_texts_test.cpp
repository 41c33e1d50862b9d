// The captions, labels and buttons of the loss or return report windows,
// each to the character, as the user sees them when a window opens.
#include "corrections/lossreturnreport.h"
#include "reports/framework/framework_testing.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

using LossReportTextsTest = ReportTest;

TEST_F(LossReportTextsTest, EveryWindowShowsItsTexts) {
  const std::vector<ControlText> conditions = {
      {"Label1", "日期从："}, {"Label2", "至"},          {"Command3", ".."},       {"Label3", "仓库："},
      {"Label4", "数量从："}, {"Label5", "至"},          {"Label6", "类别："},     {"Text3", ""},
      {"Text4", ""},         {"Text5", ""},            {"Text6", ""},           {"Command1", "确定(&E)"},
      {"Command2", "取消(&C)"}};
  Shared().Label26->setText("Waste.lgr");
  ExpectTexts({Open<LossReturnReport>, "损耗报表", conditions});
  Shared().Label26->setText("Comebac.lgr");
  ExpectTexts({Open<LossReturnReport>, "退货报表", conditions});
  ExpectTexts({Open<LossReturnChooser>,
               "损耗/退货查询",
               {{"Command1", "耗损"}, {"Command2", "退货"}, {"Command3", "退出"}}});
}

}  // namespace
}  // namespace wv::testing
