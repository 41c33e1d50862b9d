// The code picker: its rows, choosing by button, Enter and double-click,
// the target ids with their receiving boxes, and the distinct warehouse
// places of a product.
#include <QApplication>

#include "reference/codepicker.h"
#include "reference_testing.h"
#include "session/sharedstate.h"

namespace wv::testing {
namespace {

// A picker row is the code, this gap and the name. The width is part of what the tests compare,
// and it differs from the gap of 23 in the heading over the list.
const QString kSpaces27(27, ' ');

// Stand in for the product window and the order notes window: boxes named
// as the picker's targets, each counting the change handlers run.
class ProductWindowStandIn : public Window {
 public:
  ProductWindowStandIn() : Window("Form1") {
    for (int n = 1; n <= 21; ++n) add<TextBox>(QString("Text%1").arg(n), 0, n * 400, 1500, 330);
  }
  // Looks the box up by name, so n must lie in 1 to 21, the range the constructor creates.
  TextBox* box(int n) { return control<TextBox>(QString("Text%1").arg(n)); }
};

// Target of id 21 alone. SetUp does not open it, so a test that needs it written must first call
// forms::Get for it.
class NotesWindowStandIn : public Window {
 public:
  NotesWindowStandIn() : Window("Form62") { Text3 = add<TextBox>("Text3", 0, 0, 1500, 330); }
  TextBox* Text3;
};

class CodePickerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLines("Unitage.lgr", {Line({"01", "箱"}), Line({"02", "件"})});
    // "10" stands before "1" on purpose: a search for a row containing "1" would stop at row 0, so
    // the tests can tell the chosen row from a merely matching one.
    writeLines("Warehouse.lgr", {Line({"10", "总仓"}), Line({"1", "一仓"}), Line({"2", "二仓"})});
    writeLines("Manner.lgr", {Line({"K1", "快递"}), Line({"K2", "自提"})});
    product();  // the product window is open while its boxes are picked for
  }
  // Opens the picker as an opener does and runs step while it is shown.
  void pick(const char* file, const char* id, std::function<void(CodePicker&)> step) {
    // The handler has to be registered before the picker opens, because OpenCodePicker returns
    // only after the modal window is done. The cast is unchecked and relies on Form7 being the
    // picker.
    desk_.onModal("Form7", [step](Window& w) { step(static_cast<CodePicker&>(w)); });
    OpenCodePicker(file, id);
    // Each step must end by choosing, cancelling or closing; a picker still loaded here fails the
    // test.
    EXPECT_FALSE(forms::Loaded<CodePicker>());
  }
  static void chooseRow(CodePicker& p, int row) {
    // Selecting fills the picker's Text1 and Text2, and the button then writes the code from
    // there, so the selection must come first.
    p.listNames->setListIndex(row);
    Click(p.Command1);
  }
  ProductWindowStandIn& product() { return forms::Get<ProductWindowStandIn>(); }
};

TEST_F(CodePickerTest, ListsTheNamedFileWithCodeSpacesAndName) {
  pick("Unitage.lgr", "4", [](CodePicker& p) {
    EXPECT_EQ(p.windowTitle(), Q("选择"));
    EXPECT_EQ(p.Label2->text(), Q("代码") + QString(23, ' ') + Q("描述"));
    EXPECT_EQ(Rows(p.listNames), (QStringList{"01" + kSpaces27 + Q("箱"), "02" + kSpaces27 + Q("件")}));
    EXPECT_EQ(p.Label1->text(), "4");
    // Lets queued events run first, so a selection made late by focus or showing would be caught
    // by the next check.
    QApplication::processEvents();
    EXPECT_EQ(p.listNames->listIndex(), -1) << "no row is selected at opening";
    EXPECT_EQ(p.Text1->text(), "");
    EXPECT_EQ(p.Text2->text(), "");
    EXPECT_FALSE(p.rect().intersects(p.Text1->geometry())) << "the holders lie outside the visible area";
    EXPECT_FALSE(p.rect().intersects(p.Label1->geometry()));
    LeaveWindow(p);
  });
  // The file name stays in the shared label after the picker has closed. The code-table tests pass
  // their file through the same label.
  EXPECT_EQ(Shared().Label2->text(), "Unitage.lgr");
}

