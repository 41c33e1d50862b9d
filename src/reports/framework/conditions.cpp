/*
 * Builds a report's condition window from a ConditionSpec and answers its buttons and keys. The
 * constructor works down the rows in twips, then adds the check box and the two main buttons, and
 * only after that sets the tab order, the size and the handlers, which look controls up by name. A
 * start by click or by key goes through clickStart, which runs the derived class's start() inside
 * ReportClick. The spec is kept as a member because load, the date reset and the range note read
 * it later; its texts are bare pointers and must outlive the window.
 */
#include "reports/framework/conditions.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QtMath>
#include <algorithm>
#include <string_view>

#include "datafiles/dates.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"

namespace wv {
namespace {

// The layout, in twips: rows of a label and one or two boxes, the buttons
// below.
constexpr int kTop = 240, kRowStep = 510, kLabelLeft = 240, kLabelWidth = 900, kBoxLeft = 1140, kBoxWidth = 1500,
              kBoxHeight = 330, kToLeft = 2760, kToWidth = 300, kSecondLeft = 3120, kButtonLeft = 4740,
              kRowButtonWidth = 495, kButtonHeight = 435, kMargin = 315, kBottom = 195;

QString Today() { return QString::fromStdString(ShortDate(Now())); }

// Lays out a row whose caption makes room for its box (Gapped): the
// caption's blanks half a Chinese character wide, the label as wide as its
// caption, the box over the caption's last run of blanks, the second box
// after the caption's end.  Returns the right edge, in pixels, of the row's
// last box.
int LayInCaption(Label* label, TextBox* box, TextBox* second) {
  const QString caption = label->text();
  // Set before the captionX calls, since the positions measured below depend on the width of the
  // blanks.
  label->setBlankWidth(QFontMetricsF(label->font()).horizontalAdvance(QChar(0x4E2D)) / 2);
  const int x = label->x();
  const int whole = qCeil(label->captionX(caption.size()));
  label->resize(whole + 2, label->height());
  // The widened label now reaches across the box, so it goes behind it.
  label->lower();
  // Finds the last run of blanks as [start, end). With "验收员：", 19 blanks and "至" the caption has
  // 24 characters, end stops at 23 and start at 4; without a blank both reach 0.
  qsizetype end = caption.size();
  while (end > 0 && caption[end - 1] != QLatin1Char(' ')) --end;
  qsizetype start = end;
  while (start > 0 && caption[start - 1] == QLatin1Char(' ')) --start;
  if (start < end) {
    const int from = x + qRound(label->captionX(start)) + 2, to = x + qFloor(label->captionX(end)) - 4;
    box->setGeometry(from, box->y(), to - from, box->height());
  } else {
    box->move(x + whole + 4, box->y());  // no room left in the caption: after it
  }
  if (!second) return box->geometry().right();
  // A box moved behind the caption ends further right than the caption does, so the larger of the
  // two edges counts.
  second->move(std::max(x + whole, box->geometry().right()) + 4, second->y());
  return second->geometry().right();
}

}  // namespace

std::optional<QString> RangeNoteOf(const ConditionSpec& spec, const std::function<QString(const char*)>& textOf) {
  int empty = 0;
  const NotedRange* only = nullptr;
  int counted = 0;
  for (const NotedRange& n : spec.notes) {
    const bool from = !textOf(n.from).isEmpty(), to = !textOf(n.to).isEmpty();
    if (!from && !to) {
      ++empty;
    } else if ((from && to) || spec.halfRangeNote) {
      ++counted;
      only = &n;
    }
  }
  // A spec with no notes ends here too, as 0 equals 0.
  if (empty == static_cast<int>(spec.notes.size())) return U("打印从：所有的记录!");
  // The second test makes sure the other ranges are empty, as a half-filled one may be in neither
  // count: with one range full and one half filled, counted is 1 but empty is 0, and the note
  // stays as it was.
  if (counted == 1 && empty + 1 == static_cast<int>(spec.notes.size()))
    return U(only->prefix) + textOf(only->from) + U("至") + textOf(only->to) + U("的记录!");
  return std::nullopt;
}

QueryWindow::QueryWindow(const QString& formName, const ConditionSpec& spec) : Window(formName), spec_(spec) {
  setWindowTitle(U(spec.caption));
  std::vector<QWidget*> order, rowButtons;
  // The right edge starts at the second box column even without a pair, because the cancel button
  // stands there: 3120 + 1500 = 4620 twips.
  int top = kTop, right = kSecondLeft + kBoxWidth;
  for (const ConditionRow& row : spec.rows) {
    Label* label = add<Label>(U(row.label), kLabelLeft, top + 45, kLabelWidth, 255);
    label->setText(U(row.caption));
    TextBox* first = add<TextBox>(U(row.box), kBoxLeft, top, kBoxWidth, kBoxHeight);
    TextBox* second = nullptr;
    order.push_back(first);
    if (row.toBox) {
      if (row.toLabel) add<Label>(U(row.toLabel), kToLeft, top + 45, kToWidth, 255)->setText(U(row.toCaption));
      second = add<TextBox>(U(row.toBox), kSecondLeft, top, kBoxWidth, kBoxHeight);
      order.push_back(second);
    }
    int buttonLeft = kButtonLeft;
    if (row.inCaption) {
      // right() of a Qt rectangle is its last pixel, so one is added to get the edge.
      const int boxesEnd = LayInCaption(label, first, second) + 1;
      right = std::max(right, boxesEnd * kTwipsPerPixel);
      buttonLeft = (boxesEnd + 8) * kTwipsPerPixel;
    }
    if (row.button) {
      rowButtons.push_back(
          addButton(U(row.button), U(row.buttonCaption), buttonLeft, top, kRowButtonWidth, kBoxHeight));
      right = std::max(right, buttonLeft + kRowButtonWidth);
    }
    top += kRowStep;
  }
  if (spec.check.name) {
    CheckBox* check = add<CheckBox>(U(spec.check.name), kBoxLeft, top, kBoxWidth, kBoxHeight);
    check->setText(U(spec.check.caption));
    check->resize(check->sizeHint().width(), check->height());  // a click on it anywhere ticks it
    order.push_back(check);
    top += kRowStep;
  }
  const int buttonTop = top + 60;
  CommandButton* startButton = addButton(U(spec.start.name), U(spec.start.caption), kBoxLeft, buttonTop, kBoxWidth, kButtonHeight);
  CommandButton* cancelButton =
      addButton(U(spec.cancel.name), U(spec.cancel.caption), kSecondLeft, buttonTop, kBoxWidth, kButtonHeight);
  order.push_back(startButton);
  order.push_back(cancelButton);
  order.insert(order.end(), rowButtons.begin(), rowButtons.end());
  // Each call ties two neighbours, so going through them in order makes one chain.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  setClientTwips(right + kMargin, buttonTop + kButtonHeight + kBottom);

  startButton->onClick = [this] { clickStart(); };
  cancelButton->onClick = [this] { cancel(); };
  if (spec.dates.reset) button(spec.dates.reset)->onClick = [this] { resetDates(); };
  for (const KeyMove& move : spec.keys) {
    // The move is captured by value, as the spec passed in may be gone when a key comes.
    auto handler = [this, move](QKeyEvent* e) {
      if (IsEnter(e)) return moveKey(move.enter);
      if (IsEsc(e)) return moveKey(move.esc);
      return false;
    };
    if (TextBox* b = control<TextBox>(U(move.control)))
      b->onKey = handler;
    else if (CommandButton* c = control<CommandButton>(U(move.control)))
      c->onKey = handler;
  }
  centreOnScreen();
}

void QueryWindow::load() {
  if (!spec_.dates.openEmpty) setToday();
}

void QueryWindow::setToday() {
  if (spec_.dates.from) box(spec_.dates.from)->setText(Today());
  if (spec_.dates.to) box(spec_.dates.to)->setText(Today());
}

TextBox* QueryWindow::box(const char* name) const { return control<TextBox>(U(name)); }
CommandButton* QueryWindow::button(const char* name) const { return control<CommandButton>(U(name)); }
Label* QueryWindow::label(const char* name) const { return control<Label>(U(name)); }
CheckBox* QueryWindow::checkBox(const char* name) const { return control<CheckBox>(U(name)); }

void QueryWindow::clickStart() {
  ReportClick(*this, [this] { start(); });
}

void QueryWindow::cancel() { closeThenShow<ReportMenu>(); }

void QueryWindow::resetDates() {
  setToday();
  if (spec_.dates.from) box(spec_.dates.from)->setFocus();
}

// Each name in the notes must be a text box of this window, since the result of box() is used
// unchecked.
void QueryWindow::writeRangeNote() const {
  if (auto note = RangeNoteOf(spec_, [this](const char* name) { return box(name)->text(); })) SetRangeNote(*note);
}

// False reports the key as not taken; a target that names no control still counts as taken, though
// no focus moves.
bool QueryWindow::moveKey(const KeyTarget& target) {
  if (!target.to) return false;
  const std::string_view to = target.to;
  if (to == kStart) {
    clickStart();
  } else if (to == kCancel) {
    cancel();
  } else if (QWidget* next = control<QWidget>(U(target.to))) {
    next->setFocus();
    if (auto* b = qobject_cast<TextBox*>(next); b && target.select) b->selectAllText();
  }
  return true;
}

}  // namespace wv
