#pragma once
// The questions the editors ask before a change: program title, question
// icon, Yes and No buttons.
#include <QString>

namespace wv {

// "      你真的确定要保存“<name>”资料吗？            "
QString SaveQuestion(const QString& name);
// "    你真的确定要删除“<name>”吗？如删除将不能恢复！    "
QString DeleteQuestion(const QString& name);
// "    你真的确定要删除“<name>”吗？如删除与这商品有关的信息将不能使用！    ",
// before a product or one of its stock records is deleted.
QString ProductDeleteQuestion(const QString& name);
// Shows the question (program title, question icon, Yes and No); true on Yes.
bool AskYes(const QString& question);

}  // namespace wv
