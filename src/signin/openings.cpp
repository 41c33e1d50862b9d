#include "session/openings.h"

#include <QString>

#include "desktop/window.h"
#include "products/producttable.h"
#include "purchasing/acceptancewindow.h"
#include "purchasing/linesearch.h"
#include "purchasing/purchasewindow.h"
#include "reference/accessprompt.h"
#include "reference/settingsmenu.h"
#include "reports/framework/reportmenu.h"
#include "session/sharedstate.h"
#include "signin/maintenancemenu.h"
#include "signin/modulemenu.h"
#include "signin/systemsettingswindow.h"
#include "stockout/stockoutwindow.h"

namespace wv {

bool IsTrainee() { return Shared().traineeFlag() == "Y"; }

void ShowProductWindow() { forms::Get<ProductTable>().showModal(); }

void ShowPurchaseWindow() {
  if (IsTrainee())
    forms::Get<PracticePurchaseWindow>().showModal();
  else
    forms::Get<PurchaseWindow>().showModal();
}

void ShowStockOutWindow() {
  if (IsTrainee())
    forms::Get<PracticeStockOutWindow>().showModal();
  else
    forms::Get<StockOutWindow>().showModal();
}

void ShowAcceptanceWindow() {
  if (IsTrainee())
    forms::Get<PracticeAcceptanceWindow>().showModal();
  else
    forms::Get<AcceptanceWindow>().showModal();
}

void ShowLineSearch() { forms::Get<PurchaseLineSearch>().showModal(); }

void ShowReportMenu() { forms::Get<ReportMenu>().showModal(); }

Window& ModuleMenuWindow() { return forms::Get<ModuleMenu>(); }

void HandOverToModuleMenu(Window& from) { from.closeThenShow<ModuleMenu>(); }

void HandOverToSettingsMenu(Window& from) { from.closeThenShow<SettingsMenu>(); }

void HandOverToAccessPrompt(Window& from) { from.closeThenShow<AccessPrompt>(); }

void HandOverToSystemSettings(Window& from) { from.closeThenShow<SystemSettings>(); }

void HandOverToMaintenanceMenu(Window& from) { from.closeThenShow<MaintenanceMenu>(); }

}  // namespace wv
