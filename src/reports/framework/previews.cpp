// The two report previews.
#include <QKeyEvent>

#include "reports/framework/detailpreview.h"
#include "reports/framework/printdialog.h"
#include "reports/framework/printorientation.h"
#include "reports/framework/printroutines.h"
#include "reports/framework/reportexport.h"
#include "reports/framework/reportmenu.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

constexpr int kWidth = 12000, kHeight = 8400, kButtonTop = 90, kListTop = 600;

// The buttons along the top, left to right.
void AddButtons(Window& w, CommandButton*& print, CommandButton*& exportButton, CommandButton*& close) {
  print = w.addButton("Command1", QString::fromUtf8("打印(&P)"), 120, kButtonTop, 1215, 405);
  exportButton = w.addButton("Command2", QString::fromUtf8("导出(&C)"), 1440, kButtonTop, 1215, 405);
  close = w.addButton("Command3", QString::fromUtf8("关闭(&C)"), 2760, kButtonTop, 1215, 405);
}

// A list whose lines are never left highlighted.
LineList* AddList(Window& w, const QString& name) {
  // The list takes the window's full width and all the height under the buttons, 8400 - 600 = 7800
  // twips.
  LineList* list = w.add<LineList>(name, 0, kListTop, kWidth, kHeight - kListTop);
  list->keepNoLineHighlighted();
  return list;
}

}  // namespace

ReportPreview::ReportPreview() : Window("Form35") {
  setWindowTitle(QString::fromUtf8("报表预览"));
  setClientTwips(kWidth, kHeight);
  AddButtons(*this, Command1, Command2, Command3);
  List2 = AddList(*this, "List2");
  List1 = AddList(*this, "List1");
  // Both lists fill the same rectangle, so the raised List1 covers List2. List2 holds the lines
  // for the landscape print and keeps its place in the tab order.
  List1->raise();
  setTabOrder(List1, Command1);
  setTabOrder(Command1, List2);
  setTabOrder(List2, Command2);
  setTabOrder(Command2, Command3);
  List1->setFocus();
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  centreOnScreen();
}

// Each show puts the focus back on the lines, wherever it stood when the window was last left.
void ReportPreview::showEvent(QShowEvent* event) {
  Window::showEvent(event);
  List1->setFocus();
}

bool ReportPreview::formKey(QKeyEvent* event) {
  if (!IsEsc(event)) return false;
  closeThenShow<ReportMenu>();  // the range note stays
  return true;
}

void ReportPreview::command1Click() { forms::Get<PrintDialog>().showModal(); }

void ReportPreview::command2Click() { forms::Get<ReportExport>().showModal(); }

void ReportPreview::command3Click() {
  // Unlike Esc, the close button empties the range note, which RangeTrailer() puts into the
  // trailer of the portrait and landscape prints.
  closeThenShow([]() -> Window* {
    Shared().Label24->setText(QString());
    return &forms::Get<ReportMenu>();
  });
}

DetailPreview::DetailPreview() : Window("Form40") {
  setWindowTitle(QString::fromUtf8("报表预览"));
  setClientTwips(kWidth, kHeight);
  AddButtons(*this, Command1, Command2, Command3);
  List1 = AddList(*this, "List1");
  Label1 = add<Label>("Label1", 4200, kButtonTop + 60, 300, 255);
  Label1->hide();  // the edit report flag: how the preview prints, not a text for the user
  // The lines have the focus first, so the keys read them from the start.
  setTabOrder(List1, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Command3);
  List1->setFocus();
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  centreOnScreen();
}

void DetailPreview::showEvent(QShowEvent* event) {
  Window::showEvent(event);
  List1->setFocus();
}

void DetailPreview::command1Click() {
  // The orientation must be set before the print call, because PrintList() reads it when it starts
  // the job.
  SetLandscape();
  // The flag changes only how many frame lines are taken off the line count, and so the record
  // count in the trailer. Any text other than "1" prints as a plain detail list.
  if (editReportFlag() == QLatin1String("1"))
    PrintEditReportList(List1->lines());
  else
    PrintDetailList(List1->lines());
}

void DetailPreview::command2Click() {
  ReportExport& exporter = forms::Get<ReportExport>();
  // The mark is set before the modal show so that the export window already has it while it is
  // open.
  exporter.Label3->setText(QStringLiteral("1"));
  exporter.showModal();
}

void DetailPreview::command3Click() { closeThenShow<ReportMenu>(); }

}  // namespace wv
