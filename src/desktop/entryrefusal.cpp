/*
 * Each check turns a box's text into a FieldProblem or a width test, and a failed one goes through
 * Refused. That shows the message first and then returns the focus to the box, so a caller that
 * gets true has only to stop its own work.
 */
#include "desktop/entryrefusal.h"

#include "datafiles/entrycheck.h"
#include "desktop/controls.h"
#include "desktop/desktop.h"

namespace wv {

namespace {

// The message, then the box keeps the focus with its whole text selected.
bool Refused(TextBox* box, const QString& text, const char* title) {
  Message(text, QString::fromUtf8(title), Icon::Exclamation);
  box->setFocus();
  box->selectAllText();
  return true;
}

bool Refuse(TextBox* box, FieldProblem problem) {
  switch (problem) {
    case FieldProblem::None:
      return false;
    case FieldProblem::Comma:
      return Refused(box, QString::fromUtf8(kCommaRefusal), kCommaRefusalTitle);
    case FieldProblem::Quote:
      return Refused(box, QString::fromUtf8(kQuoteRefusal), kQuoteRefusalTitle);
    case FieldProblem::Tab:
      return Refused(box, QString::fromUtf8(kTabRefusal), kCommaRefusalTitle);
    case FieldProblem::LineBreak:
      return Refused(box, QString::fromUtf8(kLineBreakRefusal), kCommaRefusalTitle);
    case FieldProblem::NotInCodePage:
      // Leaves the switch for the refusal below, whose message also names what UnstorableInCp936
      // finds in the text.
      break;
  }
  return Refused(box, QString::fromUtf8(kUnstorableRefusal).arg(QString::fromStdString(UnstorableInCp936(box->text().toStdString()))), kCommaRefusalTitle);
}

}  // namespace

bool RefuseEntry(TextBox* box) { return Refuse(box, CheckEntryField(box->text().toStdString())); }

bool RefuseComma(TextBox* box) {
  return Refuse(box, box->text().contains(',') ? FieldProblem::Comma : FieldProblem::None);
}

bool RefuseWiderThan(TextBox* box, size_t width) {
  // Text exactly as wide as the field passes: with a width of 10, 10 places are taken and 11
  // refused.
  if (EntryWidth(box->text().toStdString()) <= width) return false;
  return Refused(box, QString::fromUtf8(kWidthRefusal).arg(width), kWidthRefusalTitle);
}

bool RefuseAnyEntry(const std::vector<TextBox*>& boxes) {
  for (TextBox* box : boxes)
    if (RefuseEntry(box)) return true;
  return false;
}

}  // namespace wv
