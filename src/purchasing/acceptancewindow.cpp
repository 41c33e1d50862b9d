/*
 * Lists pending purchase lines, prints them and hands over to the posting program, all driven by
 * what is typed in one masked box. Each key press is judged by the text the box held before it, so
 * a command or password takes effect with the key that follows it. Listing runs in a modal loader
 * that calls back into clearListed and addListed. The real and the practice window share this code
 * and differ only in their Design.
 */
#include "purchasing/acceptancewindow.h"

#include <QKeyEvent>

#include "datafiles/passwords.h"
#include "desktop/desktop.h"
#include "desktop/programs.h"
#include "desktop/texts.h"
#include "purchasing/acceptancelist.h"
#include "purchasing/acceptanceloader.h"
#include "reports/framework/printroutines.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {
namespace {

constexpr const char* kRealGridHeader =
    "购号         编号        商品名称                  仓库         采购日期                  数量         单位     "
    "    单价          总计";
constexpr const char* kPracticeGridHeader =
    "序号         编号        商品名称                  仓库         采购日期                  数量         单位     "
    "    单价          总计";

// The keys that reach the box as typed characters (with Enter, Esc and
// Backspace); moves of the focus and bare modifiers do not.
bool IsKeyPress(const QKeyEvent* event) {
  if (IsEnter(event) || IsEsc(event) || event->key() == Qt::Key_Backspace) return true;
  // Tab carries a text of its own, so it has to be ruled out before the test for typed text below.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  return !event->text().isEmpty();
}

}  // namespace

AcceptanceEntry::AcceptanceEntry(Design design) : Window(design.formName), design_(design) {
  setWindowTitle(U(design_.caption));
  setClientTwips(12000, 7560);
  Labeluu = add<Label>("Labeluu", 120, 120, 11760, 480);
  QFont title = Labeluu->font();
  title.setBold(true);
  title.setPointSize(16);
  Labeluu->setFont(title);
  Labeluu->setAlignment(Qt::AlignCenter);
  Labeluu->setText(CompanyName());
  Label1 = add<Label>("Label1", 240, 780, 4200, 300);
  Label1->setText(U("确定...............................:"));
  Text1 = add<TextBox>("Text1", 4440, 740, 2400, 345);
  Text1->setToolTip(U("<L>,空白,<?>=查询,<P>=打印"));
  Text1->setPasswordMask();
  Label2 = add<Label>("Label2", 120, 1260, 11760, 285);
  Label2->setText(U(design_.gridHeader));
  List1 = add<LineList>("List1", 120, 1560, 11760, 5280);
  // The list takes the heading's font before the columns are set up, so that text widths in both
  // agree.
  List1->setFont(Label2->font());
  UseHeadingColumns(List1, Label2, kAcceptanceLineTabs);
  Label6 = add<Label>("Label6", 240, 6960, 1560, 285);
  Label6->setText(U("总共符合记录:"));
  Label7 = add<Label>("Label7", 1800, 6960, 1500, 285);
  Label7->setText("0");
  // Outside the visible area.
  Label33 = add<Label>("Label33", 12600, 120, 3000, 285);
  // Placed at 12600, beyond the client width of 12000. It holds the heading for the print, which
  // differs from the one shown above the list.
  Label33->setText(AcceptanceListHeader());

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  List1->onKey = [this](QKeyEvent* e) { return list1Key(e); };
  List1->onClick = [this] { list1Click(); };
  Text1->setFocus();
  centreOnScreen();
}

// List and count are reset together, because addListed adds to the number shown instead of
// counting the list.
void AcceptanceEntry::clearListed() {
  List1->clearList();
  Label7->setText("0");
}

void AcceptanceEntry::addListed(const std::vector<QString>& lines) {
  List1->addItems(lines);
  // The label itself is the running count: with "2000" shown, a batch of 500 lines makes it
  // "2500".
  Label7->setText(QString::number(Label7->text().toLongLong() + static_cast<long long>(lines.size())));
}

bool AcceptanceEntry::text1Key(QKeyEvent* event) {
  if (!IsKeyPress(event)) return false;
  // The handler runs before the key changes the box. Typing P alone does nothing yet; the next key
  // press finds "P" and prints.
  const QString before = Text1->text();
  if (IsEnter(event) && (before.isEmpty() || before == "?" || before == "L")) {
    listPendingLines();
    // The loader is modal, so this window may have been closed by the time the call returns;
    // nothing below may run then.
    if (isClosed()) return true;
  } else if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  // With an empty list there is nothing to print, and the "P" goes on to the password test like
  // any other text.
  if ((before == "P" || before == "p") && List1->listCount() > 0) {
    printList();
    Text1->clear();
  } else if (mayStartPosting(before)) {
    startPosting();
  }
  return false;  // the key itself goes on as usual
}

bool AcceptanceEntry::list1Key(QKeyEvent* event) {
  if (!IsEsc(event)) return false;
  Text1->setFocus();
  return true;
}

void AcceptanceEntry::list1Click() { Text1->setFocus(); }

void AcceptanceEntry::listPendingLines() {
  PendingLinesLoader& loader = design_.loader();
  // The loader needs its target before it is shown, since showModal returns only once the loader
  // has closed.
  loader.serve(this);
  loader.showModal();
}

void AcceptanceEntry::printList() {
  const std::vector<QString>& lines = List1->lines();
  PrintAcceptanceList(QStringList(lines.begin(), lines.end()), Label33->text(), Label7->text());
}

bool AcceptanceEntry::mayStartPosting(const QString& typed) const {
  // An empty box is the key that lists the lines, never a password.
  if (typed.isEmpty()) return false;
  const SharedState& shared = Shared();
  // The real window asks for trainee flag "N" and inspect right "Y" before it looks at the
  // password; passwordAlone, set for the practice window, skips both.
  if (!design_.passwordAlone && (shared.traineeFlag() != "N" || shared.inspectRight() != "Y")) return false;
  return PasswordMatches(typed.toStdString(), shared.storedPassword().toStdString());
}

void AcceptanceEntry::startPosting() {
  const QString program = U(design_.program);
  // A missing program and one that fails to start get different messages. In either case, as after
  // a successful start, the list and the box are emptied, so the lines have to be listed again
  // before printing.
  if (!CompanionExists(program)) {
    Message(U(kPostingProgramMissing), {}, Icon::Exclamation, Buttons::CancelTryContinue);
  } else if (!StartCompanion(program)) {
    Message(U("无法启动入库过账程序（%1）。").arg(CompanionPath(program)), U("警告："), Icon::Exclamation);
  }
  clearListed();
  Text1->clear();
}

// The loader is passed as a function, so it is fetched when the lines are listed and not while
// this window is being built.
AcceptanceWindow::AcceptanceWindow()
    : AcceptanceEntry({"Form17", "入库验收", kRealGridHeader, false, kRealPostingProgram,
                       []() -> PendingLinesLoader& { return forms::Get<AcceptanceLoader>(); }}) {}

PracticeAcceptanceWindow::PracticeAcceptanceWindow()
    : AcceptanceEntry({"Form82", "***入库验收***", kPracticeGridHeader, true, kPracticePostingProgram,
                       []() -> PendingLinesLoader& { return forms::Get<PracticeAcceptanceLoader>(); }}) {}

}  // namespace wv
