/*
 * Keeps a table of the message boxes the program is designed to show and compares boxes against
 * it. MessageTexts objects add their entries when constructed, and ExpectRegisteredForm looks a
 * shown box up by its text, then checks title, icon and buttons.
 */
#include "support/messagetexts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace wv::testing {
namespace {

struct Registered {
  QRegularExpression text;
  QString title;
  Icon icon;
  Buttons buttons;
};

std::vector<Registered>& Table() {
  // Built at the first call, so static MessageTexts objects in different source files can register
  // in whatever order they are constructed.
  static std::vector<Registered> table;
  return table;
}

QRegularExpression Pattern(const char* text) {
  // The fixed parts are escaped and each %1 becomes (.*), so "path.%1" turns into \Apath\.(.*)\z.
  // The match covers the whole text, and a filled-in part may contain line breaks.
  const QStringList parts = QString::fromUtf8(text).split(QStringLiteral("%1"));
  QStringList escaped;
  for (const QString& p : parts) escaped << QRegularExpression::escape(p);
  return QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*)")) + QStringLiteral("\\z"),
                            QRegularExpression::DotMatchesEverythingOption);
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::None: return "no icon";
    case Icon::Critical: return "critical";
    case Icon::Question: return "question";
    case Icon::Exclamation: return "exclamation";
    case Icon::Information: return "information";
  }
  return "?";
}

}  // namespace

MessageTexts::MessageTexts(std::vector<MessageText> texts) {
  // An empty title stands for the program's own title; the pointer itself must not be null.
  for (const MessageText& t : texts)
    Table().push_back({Pattern(t.text), QString::fromUtf8(*t.title ? t.title : kProgramTitle), t.icon, t.buttons});
}

void ExpectRegisteredForm(const ScriptedDesktop::Shown& box) {
  std::vector<const Registered*> forms;
  for (const Registered& r : Table())
    if (r.text.match(box.text).hasMatch()) forms.push_back(&r);
  // A text that was never registered passes unchecked.
  if (forms.empty()) return;
  // Several entries can match one text, and agreeing with one of them is enough; the failure
  // message quotes the first.
  for (const Registered* r : forms)
    if (r->title == box.title && r->icon == box.icon && r->buttons == box.buttons) return;
  ADD_FAILURE() << "message box \"" << box.text.toStdString() << "\" shown with the title \"" << box.title.toStdString()
                << "\", " << IconName(box.icon) << " icon and buttons " << static_cast<int>(box.buttons)
                << "; its design gives the title \"" << forms.front()->title.toStdString() << "\", "
                << IconName(forms.front()->icon) << " icon and buttons " << static_cast<int>(forms.front()->buttons);
}

// The boxes that every window shares.
const MessageTexts kShared({
    {"这项目之中有特殊字符<,>,请删除。", "警告：", Icon::Exclamation, Buttons::Ok},
    {"这项目之中不能有特殊字符<“>,请删除。", "提示：", Icon::Exclamation, Buttons::Ok},
    {"Error getting temporary file path.%1", "", Icon::None, Buttons::Ok},
    {"Error getting temporary file name.%1", "", Icon::None, Buttons::Ok},
    {"另一个程序正在使用数据文件，还没有完成。\n选“等待”继续等它完成；选“取消”不再等待，这次要写入的资料不写入。", "",
     Icon::Exclamation, Buttons::WaitCancel},
});

}  // namespace wv::testing
