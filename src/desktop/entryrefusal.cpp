#include "desktop/entryrefusal.h"

#include "datafiles/entrycheck.h"
#include "desktop/controls.h"
#include "desktop/desktop.h"

namespace wv {

namespace {

bool Refuse(TextBox* box, FieldProblem problem) {
  if (problem == FieldProblem::None) return false;
  if (problem == FieldProblem::Quote)
    Message(QString::fromUtf8(kQuoteRefusal), QString::fromUtf8(kQuoteRefusalTitle), Icon::Exclamation);
  else
    Message(QString::fromUtf8(kCommaRefusal), QString::fromUtf8(kCommaRefusalTitle), Icon::Exclamation);
  box->setFocus();
  box->selectAllText();
  return true;
}

}  // namespace

bool RefuseEntry(TextBox* box) { return Refuse(box, CheckEntryField(box->text().toStdString())); }

bool RefuseComma(TextBox* box) {
  return Refuse(box, box->text().contains(',') ? FieldProblem::Comma : FieldProblem::None);
}

bool RefuseAnyEntry(const std::vector<TextBox*>& boxes) {
  for (TextBox* box : boxes)
    if (RefuseEntry(box)) return true;
  return false;
}

}  // namespace wv
