#pragma once
// The header picker: lists the five-field header lines of one file (order
// headers, voucher headers) and writes the chosen header into the window
// named by its target switch.  Loaded afresh at every opening, it reads its
// file at its load (the file may depend on a switch set before the first
// touch).
//
//   listNames  one row per header line, in file order: number, two tabs,
//              person, tab, date, tab, time, tab, operator
//   List1      the numbers alone, at the same rows; selecting a row of
//              listNames selects the same row here, and that fills the
//              hidden Text2..Text6 with the fields of the last header line
//              whose number equals it exactly
//   Label2     the target switch, empty at every load
//   Command4   "确定(&E)": with a row of listNames selected and a known
//              target, writes the delivery and closes; else nothing
//   Command5   "取消(&C)" closes and writes nothing, as the close box does
//
// Enter, Esc and a double-click in the list do nothing beyond choosing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"
#include "documententry/deliveries.h"

namespace wv {

class HeaderPicker : public Window {
  Q_OBJECT
 public:
  // Which control holds the focus when the picker opens.
  enum class OpeningFocus { List, HiddenList, Nothing };
  struct Design {
    const char* formName;
    const char* caption;
    const char* columnHeader;  // Label1
    OpeningFocus focus;
    std::vector<Delivery> deliveries;  // fields 1..5 of the chosen header
  };

  void load() override;

  Label* Label1;       // the column header
  LineList* listNames;  // the header rows
  LineList* List1;      // the numbers, not shown
  std::array<TextBox*, 5> Text;  // "Text2" .. "Text6", not shown: the chosen header's fields
  Label* Label2;       // the target switch
  CommandButton* Command4;  // "确定(&E)"
  CommandButton* Command5;  // "取消(&C)"

  void listNamesClick();
  void list1Click();
  void command4Click();
  void command5Click();

 protected:
  explicit HeaderPicker(Design design);
  // The header file to list, chosen at the load.
  virtual std::string sourceFile() const = 0;

 private:
  Design design_;
  RecordTable rows_;
  std::unique_ptr<ExactIndex> byNumber_;  // the rows of each number
};

}  // namespace wv
