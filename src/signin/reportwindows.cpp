#include "reports/framework/reportwindows.h"

#include "reports/losses/lossreturnreport.h"

namespace wv {

Window* ReportWindow(const QString& target) {
  // Each report family adds its windows here, for example:
  //   if (target == "Form44") return &forms::Get<StockInReport>();
  if (target == "Form71") return &forms::Get<LossReturnChooser>();
  return nullptr;
}

}  // namespace wv