// Every pass fills all boxes with different texts, so one comparison shows both that the target
// was written and that no other box was touched. For id "4", box 4 must read "02" while box 5
// still reads "was5".
TEST_F(CodePickerTest, EachTargetIdWritesIntoItsBox) {
  struct Case {
    const char* id;
    const char* file;
    int box;  // product window box, 0 for the notes window's Text3
    const char* written;
  } cases[] = {
      {"4", "Unitage.lgr", 4, "02"},   {"6", "Unitage.lgr", 6, "02"},   {"8", "Unitage.lgr", 8, "02"},
      {"10", "Unitage.lgr", 10, "02"}, {"11", "Unitage.lgr", 11, "02"}, {"12", "Unitage.lgr", 12, "02"},
      {"15", "Unitage.lgr", 15, "02"}, {"17", "Unitage.lgr", 17, "02"}, {"18", "Unitage.lgr", 18, "02"},
      {"19", "Unitage.lgr", 19, "02"}, {"20", "Unitage.lgr", 20, "02"}, {"21", "Manner.lgr", 0, "自提"},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 21; ++n) product().box(n)->setText(QString("was%1").arg(n));
    // Opens the notes window as well, so that id 21 has somewhere to write and the other ids have
    // a chance to hit it wrongly.
    forms::Get<NotesWindowStandIn>().Text3->setText("was");
    // Row 1 is the second record: "02" in Unitage.lgr, "自提" in Manner.lgr. Ids 17 to 20 accept
    // "02" because the other three places hold "was" texts that differ from it.
    pick(c.file, c.id, [](CodePicker& p) { chooseRow(p, 1); });
    for (int n = 1; n <= 21; ++n)
      EXPECT_EQ(product().box(n)->text(), n == c.box ? Q(c.written) : QString("was%1").arg(n)) << c.id << " box " << n;
    // Box 0 matches no n of the loop above, so for id 21 all product boxes must be unchanged and
    // only this text may differ.
    EXPECT_EQ(forms::Get<NotesWindowStandIn>().Text3->text(), c.box == 0 ? Q(c.written) : "was") << c.id;
  }
}

TEST_F(CodePickerTest, EnterAndDoubleClickChooseLikeTheButton) {
  pick("Unitage.lgr", "4", [](CodePicker& p) {
    p.listNames->setListIndex(0);
    Press(p.listNames, Qt::Key_Return);
  });
  EXPECT_EQ(product().box(4)->text(), "01");
  // Opened only for its side effect: without a loaded notes window the choice for id 21 would be
  // dropped.
  forms::Get<NotesWindowStandIn>();
  pick("Manner.lgr", "21", [](CodePicker& p) {
    QListWidgetItem* item = p.listNames->item(0);
    // visualItemRect gives viewport coordinates, so the double-click has to be sent to the
    // viewport and not to the list itself.
    QTest::mouseDClick(p.listNames->viewport(), Qt::LeftButton, Qt::NoModifier,
                       p.listNames->visualItemRect(item).center());
  });
  EXPECT_EQ(forms::Get<NotesWindowStandIn>().Text3->text(), Q("快递"));
}

// With nothing selected the picker's Text1 is empty, and that empty text is written like a code:
// the "01" put in beforehand is lost.
TEST_F(CodePickerTest, ChoosingBeforeAnySelectionWritesTheEmptyText) {
  product().box(6)->setText("01");
  pick("Unitage.lgr", "6", [](CodePicker& p) { Press(p.listNames, Qt::Key_Return); });
  EXPECT_EQ(product().box(6)->text(), "");
}

