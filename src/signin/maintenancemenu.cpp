/*
 * Offers three maintenance functions, chosen by double-clicking the list or by typing a number and
 * pressing Enter. Both ways end in openFunction, whose case numbers are the list's row numbers, so
 * the entries and the cases must keep the same order. Esc in the number box leads back to the
 * settings menu.
 */
#include "signin/maintenancemenu.h"

#include <QKeyEvent>
#include <cmath>

#include "corrections/stockdatamodifier.h"
#include "datafiles/numbers.h"
#include "session/openings.h"
#include "signin/backupwindow.h"
#include "signin/clearalldata.h"

namespace wv {

MaintenanceMenu::MaintenanceMenu() : Window("Form89") {
  setWindowTitle(QString::fromUtf8("终端处理"));
  // CustomizeWindowHint drops the default title bar buttons, leaving the caption and the close
  // box.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setRefuseCloseBox(true);
  setClientTwips(6735, 3450);
  List1 = add<ListBox>("List1", 120, 120, 2535, 3180);
  for (const char* entry : {"产品处理", "备份恢复", "清除文件"}) List1->addItem(QString::fromUtf8(entry));
  Label1 = add<Label>("Label1", 2880, 120, 3735, 1995);
  Label1->setText(QString::fromUtf8(
      "系统终端中管理着多个功能，用户可以继续扩充功能，请从左边双击选择您所要操作的功能！"));
  Label1->setWordWrap(true);
  Label2 = add<Label>("Label2", 2880, 2520, 1935, 255);
  Label2->setText(QString::fromUtf8("功能序号.......:"));
  Text1 = add<TextBox>("Text1", 4860, 2460, 1755, 360);

  List1->onClick = [this] { list1Click(); };
  List1->onDblClick = [this] { list1DblClick(); };
  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
}

void MaintenanceMenu::list1Click() { Text1->setFocus(); }

void MaintenanceMenu::list1DblClick() {
  int row = List1->listIndex();
  // The current row can exist without being selected, so both are tested.
  if (row < 0 || !List1->item(row)->isSelected()) return;
  openFunction(row);
}

bool MaintenanceMenu::text1Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    HandOverToSettingsMenu(*this);
    return true;
  }
  if (!IsEnter(event)) return false;
  auto number = ParseNumber(Text1->text().toStdString());
  // Text that is no number is consumed without a message, and the menu stays as it is.
  if (!number) return true;
  double rounded = std::nearbyint(*number);  // a half goes to the even neighbour
  // Tested after rounding and before the cast, as converting an out-of-range double to int is
  // undefined. With three entries 2.5 becomes 2 and opens the last one, while 2.6 becomes 3 and is
  // ignored. Written as a negation, the test turns away NaN as well.
  if (!(rounded >= 0 && rounded <= List1->listCount() - 1)) return true;
  int index = static_cast<int>(rounded);
  List1->setListIndex(index);
  openFunction(index);
  return true;
}

void MaintenanceMenu::openFunction(int index) {
  switch (index) {
    case 0:
      loadThenShow<StockDataModifier>();  // it reads the stock file: a file too large leaves the menu open
      break;
    case 1:
      // Passed as a function so that the backup window is marked as opened from here before it is
      // handed over for showing.
      closeThenShow([]() -> Window* {
        BackupWindow& backup = forms::Get<BackupWindow>();
        backup.setOpenedFromMaintenanceMenu();
        return &backup;
      });
      break;
    case 2:
      closeThenShow<ClearAllData>();
      break;
    default:
      break;
  }
}

}  // namespace wv
