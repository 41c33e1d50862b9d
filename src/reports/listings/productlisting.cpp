#include "reports/listings/productlisting.h"

#include "datafiles/productrecord.h"
#include "desktop/texts.h"
#include "reports/framework/casetable.h"
#include "reports/framework/reportkit.h"

namespace wv {
namespace {

using P = ProductRecord;

// Enter goes down the boxes to the confirm button, Esc back up (from the
// warehouse box to the first box); Esc in the first box leaves.
const ConditionSpec kConditions{
    .caption = "打印设定",
    .rows = {Pair("Label1", "从第...:", "Text1", "Label2", "到", "Text2"), Box("Label3", "单位...:", "Text3"),
             Box("Label4", "等级...:", "Text4"), Box("Label5", "类别...:", "Text5"),
             Box("Label6", "仓库...:", "Text6")},
    .notes = {{"Text1", "Text2", "打印从："}},
    .halfRangeNote = true,
    .keys = {{"Text1", {"Text2"}, {kCancel}},
             {"Text2", {"Text3"}, {"Text1"}},
             {"Text3", {"Text4"}, {"Text2"}},
             {"Text4", {"Text5"}, {"Text3"}},
             {"Text5", {"Text6"}, {"Text4"}},
             {"Text6", {"Command1"}, {"Text1"}},
             {"Command1", {}, {"Text1"}}},
};

// Which products are listed.  Each box has one test: the code from Text1,
// the code up to Text2, the unit, the grade, the category, and the
// warehouse in any of the four places.  A case names the state of the six
// boxes ('-' empty, '+' filled, '0' "0000", '~' empty or "0000") and the
// tests it applies; "0000" in a range box is no bound where a case says
// '0' or '~', and a bound like any other text where it says '+'.
const CaseTable kCases{
    {From(P::ProductCode, "Text1"), UpTo(P::ProductCode, "Text2"), Is(P::Unit, "Text3"), Is(P::Grade, "Text4"),
     Is(P::Category, "Text5"), IsAnyOf({P::Location1, P::Location2, P::Location3, P::Location4}, "Text6")},
    "0000",
    {
        // boxes    tests
        {"------", "------"},  //  1
        {"00----", "------"},  //  2
        {"00++--", "--++--"},  //  3
        {"00+++-", "--+++-"},  //  4
        {"00++++", "--++++"},  //  5
        {"+0-++-", "+--++-"},  //  6
        {"~+-+--", "-+-+--"},  //  7
        {"0-----", "+-----"},  //  8
        {"0-+---", "+-+---"},  //  9
        {"+0+---", "+-+---"},  // 10
        {"-++---", "-++---"},  // 11
        {"-+-+--", "-+-+--"},  // 12
        {"+0-+--", "+--+--"},  // 13
        {"+--+--", "+--+--"},  // 14
        {"++----", "++----"},  // 15
        {"+++---", "+++---"},  // 16
        {"++++--", "++++--"},  // 17
        {"+++++-", "+++++-"},  // 18
        {"++++++", "++++++"},  // 19
        {"++++-+", "++++-+"},  // 20
        {"+++-++", "+++-++"},  // 21
        {"++-+++", "++-+++"},  // 22
        {"+-++++", "+-++++"},  // 23
        {"-+++++", "-+++++"},  // 24
        {"~~--+-", "----+-"},  // 25
        {"++--+-", "++--+-"},  // 26
        {"++---+", "++---+"},  // 27
        {"~~---+", "-----+"},  // 28
        {"~~--++", "----++"},  // 29
        {"~~+-+-", "--+-+-"},  // 30
        {"~~+--+", "--+--+"},  // 31
        {"~~-+-+", "---+-+"},  // 32
    }};

const Columns kColumns{
    // heading   shows               before it: portrait  landscape
    {"编号",     P::ProductCode,     "",         ""},
    {"名称",     P::ProductName,     "\t",       "\t"},
    {"条码",     P::BarcodeNumber,   "\t\t",     "\t\t"},
    {"单位",     P::Unit,            "\t\t",     "\t\t"},
    {"单价",     P::PurchasePrice,   "\t",       "\t"},
    {"等级",     P::Grade,           "\t",       "\t"},
    {"类别",     P::Category,        "\t",       "\t"},
    {"仓库1",    P::Location1,       "\t",       "\t"},
    {"仓库2",    P::Location2,       "\t",       "\t"},
    {"仓库3",    P::Location3,       "\t",       "\t"},
    {"仓库4",    P::Location4,       "\t",       "\t"},
};

}  // namespace

ProductListing::ProductListing() : QueryWindow("Form39", kConditions) {
  Text1 = box("Text1");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Text4 = box("Text4");
  Text5 = box("Text5");
  Text6 = box("Text6");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command2->onClick = [this] { command2Click(); };
  Text1->setFocus();
}

void ProductListing::load() {
  QueryWindow::load();
  Text1->setText("0000");
  Text2->setText("0000");
  products_.load(kProductFile, FieldCount<P>());
}

void ProductListing::start() {
  writeRangeNote();
  if (products_.empty()) return;
  const CaseRun passes = kCases.on(*this);
  TwoWidthReport out;
  out.head({U("产品名称报表"), 36, 36, 106, 106}, kColumns);
  WalkReportTableInParts<RowsPart>(
      products_,
      [&](RowsPart& part, const RecordView& r) {
        if (passes(r)) part.add(kColumns.row(r));
      },
      [&](RowsPart& part) { out.join(part); });
  out.rule();
  out.show(*this);
}

void ProductListing::command2Click() {}

}  // namespace wv
