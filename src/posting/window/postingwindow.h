#pragma once
// The one window of the posting programs ("Form21", "验收完成"): a question
// on top of every other window.  Confirming starts the timer, whose every
// tick posts the next lines of the run (postingrun.h); after the last line
// the program ends.  Esc or cancel before confirming ends the program with
// nothing changed; during the run they end it after the step in hand, and
// the lines not yet posted stay pending.
//
//   PostingWindow::UseSet(PracticeFiles());  // before the first touch
//   forms::Get<PostingWindow>().showModeless();
#include <memory>

#include "datafiles/filenames.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "posting/postingrun.h"

namespace wv {

class PostingWindow : public Window {
  Q_OBJECT

 public:
  PostingWindow();  // "Form21"

  // The set the window posts: Quillpost the practice set, Ledgerpost the real one.
  static void UseSet(const FileSet& files);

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

 private:
  // Ends the program; after a run, first tells what was left pending.
  void end();

  std::unique_ptr<PostingRun> run_;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace wv
