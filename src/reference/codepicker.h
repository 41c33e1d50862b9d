#pragma once
// The code picker "选择": one modal list for every field that takes a value
// of a code table.  The opener names the file in the shared state's
// CodeTableFile, writes the target id into the picker's Label1
// (CodeTargetId; this first touch creates the picker, which reads the file
// at once), then shows it modally.  OpenCodePicker does the three steps.
//
// The choice is written into a fixed box of a fixed window, found by its
// form name among the open windows and by the box's control name, so an
// opener only has to be open and name its boxes as below:
//
//   id          file            receiving box       written
//   "4" "6" "8" Unitage.lgr     Form1 Text4/6/8     code
//   "10"        Rating.lgr      Form1 Text10        code
//   "11"        Standard.lgr    Form1 Text11        code
//   "12"        Dept.lgr        Form1 Text12        code
//   "15"        Classes.lgr     Form1 Text15        code
//   "17".."20"  Warehouse.lgr   Form1 Text17..20    code, unless one of the
//                                                   other three place boxes
//                                                   (Text17..Text20) holds it
//   "21"        Manner.lgr      Form62 Text3        display name
//
// The receiving box is written with TextBox::setText.  Choosing with no row
// selected writes the empty text.  "取消(&C)" and the close box write
// nothing; Esc does nothing.
#include "desktop/controls.h"
#include "desktop/window.h"
#include "reference/coderows.h"

namespace wv {

class CodePicker : public Window {
  Q_OBJECT
 public:
  CodePicker();  // "Form7"
  void load() override;

  Label* Label1;  // CodeTargetId, outside the visible area
  Label* Label2;  // the header "代码                       描述"
  ListBox* listNames;
  TextBox* Text1;  // the chosen code, outside the visible area
  TextBox* Text2;  // the chosen name, outside the visible area
  CommandButton* Command1;  // "选择(&E)"
  CommandButton* Command3;  // "取消(&C)"

  Label* codeTargetId() const { return Label1; }

  void listNamesClick();
  void listNamesDblClick();
  bool listNamesKey(QKeyEvent* event);
  void command1Click();
  void command3Click();

 private:
  void choose();
  CodeRows rows_{kCodePickerSpaces};
};

// Names the file, sets the target id and shows the picker modally.
void OpenCodePicker(const QString& codeFile, const QString& targetId);

}  // namespace wv
