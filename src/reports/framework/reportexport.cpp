#include "reports/framework/reportexport.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "datafiles/encoding.h"
#include "datafiles/largepages.h"
#include "datafiles/textexport.h"
#include "datafiles/toolarge.h"
#include "desktop/desktop.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportpreview.h"
#include "session/systemsettings.h"

namespace wv {

QString DefaultExportFolder() {
  // The desktop folder where the account has one (a fresh account often
  // has none), else the home folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir::toNativeSeparators(folder) + QDir::separator();
}

namespace {

// The company name heads every report.  One saved before the settings
// window refused what a file cannot hold would fail every export on its
// title line; the message then names it and where to put it right.
QString CompanyNameProblem(const LineStore& lines) {
  const QString company = CompanyName();
  const QString bad = QString::fromStdString(UnstorableInCp936(company.toStdString()));
  if (bad.isEmpty()) return {};
  const std::string name = company.toStdString();
  bool headed = false;
  for (size_t i = 0; i < lines.size() && !headed; ++i) headed = lines[i].find(name) != std::string_view::npos;
  if (!headed) return {};
  return QString::fromUtf8("公司名称“%1”中有不能保存的字符“%2”，请在“系统设置”中改正公司名称。").arg(company, bad);
}

}  // namespace

bool ExportList(const LineList& list, const QString& path) {
  const LineStore& lines = list.store();
  if (const QString why = CompanyNameProblem(lines); !why.isEmpty()) {
    Message(QString::fromUtf8("导出失败：") + why, {}, Icon::Exclamation);
    return false;
  }
  const std::string why = WriteTextFile(path.toStdString(), lines.size(), [&lines](size_t i) { return lines[i]; });
  if (why.empty()) return true;
  Message(QString::fromUtf8("导出失败：") + QString::fromStdString(why), {}, Icon::Exclamation);
  return false;
}

ReportExport::ReportExport() : Window("Form36") {
  setWindowFlag(Qt::FramelessWindowHint);
  setClientTwips(5400, 2100);
  Label1 = add<Label>("Label1", 240, 300, 600, 255);
  Label1->setText(QString::fromUtf8("路径:"));
  Text1 = add<TextBox>("Text1", 840, 240, 4320, 315);
  Text1->setText(DefaultExportFolder());
  Option1 = add<OptionButton>("Option1", 840, 780, 1000, 300);
  Option1->setText(".TXT");
  Option2 = add<OptionButton>("Option2", 2040, 780, 1000, 300);
  Option2->setText(".DOC");
  Option3 = add<OptionButton>("Option3", 3240, 780, 1000, 300);
  Option3->setText(".XLS");
  Label2 = add<Label>("Label2", 4320, 780, 700, 255);
  Label2->setText(".txt");
  Label2->hide();
  Label3 = add<Label>("Label3", 4320, 1080, 300, 255);
  Label3->hide();
  Command1 = addButton("Command1", QString::fromUtf8("导出(&E)"), 1440, 1380, 1095, 405);
  Command2 = addButton("Command2", QString::fromUtf8("取消(&C)"), 2760, 1380, 1095, 405);
  Option1->onClick = [this] { option1Click(); };
  Option2->onClick = [this] { option2Click(); };
  Option3->onClick = [this] { option3Click(); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Option1->setValue(true);
  centreOnScreen();
}

QString ReportExport::exportPath() const {
  const QString word = Label3->text() == QLatin1String("1") ? QStringLiteral("Full") : QStringLiteral("Pre");
  return Text1->text() + word + TheDesktop().now().toString(QStringLiteral("yyMMdd")) + Label2->text();
}

void ReportExport::option1Click() { Label2->setText(".txt"); }
void ReportExport::option2Click() { Label2->setText(".doc"); }
void ReportExport::option3Click() { Label2->setText(".xls"); }

void ReportExport::command1Click() {
  const bool detail = Label3->text() == QLatin1String("1");
  const QString path = exportPath();
  try {
    const BusyPointer busy;
    ExportList(detail ? *forms::Get<DetailPreview>().List1 : *forms::Get<ReportPreview>().List1, path);
  } catch (const std::bad_alloc&) {
    // Nothing was written: the file is written whole once its text is made.
    // As after any shortage, the memory kept for reuse goes back first.
    GiveBackKeptLargePages();
    Message(QString::fromUtf8("导出失败：") + QString::fromStdString(TooLargeToWrite(path.toStdString())), {},
            Icon::Exclamation);
  }
  closeWindow();
}

void ReportExport::command2Click() { closeWindow(); }

}  // namespace wv
