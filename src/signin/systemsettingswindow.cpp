/*
 * Edits the system settings in one box each and writes them back together. The constructor lays
 * the boxes out from the setting labels, and load() fills them from the stored values. Enter
 * checks a box and moves on, and the save button checks all stored boxes again before writing.
 * Saving and cancelling both lead back to the settings menu, but a refused or failed save keeps
 * the window open.
 */
#include "signin/systemsettingswindow.h"

#include <QKeyEvent>

#include "datafiles/entrycheck.h"
#include "datafiles/passwords.h"
#include "desktop/entryrefusal.h"
#include "desktop/desktop.h"
#include "desktop/settings.h"
#include "session/openings.h"

namespace wv {
namespace {

constexpr int kRowTop = 180, kRowStep = 390, kRowHeight = 315;
constexpr int kLabelLeft = 240, kLabelWidth = 2760, kBoxLeft = 3060, kBoxWidth = 5700;
// Four route boxes with three gaps fill one ordinary box exactly: 4 * 1335 + 3 * 120 = 5700.
constexpr int kRouteWidth = 1335, kRouteGap = 120;

}  // namespace

SystemSettings::SystemSettings() : Window("Form4") {
  setWindowTitle(QString::fromUtf8("系统设置"));
  setRefuseCloseBox(true);
  setClientTwips(9045, 5760);
  // The row starts at -1 so that the first caption makes it 0. Setting 0 must therefore have a
  // caption, or its box would lie at 180 - 390 = -210.
  int row = -1, routeColumn = 0;
  for (int i = 0; i < kSystemSettingCount; ++i) {
    const char* caption = SystemSettingLabel(i);
    int left = kBoxLeft, width = kBoxWidth;
    if (caption) {
      ++row;
      routeColumn = 0;
      auto* label = add<Label>(QString("Label1(%1)").arg(row), kLabelLeft, kRowTop + row * kRowStep + 45, kLabelWidth,
                               kRowHeight - 60);
      label->setText(QString::fromUtf8(caption));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Settings 8 to 11 share a row as long as only the first of them has a caption, since a
    // caption starts a new row and resets the column. The fourth box starts at 3060 + 3 * 1455 =
    // 7425 and ends at 8760, flush with the wide boxes.
    if (i >= 8 && i <= 11) {
      left = kBoxLeft + routeColumn++ * (kRouteWidth + kRouteGap);
      width = kRouteWidth;
    }
    Text1[i] = add<TextBox>(QString("Text1(%1)").arg(i), left, kRowTop + row * kRowStep, width, kRowHeight);
    // The index is captured by value, because i changes with each pass and is gone when a key
    // arrives.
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

// The password box opens empty, since what is stored is a hash and not text to edit.
void SystemSettings::load() {
  for (int i = 0; i < kSystemSettingCount; ++i)
    Text1[i]->setText(i == kClearRecordsPasswordBox ? QString() : SystemSetting(i));
  // A value saved before the boxes refused what a file cannot hold (a
  // company name no export can write) opens selected, to be put right.
  for (TextBox* box : storedBoxes()) {
    if (CheckEntryField(box->text().toStdString()) != FieldProblem::None) {
      box->setFocus();
      box->selectAllText();
      return;
    }
  }
  Text1[0]->setFocus();
}

std::vector<TextBox*> SystemSettings::storedBoxes() const {
  std::vector<TextBox*> boxes;
  for (int i = 0; i < kSystemSettingCount; ++i)
    if (i != kClearRecordsPasswordBox) boxes.push_back(Text1[i]);
  return boxes;
}

bool SystemSettings::text1Key(int index, QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  // A refused entry still counts as handled, and the focus does not move on to the next box.
  if (index != kClearRecordsPasswordBox && RefuseEntry(Text1[index])) return true;
  if (index + 1 < kSystemSettingCount)
    Text1[index + 1]->setFocus();
  else
    Command1->setFocus();
  return true;
}

void SystemSettings::command1Click() {
  // Checked again here because a box can be left without pressing Enter; nothing is written if one
  // is refused.
  if (RefuseAnyEntry(storedBoxes())) return;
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
    // The window stays open, so the typed values are kept for another try.
    return;
  }
  HandOverToSettingsMenu(*this);
}

void SystemSettings::command2Click() { HandOverToSettingsMenu(*this); }

}  // namespace wv
