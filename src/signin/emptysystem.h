#pragma once
// The first-run check: a hidden window that reads the code tables once per
// run, and the notice that sends the user to set up the base data.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

// Never shown.  Its lists hold the codes of the tables as they were when it
// was first touched in this run.
class EmptySystemCheck : public Window {
  Q_OBJECT
 public:
  EmptySystemCheck();  // "Form92"
  void load() override;

  ListBox* List1;  // units        Unitage.lgr
  ListBox* List2;  // departments  Dept.lgr
  ListBox* List3;  // grades       Rating.lgr
  ListBox* List4;  // warehouses   Warehouse.lgr
  ListBox* List5;  // categories   Classes.lgr (read, but not part of the test)

  // No unit, department, grade or warehouse has been set up.
  bool systemIsEmpty() const;
};

class EmptySystemNotice : public Window {
  Q_OBJECT
 public:
  EmptySystemNotice();  // "Form93"

  ImageBox* Image1;
  Label* Label1;
  CommandButton* Command1;  // "确定(&E)"

  void command1Click();
};

}  // namespace wv
