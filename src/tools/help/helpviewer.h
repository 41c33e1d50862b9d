#pragma once
// The help viewer's one window: the topic titles on the left, the chosen
// topic's text on the right, a search box over the titles and buttons to step
// through the topics.  Only one copy runs per program folder: a second start
// brings the first copy forward and ends.
#include <memory>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class SingleInstance;

class HelpViewer : public Window {
  Q_OBJECT
 public:
  HelpViewer();  // "HelpViewer", captioned "帮助?"
  ~HelpViewer() override;
  void load() override;
  void unload() override;

  // The single-copy check of the load, on the window given: when another copy
  // of the viewer runs from this program folder, this copy clears the
  // window's caption, asks that copy to come forward and ends; its own window
  // is never shown.
  void CheckExist(Window& window);

  CommandButton* Command1;  // "下一个(&N)"
  CommandButton* Command2;  // "上一个(U)"
  CommandButton* Command3;  // "打印(&P)"
  CommandButton* Command4;  // "退出(&C)"
  TextBox* txtSearch;
  ListBox* List1;
  MemoBox* Text1;

  // Handlers.
  void list1Click();
  void txtSearchChange();
  void command1Click();
  void command2Click();
  void command3Click();
  void command4Click();
  void f1Press();

 private:
  // How the title of the topic chosen next is written into the search box.
  struct TitleInBox {
    bool write = true;  // false: the box keeps what the user left in it
    int caret = -1;     // the caret; the rest of the title stays selected (-1: at the end)
  };
  TitleInBox titleInBox_;
  bool deleting_ = false;  // the last key in the search box deletes
  QString searchSeen_;     // the search text after the last change
  std::unique_ptr<SingleInstance> instance_;
};

}  // namespace wv
