// The supplier editor (type box, key box, save and delete) and the
// supplier picker writing into the product window's supplier box.
#include <QApplication>

#include "reference/suppliereditor.h"
#include "reference/supplierpicker.h"
#include "reference_testing.h"

namespace wv::testing {
namespace {

// Builds one Provider.lgr record in stored field order: code, contact, address, company, goods,
// phone, type. The parameters run differently, with goods before company, so Supplier("S1", "甲",
// "B", "螺丝", "一厂") stores 一厂 ahead of 螺丝.
std::string Supplier(const std::string& code, const std::string& contact, const std::string& type = "B",
                     const std::string& goods = "goods", const std::string& company = "co") {
  return Line({code, contact, "addr", company, goods, "phone", type});
}

// Stands in for the product window: only its supplier box matters here.
class ProductWindowStandIn : public Window {
 public:
  // No test hands this window to the picker, yet the chosen code is expected to appear in Text16.
  ProductWindowStandIn() : Window("Form1") { Text16 = add<TextBox>("Text16", 0, 0, 1500, 330); }
  TextBox* Text16;
};

class SupplierTest : public WindowTest {
 protected:
  SupplierEditor& open() { return forms::Get<SupplierEditor>(); }
};

TEST_F(SupplierTest, TheTypeBoxTakesCapitalsAndLeavesOnlyOnBOrI) {
  SupplierEditor& e = open();
  e.Text7->setFocus();
  // Sent as keystrokes, because the change to capitals happens on typing; setText() further down
  // goes around it.
  Type(e.Text7, "b");
  EXPECT_EQ(e.Text7->text(), "B");
  Press(e.Text7, Qt::Key_Return);
  EXPECT_EQ(e.focusWidget(), e.cmdSave);

  // A wrong letter, an empty box, and a text that only starts with a valid letter. "i2" becomes
  // "I2" and is still refused, so the whole text is compared and not its first character.
  for (const char* typed : {"x", "", "i2"}) {
    e.Text7->clear();
    e.Text7->setFocus();
    Type(e.Text7, typed);
    Press(e.Text7, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.Text7) << typed;
  }
  EXPECT_EQ(e.Text7->text(), "I2");
  // The lower-case "i" stays as it is, and Return refuses it: the check on leaving is
  // case-sensitive and does no converting of its own.
  e.Text7->setText("i");  // set, not typed
  Press(e.Text7, Qt::Key_Return);
  EXPECT_EQ(e.focusWidget(), e.Text7);
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(SupplierTest, SaveKeepsWhateverTheTypeBoxHolds) {
  SupplierEditor& e = open();
  // No record has been written yet, so S9 is unknown and the editor switches to a new record.
  Enter(e.Text1, "S9");
  EXPECT_EQ(e.Label2->text(), Q("增加新记录..."));
  const char* values[] = {"联系人", "地址", "公司", "货品", "123"};
  TextBox* boxes[] = {e.Text2, e.Text3, e.Text4, e.Text5, e.Text6};
  // Each entry must pass the focus to the next box in the array; the last one, Text6, passes it to
  // the type box.
  for (int i = 0; i < 5; ++i) {
    Enter(boxes[i], Q(values[i]));
    EXPECT_EQ(e.focusWidget(), i < 4 ? static_cast<QWidget*>(boxes[i + 1]) : e.Text7);
  }
  // Return would hold the focus on "X", but no Return is pressed here. Save does not repeat that
  // check, so the record below ends in "X".
  Type(e.Text7, "x");
  // The answer has to be queued before the click, because the question is asked and answered while
  // the click is being handled.
  desk_.answer(Answer::Yes);
  Click(e.cmdSave);
  // The question names the contact, not the code S9.
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("      你真的确定要保存“联系人”资料吗？            ")});
  EXPECT_EQ(readLines("Provider.lgr"), std::vector<std::string>{Line({"S9", "联系人", "地址", "公司", "货品", "123", "X"})});
  EXPECT_EQ(e.Label2->text(), "");
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_EQ(Rows(e.listNames), QStringList{"S9"});
}

TEST_F(SupplierTest, SaveWithAnEmptyCodeOnlyTakesTheFocusBack) {
  SupplierEditor& e = open();
  // The other boxes are filled so that the empty code is the only thing that can stop the save.
  e.Text2->setText("x");
  e.Text7->setText("B");
  Click(e.cmdSave);
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readBytes("Provider.lgr"), "");
}

