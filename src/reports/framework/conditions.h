#pragma once
// The condition window of a report, from its description (ConditionSpec): rows of labelled boxes
// (a box, or a pair of boxes with "至" between), the start and cancel
// buttons, the date boxes that open on today and the ".." button that puts
// today back, the range note of the print trailer, and the Enter and Esc
// keys of the boxes.
//
//   const ConditionSpec kConditions{
//       .caption = "损耗报表",
//       .rows = {Pair("Label1", "日期从：", "Text1", "Label2", "至", "Text2").withButton("Command3", ".."),
//                Box("Label3", "仓库：", "Text3")},
//       .dates = {"Text1", "Text2", "Command3"},
//       .notes = {{"Text1", "Text2", "打印从："}},
//   };
//   class MyReport : public QueryWindow {
//     MyReport() : QueryWindow("Form65", kConditions) { Text1 = box("Text1"); ... }
//     void start() override;   // the start button (and Enter on it)
//   };
//
// The rows stand one under another, the check box (if any) under them, the
// buttons under the first and second box column; the window is as large as
// they need.  A row's button stands at the right of the boxes' column, or
// right after the last box of a row laid out in its caption (Gapped).  Tab
// visits the boxes row by row, then the check box, the start and cancel
// buttons, then the rows' buttons.
// Cancel closes the window and shows the report menu.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

struct ConditionRow {
  const char* label;
  const char* caption;
  const char* box;
  // The second box of a pair and the label between (nullptr: none).
  const char* toLabel = nullptr;
  const char* toCaption = nullptr;
  const char* toBox = nullptr;
  // A button at the row's end (nullptr: none).
  const char* button = nullptr;
  const char* buttonCaption = nullptr;
  // The caption leaves room for the box: see Gapped.
  bool inCaption = false;

  ConditionRow withButton(const char* name, const char* text) const {
    ConditionRow r = *this;
    r.button = name;
    r.buttonCaption = text;
    return r;
  }
};

inline ConditionRow Box(const char* label, const char* caption, const char* box) { return {label, caption, box}; }
inline ConditionRow Pair(const char* label, const char* caption, const char* from, const char* toLabel,
                         const char* toCaption, const char* to) {
  return {label, caption, from, toLabel, toCaption, to};
}

// A row as the older report windows lay theirs out: one caption whose last
// run of blanks is the room for the box ("验收员：<19 blanks>至"), the second
// box of a range, if any, after the caption's end.  The blanks are drawn as
// wide as in the font the captions were laid out for (half a Chinese
// character each), so a box shows as much as the caption made room for.
inline ConditionRow Gapped(const char* label, const char* caption, const char* box, const char* toBox = nullptr) {
  ConditionRow r{label, caption, box, nullptr, nullptr, toBox};
  r.inCaption = true;
  return r;
}

struct ButtonSpec {
  const char* name;
  const char* caption;
};

// The date boxes: today ("yy-mm-dd") when the window opens (unless they
// open empty), and again, with the focus in the first, on a click of the
// reset button.
struct DateBoxes {
  const char* from = nullptr;
  const char* to = nullptr;
  const char* reset = nullptr;
  bool openEmpty = false;
};

// A pair of boxes whose range the note names: prefix, from, "至", to, "的记录!".
struct NotedRange {
  const char* from;
  const char* to;
  const char* prefix;
};

// Where Enter or Esc in a control leads: a control (its whole text selected
// when select is true), kStart, kCancel, or nothing (nullptr).
inline constexpr const char* kStart = "<start>";
inline constexpr const char* kCancel = "<cancel>";
inline constexpr bool kSelect = true;
struct KeyTarget {
  const char* to = nullptr;
  bool select = false;
};
struct KeyMove {
  const char* control;
  KeyTarget enter, esc;
};

struct ConditionSpec {
  const char* caption = "";
  std::vector<ConditionRow> rows{};
  ButtonSpec start{"Command1", "确定(&E)"};
  ButtonSpec cancel{"Command2", "取消(&C)"};
  // A check box under the rows, above the buttons (no name: none); the
  // window sets its click.
  ButtonSpec check{nullptr, nullptr};
  DateBoxes dates{};
  // The range note (PrintRangeNote): "打印从：所有的记录!" when every noted
  // range is empty; the sentence of a range when it is the only one filled
  // (both boxes, or either with halfRangeNote); left as it was otherwise.
  std::vector<NotedRange> notes{};
  bool halfRangeNote = false;
  // Keys of the boxes and buttons; without a row, a control has none of its own.
  std::vector<KeyMove> keys{};
};

// The note the rule gives for the boxes' texts; no value: leave the note.
std::optional<QString> RangeNoteOf(const ConditionSpec& spec, const std::function<QString(const char*)>& textOf);

class QueryWindow : public Window {
  Q_OBJECT
 public:
  QueryWindow(const QString& formName, const ConditionSpec& spec);
  // Today in the date boxes.  A window that reads its file when it opens
  // calls this first from its own load().
  void load() override;

  TextBox* box(const char* name) const;
  CommandButton* button(const char* name) const;
  Label* label(const char* name) const;
  CheckBox* checkBox(const char* name) const;
  bool filled(const char* name) const { return !box(name)->text().isEmpty(); }

  // The start button: the report.
  virtual void start() = 0;
  // A click of the start button (or Enter on it): start() as a report
  // click (ReportClick), with the busy pointer until the preview shows and
  // a report that runs out of memory told.
  void clickStart();
  // The cancel button: closes the window and shows the report menu.
  virtual void cancel();
  // The date reset button.
  void resetDates();
  // Sets PrintRangeNote by the range note rule of the boxes described.
  void writeRangeNote() const;

 private:
  void setToday();
  bool moveKey(const KeyTarget& target);

  ConditionSpec spec_;
};

}  // namespace wv
