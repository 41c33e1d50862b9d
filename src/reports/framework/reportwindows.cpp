#include "reports/framework/reportwindows.h"

namespace wv {

Window* ReportWindow(const QString& target) {
  // Each report family adds its windows here, for example:
  //   if (target == "Form44") return &forms::Get<StockInReport>();
  (void)target;
  return nullptr;
}

}  // namespace wv
