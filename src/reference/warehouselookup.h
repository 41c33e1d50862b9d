#pragma once
// The warehouse lookup: a window that is never shown and holds Warehouse.lgr
// as it was at its first touch, until the program ends.  Setting txtSearch
// searches (every time it is set): the row whose code (or whole row) is the
// text wins, else one that equals it ignoring case, else the first row that
// contains it, ignoring case (datafiles/lookup.h); Text1 and Text2 then
// hold that warehouse's code and name.  With no row found nothing is
// selected and Text1 and Text2 keep what they held, so a caller tests
// found().  Setting listNames' selection selects by position.
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"
#include "reference/coderows.h"

namespace wv {

class WarehouseLookup : public Window {
  Q_OBJECT
 public:
  WarehouseLookup();  // "Form23"
  void load() override;

  ListBox* listNames;
  TextBox* txtSearch;
  TextBox* Text1;  // code
  TextBox* Text2;  // displayName

  // The warehouses as read, in file order; row i of listNames is warehouse i.
  const std::vector<CodeRecord>& warehouses() const { return rows_.records(); }
  // A warehouse's row: the code, 5 spaces, the name.
  QString rowOf(const CodeRecord& r) const { return rows_.rowOf(r); }
  // True when the last search selected a row.
  bool found() const { return listNames->listIndex() >= 0; }

  void txtSearchChange();
  void listNamesClick();

 private:
  CodeRows rows_{kWarehouseSpaces};
};

}  // namespace wv
