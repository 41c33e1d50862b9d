#pragma once
// The label window "form46": every setting of a label print (barcode style,
// sub-style, validation, direction, line weight, colours, label and paper
// sizes, numbering), the printer set-up, the print and exit.
#include "desktop/controls.h"
#include "desktop/window.h"
#include "tools/barcode/labelsheet.h"

namespace wv::barcode {

class LabelWindow : public Window {
  Q_OBJECT
 public:
  LabelWindow();  // "form46"
  void load() override;
  void unload() override;

  ComboBox* Combo1;  // style
  ComboBox* Combo2;  // sub-style
  ComboBox* Combo4;  // validation
  ComboBox* Combo3;  // direction
  ComboBox* Combo5;  // line weight
  Label* Label2;     // bar colour swatch
  Label* Label3;     // back colour swatch
  CheckBox* ck1;     // "显示数据"
  TextBox* Text4;    // label width
  TextBox* Text5;    // label height
  TextBox* Text6;    // left-right gap
  TextBox* Text7;    // top-bottom gap
  TextBox* Text1;    // paper width
  TextBox* Text2;    // paper height
  TextBox* Text3;    // rows
  TextBox* Text8;    // columns
  OptionButton* op1[2];  // "同号", "递增"
  TextBox* Text10;   // prefix
  TextBox* text9;    // start number
  TextBox* Text11;   // end number
  CommandButton* Command4;  // "打印机设置(&S)"
  CommandButton* Command2;  // "打印(&P)"
  CommandButton* Command3;  // "退出(&C)"

  void combo1Click();
  void label2Click();
  void label3Click();
  void command4Click();
  void command2Click();
  void command3Click();

  // What the print reads of the window.
  SheetForm sheetForm() const;

 private:
  void buildSettingsGroup();
  void buildLayoutGroups();
  void buildNumbering();
  void chooseColour(Label* swatch);

  QColor dialogColour_ = Qt::black;  // the colour dialog keeps the last choice
};

}  // namespace wv::barcode
