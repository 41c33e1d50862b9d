// The captions, group headings and buttons of the label program's window,
// each to the character, as the program shows them at start.
#include "barcode_testing.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Holds the label window to its exact wording: the message for missing input, with its title, icon
// and button, and then the window title and captions, looked up by control name.
const MessageTexts kMessages({
    {"条码样式、确认方式、线宽、条码宽、高、纸张高宽等必须输入！", "信息提示", Icon::Exclamation, Buttons::Ok},
});

using LabelTextsTest = LabelTest;

TEST_F(LabelTextsTest, TheLabelWindowShowsItsTexts) {
  // Punctuation is part of the comparison. The runs of dots differ in length (eight after 样式,
  // seven after 子样式, ten after 方向), the paper captions end in a full-width colon, and the brackets
  // are full-width in Label8 but plain in Label9. The & marks the Alt key of a button.
  ExpectTexts(form(), "条码生成系统1.0v",
              {{"Label7", "条码类型设置"},
               {"CaptionCombo1", "样式........:"},
               {"CaptionCombo2", "子样式.......:"},
               {"CaptionCombo4", "确认........:"},
               {"CaptionCombo3", "方向..........:"},
               {"CaptionCombo5", "线宽........:"},
               {"CaptionLabel2", "前景色.......:"},
               {"CaptionLabel3", "背景色.......:"},
               {"ck1", "显示数据"},
               {"Label8", "条码布局（单位毫米）"},
               {"CaptionText4", "宽........:"},
               {"CaptionText5", "高........:"},
               {"CaptionText6", "左右空........:"},
               {"CaptionText7", "上下空........:"},
               {"Label9", "纸张(单位毫米)"},
               {"CaptionText1", "宽："},
               {"CaptionText2", "高："},
               {"CaptionText3", "行数："},
               {"CaptionText8", "列数："},
               {"op1(0)", "同号"},
               {"op1(1)", "递增"},
               {"CaptionText10", "前导字母:"},
               {"Captiontext9", "起始号:"},
               {"CaptionText11", "终止号:"},
               {"Command4", "打印机设置(&S)"},
               {"Command2", "打印(&P)"},
               {"Command3", "退出(&C)"}});
}

}  // namespace
}  // namespace wv::testing
