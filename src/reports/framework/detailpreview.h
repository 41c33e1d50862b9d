#pragma once
// "报表预览", the detail preview: one copy in wide lines, printed at once in
// landscape with the count of its record lines, exported as "Full".
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"

namespace wv {

class DetailPreview : public Window {
  Q_OBJECT
 public:
  DetailPreview();  // "Form40"

  LineList* List1;
  Label* Label1;  // EditReportFlag: "1" after the edit report, else empty
  CommandButton* Command1;  // "打印(&P)"
  CommandButton* Command2;  // "导出(&C)"
  CommandButton* Command3;  // "关闭(&C)"

  QString editReportFlag() const { return Label1->text(); }

  void command1Click();
  void command2Click();
  void command3Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace wv
