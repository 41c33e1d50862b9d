/*
 * Lets the user pick a direction and prints the matching copy of the two-width preview. Choosing
 * an option swaps the sheet picture. The print button refreshes the printer list, sets the
 * orientation, prints List1 for portrait or List2 for landscape, and then runs the progress bar,
 * which closes the dialog. With no printer, or after a failed print, the dialog closes without the
 * progress run.
 */
#include "reports/framework/printdialog.h"

#include <QApplication>
#include <QPainter>

#include "desktop/desktop.h"
#include "reports/framework/printorientation.h"
#include "reports/framework/printroutines.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// The caption of a sheet picture, wrapped as a word-wrapped label wraps:
// only where a space stands (the space there dropped), never inside a word,
// so "打印预览" stays on one line in either picture; a plain label breaks
// Chinese text between any two characters.
class SheetCaption : public Label {
 public:
  using Label::Label;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    QStringList lines{QString()};
    const QString caption = text();
    for (qsizetype from = 0; from < caption.size();) {
      // A piece is either one single space or a whole run of other characters, so a line can break
      // only at a space or before a word.
      qsizetype to = from + 1;
      if (!caption[from].isSpace())
        while (to < caption.size() && !caption[to].isSpace()) ++to;
      const QString piece = caption.mid(from, to - from);
      // The test for an empty line lets a word wider than the label stay on the line it has,
      // running past the edge, instead of leaving a blank line above it. A space that does not fit
      // opens a new empty line and is itself dropped.
      if (!lines.back().isEmpty() && metrics.horizontalAdvance(lines.back() + piece) > area.width())
        lines << (piece.front().isSpace() ? QString() : piece);
      else
        lines.back() += piece;
      from = to;
    }
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
    int top = area.top();
    if (alignment() & Qt::AlignVCenter) top += (area.height() - height) / 2;
    if (alignment() & Qt::AlignBottom) top += area.height() - height;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const QString& line : lines) {
      // drawText() takes the baseline, not the top of the line, hence the added ascent.
      painter.drawText(area.left(), top + metrics.ascent(), line);
      top += metrics.lineSpacing();
    }
  }
};

}  // namespace

PrintDialog::PrintDialog() : Window("Form52") {
  setWindowTitle(QString::fromUtf8("选择打印方向"));
  setClientTwips(5400, 2700);
  Option1 = add<OptionButton>("Option1", 240, 360, 1800, 375);
  Option1->setText(QString::fromUtf8("纵向打印(&S)"));
  Option2 = add<OptionButton>("Option2", 240, 900, 1800, 375);
  Option2->setText(QString::fromUtf8("横向打印(&L)"));
  Command1 = addButton("Command1", QString::fromUtf8("打印(&P)"), 240, 1620, 1095, 405);
  Command2 = addButton("Command2", QString::fromUtf8("取消(&C)"), 1440, 1620, 1095, 405);
  auto sheet = [this](const char* shape, const char* label, QRect twips, int spaces, Label*& l, Label*& s) {
    // The frame is made before its caption so that the caption lies on top of it. The caption is
    // inset by 60 twips on each side: a sheet 1200 wide leaves 1080. The leading spaces fill the
    // first lines and so push the words down the sheet.
    s = add<Label>(shape, twips.x(), twips.y(), twips.width(), twips.height());
    s->setFrameStyle(QFrame::Box | QFrame::Plain);
    l = add<SheetCaption>(label, twips.x() + 60, twips.y() + 60, twips.width() - 120, twips.height() - 120);
    l->setWordWrap(true);
    l->setText(QString(spaces, QLatin1Char(' ')) + QString::fromUtf8("打印预览"));
  };
  sheet("Shape1", "Label1", QRect(3300, 240, 1200, 1800), 50, Label1, Shape1);
  sheet("Shape2", "Label2", QRect(2880, 600, 2040, 1200), 36, Label2, Shape2);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Shape2)})
    w->hide();
  ProgressBar1 = add<ProgressBar>("ProgressBar1", 0, 2460, 5400, 240);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  setTabOrder(Option1, Option2);
  setTabOrder(Option2, Command1);
  setTabOrder(Command1, Command2);
  Option1->onClick = [this] { option1Click(); };
  Option2->onClick = [this] { option2Click(); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
}

void PrintDialog::showEvent(QShowEvent* event) {
  Window::showEvent(event);
  // The focus goes to the portrait choice, which selects it.
  if (!Option1->value() && !Option2->value()) {
    Option1->setFocus();
    Option1->setValue(true);
  }
}

void PrintDialog::option1Click() {
  Label1->show();
  Shape1->show();
  Label2->hide();
  Shape2->hide();
}

void PrintDialog::option2Click() {
  Label2->show();
  Shape2->show();
  Label1->hide();
  Shape1->hide();
}

void PrintDialog::command1Click() {
  SharedState& shared = Shared();
  {
    // The inner block ends the busy pointer before a message can open.
    BusyPointer busy;  // asking the system for its printers can take a moment
    shared.refreshPrinters();
  }
  if (shared.List1->listCount() == 0) {
    Message(NoPrinterText(), {}, Icon::Information);
    closeWindow();
    return;
  }
  ReportPreview& preview = forms::Get<ReportPreview>();
  bool printed = true;
  // The portrait and landscape routines take the orientation from the program's shared setting, so
  // each branch sets it before it prints.
  if (Option1->value()) {
    SetPortrait();
    printed = PrintPortraitList(preview.List1->lines());
  } else if (Option2->value()) {
    SetLandscape();
    printed = PrintLandscapeList(preview.List2->lines());
  }
  // A print the printer did not take has been reported; no progress run
  // then suggests that it was printed.
  if (!printed) {
    closeWindow();
    return;
  }
  runPrintProgress();
}

void PrintDialog::command2Click() { closeWindow(); }

void PrintDialog::runPrintProgress() {
  ProgressBar1->show();
  ProgressBar1->setRange(0, 5000);
  // The bar measures no real work: the print call has already returned, and the loop just counts
  // to 5000 without a pause.
  for (int value = 0; value <= 5000; ++value) ProgressBar1->setValue(value);
  if (ProgressBar1->value() == ProgressBar1->maximum()) {
    closeWindow();
    QApplication::beep();
    // Hidden again so that the next show of the dialog starts without a full bar.
    ProgressBar1->hide();
  }
}

}  // namespace wv
