/*
 * Builds the label window, gathers its settings and drives the print. The constructor creates the
 * controls and connects the buttons; load() then fills the style list, and a click there decides
 * what the sub-style and validation lists offer. The print button copies the controls into a
 * SheetForm, has it checked, turns it into a SheetPlan and rebuilds the preview once per page
 * before printing it. The two colour swatches share one remembered dialog colour, and closing the
 * window ends the whole program.
 */
#include "tools/barcode/labelwindow.h"

#include <QSignalBlocker>

#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "tools/barcode/labelpreview.h"
#include "tools/barcode/labelprint.h"

namespace wv::barcode {
namespace {

// The position in this table is the style number: combo1Click passes the index it finds to
// ListsOf, which compares it with the style constants. An entry must therefore stay at the place
// its constant names, and its leading digits should agree with it.
const char* const kStyles[kStyleCount] = {
    "0-UPC-A",     "1-UPC-E",    "2-EAN-B",       "3-EAN-8",          "4-CASE CODE", "5-Codabar(NW-7)",
    "6-Code-39",   "7-Code-128", "8-U.S.Postnet", "9-U.S.Postal FIM", "10-JP POST"};

// These entries carry their code before the dash, the part EntryNumber reads ("1-..." is 1), so
// the words after it can be reworded but the digits are data.
const QStringList kUpcSubStyles = {"0-Standard", "1-2-Digit sapplemen", "2-5-Digit sapplemen", "3-Pos Case Code"};
const QStringList kFixOrBlank = {U("0-无"), U("1-无效时修复"), U("1-无效时空白")};
const QStringList kStartStop = {U("0-无"), U("1-添加启动/停止")};
const QStringList kBlankWhenInvalid = {U("0-无效时空白")};

struct StyleLists {
  QStringList subStyles, validations;
};

// An empty list means the style offers no such choice, as for Code 128, which has neither. The box
// then stays blank, sheetForm() passes an empty text on, and the plan gives the cell no value for
// that setting.
StyleLists ListsOf(int style) {
  switch (style) {
    case kUpcA:
    case kUpcE:
    case kEan13:
    case kEan8: return {kUpcSubStyles, kFixOrBlank};
    case kCaseCode: return {{"0-Standard", "1-Extended", "2-Case Contents"}, kFixOrBlank};
    case kCodabar:
    case kCode39: return {{}, kStartStop};
    case kCode128: return {};
    case kPostnet: return {{"0-Delivery Point", "1-ZIP Cord+4", "2-5-Digit ZIP Cord"}, kBlankWhenInvalid};
    case kFim: return {{"0-FIM-A Symbol", "1-FIM-B Symbol", "2-FIM-C Symbol"}, {}};
    case kJapanPost: return {{}, kBlankWhenInvalid};
  }
  return {};
}

// Fills a list with none of its entries chosen and no click run.
void Refill(ComboBox* list, const QStringList& entries) {
  // The blocker holds until the function returns, so it covers the clearing, the adding and the
  // reset of the index together.
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(entries);
  // This has to come last: adding items to an empty combo box makes the first one current.
  list->setCurrentIndex(-1);
}

// The swatch's own palette is the only place a chosen colour is kept for the print.
QColor SwatchColour(const Label* swatch) { return swatch->palette().color(QPalette::Window); }

}  // namespace

// Combo1 is still empty after construction and gets its entries in load(); Combo2 and Combo4 stay
// empty until a style is clicked.
LabelWindow::LabelWindow() : Window("form46") {
  setWindowTitle(U("条码生成系统1.0v"));
  setClientTwips(9465, 6060);
  buildSettingsGroup();
  buildLayoutGroups();
  buildNumbering();
  Command4 = addButton("Command4", U("打印机设置(&S)"), 600, 5400, 2200, 495);
  Command2 = addButton("Command2", U("打印(&P)"), 3720, 5400, 2000, 495);
  Command3 = addButton("Command3", U("退出(&C)"), 6720, 5400, 2000, 495);
  Command4->onClick = [this] { command4Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  centreOnScreen();
}

void LabelWindow::buildSettingsGroup() {
  add<Frame>("Frame1", 120, 120, 9225, 2460);
  add<Label>("Label7", 240, 180, 3000, 255)->setText(U("条码类型设置"));
  auto caption = [this](const QString& forName, const char* text, int left, int top) {
    add<Label>("Caption" + forName, left, top + 60, 1380, 255)->setText(U(text));
  };
  auto list = [this, &caption](const QString& name, const char* text, int left, int top) {
    caption(name, text, left, top);
    return add<ComboBox>(name, left + 1440, top, 2880, 315);
  };
  Combo1 = list("Combo1", "样式........:", 240, 540);
  Combo2 = list("Combo2", "子样式.......:", 240, 1020);
  Combo4 = list("Combo4", "确认........:", 240, 1500);
  Combo3 = list("Combo3", "方向..........:", 240, 1980);
  Combo5 = list("Combo5", "线宽........:", 4800, 540);
  // The code is the number before the dash, not the angle: "1-90" stands for direction 1.
  Refill(Combo3, {"0-0", "1-90", "2-180", "3-270"});
  Refill(Combo5, {U("0-细"), U("1-特别淡"), U("2-淡"), U("3-普通"), U("4-中等"), U("5-粗"), U("6-浓"), U("7-特别浓")});
  Combo1->onClick = [this] { combo1Click(); };

  caption("Label2", "前景色.......:", 4800, 1020);
  Label2 = add<Label>("Label2", 6240, 1020, 1200, 315);
  Label2->setBackColor(Qt::black);
  Label2->onClick = [this] { label2Click(); };
  caption("Label3", "背景色.......:", 4800, 1500);
  Label3 = add<Label>("Label3", 6240, 1500, 1200, 315);
  Label3->setBackColor(Qt::white);
  Label3->setFrameShape(QFrame::Box);
  Label3->onClick = [this] { label3Click(); };
  ck1 = add<CheckBox>("ck1", 4800, 1980, 2400, 315);
  ck1->setText(U("显示数据"));
  ck1->setValue(1);
}

void LabelWindow::buildLayoutGroups() {
  // Box holds the address of a member pointer, so that group() can create the text box and store
  // it in the right member.
  struct Box {
    TextBox** box;
    const char* name;
    const char* caption;
    const char* text;
  };
  auto group = [this](const char* frame, const char* label, const char* heading, int left,
                      std::initializer_list<Box> boxes) {
    add<Frame>(frame, left, 2700, 4545, 1860);
    add<Label>(label, left + 120, 2760, 3000, 255)->setText(U(heading));
    // Boxes start at 3060 and step by 360, so the fourth sits at 4140 and ends at 4455, just
    // inside the frame, which ends at 4560. A fifth row would need a taller frame.
    int top = 3060;
    for (const Box& b : boxes) {
      add<Label>(QString("Caption") + b.name, left + 240, top + 60, 1800, 255)->setText(U(b.caption));
      *b.box = add<TextBox>(b.name, left + 2160, top, 1800, 315);
      (*b.box)->setText(b.text);
      top += 360;
    }
  };
  group("Frame2", "Label8", "条码布局（单位毫米）", 120,
        {{&Text4, "Text4", "宽........:", "40"},
         {&Text5, "Text5", "高........:", "14"},
         {&Text6, "Text6", "左右空........:", "1"},
         {&Text7, "Text7", "上下空........:", "1"}});
  group("Frame3", "Label9", "纸张(单位毫米)", 4800,
        {{&Text1, "Text1", "宽：", "190"},
         {&Text2, "Text2", "高：", "130"},
         {&Text3, "Text3", "行数：", "6"},
         {&Text8, "Text8", "列数：", "4"}});
}

void LabelWindow::buildNumbering() {
  op1[0] = add<OptionButton>("op1(0)", 240, 4740, 900, 315);
  op1[0]->setText(U("同号"));
  op1[1] = add<OptionButton>("op1(1)", 1200, 4740, 900, 315);
  op1[1]->setText(U("递增"));
  // Counting up is the starting choice, matching sameNumber = false in SheetForm.
  op1[1]->setChecked(true);
  auto field = [this](const char* caption, const QString& name, int left, int width) {
    add<Label>("Caption" + name, left, 4800, 960, 255)->setText(U(caption));
    return add<TextBox>(name, left + 960, 4740, width, 315);
  };
  Text10 = field("前导字母:", "Text10", 2280, 600);
  Text10->setText("A");
  text9 = field("起始号:", "text9", 3960, 1560);
  Text11 = field("终止号:", "Text11", 6600, 1560);
}

void LabelWindow::load() {
  QStringList styles;
  for (const char* style : kStyles) styles << U(style);
  Refill(Combo1, styles);
  forms::Get<LabelPreview>();
}

// The preview is fetched only if it is loaded, and closed before the program ends.
void LabelWindow::unload() {
  if (forms::Loaded<LabelPreview>()) forms::Get<LabelPreview>().closeWindow();
  TheDesktop().endProgram(0);
}

// The style is found by its text, so load() and this comparison must build the entries the same
// way, with U(). Refilling drops earlier choices, so a sub-style picked for one style cannot carry
// over to another. A text that matches no style leaves both lists alone.
void LabelWindow::combo1Click() {
  const QString chosen = Combo1->text();
  for (int style = 0; style < kStyleCount; ++style) {
    if (chosen != U(kStyles[style])) continue;
    const StyleLists lists = ListsOf(style);
    Refill(Combo2, lists.subStyles);
    Refill(Combo4, lists.validations);
    return;
  }
}

void LabelWindow::chooseColour(Label* swatch) {
  // The dialog is given the last colour picked for either swatch, not the colour of the one
  // clicked: after red for the bars, the back colour dialog is given red too.
  std::optional<QColor> chosen = TheDesktop().chooseColor(dialogColour_);
  if (!chosen) return;  // cancelled: the swatch keeps its colour
  dialogColour_ = *chosen;
  swatch->setBackColor(*chosen);
}

void LabelWindow::label2Click() { chooseColour(Label2); }
void LabelWindow::label3Click() { chooseColour(Label3); }

// Without a printer returned, the current one stays set.
void LabelWindow::command4Click() {
  if (std::optional<QString> printer = TheDesktop().setUpPrinter(CurrentPrinter())) SetCurrentPrinter(*printer);
}

void LabelWindow::command3Click() { closeWindow(); }

// Texts are copied unchecked; SheetRefused judges them. Because the form is a copy, later edits in
// the window do not reach a print under way.
SheetForm LabelWindow::sheetForm() const {
  SheetForm f;
  f.labelWidth = Text4->text();
  f.labelHeight = Text5->text();
  f.gapX = Text6->text();
  f.gapY = Text7->text();
  f.paperWidth = Text1->text();
  f.paperHeight = Text2->text();
  f.rows = Text3->text();
  f.columns = Text8->text();
  f.prefix = Text10->text();
  f.start = text9->text();
  f.end = Text11->text();
  f.sameNumber = op1[0]->value();
  f.style = Combo1->text();
  f.subStyle = Combo2->text();
  f.validation = Combo4->text();
  f.direction = Combo3->text();
  f.lineWeight = Combo5->text();
  f.showData = ck1->value() == 1;
  f.backColor = SwatchColour(Label3);
  f.barColor = SwatchColour(Label2);
  return f;
}

void LabelWindow::command2Click() {
  const SheetForm form = sheetForm();
  // The check must come before the plan is built, since SheetPlan requires a form that has passed
  // it.
  if (SheetRefused(form)) {
    Message(U("条码样式、确认方式、线宽、条码宽、高、纸张高宽等必须输入！"), U("信息提示"), Icon::Exclamation);
    return;
  }
  LabelPreview& preview = forms::Get<LabelPreview>();
  preview.showModeless();
  const SheetPlan plan(form);
  for (qint64 p = 1; p <= plan.pages(); ++p) {
    // Each page starts from an empty preview, so no element of the page before is left among the
    // new ones.
    preview.removeElements();
    preview.sizeToPaper(plan.paperWidthMm(), plan.paperHeightMm());
    for (const CellPlan& cell : plan.page(p)) {
      BarcodeElement* e = preview.createElement(cell.element);
      e->setPlace(cell.left, cell.top, cell.width, cell.height);
      // Starting from the element's own settings leaves sub-style, validation and value as they
      // were wherever the plan gives none.
      BarcodeSettings s = e->settings();
      s.style = cell.style;
      if (cell.subStyle) s.subStyle = *cell.subStyle;
      s.direction = cell.direction;
      s.showData = cell.showData;
      if (cell.validation) s.validation = *cell.validation;
      s.lineWeight = cell.lineWeight;
      s.backColor = cell.backColor;
      s.barColor = cell.barColor;
      if (cell.value) s.value = *cell.value;
      e->setSettings(s);
      e->setShown(cell.visible);
    }
    // A false result ends the whole run: if page 2 of 5 returns it, pages 3 to 5 are not tried.
    if (!preview.printPage()) return;
  }
}

}  // namespace wv::barcode