TEST_F(SupplierTest, TheCodeBoxFindsTheExactCodeFirst) {
  // T21 stands before t2 on purpose: "T2" is contained in T21, but equals t2 when case is ignored,
  // and the equal code has to win over the earlier row.
  writeLines("Provider.lgr", {Supplier("S10", "甲"), Supplier("S2", "乙"), Supplier("T21", "丙"), Supplier("t2", "丁")});
  // Without an equal code the first row containing the text is taken: "s" gives S10, and "2" gives
  // S2 because S10 has no 2 and T21 comes later. The box then shows the code as stored, not as
  // typed.
  struct Case {
    const char* typed;
    const char* code;
  } cases[] = {{"s", "S10"}, {"S2", "S2"}, {"2", "S2"}, {"T2", "t2"}, {"21", "T21"}};
  SupplierEditor& e = open();
  for (const Case& c : cases) {
    Enter(e.Text1, c.typed);
    EXPECT_EQ(e.Text1->text(), c.code) << c.typed;
    EXPECT_EQ(e.focusWidget(), e.Text2);
  }
  // The last case found T21, so its contact must have replaced those of the earlier finds.
  EXPECT_EQ(e.Text2->text(), Q("丙"));
}

TEST_F(SupplierTest, DeleteRemovesOnlyTheSelectedCode) {
  // "S1" also appears as the contact of S2, as the goods of S10 and as the start of the code S10.
  // Only a comparison with the complete code field removes one record and keeps these two.
  writeLines("Provider.lgr", {Supplier("S1", "甲"), Supplier("S2", "S1"), Supplier("S10", "乙", "B", "S1")});
  SupplierEditor& e = open();
  e.listNames->setListIndex(0);
  // Set by hand so that a delete which cleared or rewrote the label would be noticed.
  e.Label2->setText(Q(kNewRecordNote));
  desk_.answer(Answer::Yes);
  Click(e.CmdDelete);
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("    你真的确定要删除“甲”吗？如删除将不能恢复！    ")});
  EXPECT_EQ(readLines("Provider.lgr"),
            (std::vector<std::string>{Supplier("S2", "S1"), Supplier("S10", "乙", "B", "S1")}));
  EXPECT_EQ(Rows(e.listNames), (QStringList{"S2", "S10"}));
  EXPECT_EQ(e.Label2->text(), Q(kNewRecordNote)) << "the delete leaves the mode label alone";
  EXPECT_EQ(e.focusWidget(), e.Text1);
}

TEST_F(SupplierTest, DeleteOfATypedCodeOnlyTakesTheFocusBack) {
  const std::vector<std::string> lines{Supplier("S1", "甲")};
  writeLines("Provider.lgr", lines);
  SupplierEditor& e = open();
  // Type() sends no Return, so the code is in the box but no row of the list is selected. Delete
  // works from the selected row and therefore asks nothing.
  Type(e.Text1, "S1");
  // Moves the focus away first; otherwise its return to Text1 would prove nothing.
  e.Text2->setFocus();
  Click(e.CmdDelete);
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readLines("Provider.lgr"), lines);
}

