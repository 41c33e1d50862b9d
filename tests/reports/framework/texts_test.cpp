// The captions, labels and buttons of the report framework's windows, each
// to the character, as the user sees them when a window opens.
#include "framework_testing.h"
#include "reports/framework/printdialog.h"
#include "reports/framework/printingnotice.h"
#include "reports/framework/reportexport.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Checks one row per report window: the function that opens it, the expected title and the
// expected text of each listed control. The test builds the whole table first, then hands its rows
// one at a time to ExpectTexts. The two previews share the same three buttons, and the second one
// adds an empty label.
const MessageTexts kMessages({
    {"    对不起！请您检查打印机是否安装完毕，然后打印！！    ", "", Icon::Information, Buttons::Ok},
});

using ReportTextsTest = ReportTest;

const std::vector<ControlText> kPreviewButtons = {
    {"Command1", "打印(&P)"}, {"Command2", "导出(&C)"}, {"Command3", "关闭(&C)"}};

TEST_F(ReportTextsTest, EveryWindowShowsItsTexts) {
  // The two print captions begin with 50 and 36 spaces. They are kept in named strings because the
  // table takes their c_str() pointers, which have to stay valid until the loop has read them.
  const QString spaces50(50, ' '), spaces36(36, ' ');
  const std::string portrait = (spaces50 + Q("打印预览")).toStdString();
  const std::string landscape = (spaces36 + Q("打印预览")).toStdString();
  const std::vector<WindowTextTable> windows = {
      {Open<ReportPreview>, "报表预览", kPreviewButtons},
      {Open<DetailPreview>, "报表预览", {kPreviewButtons[0], kPreviewButtons[1], kPreviewButtons[2], {"Label1", ""}}},
      {Open<PrintDialog>,
       "选择打印方向",
       {{"Option1", "纵向打印(&S)"},
        {"Option2", "横向打印(&L)"},
        {"Command1", "打印(&P)"},
        {"Command2", "取消(&C)"},
        {"Label1", portrait.c_str()},
        {"Label2", landscape.c_str()}}},
      {Open<PrintingNotice>, "", {{"Label1", "正在打印,请稍后..."}}},
      {Open<ReportExport>,
       "",
       {{"Label1", "路径:"},
        {"Option1", ".TXT"},
        {"Option2", ".DOC"},
        {"Option3", ".XLS"},
        {"Label2", ".txt"},
        {"Label3", ""},
        {"Command1", "导出(&E)"},
        {"Command2", "取消(&C)"}}},
  };
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