// The text to write is compared with the three other places, never with the target itself.
// Choosing "1" for id 17 while Text18 holds "1" leaves Text17 empty, whereas id 18 may take its
// own "1" again.
TEST_F(CodePickerTest, AWarehousePlaceIsNotWrittenWhenAnotherPlaceHoldsIt) {
  struct Case {
    const char* id;
    int row;                   // 0 = "10", 1 = "1", 2 = "2"; -1 = no selection
    const char* places[4];     // Text17, Text18, Text19, Text20 before
    const char* after[4];
  } cases[] = {
      {"17", 1, {"", "1", "", ""}, {"", "1", "", ""}},          // Text18 holds "1"
      {"18", 1, {"", "1", "", ""}, {"", "1", "", ""}},          // the place that holds it takes it again
      {"19", 0, {"1", "2", "", "5"}, {"1", "2", "10", "5"}},     // "10" is not "1": exact comparison
      {"20", 2, {"1", "", "2", ""}, {"1", "", "2", ""}},
      {"17", -1, {"7", "1", "", "2"}, {"7", "1", "", "2"}},     // the empty text equals the empty Text19
      {"17", -1, {"7", "1", "3", "2"}, {"", "1", "3", "2"}},    // written once the other three are filled
  };
  // Same order as places and after in Case, so index k means the same box in all three arrays.
  const int boxes[4] = {17, 18, 19, 20};
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) product().box(boxes[k])->setText(c.places[k]);
    pick("Warehouse.lgr", c.id, [&](CodePicker& p) {
      // Skipping the call for -1 keeps the picker in its opening state, where the text to write is
      // empty.
      if (c.row >= 0) p.listNames->setListIndex(c.row);
      Click(p.Command1);
    });
    for (int k = 0; k < 4; ++k) EXPECT_EQ(product().box(boxes[k])->text(), c.after[k]) << c.id << " " << c.row << " " << k;
  }
  // A refused place is dropped silently; the picker closes without telling the user.
  EXPECT_TRUE(desk_.messages().empty());
}

// Row 0 is selected before each way out, so a write by mistake would replace "keep" with "01".
TEST_F(CodePickerTest, CancelTheCloseBoxAndEsc) {
  product().box(4)->setText("keep");
  pick("Unitage.lgr", "4", [](CodePicker& p) {
    p.listNames->setListIndex(0);
    Press(p.listNames, Qt::Key_Escape);
    EXPECT_FALSE(p.isClosed()) << "Esc leaves the picker open";
    Click(p.Command3);
  });
  pick("Unitage.lgr", "4", [](CodePicker& p) {
    p.listNames->setListIndex(0);
    // The picker accepts its close box, unlike the code-table and staff editors, which refuse
    // theirs.
    p.close();
  });
  EXPECT_EQ(product().box(4)->text(), "keep");
}

// "A" with " B" and "A " with "B" both give A, 28 spaces, B. The picker finds the record by its
// row text and the later match wins, so selecting row 0 yields the second record's code.
TEST_F(CodePickerTest, TheLastRecordWithTheSameRowTextDecides) {
  writeLines("Rating.lgr", {Line({"A", " B"}), Line({"A ", "B"})});
  pick("Rating.lgr", "10", [](CodePicker& p) {
    p.listNames->setListIndex(0);
    EXPECT_EQ(p.Text1->text(), "A ");
    EXPECT_EQ(p.Text2->text(), "B");
    Click(p.Command1);
  });
  EXPECT_EQ(product().box(10)->text(), "A ");
}

TEST_F(CodePickerTest, TheChosenRowIsWhatIsWritten) {
  // A code contained in an earlier row still gives its own row.
  pick("Warehouse.lgr", "17", [](CodePicker& p) {
    p.listNames->setListIndex(1);
    EXPECT_EQ(p.Text1->text(), "1");
    EXPECT_EQ(p.Text2->text(), Q("一仓"));
    // Filling the boxes must not move the selection to row 0, whose code "10" also contains "1".
    EXPECT_EQ(p.listNames->listIndex(), 1);
    Click(p.Command1);
  });
  EXPECT_EQ(product().box(17)->text(), "1");
}

TEST_F(CodePickerTest, AMissingFileIsCreatedAndListsNothing) {
  pick("Classes.lgr", "15", [](CodePicker& p) {
    EXPECT_EQ(p.listNames->count(), 0);
    // Choosing from an empty list must still close the picker; pick checks that afterwards.
    Click(p.Command1);
  });
  EXPECT_TRUE(exists("Classes.lgr"));
}

TEST_F(CodePickerTest, WithoutItsWindowOpenNothingIsWritten) {
  // Only the product window is open here, so id 21 has no receiver. The picker must not create the
  // notes window just to write into it.
  pick("Manner.lgr", "21", [](CodePicker& p) { chooseRow(p, 0); });
  EXPECT_FALSE(forms::Loaded<NotesWindowStandIn>());
  // The product window is open this time, but 99 is not a target id, so the choice ends without a
  // write or a message.
  pick("Unitage.lgr", "99", [](CodePicker& p) { chooseRow(p, 0); });
  EXPECT_TRUE(desk_.messages().empty());
}

}  // namespace
}  // namespace wv::testing
