/*
 * Builds the confirmation texts around a record's name, with the padding spaces as part of the
 * text, and asks them as Yes/No boxes where an answer other than Yes counts as refusal.
 */
#include "desktop/questions.h"

#include "desktop/desktop.h"

namespace wv {

QString SaveQuestion(const QString& name) {
  return QString::fromUtf8("      你真的确定要保存“") + name + QString::fromUtf8("”资料吗？            ");
}

QString DeleteQuestion(const QString& name) {
  return QString::fromUtf8("    你真的确定要删除“") + name + QString::fromUtf8("”吗？如删除将不能恢复！    ");
}

QString ProductDeleteQuestion(const QString& name) {
  return QString::fromUtf8("    你真的确定要删除“") + name +
         QString::fromUtf8("”吗？如删除与这商品有关的信息将不能使用！    ");
}

bool AskYes(const QString& question) { return Message(question, {}, Icon::Question, Buttons::YesNo) == Answer::Yes; }

}  // namespace wv
