/*
 * Opens the work windows and menus on behalf of other windows, which need not include the window
 * classes themselves. The Show functions open a window modally, and three of them pick the
 * practice or the real class by the signed-in user's trainee flag. The HandOver functions instead
 * close the calling window and show the next one in its place.
 */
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

// Reads the shared state on each call, so the answer follows the current sign-in. Exactly "Y"
// counts; an empty flag or "y" means the real windows.
bool IsTrainee() { return Shared().traineeFlag() == "Y"; }

namespace {

// The windows below read their files when they open: one too large for
// memory is told, and nothing opens.
template <class F>
void ShowLoaded() {
  // TryGet gives null when the window could not be built, and then there is nothing to show.
  if (F* window = forms::TryGet<F>()) window->showModal();
}

}  // namespace

void ShowProductWindow() { ShowLoaded<ProductTable>(); }

void ShowPurchaseWindow() {
  if (IsTrainee())
    ShowLoaded<PracticePurchaseWindow>();
  else
    ShowLoaded<PurchaseWindow>();
}

void ShowStockOutWindow() {
  if (IsTrainee())
    ShowLoaded<PracticeStockOutWindow>();
  else
    ShowLoaded<StockOutWindow>();
}

void ShowAcceptanceWindow() {
  if (IsTrainee())
    ShowLoaded<PracticeAcceptanceWindow>();
  else
    ShowLoaded<AcceptanceWindow>();
}

void ShowLineSearch() { ShowLoaded<PurchaseLineSearch>(); }

// Uses Get, which yields a reference, so there is no null case to handle here.
void ShowReportMenu() { forms::Get<ReportMenu>().showModal(); }

Window& ModuleMenuWindow() { return forms::Get<ModuleMenu>(); }

void HandOverToModuleMenu(Window& from) { from.closeThenShow<ModuleMenu>(); }

void HandOverToSettingsMenu(Window& from) { from.closeThenShow<SettingsMenu>(); }

void HandOverToAccessPrompt(Window& from) { from.closeThenShow<AccessPrompt>(); }

void HandOverToSystemSettings(Window& from) { from.closeThenShow<SystemSettings>(); }

void HandOverToMaintenanceMenu(Window& from) { from.closeThenShow<MaintenanceMenu>(); }

}  // namespace wv
