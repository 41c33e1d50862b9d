#pragma once
// The fixture of every test that touches files or windows: a fresh data
// folder, the scripted desktop, and helpers that act as a user would.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/controls.h"
#include "desktop/scripteddesktop.h"
#include "desktop/window.h"
#include "support/waysout.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class QAbstractItemView;

namespace wv {
// Failures show a printed line as its page, size, column and text.
inline void PrintTo(const PrintedLine& line, std::ostream* out) {
  *out << "{page " << line.page << ", " << line.points << " pt, column " << line.column << ", \""
       << line.text.toStdString() << "\"}";
}
}  // namespace wv

namespace wv {
class LineList;
}

namespace wv::testing {

// Every file of a data folder (the lock file aside) with its bytes.
std::map<std::string, std::string> FolderFiles(const QString& folder);

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() = default;
  // The data folder in memory where the system has a memory-backed folder
  // (/dev/shm), for tests that flush thousands of writes or large files:
  // they test the layer, not the disk.
  struct InMemory {};
  explicit DataFolderTest(InMemory);

  void SetUp() override;
  void TearDown() override;

  std::string path(const std::string& name) const;
  // Files as bytes on disk.
  std::string readBytes(const std::string& name) const;
  void writeBytes(const std::string& name, const std::string& bytes) const;
  bool exists(const std::string& name) const;
  // Files as UTF-8 text, converted from and to code page 936.
  std::string readText(const std::string& name) const;
  std::vector<std::string> readLines(const std::string& name) const;  // without line ends
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const;  // CR LF each

  QTemporaryDir dir_;
  std::vector<std::string> problems_;  // what the data-file layer reported
};

class WindowTest : public DataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The texts of the message boxes shown so far.
  std::vector<QString> messageTexts() const;
  // Shows window F modally and runs step inside it, as the user's actions.
  template <class F>
  void runInside(std::function<void(F&)> step) {
    F& window = forms::Get<F>();
    desk_.onModal(window.objectName(), [step](Window& w) { step(static_cast<F&>(w)); });
    window.showModal();
  }
  // As runInside, then leaves the window by its usual way out (LeaveWindow)
  // when the step has not closed it.
  template <class F>
  void runThenLeave(std::function<void(F&)> step) {
    runInside<F>([&](F& window) {
      step(window);
      if (!window.isClosed()) LeaveWindow(window);
    });
  }
  // Writes the settings file with an initial password (stored form of "8").
  void writeSettings(const QString& extra = {}) const;

  ScriptedDesktop desk_;
};

// A control of a window by its name; fails the test when it is missing.
template <class T>
T* Ctl(QWidget& window, const QString& name) {
  T* c = window.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << "no control " << name.toStdString() << " in " << window.objectName().toStdString();
  return c;
}

// Acting as a user.
// ASCII as key presses, other text as an input method commits it.
void Type(QWidget* widget, const QString& text);
// Types any text as key presses, one per character (Chinese included), so
// that the boxes' key handlers see every character.
void TypeKeys(QWidget* widget, const QString& text);
// Pastes the text (Ctrl+V) as a user pastes what was copied elsewhere: it
// may hold what no key types, a tab or a line break.
void Paste(QWidget* widget, const QString& text);
void Press(QWidget* widget, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void Click(QWidget* widget);  // a mouse click in the middle of it
void DblClick(QWidget* widget);

// Every entry of the window's menu bar shows in full (none behind the "»"
// chevron), the bar is as high as its font needs, and the client area lies
// below it.  The window must be shown.
void ExpectWholeMenuBar(QWidget& window);

// The window, as shown, has its middle in the middle of the screen.
void ExpectCentred(QWidget& window);

// The row at the top of a list's view, and whether a row is in view.
int TopRow(const QAbstractItemView* list);
bool ShowsRow(const QAbstractItemView* list, int row);

// The rows of a list, top to bottom.
QStringList Rows(const QListWidget* list);
// The lines of a line list (a preview's copy, a window's list), top to bottom.
QStringList LinesOf(const LineList* list);
inline QStringList Rows(const LineList* list) { return LinesOf(list); }

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace wv::testing
