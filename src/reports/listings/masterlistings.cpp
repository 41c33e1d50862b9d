#include "reports/listings/masterlistings.h"

#include <algorithm>
#include <string>

#include "datafiles/coderecord.h"
#include "datafiles/employee.h"
#include "datafiles/supplierrecord.h"
#include "desktop/texts.h"
#include "reference/codetables.h"
#include "reports/framework/reportmenu.h"
#include "reports/listings/productlisting.h"

namespace wv {
namespace {

using Supplier = SupplierRecord;
using Staff = EmployeeRecord;
using Code = CodeRecord;

// The headings do not line up tab for tab with the rows: two tabs before
// 地址 in the supplier heading, three before 电话 in the staff heading.
const Columns kSupplierColumns{
    // heading     shows              before it: portrait  landscape  heading
    {"编号",       Supplier::SupplierCode,   "",         ""},
    {"名称",       Supplier::ContactName,    "\t",       "\t"},
    {"公司名称",   Supplier::CompanyName,    "\t\t",     "\t\t"},
    {"产品",       Supplier::SuppliedGoods,  "\t\t",     "\t\t"},
    {"类型",       Supplier::SupplierType,   "\t",       "\t"},
    {"电话",       Supplier::Phone,          "\t",       "\t"},
    {"地址",       Supplier::Address,        "\t",       "\t",       "\t\t"},
};

// Every field but the password; 打印 heads the trainee flag.
const Columns kStaffColumns{
    {"编号",       Staff::EmployeeNumber,    "",         ""},
    {"姓名",       Staff::EmployeeName,      "\t",       "\t"},
    {"地址",       Staff::Address,           "\t",       "\t"},
    {"电话",       Staff::Phone,             "\t\t",     "\t\t",     "\t\t\t"},
    {"级别",       Staff::Level,             "\t\t",     "\t\t"},
    {"编辑",       Staff::EditRight,         "\t",       "\t"},
    {"打印",       Staff::TraineeFlag,       "\t",       "\t"},
    {"验货",       Staff::InspectRight,      "\t",       "\t"},
    {"修改",       Staff::ModifySystemRight, "\t",       "\t"},
};

const Columns kCodeColumns{
    {"代码",       Code::Code,              "",         ""},
    {"名称",       Code::DisplayName,       "\t\t\t\t", "\t\t\t\t"},
};

// The code tables listed, in the order of the code-table list: units,
// grades, departments, warehouses, specifications, categories.
constexpr size_t kListedTables = 6;

QString SectionTitle(size_t table) { return U("********") + U(kCodeTables[table].title) + U("********"); }

// Walks the file into a fresh listing: the head before the first record,
// a row for each record, the closing rule, and the preview in place of the
// window.  A file without records lists nothing and leaves the window open.
void ListFile(Window& window, const std::string& file, int fieldCount, const char* title, const Columns& columns) {
  ReportClick(window, [&] {
    std::optional<TwoWidthReport> out;
    WalkReportFile(file, fieldCount, [&](const RecordView& r) {
      if (!out) {
        out.emplace();
        out->head({U(title), 36, 36, 106, 106}, columns);
      }
      out->add(columns.row(r));
    });
    if (!out) return;
    out->rule();
    out->show(window);
  });
}

const ReportEntry kEntry{"Form38", Opens<MasterListings>};

}  // namespace

MasterListings::MasterListings() : Window("Form38") {
  constexpr int kLeft = 600, kTop = 240, kStep = 540, kWidth = 2100, kHeight = 495;
  setWindowTitle(U("名称项目报表"));
  setClientTwips(kLeft + kWidth + 360, kTop + 5 * kStep + 480);
  Command10 = addButton("Command10", U("产品名称"), kLeft, kTop, kWidth, kHeight);
  Command1 = addButton("Command1", U("供货商资料"), kLeft, kTop + kStep, kWidth, kHeight);
  Command2 = addButton("Command2", U("员工资料"), kLeft, kTop + 2 * kStep, kWidth, kHeight);
  Command3 = addButton("Command3", U("各类项目"), kLeft, kTop + 3 * kStep, kWidth, kHeight);
  Command4 = addButton("Command4", U("退出"), kLeft, kTop + 4 * kStep, kWidth, kHeight);
  Label1 = add<ButtonNumbers>("Label1", 180, kTop, 300, 5 * kStep);
  Label1->setPitch(kStep, kHeight);
  Label1->setForeColor(QColor(0, 0, 128));
  Label1->setText("1     2     3     4     5     6     7     8     9");
  Label5 = add<Label>("Label5", 180, kTop + 5 * kStep + 60, kLeft + kWidth - 180, 255);
  Label2 = add<Label>("Label2", 0, 0, 15, 15);
  Label3 = add<Label>("Label3", 0, 0, 15, 15);
  Label4 = add<Label>("Label4", 0, 0, 15, 15);
  for (Label* hidden : {Label2, Label3, Label4}) hidden->hide();
  Label3->setText(U(kCodeTables[0].file));
  Label4->setText("0");
  Timer1 = new Timer(this, "Timer1", 3);
  Command10->onClick = [this] { command10Click(); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  Command4->onClick = [this] { command4Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
  setTabOrder(Command10, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Command3);
  setTabOrder(Command3, Command4);
  Command10->setFocus();
  centreOnScreen();
}

void MasterListings::command10Click() { loadThenShow<ProductListing>(); }

void MasterListings::command1Click() {
  Label2->setText("1");
  ListFile(*this, kSupplierFile, FieldCount<Supplier>(), "供货商资料报表", kSupplierColumns);
}

void MasterListings::command2Click() {
  Label2->setText("2");
  ListFile(*this, kStaffFile, FieldCount<Staff>(), "员工资料报表", kStaffColumns);
}

void MasterListings::command3Click() {
  tables_.clear();
  tables_.resize(kListedTables);
  for (size_t t = 0; t < kListedTables; ++t) tables_[t].load(kCodeTables[t].file, FieldCount<Code>());
  if (std::all_of(tables_.begin(), tables_.end(), [](const RecordTable& t) { return t.empty(); })) {
    tables_.clear();
    return;
  }
  codes_.emplace();
  codes_->head({U("各类项目名称"), 19, 19, 78, 78}, kCodeColumns);
  codes_->both(SectionTitle(0));
  Label3->setText(U(kCodeTables[0].file));
  Label4->setText("0");
  setButtonsEnabled(false);
  Timer1->start();
}

// One tick writes the rows of the table being listed and the rule under
// them; then the next table's title, or after the last the preview.
void MasterListings::timer1Tick() {
  if (!codes_) return;
  const size_t table = Label4->text().toUInt();
  QString last;
  WalkReportTable(tables_[table], [&](const RecordView& r) {
    codes_->add(kCodeColumns.row(r));
    last = U(r[Code::Code]);
  });
  if (!last.isNull()) Label5->setText(U("正在统计") + last + U("..."));
  codes_->rule();
  if (table + 1 < kListedTables) {
    Label4->setText(QString::number(table + 1));
    Label3->setText(U(kCodeTables[table + 1].file));
    codes_->both(SectionTitle(table + 1));
    return;
  }
  Timer1->stop();
  codes_->show(*this);
}

void MasterListings::command4Click() { closeThenShow<ReportMenu>(); }

void MasterListings::setButtonsEnabled(bool enabled) {
  for (CommandButton* b : {Command10, Command1, Command2, Command3, Command4}) b->setEnabled(enabled);
}

}  // namespace wv
