#include "session/systemsettings.h"

#include <QKeyEvent>

#include "datafiles/passwords.h"
#include "desktop/desktop.h"
#include "desktop/settings.h"
#include "session/initialpassword.h"
#include "session/openings.h"

namespace wv {
namespace {

struct SettingSpec {
  const char* key;
  const char* label;  // nullptr: shares the label of the box before it
  const char* fallback;
};

// In the order of the boxes, top to bottom; the four print routes share a row.
constexpr std::array<SettingSpec, kSystemSettingCount> kSpecs{{
    {"system/CompanyName", "公司名称........:", "澄岚库存管理系统"},
    {"system/ReportHeader", "报表前加语句........:", ""},
    {"system/ReportFooter", "报表后加语句........:", ""},
    {"system/AutoProductCode", "自动商品编号........:", "Y"},
    {"system/CodeStart", "编号从...开始........:", "1000"},
    {"system/ClearRecordsPassword", "清除记录密码........:", ""},
    {"system/PasswordSignIn", "密码登陆........:", "Y"},
    {"system/ExpenseNotes", "费用加载........:", "Y"},
    {"system/PrintRoute1", "打印的路线........:", "Y"},
    {"system/PrintRoute2", nullptr, "Y"},
    {"system/PrintRoute3", nullptr, "Y"},
    {"system/PrintRoute4", nullptr, "Y"},
    {"system/LimitWarning", "到限额警告........:", "Y"},
    {"system/StockPrint", "出库/入库打印........:", "Y"},
    {"system/UnlimitedStockOut", "出库无限........:", "N"},
}};

constexpr int kRowTop = 180, kRowStep = 390, kRowHeight = 315;
constexpr int kLabelLeft = 240, kLabelWidth = 2760, kBoxLeft = 3060, kBoxWidth = 5700;
constexpr int kRouteWidth = 1335, kRouteGap = 120;

}  // namespace

QString SystemSettingKey(int index) { return QString::fromUtf8(kSpecs.at(index).key); }

QString SystemSettingDefault(int index) {
  // Until a clear-records password is saved, it is the initial password.
  if (index == kClearRecordsPasswordBox) return QString::fromStdString(InitialPasswordStored());
  return QString::fromUtf8(kSpecs.at(index).fallback);
}

QString SystemSetting(int index) {
  const QString key = SystemSettingKey(index);
  return HasSetting(key) ? ReadSetting(key) : SystemSettingDefault(index);
}

QString CompanyName() { return SystemSetting(0); }
QString ExpenseNotesFlag() { return SystemSetting(7); }

SystemSettings::SystemSettings() : Window("Form4") {
  setWindowTitle(QString::fromUtf8("系统设置"));
  setRefuseCloseBox(true);
  setClientTwips(9045, 5760);
  int row = -1, routeColumn = 0;
  for (int i = 0; i < kSystemSettingCount; ++i) {
    const SettingSpec& spec = kSpecs[i];
    int left = kBoxLeft, width = kBoxWidth;
    if (spec.label) {
      ++row;
      routeColumn = 0;
      auto* label = add<Label>(QString("Label1(%1)").arg(row), kLabelLeft, kRowTop + row * kRowStep + 45, kLabelWidth,
                               kRowHeight - 60);
      label->setText(QString::fromUtf8(spec.label));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (i >= 8 && i <= 11) {
      left = kBoxLeft + routeColumn++ * (kRouteWidth + kRouteGap);
      width = kRouteWidth;
    }
    Text1[i] = add<TextBox>(QString("Text1(%1)").arg(i), left, kRowTop + row * kRowStep, width, kRowHeight);
    Text1[i]->onKey = [this, i](QKeyEvent* e) { return text1Key(i, e); };
  }
  Text1[kClearRecordsPasswordBox]->setPasswordMask();
  Command1 = add<CommandButton>("Command1", 2520, 5040, 1455, 495);
  Command1->setText(QString::fromUtf8("保存(&S)"));
  Command2 = add<CommandButton>("Command2", 5040, 5040, 1455, 495);
  Command2->setText(QString::fromUtf8("取消(&C)"));
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
}

void SystemSettings::load() {
  for (int i = 0; i < kSystemSettingCount; ++i)
    Text1[i]->setText(i == kClearRecordsPasswordBox ? QString() : SystemSetting(i));
  Text1[0]->setFocus();
}

bool SystemSettings::text1Key(int index, QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  if (index + 1 < kSystemSettingCount)
    Text1[index + 1]->setFocus();
  else
    Command1->setFocus();
  return true;
}

void SystemSettings::command1Click() {
  std::vector<std::pair<QString, QString>> values;
  for (int i = 0; i < kSystemSettingCount; ++i) {
    QString value = Text1[i]->text();
    if (i == kClearRecordsPasswordBox) {
      // A typed password replaces the stored one; an empty box keeps it.
      value = value.isEmpty() ? SystemSetting(i) : QString::fromStdString(MakeStoredPassword(value.toStdString()));
    }
    values.emplace_back(SystemSettingKey(i), value);
  }
  if (!WriteSettings(values)) {
    Message(QString::fromUtf8("设置文件（%1）无法写入，设置没有保存。").arg(SettingsPath()), QString::fromUtf8("警告："),
            Icon::Exclamation);
    return;
  }
  HandOverToSettingsMenu(*this);
}

void SystemSettings::command2Click() { HandOverToSettingsMenu(*this); }

}  // namespace wv
