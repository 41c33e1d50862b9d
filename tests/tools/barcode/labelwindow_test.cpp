// The label window: its lists and defaults, the choice of a style, the
// colour swatches, the printer set-up and exit.
#include "barcode_testing.h"

namespace wv::testing {
namespace {

using LabelWindowTest = LabelTest;

// Gives the entries in list order, so comparing the result checks order and number as well as
// text; an empty list gives an empty result.
QStringList Entries(const ComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Looks at the window just as the fixture's SetUp leaves it, before any key or click.
TEST_F(LabelWindowTest, StartsWithElevenStylesTheDefaultsAndTheHiddenPreview) {
  EXPECT_EQ(form().windowTitle(), Q("条码生成系统1.0v"));
  // The design's size is in twips, 15 to a pixel: 9465 x 6060 is 631 x 404 pixels.
  EXPECT_EQ(form().size(), QSize(9465 / 15, 6060 / 15));
  EXPECT_EQ(Entries(form().Combo1),
            QStringList({"0-UPC-A", "1-UPC-E", "2-EAN-B", "3-EAN-8", "4-CASE CODE", "5-Codabar(NW-7)", "6-Code-39",
                         "7-Code-128", "8-U.S.Postnet", "9-U.S.Postal FIM", "10-JP POST"}));
  EXPECT_EQ(Entries(form().Combo3), QStringList({"0-0", "1-90", "2-180", "3-270"}));
  EXPECT_EQ(Entries(form().Combo5), QStringList({Q("0-细"), Q("1-特别淡"), Q("2-淡"), Q("3-普通"), Q("4-中等"),
                                                 Q("5-粗"), Q("6-浓"), Q("7-特别浓")}));
  // Filled or not, no list has an entry chosen at the start. The fixture's print() relies on this,
  // as it picks a style and line weight only where the text is empty.
  for (ComboBox* list : {form().Combo1, form().Combo2, form().Combo4, form().Combo3, form().Combo5})
    EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
  EXPECT_EQ(form().Combo2->count(), 0);
  EXPECT_EQ(form().Combo4->count(), 0);

  // Six rows (Text3) of four columns (Text8) make the 24 labels a page that the printing tests
  // count on. Only the start and end numbers begin empty.
  const std::pair<TextBox*, const char*> boxes[] = {
      {form().Text4, "40"}, {form().Text5, "14"}, {form().Text6, "1"}, {form().Text7, "1"}, {form().Text1, "190"},
      {form().Text2, "130"}, {form().Text3, "6"}, {form().Text8, "4"}, {form().Text10, "A"}, {form().text9, ""},
      {form().Text11, ""}};
  for (const auto& [box, text] : boxes) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
  EXPECT_EQ(form().ck1->value(), 1);
  EXPECT_FALSE(form().op1[0]->value());
  EXPECT_TRUE(form().op1[1]->value());
  EXPECT_EQ(form().sheetForm().barColor, QColor(Qt::black));
  EXPECT_EQ(form().sheetForm().backColor, QColor(Qt::white));

  // The preview is loaded along with the window but not shown, and has a single element until a
  // print lays out a page.
  ASSERT_NE(preview(), nullptr);
  EXPECT_FALSE(preview()->isVisible());
  EXPECT_EQ(preview()->windowTitle(), Q("打印预览窗口"));
  EXPECT_EQ(preview()->elementCount(), 1);
}

// Walks through the eleven styles and compares both dependent lists in full, including that
// nothing is left chosen in them.
TEST_F(LabelWindowTest, EachStyleRefillsItsSubStyleAndValidationLists) {
  const QStringList upc = {"0-Standard", "1-2-Digit sapplemen", "2-5-Digit sapplemen", "3-Pos Case Code"};
  // Two entries share the number 1, so they can only be told apart by their whole text, which is
  // how pick() finds them.
  const QStringList fixOrBlank = {Q("0-无"), Q("1-无效时修复"), Q("1-无效时空白")};
  const QStringList startStop = {Q("0-无"), Q("1-添加启动/停止")};
  struct Case {
    const char* style;
    QStringList subStyles, validations;
  };
  // The cases stand in the order of Combo1's entries, which lets the loop below go by index.
  const Case cases[] = {
      {"0-UPC-A", upc, fixOrBlank},
      {"1-UPC-E", upc, fixOrBlank},
      {"2-EAN-B", upc, fixOrBlank},
      {"3-EAN-8", upc, fixOrBlank},
      {"4-CASE CODE", {"0-Standard", "1-Extended", "2-Case Contents"}, fixOrBlank},
      {"5-Codabar(NW-7)", {}, startStop},
      {"6-Code-39", {}, startStop},
      {"7-Code-128", {}, {}},
      {"8-U.S.Postnet", {"0-Delivery Point", "1-ZIP Cord+4", "2-5-Digit ZIP Cord"}, {Q("0-无效时空白")}},
      {"9-U.S.Postal FIM", {"0-FIM-A Symbol", "1-FIM-B Symbol", "2-FIM-C Symbol"}, {}},
      {"10-JP POST", {}, {Q("0-无效时空白")}},
  };
  // From the last style back to the first, so that each choice replaces the
  // lists another style filled and chose.
  for (int i = 10; i >= 0; --i) {
    const Case& c = cases[i];
    // Choosing the last entry of each filled list first gives the next style something to clear;
    // otherwise the empty-text checks below would pass even if an old choice survived. On the
    // first round both lists are still empty, so nothing is picked.
    if (form().Combo2->count() > 0) pick(form().Combo2, form().Combo2->itemText(form().Combo2->count() - 1));
    if (form().Combo4->count() > 0) pick(form().Combo4, form().Combo4->itemText(form().Combo4->count() - 1));
    // The first pick goes down the list to entry 10; each later one is a single step up, so no
    // other style's lists come in between.
    pick(form().Combo1, c.style);
    EXPECT_EQ(Entries(form().Combo2), c.subStyles) << c.style;
    EXPECT_EQ(Entries(form().Combo4), c.validations) << c.style;
    EXPECT_EQ(form().Combo2->currentText(), "") << c.style;
    EXPECT_EQ(form().Combo4->currentText(), "") << c.style;
  }
}

// Three clicks share one remembered colour. The dialog opens with black, then with the red just
// chosen, then with red again, because cancelling leaves the remembered colour alone.
TEST_F(LabelWindowTest, ColourDialogSetsTheClickedSwatchAndRemembersTheLastColour) {
  const QColor red(200, 0, 0), green(0, 160, 0);
  desk_.answerColor(red);
  Click(form().Label2);
  desk_.answerColor(std::nullopt);  // cancelled: the swatch keeps its colour
  Click(form().Label3);
  desk_.answerColor(green);
  Click(form().Label3);
  ASSERT_EQ(desk_.colorDialogs().size(), 3u);
  EXPECT_EQ(desk_.colorDialogs()[0], QColor(Qt::black));
  EXPECT_EQ(desk_.colorDialogs()[1], red);  // one dialog for both swatches
  EXPECT_EQ(desk_.colorDialogs()[2], red);
  EXPECT_EQ(form().sheetForm().barColor, red);
  EXPECT_EQ(form().sheetForm().backColor, green);

  // Printing one label shows that the swatch colours reach the label's settings and not just the
  // window.
  print("1", "1");
  ASSERT_EQ(printed_.size(), 1u);
  ASSERT_EQ(printed_[0].labels.size(), 1u);
  EXPECT_EQ(printed_[0].labels[0].settings.barColor, red);
  EXPECT_EQ(printed_[0].labels[0].settings.backColor, green);
}

TEST_F(LabelWindowTest, PrinterSetUpChoosesThePrinterOfTheSheets) {
  desk_.answerPrinter(Q("标签打印机"));
  Click(form().Command4);
  desk_.answerPrinter(std::nullopt);
  Click(form().Command4);
  ASSERT_EQ(desk_.printerDialogs().size(), 2u);
  // Nothing has been chosen yet, so the first dialog opens with no name although the system has a
  // default printer. The choice outlives the window, which is why the fixture's TearDown resets
  // it.
  EXPECT_EQ(desk_.printerDialogs()[0], "");
  EXPECT_EQ(desk_.printerDialogs()[1], Q("标签打印机"));
  EXPECT_EQ(barcode::CurrentPrinter(), Q("标签打印机"));  // a cancelled set-up changes nothing
}

TEST_F(LabelWindowTest, ExitClosesBothWindowsAndEndsTheProgram) {
  // Printing first brings the preview up, so exit has two visible windows to close.
  print("1", "2");
  ASSERT_NE(preview(), nullptr);
  EXPECT_TRUE(preview()->isVisible());
  Click(form().Command3);
  EXPECT_TRUE(desk_.ended());
  // A null preview means it was unloaded, not merely hidden.
  EXPECT_EQ(preview(), nullptr);
  EXPECT_FALSE(forms::Loaded<barcode::LabelWindow>());
  EXPECT_TRUE(desk_.messages().empty());
}

// Nothing is printed here, so the preview is still hidden, and closing the label window has to
// unload it all the same.
TEST_F(LabelWindowTest, ClosingTheWindowByItsTitleBarEndsTheProgramToo) {
  form().close();
  EXPECT_TRUE(desk_.ended());
  EXPECT_EQ(preview(), nullptr);
}

}  // namespace
}  // namespace wv::testing
