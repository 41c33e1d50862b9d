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
  if (problem == FieldProblem::None) return false;
  if (problem == FieldProblem::Quote) return Refused(box, QString::fromUtf8(kQuoteRefusal), kQuoteRefusalTitle);
  return Refused(box, QString::fromUtf8(kCommaRefusal), kCommaRefusalTitle);
}

}  // namespace

bool RefuseEntry(TextBox* box) { return Refuse(box, CheckEntryField(box->text().toStdString())); }

bool RefuseComma(TextBox* box) {
  return Refuse(box, box->text().contains(',') ? FieldProblem::Comma : FieldProblem::None);
}

bool RefuseWiderThan(TextBox* box, size_t width) {
  if (EntryWidth(box->text().toStdString()) <= width) return false;
  return Refused(box, QString::fromUtf8(kWidthRefusal).arg(width), kWidthRefusalTitle);
}

bool RefuseAnyEntry(const std::vector<TextBox*>& boxes) {
  for (TextBox* box : boxes)
    if (RefuseEntry(box)) return true;
  return false;
}

}  // namespace wv
