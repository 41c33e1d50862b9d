/*
 * Serves two windows from the purchase order notes. The expense report reads the notes when it
 * opens, filters them by its boxes on confirming, and lists those that pass with a running total
 * of freight cost. The proposal reader has no conditions: its starter checks the user's level and
 * trainee flag, reads the file afresh and fills a reader with a block of lines for each note that
 * has a remark. Showing that reader is left to the caller, who gets nullptr after a refusal.
 */
#include "reports/purchase/expensereport.h"

#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "reports/framework/reportkit.h"
#include "reports/purchase/purchasemenu.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

using N = PurchaseNoteRecord;

// No keys of its own: Enter and Esc do nothing special here.
const ConditionSpec kConditions{
    .caption = "采购费用查询",
    .rows = {Pair("Label1", "日期从：", "Text8", "Label2", "至", "Text9").withButton("Command1", ".."),
             Box("Label3", "采购员：  ", "Text10"), Box("Label4", "采购单：  ", "Text11")},
    .start = {"Command2", "确定(&E)"},
    .cancel = {"Command3", "取消(&C)"},
    .dates = {.from = "Text8", .to = "Text9", .reset = "Command1", .openEmpty = true},
    // One date alone leaves the note as it was.
    .notes = {{"Text8", "Text9", "打印从："}},
};

// The dates count only together; purchaser and order are exact.
const Filter kFilter{DateRange(N::OrderDate, "Text8", "Text9"), Equal(N::Purchaser, "Text10"),
                     Equal(N::OrderNumber, "Text11")};

// The last two entries of a line are the separators written before that column, so a tab added
// here moves the rows and the heading built from the same table together.
const Columns kColumns{
    // heading     shows                before it: portrait  landscape
    {"购号",       N::OrderNumber,      "",         ""},
    {"采购",       N::Purchaser,        "\t\t",     "\t\t"},
    {"采购日期",   N::OrderDate,        "\t",       "\t"},
    {"费用",       N::FreightCost,      "\t\t",     "\t\t"},
    {"方式",       N::DeliveryMethod,   "\t\t",     "\t\t"},
};

const ReportEntry kEntry{"Form78", Opens<ExpenseReport>};

// Both must hold, and the flag must be exactly \"N\": any other value, an empty one included,
// refuses.
bool MayReadProposals() {
  const SharedState& s = Shared();
  return s.level() == "A" && s.traineeFlag() == "N";
}

}  // namespace

// The base makes the controls from kConditions; the members are pointers to them, looked up by
// name, so a name changed in the specification must change here too.
ExpenseReport::ExpenseReport() : QueryWindow("Form78", kConditions) {
  Text8 = box("Text8");
  Text9 = box("Text9");
  Text10 = box("Text10");
  Text11 = box("Text11");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command3 = button("Command3");
}

void ExpenseReport::load() {
  QueryWindow::load();
  notes_.load(files::kOrderNotes, FieldCount<N>());
}

void ExpenseReport::start() {
  writeRangeNote();
  // Without notes nothing is shown. When there are notes but none passes, the report still appears
  // with its headings and total line.
  if (notes_.empty()) return;
  // The filter knows the boxes by name only; this ties it to the boxes of this window.
  const FilterRun passes = kFilter.on(*this);
  TwoWidthReport out;
  const QString heading = Text(kColumns.heading(Copy::Portrait));
  out.head({U("采购费用报表"), 24, 24, 78, 78}, heading, heading);
  RunningTotal freight;
  WalkReportTable(notes_, [&](const RecordView& r) {
    if (!passes(r)) return;
    // Comes after the filter, so the total holds the costs of the listed rows alone.
    freight.add(r[N::FreightCost]);
    out.add(kColumns.row(r));
  });
  const QString total = Tabs(6) + freight.openedMoneyText() + Tabs(2) + "********";
  out.totals({44, 34, 44, 34}, total, total);
  out.show(*this);
}

ProposalReader::ProposalReader() : Window("Form79") {
  setWindowTitle(U("阅读器"));
  setClientTwips(7200, 5400);
  Text1 = add<LineList>("Text1", 120, 120, 6960, 4440);
  Text1->keepNoLineHighlighted();
  Text1->setFocus();
  Command1 = addButton("Command1", U("确定(&E)"), 3720, 4740, 1575, 495);
  Command2 = addButton("Command2", U("取消(&C)"), 5505, 4740, 1575, 495);
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { closeWindow(); };
  centreOnScreen();
}

void ProposalReader::command1Click() { closeThenShow<PurchaseReportMenu>(); }

// A block opens and closes with an empty line, so two empty lines part one block's dashes from the
// next block's title. The title is indented by 27 spaces, and so is the rule of 18 dashes under
// it. The remark is passed on as one element, even if it holds line breaks of its own.
std::array<std::string, 6> ProposalBlockLines(std::string_view orderDate, std::string_view remark) {
  const std::string indent(27, ' ');
  return {"",
          indent + "<<" + std::string(orderDate) + "建议书>>",
          indent + std::string(18, '-'),
          std::string(remark),
          "-     -     -     -    -     -     -     -     -     -     -    -     -    ",
          ""};
}

// Goes through UTF-8, in which ProposalBlockLines works, and turns each line back with U.
QString ProposalBlock(const QString& orderDate, const QString& remark) {
  QString block;
  for (const std::string& line : ProposalBlockLines(orderDate.toStdString(), remark.toStdString()))
    block += U(line) + "\r\n";
  return block;
}

Window* StartProposalReader() {
  // The right is checked before the file is read, so a refused user gets this warning whether or
  // not there are notes.
  if (!MayReadProposals()) {
    Message(U("       对不起！您没有权利查询此功能！！             "), U("警告："), Icon::Exclamation);
    return nullptr;
  }
  RecordTable notes;
  notes.load(files::kOrderNotes, FieldCount<N>());
  if (notes.empty()) {
    Message(U("       对不起！这还没有正确的数据，增加后再查询！           "), U("警告："), Icon::Exclamation);
    return nullptr;
  }
  // Each reading starts from an empty reader.
  if (forms::Loaded<ProposalReader>()) forms::Get<ProposalReader>().closeWindow();
  ProposalReader& reader = forms::Get<ProposalReader>();
  LineStore& lines = reader.Text1->store();
  // A note with an empty remark adds no block. If no note has a remark, the reader holds just the
  // empty line added below.
  WalkReportTable(notes, [&](const RecordView& r) {
    if (r[N::Remark].empty()) return;
    for (const std::string& line : ProposalBlockLines(r[N::OrderDate], r[N::Remark])) lines.add(line);
  });
  lines.add({});  // the line after the last line end, where the text ends
  // The lines go straight into the store, so the list is told of them once, after the last one.
  reader.Text1->publish();
  return &reader;
}

}  // namespace wv
