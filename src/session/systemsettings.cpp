#include "session/systemsettings.h"

#include <array>

#include "desktop/settings.h"
#include "session/initialpassword.h"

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

}  // namespace

QString SystemSettingKey(int index) { return QString::fromUtf8(kSpecs.at(index).key); }

const char* SystemSettingLabel(int index) { return kSpecs.at(index).label; }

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

}  // namespace wv
