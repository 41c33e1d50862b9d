/*
 * Takes four values in a fixed order and appends them as one purchase note. The enabled state of
 * the boxes is the only record of how far the user has come: Enter in one box opens the next, and
 * Enter in the last opens Command2. The key handlers return true for Esc and Enter, which they
 * deal with themselves, and false for other keys. The save step joins the four texts with three
 * read from the Form10 window, so that window must still hold its order at that moment.
 */
#include "purchasing/ordernotes.h"

#include "datafiles/datafile.h"
#include "datafiles/numbers.h"
#include "datafiles/purchasefiles.h"
#include "desktop/entryrefusal.h"
#include "desktop/texts.h"
#include "reference/codepicker.h"

namespace wv {
namespace {
const QColor kBlue(0, 0, 255);
}  // namespace

OrderNotes::OrderNotes() : Window("Form62") {
  setWindowTitle(U("附加说明"));
  setClientTwips(5400, 2700);
  const char* captions[] = {"运输费用：", "送货车号：", "送货方式：", "备注说明："};
  // The slots hold the addresses of the member pointers, so the loop can fill the members
  // themselves. The rows start at 240, 780, 1320 and 1860; Command1 below uses 240 + 2 * 540 =
  // 1320 to stand beside Text3.
  std::array<Label**, 4> labelSlots{&Label1, &Label2, &Label3, &Label4};
  std::array<TextBox**, 4> boxSlots{&Text1, &Text2, &Text3, &Text4};
  for (int i = 0; i < 4; ++i) {
    const int top = 240 + i * 540;
    *labelSlots[static_cast<size_t>(i)] = add<Label>(QString("Label%1").arg(i + 1), 240, top + 40, 1200, 285);
    (*labelSlots[static_cast<size_t>(i)])->setText(U(captions[i]));
    *boxSlots[static_cast<size_t>(i)] = add<TextBox>(QString("Text%1").arg(i + 1), 1500, top, 3000, 330);
  }
  Text3->setReadOnly(true);
  Command1 = addButton("Command1", "..", 4500, 240 + 2 * 540, 330, 330);
  // At 6000 the button lies beyond the client width of 5400, so it is reached by the focus that
  // text4Key gives it.
  Command2 = addButton("Command2", "Command2", 6000, 240, 1200, 450);
  for (TextBox* box : {Text2, Text3, Text4}) box->setEnabled(false);
  Command2->setEnabled(false);
  // This reads all four label pointers through labels(), so it has to come after the loop that
  // sets them.
  current(Label1);

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Text3->onKey = [this](QKeyEvent* e) { return text3Key(e); };
  Text4->onKey = [this](QKeyEvent* e) { return text4Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
  Text1->setFocus();
}

void OrderNotes::current(Label* label) {
  for (Label* l : labels()) l->setForeColor(l == label ? kBlue : palette().color(QPalette::ButtonText));
}

void OrderNotes::backToFreight() {
  for (TextBox* box : {Text2, Text3, Text4}) box->setEnabled(false);
  Command2->setEnabled(false);
  Text1->setFocus();
  current(Label1);
}

bool OrderNotes::text1Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (RefuseEntry(Text1)) return true;
  const QString freight = Text1->text();
  // An empty freight is stored as "0.00"; other text is rewritten by MoneyText, and the box shows
  // the very text that is saved.
  Text1->setText(freight.isEmpty() ? "0.00" : QString::fromStdString(MoneyText(freight.toStdString())));
  Text2->setEnabled(true);
  Text2->setFocus();
  current(Label2);
  return true;
}

bool OrderNotes::text2Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    backToFreight();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (RefuseEntry(Text2)) return true;
  Text3->setEnabled(true);
  Text3->setFocus();
  current(Label3);
  return true;
}

bool OrderNotes::text3Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    backToFreight();
    return true;
  }
  if (!IsEnter(event)) return false;
  // Text3 is read-only, so its name comes from the picker. After an Esc the earlier name is still
  // there, and Enter moves on without asking again.
  if (Text3->text().isEmpty()) OpenCodePicker("Manner.lgr", "21");
  Text4->setEnabled(true);
  Text4->setFocus();
  current(Label4);
  return true;
}

bool OrderNotes::text4Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    backToFreight();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (RefuseEntry(Text4)) return true;
  Command2->setEnabled(true);
  Command2->setFocus();
  return true;
}

void OrderNotes::command1Click() {
  OpenCodePicker("Manner.lgr", "21");
  // The remark takes the focus once the chain has reached it.
  if (Text4->isEnabled()) {
    Text4->setFocus();
    current(Label4);
  }
}

void OrderNotes::command2Click() {
  if (RefuseAnyEntry({Text1, Text2, Text3, Text4})) return;
  Window* order = forms::FindNamed("Form10");
  // A missing window or box gives an empty text here instead of a null pointer being read.
  auto box = [order](const char* name) {
    TextBox* b = order ? order->control<TextBox>(name) : nullptr;
    return b ? b->text().toStdString() : std::string();
  };
  PurchaseNoteRecord note{box("Text1"),           box("Text2"),           box("Text3"),          Text1->text().toStdString(),
                          Text2->text().toStdString(), Text3->text().toStdString(), Text4->text().toStdString()};
  // A note that cannot be written keeps the window open (the user has been told).
  if (!AppendRecord(kPurchaseNotesFile, ToFields(note))) return;
  closeWindow();
}

}  // namespace wv
