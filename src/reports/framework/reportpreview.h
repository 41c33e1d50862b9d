#pragma once
// "报表预览", the two-width preview: every report twice, laid out for a
// portrait sheet (List1, rules of 78) and for a landscape one (List2, rules
// of 106).  It prints either copy through the print dialog, exports the
// portrait copy, and closes back to the report menu.
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"

namespace wv {

inline constexpr int kPortraitRuleWidth = 78;
inline constexpr int kLandscapeRuleWidth = 106;

class ReportPreview : public Window {
  Q_OBJECT
 public:
  ReportPreview();  // "Form35"
  bool formKey(QKeyEvent* event) override;

  LineList* List1;  // the portrait copy, in front
  LineList* List2;  // the landscape copy
  CommandButton* Command1;  // "打印(&P)"
  CommandButton* Command2;  // "导出(&C)"
  CommandButton* Command3;  // "关闭(&C)"

  void command1Click();
  void command2Click();
  void command3Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace wv
