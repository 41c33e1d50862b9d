#pragma once
// The loaders of the acceptance windows, "入库验收": AcceptanceLoader (Form18)
// reads Stodata.lgr for the acceptance window, PracticeAcceptanceLoader
// (Form83) StodataY.lgr for its practice twin.
//
// At its load a loader reads every pending purchase line of its file (the
// file is created empty when missing) and waits with the focus on
// "确定(&E)".  "确定(&E)" empties the window's list and count and starts the
// timer; each tick lists the next lines in file order, each once, adding one
// to the count for each; the tick after the last line closes the loader.
// "取消(&C)", or Esc while "确定(&E)" has the focus, closes it and keeps what
// is listed so far.  A second "确定(&E)" during the load empties the list and
// count again, and the load goes on with the lines not yet listed.  In the
// practice loader an Enter that reaches the window itself puts the focus on
// "确定(&E)".
#include <QPointer>

#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "purchasing/acceptancelist.h"

namespace wv {

class AcceptanceEntry;

class PendingLinesLoader : public Window {
  Q_OBJECT
 public:
  // Lines listed by one tick of the timer.
  static constexpr int kLinesPerTick = 2000;

  struct Design {
    const char* formName;
    const char* pendingFile;
    FirstColumn firstColumn;
    bool enterFocusesConfirm;  // an Enter that reaches the window moves the focus to "确定(&E)"
  };

  void load() override;
  void unload() override;
  bool formKey(QKeyEvent* event) override;

  // The window whose list and count the load fills.
  void serve(AcceptanceEntry* window) { target_ = window; }
  // The pending lines read at the load, and how many are listed so far.
  size_t readCount() const { return lines_.size(); }
  size_t listedCount() const { return next_; }

  Label* Label1;            // "确定调出未入库产品吗?"
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"
  Timer* Timer1;            // 3 ms, stopped until "确定(&E)"

  void command1Click();
  void command2Click();
  bool command1Key(QKeyEvent* event);
  void timer1Tick();

 protected:
  explicit PendingLinesLoader(Design design);

 private:
  Design design_;
  RecordTable lines_;
  size_t next_ = 0;  // the next line to list
  QPointer<AcceptanceEntry> target_;
};

class AcceptanceLoader : public PendingLinesLoader {
  Q_OBJECT
 public:
  AcceptanceLoader();  // "Form18", Stodata.lgr, the order number first
};

class PracticeAcceptanceLoader : public PendingLinesLoader {
  Q_OBJECT
 public:
  PracticeAcceptanceLoader();  // "Form83", StodataY.lgr, the serial first
};

}  // namespace wv
