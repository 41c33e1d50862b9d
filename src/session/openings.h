#pragma once
// The windows that both the main window's menus and the module menu open.
// Purchase, stock-out and acceptance go to the practice windows when the
// signed-in employee is a trainee (trainee flag exactly "Y").
namespace wv {

class Window;

bool IsTrainee();

void ShowProductWindow();     // Form1
void ShowPurchaseWindow();    // Form51 for a trainee, else Form10
void ShowStockOutWindow();    // Form84 for a trainee, else Form25
void ShowAcceptanceWindow();  // Form82 for a trainee, else Form17
void ShowLineSearch();        // Form13
void ShowReportMenu();        // Form31

// Closes from and shows, in its place, the settings menu (Form3) or the
// access prompt that guards it (Form47).
void HandOverToSettingsMenu(Window& from);
void HandOverToAccessPrompt(Window& from);

}  // namespace wv
