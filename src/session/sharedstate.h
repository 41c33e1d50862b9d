#pragma once
// The hidden window whose labels carry the signed-in employee and the small
// parameters that windows hand to one another.  It is never shown.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class SharedState : public Window {
  Q_OBJECT
 public:
  SharedState();
  void load() override;

  // The signed-in employee.
  Label* Label9;   // employeeNumber
  Label* Label4;   // employeeName
  Label* Label10;  // level
  Label* Label7;   // password: the stored field, never the typed text
  Label* Label11;  // editRight
  Label* Label12;  // traineeFlag
  Label* Label13;  // inspectRight
  Label* Label15;  // modifySystemRight
  // Parameters handed between windows.
  Label* Label2;   // CodeTableFile
  Label* Label6;   // PickedProductName
  Label* Label16;  // OrderPickerScope
  Label* Label18;  // SlotChangeRequest (rename)
  Label* Label19;  // SlotChangeRequest (removal)
  Label* Label20;  // SlotChangeRequest (addition)
  Label* Label24;  // PrintRangeNote
  Label* Label26;  // LossReturnFile
  Label* Label28;  // LogViewerFile
  ListBox* List1;  // the installed printers
  ImageBox* Image1;  // the program logo

  QString employeeNumber() const { return Label9->text(); }
  QString employeeName() const { return Label4->text(); }
  QString level() const { return Label10->text(); }
  QString storedPassword() const { return Label7->text(); }
  QString editRight() const { return Label11->text(); }
  QString traineeFlag() const { return Label12->text(); }
  QString inspectRight() const { return Label13->text(); }
  QString modifySystemRight() const { return Label15->text(); }

  // Fills List1 anew with the installed printers.
  void refreshPrinters();
};

// Shorthand for the one SharedState of the run.
SharedState& Shared();

inline constexpr const char* kPlaceholderOperator = "系统管理员";

}  // namespace wv