TEST_F(SupplierTest, ExitShowsTheSettingsMenuEscDoesNot) {
  // The handler runs while showModal() is waiting, so it must be registered beforehand and must
  // end by really closing the editor. close() alone is refused; Command1 is the way out.
  desk_.onModal("Form8", [](Window& w) {
    w.close();
    EXPECT_FALSE(static_cast<SupplierEditor&>(w).isClosed()) << "the close box is refused";
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  // Leaving by Command1 brings up Form3 and then Form2, and each needs a way to be left before
  // showModal() can return.
  LeaveThrough(desk_, {"Form3", "Form2"});
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form8", "Form3", "Form2"}));
  // Drops the three windows of the first run, so the last check sees only what the Esc run showed.
  desk_.clearRecords();
  desk_.onModal("Form8", [](Window& w) { Press(Ctl<TextBox>(w, "Text1"), Qt::Key_Escape); });
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form8"}) << "Esc closes the editor and shows nothing";
}

class SupplierPickerTest : public SupplierTest {
 protected:
  // The suppliers are on file before a test loads the picker. "old" lets the tests tell a box left
  // alone from one that was written with an empty text.
  void SetUp() override {
    SupplierTest::SetUp();
    writeLines("Provider.lgr", {Supplier("S1", "甲", "B", "螺丝", "一厂"), Supplier("S2", "乙", "I", "螺母", "二厂")});
    forms::Get<ProductWindowStandIn>().Text16->setText("old");
  }
  QString supplierBox() { return forms::Get<ProductWindowStandIn>().Text16->text(); }
};

TEST_F(SupplierPickerTest, ListsEverySupplierWithItsCodesBehind) {
  SupplierPicker& p = forms::Get<SupplierPicker>();
  EXPECT_EQ(p.windowTitle(), Q("供货商"));
  // A row reads code, contact, goods, company, so goods come before the company although the
  // record stores them the other way round.
  EXPECT_EQ(Rows(p.listNames), (QStringList{Q("S1\t甲\t\t螺丝\t\t一厂"), Q("S2\t乙\t\t螺母\t\t二厂")}));
  // The hidden list holds bare codes in the same row order, so a row number in one list fits the
  // other.
  EXPECT_EQ(Rows(p.List1), (QStringList{"S1", "S2"}));
  EXPECT_TRUE(p.List1->isHidden());
}

TEST_F(SupplierPickerTest, AnArrowKeyChoosesAtOnce) {
  desk_.onModal("Form9", [](Window& w) {
    w.activateWindow();
    QApplication::processEvents();  // taking the focus chooses nothing
    auto& p = static_cast<SupplierPicker&>(w);
    ASSERT_FALSE(p.isClosed());
    // Nothing is selected yet, so Down moves to the first row. That change of selection already
    // counts as the choice, which gives S1 without Return.
    Press(p.listNames, Qt::Key_Down);
    EXPECT_TRUE(p.isClosed());
  });
  forms::Get<SupplierPicker>().showModal();
  EXPECT_EQ(supplierBox(), "S1");
}

TEST_F(SupplierPickerTest, AClickChoosesThatSupplier) {
  SupplierPicker& p = forms::Get<SupplierPicker>();
  // Selecting a row from code chooses as well: the code is written and the picker unloaded within
  // this call, so p is not used afterwards.
  p.listNames->setListIndex(1);
  EXPECT_EQ(supplierBox(), "S2");
  EXPECT_FALSE(forms::Loaded<SupplierPicker>());
}

TEST_F(SupplierPickerTest, EnterWithNothingSelectedEmptiesTheBox) {
  SupplierPicker& p = forms::Get<SupplierPicker>();
  // Return with no row selected still counts as a choice, of the empty code, and overwrites "old".
  Press(p.listNames, Qt::Key_Return);
  EXPECT_EQ(supplierBox(), "");
  EXPECT_FALSE(forms::Loaded<SupplierPicker>());
}

TEST_F(SupplierPickerTest, CancelAndTheCloseBoxWriteNothing) {
  Click(forms::Get<SupplierPicker>().Command1);
  EXPECT_FALSE(forms::Loaded<SupplierPicker>());
  // The first picker was unloaded by Command1, so this loads a new one for the close box.
  SupplierPicker& p = forms::Get<SupplierPicker>();
  p.show();
  p.close();
  EXPECT_FALSE(forms::Loaded<SupplierPicker>());
  EXPECT_EQ(supplierBox(), "old");
}

}  // namespace
}  // namespace wv::testing
