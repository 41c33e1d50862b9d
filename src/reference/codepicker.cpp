/*
 * Shows the rows of a code file and writes the chosen one into a box of another window. The caller
 * passes two texts beforehand: the file name in the shared Label2, read by load, and a target id
 * in this window's Label1, read by choose. A click copies the row into the holders Text1 and
 * Text2, and choose takes the value from there, not from the list.
 */
#include "reference/codepicker.h"

#include <QKeyEvent>

#include "session/sharedstate.h"

namespace wv {

namespace {

struct CodeTarget {
  const char* id;
  const char* form;
  const char* box;
  // For such a box choose first compares the value with the product's other places.
  bool place;      // one of a product's four warehouse places
  bool writeName;  // the display name instead of the code
};

// The id is the caller's key to a box. Only "21" takes the display name; the rest take the code. A
// new place box belongs in kPlaceBoxes as well, or it is left out of the comparison.
constexpr CodeTarget kTargets[] = {
    {"4", "Form1", "Text4", false, false},   {"6", "Form1", "Text6", false, false},
    {"8", "Form1", "Text8", false, false},   {"10", "Form1", "Text10", false, false},
    {"11", "Form1", "Text11", false, false}, {"12", "Form1", "Text12", false, false},
    {"15", "Form1", "Text15", false, false}, {"17", "Form1", "Text17", true, false},
    {"18", "Form1", "Text18", true, false},  {"19", "Form1", "Text19", true, false},
    {"20", "Form1", "Text20", true, false},  {"21", "Form62", "Text3", false, true},
};
constexpr const char* kPlaceBoxes[] = {"Text17", "Text18", "Text19", "Text20"};

// The id must match in full; an unknown one gives null, and choose then closes without writing.
const CodeTarget* FindTarget(const QString& id) {
  for (const CodeTarget& t : kTargets)
    if (id == QLatin1String(t.id)) return &t;
  return nullptr;
}

}  // namespace

CodePicker::CodePicker() : Window("Form7") {
  setWindowTitle(QString::fromUtf8("选择"));
  setClientTwips(5400, 4800);
  Label2 = add<Label>("Label2", 120, 120, 5160, 300);
  Label2->setText(QString::fromUtf8("代码") + QString(23, ' ') + QString::fromUtf8("描述"));
  listNames = add<ListBox>("listNames", 120, 420, 5160, 3600);
  listNames->setStyleSheet("background: white;");
  Command1 = add<CommandButton>("Command1", 1080, 4140, 1500, 450);
  Command1->setText(QString::fromUtf8("选择(&E)"));
  Command3 = add<CommandButton>("Command3", 2820, 4140, 1500, 450);
  Command3->setText(QString::fromUtf8("取消(&C)"));
  // The holders lie outside the window's visible area.
  Label1 = add<Label>("Label1", 6000, 120, 600, 300);
  Text1 = add<TextBox>("Text1", 6000, 600, 1500, 330);
  Text2 = add<TextBox>("Text2", 6000, 1080, 1500, 330);
  setTabOrder(listNames, Command1);
  setTabOrder(Command1, Command3);
  setTabOrder(Command3, Text1);
  setTabOrder(Text1, Text2);

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onDblClick = [this] { listNamesDblClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  Command1->onClick = [this] { command1Click(); };
  Command3->onClick = [this] { command3Click(); };
}

void CodePicker::load() {
  const QString file = Shared().Label2->text();
  // Without a file name the list is not filled, but the window still opens.
  if (!file.isEmpty()) rows_.fill(file.toStdString(), listNames);
  listNames->setFocus();
}

void CodePicker::listNamesClick() {
  // With no row selected the holders keep their earlier texts.
  if (const CodeRecord* r = rows_.selected(listNames)) {
    Text1->setText(QString::fromStdString(r->code));
    Text2->setText(QString::fromStdString(r->displayName));
  }
}

void CodePicker::listNamesDblClick() { choose(); }

bool CodePicker::listNamesKey(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  choose();
  return true;
}

void CodePicker::command1Click() { choose(); }

void CodePicker::command3Click() { closeWindow(); }

// Delivers the held value and closes the window in every case, so a value that is not written goes
// without a message.
void CodePicker::choose() {
  if (const CodeTarget* target = FindTarget(Label1->text())) {
    Window* opener = forms::FindNamed(QString::fromLatin1(target->form));
    TextBox* box = opener ? opener->control<TextBox>(QString::fromLatin1(target->box)) : nullptr;
    const QString value = target->writeName ? Text2->text() : Text1->text();
    // A box is found only through an opener, so once write is true the opener can be used below
    // without another null check.
    bool write = box != nullptr;
    if (write && target->place) {
      // A product's four places stay distinct.
      for (const char* other : kPlaceBoxes) {
        // The target's own box is skipped, so choosing the value it already has is not taken for a
        // duplicate. If Text17 holds "A1", choosing "A1" for Text18 finds it there and leaves
        // Text18 unchanged.
        if (QLatin1String(other) == QLatin1String(target->box)) continue;
        TextBox* place = opener->control<TextBox>(QString::fromLatin1(other));
        if (place && place->text() == value) write = false;
      }
    }
    if (write) box->setText(value);
  }
  closeWindow();
}

// Both texts must be set before showModal, and they stay set after the picker has closed, so every
// caller passes both anew.
void OpenCodePicker(const QString& codeFile, const QString& targetId) {
  Shared().Label2->setText(codeFile);
  forms::Get<CodePicker>().Label1->setText(targetId);
  forms::Get<CodePicker>().showModal();
}

}  // namespace wv
