// Every box of the three editors refuses what a record cannot hold, and a
// tab, which would move the report columns after it, on Enter and on a
// click of the save button, with the exact message and title naming what
// is refused, and leaves the box focused with its whole text selected.
#include <functional>

#include "datafiles/entrycheck.h"
#include "reference/codetableeditor.h"
#include "reference/staffeditor.h"
#include "reference/suppliereditor.h"
#include "reference_testing.h"
#include "session/sharedstate.h"

namespace wv::testing {
namespace {

struct EditorCase {
  const char* name;
  std::function<Window&()> open;
  const char* file;
  std::vector<QString> boxes;  // the key box first
};

std::vector<EditorCase> Editors() {
  return {
      {"code table",
       [] {
         Shared().Label2->setText("Classes.lgr");
         return std::ref(static_cast<Window&>(forms::Get<CodeTableEditor>()));
       },
       "Classes.lgr",
       {"Text1", "Text2"}},
      {"supplier", [] { return std::ref(static_cast<Window&>(forms::Get<SupplierEditor>())); }, "Provider.lgr",
       {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}},
      {"staff", [] { return std::ref(static_cast<Window&>(forms::Get<StaffEditor>())); }, "Numbers.lgr",
       {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"}},
  };
}

struct Bad {
  const char* text;  // short enough for the one-character boxes
  const char* message;
  const char* title;
  bool pasted = false;  // no key types it
} const kBad[] = {
    {",", kCommaRefusal, kCommaRefusalTitle},
    {"\"", kQuoteRefusal, kQuoteRefusalTitle},
    {"한", "这项目之中有不能保存的字符<한>,请删除。", "警告："},  // outside code page 936
    {"\t", "这项目之中有特殊字符<Tab>,请删除。", "警告：", true},  // would move every report column after it
};

void PutIn(TextBox* box, const Bad& bad) {
  if (bad.pasted)
    Paste(box, Q(bad.text));
  else
    TypeKeys(box, Q(bad.text));
}

class EntryRefusalTest : public WindowTest {
 protected:
  void expectRefused(Window& w, TextBox* box, const Bad& bad, const std::string& where) {
    ASSERT_EQ(desk_.messages().size(), 1u) << where;
    const auto& m = desk_.messages()[0];
    EXPECT_EQ(m.text, Q(bad.message)) << where;
    EXPECT_EQ(m.title, Q(bad.title)) << where;
    EXPECT_EQ(m.icon, Icon::Exclamation) << where;
    EXPECT_EQ(m.buttons, Buttons::Ok) << where;
    EXPECT_EQ(w.focusWidget(), box) << where;
    EXPECT_TRUE(box->hasSelectedText()) << where;
    EXPECT_EQ(box->selectedText(), box->text()) << where;
  }
};

TEST_F(EntryRefusalTest, EnterInAnyBoxRefuses) {
  for (const EditorCase& e : Editors()) {
    for (const QString& name : e.boxes) {
      for (const Bad& bad : kBad) {
        std::string where = std::string(e.name) + " " + name.toStdString() + " " + bad.text;
        Window& w = e.open();
        TextBox* box = Ctl<TextBox>(w, name);
        Label* mode = Ctl<Label>(w, "Label2");
        mode->setText("mode");
        desk_.clearRecords();
        box->setFocus();
        PutIn(box, bad);
        box->setCursorPosition(0);
        Press(box, Qt::Key_Return);
        expectRefused(w, box, bad, where);
        EXPECT_EQ(box->text(), Q(bad.text)) << where;
        EXPECT_EQ(mode->text(), "mode") << where << ": nothing else happens";
        w.closeWindow();
        forms::FlushClosed();
      }
    }
  }
}

TEST_F(EntryRefusalTest, SaveWithoutEnterRefusesToo) {
  for (const EditorCase& e : Editors()) {
    for (const QString& name : e.boxes) {
      for (const Bad& bad : kBad) {
        std::string where = std::string(e.name) + " " + name.toStdString() + " " + bad.text;
        writeLines(e.file, {});
        Window& w = e.open();
        Ctl<TextBox>(w, "Text1")->setText("K1");
        TextBox* box = Ctl<TextBox>(w, name);
        box->clear();
        PutIn(box, bad);
        desk_.clearRecords();
        Click(Ctl<CommandButton>(w, "cmdSave"));
        expectRefused(w, box, bad, where);  // one message: the question is never asked
        EXPECT_EQ(readBytes(e.file), "") << where;
        EXPECT_FALSE(exists("Operate.lgr")) << where;
        w.closeWindow();
        forms::FlushClosed();
      }
    }
  }
}

TEST_F(EntryRefusalTest, AGoodSaveStillAsksAndWrites) {
  for (const EditorCase& e : Editors()) {
    Window& w = e.open();
    Ctl<TextBox>(w, "Text1")->setText("K1");
    Ctl<TextBox>(w, "Text2")->setText(Q("名称，全角逗号可以"));
    desk_.clearRecords();
    desk_.answer(Answer::Yes);
    Click(Ctl<CommandButton>(w, "cmdSave"));
    EXPECT_EQ(desk_.messages().size(), 1u) << e.name;
    EXPECT_EQ(desk_.messages()[0].icon, Icon::Question) << e.name;
    std::vector<std::string> lines = readLines(e.file);
    ASSERT_EQ(lines.size(), 1u) << e.name;
    EXPECT_NE(lines[0].find(Q("名称，全角逗号可以").toStdString()), std::string::npos) << e.name;
    w.closeWindow();
    forms::FlushClosed();
  }
}

}  // namespace
}  // namespace wv::testing
