#pragma once
// The supplier editor "货商管理" over Provider.lgr.  The type box turns
// letters to capitals as they are typed, and Enter leaves it only on "B" or
// "I"; the save itself does not test the type.
#include "reference/recordeditor.h"

namespace wv {

class SupplierEditor : public RecordEditor {
  Q_OBJECT
 public:
  SupplierEditor();  // "Form8"
  void load() override;

  ListBox* listNames;
  TextBox* Text1;  // supplierCode
  TextBox* Text2;  // contactName
  TextBox* Text3;  // address
  TextBox* Text4;  // companyName
  TextBox* Text5;  // suppliedGoods
  TextBox* Text6;  // phone
  TextBox* Text7;  // supplierType
  Label* Label2;   // mode: "增加新记录..." or empty
  CommandButton* cmdSave;
  CommandButton* CmdDelete;
  CommandButton* Command1;  // "退出(&C)"

  bool boxKey(TextBox* box, QKeyEvent* event);
  void listNamesClick();
  void cmdSaveClick();
  void cmdDeleteClick();
  void command1Click();

 protected:
  void showRecord(const TextRecord& rec) override;
};

}  // namespace wv
