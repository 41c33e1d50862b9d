/*
 * Finds out whether the base data has been set up and, if not, tells the user to do so.
 * EmptySystemCheck copies the codes of five tables into list boxes when it loads, and
 * systemIsEmpty looks only at those lists, so load must have run before its answer means anything.
 * EmptySystemNotice is the message that goes with an empty result; its one button hands over to
 * the access prompt.
 */
#include "signin/emptysystem.h"

#include "datafiles/coderecord.h"
#include "datafiles/datafile.h"
#include "session/openings.h"

namespace wv {

EmptySystemCheck::EmptySystemCheck() : Window("Form92") {
  List1 = add<ListBox>("List1", 0, 0, 1500, 1000);
  List2 = add<ListBox>("List2", 0, 0, 1500, 1000);
  List3 = add<ListBox>("List3", 0, 0, 1500, 1000);
  List4 = add<ListBox>("List4", 0, 0, 1500, 1000);
  List5 = add<ListBox>("List5", 0, 0, 1500, 1000);
}

void EmptySystemCheck::load() {
  // A further table needs a pair here, and also a term in systemIsEmpty if it is to count.
  const std::pair<ListBox*, const char*> tables[] = {{List1, kUnitFile},
                                                     {List2, kDepartmentFile},
                                                     {List3, kGradeFile},
                                                     {List4, kWarehouseFile},
                                                     {List5, kCategoryFile}};
  for (auto [list, file] : tables) {
    EnsureFile(file);
    for (const CodeRecord& record : LoadTyped<CodeRecord>(file)) list->addItem(QString::fromStdString(record.code));
  }
}

bool EmptySystemCheck::systemIsEmpty() const {
  // One code in any of these four lists makes the answer false; categories alone leave it true.
  return List1->count() == 0 && List2->count() == 0 && List3->count() == 0 && List4->count() == 0;
}

EmptySystemNotice::EmptySystemNotice() : Window("Form93") {
  setWindowTitle(QString::fromUtf8("通知"));
  setRefuseCloseBox(true);
  setClientTwips(7215, 4080);
  setBackColor(QColor(73, 107, 122));
  Image1 = add<ImageBox>("Image1", 360, 510, 1800, 1800);
  Image1->setPicture(":/pictures/notice.png");
  Label1 = add<Label>("Label1", 2430, 510, 4245, 2295);
  Label1->setForeColor(Qt::white);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Runs of spaces, not line breaks, place the heading and push the body below it, so the layout
  // depends on the label's width and word wrap.
  Label1->setText(QString(28, ' ') + QString::fromUtf8("通  知") + QString(112, ' ') +
                  QString::fromUtf8("系统现在是空的系统，在使用之前必须在POS管理中建立各项基本资料方可使用，"
                                    "否则将对以后的使用带来不便！请务必尊守。"));
  Command1 = add<CommandButton>("Command1", 2880, 3270, 1515, 435);
  Command1->setText(QString::fromUtf8("确定(&E)"));
  Command1->onClick = [this] { command1Click(); };
  centreOnScreen();
}

// The way to the settings menu goes through the access prompt here too.
void EmptySystemNotice::command1Click() { HandOverToAccessPrompt(*this); }

}  // namespace wv
