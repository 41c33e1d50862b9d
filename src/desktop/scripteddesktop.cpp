#include "desktop/scripteddesktop.h"

#include <algorithm>

#include "desktop/window.h"

namespace wv {

Answer ScriptedDesktop::message(const MessageBoxText& box) {
  QString title = box.title.isEmpty() ? QString::fromUtf8(kProgramTitle) : box.title;
  Answer a = Answer::Ok;
  if (ending_) {
    a = Answer::Cancel;
  } else if (box.buttons != Buttons::Ok) {
    if (!answers_.empty()) {
      a = answers_.front();
      answers_.pop_front();
    } else {
      ++unanswered_;
      a = box.buttons == Buttons::YesNo ? Answer::No
          : box.buttons == Buttons::AbortRetryIgnore ? Answer::Abort
                                                      : Answer::Cancel;
    }
  }
  messages_.push_back({box.text, title, box.icon, box.buttons, a});
  return a;
}

void ScriptedDesktop::runModal(Window& window) {
  if (ending_ || window.isClosed()) return;
  modalShown_.push_back(window.objectName());
  QPointer<Window> guard(&window);
  maxDepth_ = std::max(maxDepth_, ++depth_);
  window.show();
  if (!steps_.empty() && steps_.front().name == window.objectName()) {
    Step step = std::move(steps_.front().step);
    steps_.pop_front();
    step(window);
  }
  if (guard && !guard->isClosed()) guard->closeWindow();
  --depth_;
}

bool ScriptedDesktop::startDetached(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder) {
  started_.push_back({program, arguments, workingFolder});
  return startsSucceed_;
}

void ScriptedDesktop::endProgram(int code) {
  if (ending_) return;
  ending_ = true;
  exitCode_ = code;
}

std::vector<QString> ScriptedDesktop::pendingSteps() const {
  std::vector<QString> out;
  for (const auto& s : steps_) out.push_back(s.name);
  return out;
}

void ScriptedDesktop::clearRecords() {
  messages_.clear();
  modalShown_.clear();
  started_.clear();
}

}  // namespace wv
