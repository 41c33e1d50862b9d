#pragma once
// The window openings: how a window reaches a menu, or a window of a folder
// above its own, without including it.  They are declared here, below every
// window folder, and defined at the top (signin/openings.cpp), which knows
// every window.  Purchase, stock-out and acceptance go to the practice
// windows when the signed-in employee is a trainee (trainee flag exactly "Y").
namespace wv {

class Window;

bool IsTrainee();

// Shown modally over the window that asks.
void ShowProductWindow();     // Form1
void ShowPurchaseWindow();    // Form51 for a trainee, else Form10
void ShowStockOutWindow();    // Form84 for a trainee, else Form25
void ShowAcceptanceWindow();  // Form82 for a trainee, else Form17
void ShowLineSearch();        // Form13
void ShowReportMenu();        // Form31

// The module menu (Form2), loaded, for a caller that hands over to it itself.
Window& ModuleMenuWindow();

// Closes from and shows, in its place, the menu or window named.
void HandOverToModuleMenu(Window& from);       // Form2
void HandOverToSettingsMenu(Window& from);     // Form3
void HandOverToAccessPrompt(Window& from);     // Form47, which guards the settings menu
void HandOverToSystemSettings(Window& from);   // Form4
void HandOverToMaintenanceMenu(Window& from);  // Form89

}  // namespace wv
