/*
 * Moves pending purchase lines from a file into an acceptance window in batches. The whole file is
 * read once at the load, and a timer then hands over one batch per tick, with next_ marking how
 * far the listing has come. The window must be set with serve() before the loader is shown;
 * without it the first tick closes the loader.
 */
#include "purchasing/acceptanceloader.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "purchasing/acceptancewindow.h"

namespace wv {

PendingLinesLoader::PendingLinesLoader(Design design) : Window(design.formName), design_(design) {
  setWindowTitle(QString::fromUtf8("入库验收"));
  setClientTwips(4380, 1800);
  setKeyPreview(false);
  Label1 = add<Label>("Label1", 360, 300, 3660, 300);
  Label1->setText(QString::fromUtf8("确定调出未入库产品吗?"));
  Label1->setAlignment(Qt::AlignCenter);
  Command1 = addButton("Command1", QString::fromUtf8("确定(&E)"), 480, 960, 1500, 450);
  Command2 = addButton("Command2", QString::fromUtf8("取消(&C)"), 2400, 960, 1500, 450);
  Timer1 = new Timer(this, "Timer1", 3);
  Command1->onClick = [this] { command1Click(); };
  Command1->onKey = [this](QKeyEvent* e) { return command1Key(e); };
  Command2->onClick = [this] { command2Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
  centreOnScreen();
}

void PendingLinesLoader::load() {
  EnsureFile(design_.pendingFile);
  lines_.load(design_.pendingFile, kPurchaseLineFields);
  Command1->setFocus();
}

// A loader closed halfway must not go on ticking.
void PendingLinesLoader::unload() { Timer1->stop(); }

bool PendingLinesLoader::formKey(QKeyEvent* event) {
  if (!design_.enterFocusesConfirm || !IsEnter(event)) return false;
  Command1->setFocus();
  return true;
}

bool PendingLinesLoader::command1Key(QKeyEvent* event) {
  if (!IsEsc(event)) return false;
  closeWindow();
  return true;
}

void PendingLinesLoader::command1Click() {
  if (isClosed()) return;
  // next_ is not set back here, so lines already handed over are not listed again.
  if (target_) target_->clearListed();
  Timer1->start();
}

void PendingLinesLoader::command2Click() { closeWindow(); }

void PendingLinesLoader::timer1Tick() {
  if (isClosed()) return;
  // Checked before listing, so the end is noticed one tick late: 4500 lines take ticks of 2000,
  // 2000 and 500, and the fourth closes. An empty file closes at the first tick. The pointer turns
  // null if the window is destroyed meanwhile.
  if (next_ >= lines_.size() || !target_) {
    closeWindow();
    return;
  }
  const size_t end = std::min(lines_.size(), next_ + kLinesPerTick);
  std::vector<QString> listed;
  listed.reserve(end - next_);
  for (; next_ < end; ++next_) listed.push_back(AcceptanceListLine(lines_, next_, design_.firstColumn));
  target_->addListed(listed);
}

AcceptanceLoader::AcceptanceLoader()
    : PendingLinesLoader({"Form18", files::kPendingLines, FirstColumn::OrderNumber, false}) {}

PracticeAcceptanceLoader::PracticeAcceptanceLoader()
    : PendingLinesLoader({"Form83", files::kPendingLinesY, FirstColumn::Serial, true}) {}

}  // namespace wv
