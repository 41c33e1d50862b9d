#pragma once
// The acceptance window "入库验收" (Form17) and its practice twin
// "***入库验收***" (Form82): the pending purchase lines of the set, listed
// with their amounts by the loader (Form18, Form83), printed, and handed to
// the posting program of the set once the signed-in employee has typed
// their own password again.
//
// Every key press in the command box Text1 is judged by the text the box
// held before that key:
//   - Enter with "?", "L" or nothing: the loader lists the pending lines
//     (the box keeps its text), then the steps below go on;
//   - Esc closes the window;
//   - "P" or "p" with lines listed prints the list and empties the box;
//   - otherwise the employee's own password (real set: with trainee flag
//     exactly "N" and inspection right exactly "Y") starts the posting
//     program of the program folder (Ledgerpost, practice set Quillpost),
//     without waiting; the list, the count and the box are emptied.  When
//     the program is missing the user is told and nothing starts.
// The key itself then goes on as usual: a letter lands in the box.  The box
// masks what is typed.
#include <vector>

#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"

namespace wv {

class PendingLinesLoader;

inline constexpr const char* kRealPostingProgram = "Ledgerpost";
inline constexpr const char* kPracticePostingProgram = "Quillpost";
// Shown when the posting program is not in the program folder.
inline constexpr const char* kPostingProgramMissing = "    对不起！这文件已受到严重的破坏，不能继续！    ";

class AcceptanceEntry : public Window {
  Q_OBJECT
 public:
  struct Design {
    const char* formName;
    const char* caption;
    const char* gridHeader;  // Label2
    bool passwordAlone;      // no trainee or inspection test
    const char* program;     // the posting program started
    PendingLinesLoader& (*loader)();
  };

  Label* Labeluu;  // the company name
  Label* Label1;   // the prompt
  TextBox* Text1;  // the command box
  Label* Label2;   // the column header on screen
  LineList* List1; // the listed lines
  Label *Label6, *Label7;  // "总共符合记录:" and the count
  Label* Label33;  // the printed column header, not shown

  // For the loader: empties the list and the count, and adds lines to both.
  void clearListed();
  void addListed(const std::vector<QString>& lines);

  bool text1Key(QKeyEvent* event);
  bool list1Key(QKeyEvent* event);
  void list1Click();

 protected:
  explicit AcceptanceEntry(Design design);

 private:
  void listPendingLines();
  void printList();
  bool mayStartPosting(const QString& typed) const;
  void startPosting();

  Design design_;
};

class AcceptanceWindow : public AcceptanceEntry {
  Q_OBJECT
 public:
  AcceptanceWindow();  // "Form17"
};

class PracticeAcceptanceWindow : public AcceptanceEntry {
  Q_OBJECT
 public:
  PracticeAcceptanceWindow();  // "Form82"
};

}  // namespace wv
