#pragma once
// The one window of the posting programs ("Form21", "验收完成"): a question
// on top of every other window.  Confirming starts the timer, whose every
// tick posts the next lines of the run (postingrun.h); after the last line
// the program ends.  Esc or cancel before confirming ends the program with
// nothing changed; during the run they end it after the step in hand, and
// the lines not yet posted stay pending.
//
//   forms::Get<QuillpostWindow>().showModeless();  // the practice set
//   forms::Get<LedgerpostWindow>().showModeless();  // the real set
#include <memory>

#include "datafiles/filenames.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "posting/postingrun.h"

namespace wv {

class PostingWindow : public Window {
  Q_OBJECT

 public:
  Frame* Shape1;
  ImageBox* Image1;
  Label* Label1;            // the question
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"
  ListBox* List1;           // out of sight: the serials of the run, the last posted selected
  Timer* Timer1;            // 3 ms, off until confirmed

  void load() override;
  void unload() override;
  bool formKey(QKeyEvent* event) override;
  void command1Click();
  void command2Click();
  void timer1Tick();

  const PostingRun& run() const { return *run_; }

 protected:
  explicit PostingWindow(const FileSet& set);  // "Form21"

 private:
  // Ends the program; after a run, first tells what was left pending.
  void end();

  const FileSet& set_;  // the set the window posts
  std::unique_ptr<PostingRun> run_;
  bool ended_ = false;
  bool failed_ = false;
};

// Quillpost's window: the practice set.
class QuillpostWindow : public PostingWindow {
  Q_OBJECT
 public:
  QuillpostWindow();
};

// Ledgerpost's window: the real set.
class LedgerpostWindow : public PostingWindow {
  Q_OBJECT
 public:
  LedgerpostWindow();
};

}  // namespace wv
