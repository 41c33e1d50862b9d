#pragma once
// The two warehouse pickers "选择仓库", one design: one button per warehouse
// the line may use, and the chosen warehouse's code written straight into
// the opener's warehouse box.
//
// An opener (the purchase and stock-out windows and their practice twins)
// does:
//   auto& picker = forms::Get<PurchaseWarehousePicker>();
//   picker.prepare(Text6, {p.Text17->text(), p.Text18->text(), p.Text19->text(), p.Text20->text()});
//   picker.showModal();
//   ... then reads its own Text6.
// with p the product window.  With any place filled the buttons are the
// filled places in place order (Text17, Text19, Text18, Text20); with none,
// every warehouse of the warehouse lookup as "code     name".  A button
// writes its warehouse's code into the box and closes the picker; the close
// box writes nothing.
#include <QPointer>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

struct ProductPlaces {
  QString text17, text18, text19, text20;  // the product window's place boxes
};

class WarehousePicker : public Window {
  Q_OBJECT
 public:
  // Builds the buttons; warehouseBox receives the choice.
  void prepare(TextBox* warehouseBox, const ProductPlaces& places);

  CommandButton* Command1_0;               // "Command1(0)": the hidden template "Master"
  std::vector<CommandButton*> buttons;     // "Command1(1)" .. "Command1(n)"

  void command1Click(int index);  // index 1 .. n

 protected:
  explicit WarehousePicker(const QString& formName);

 private:
  QPointer<TextBox> target_;
  std::vector<QString> codes_;  // the code each button stands for
};

class PurchaseWarehousePicker : public WarehousePicker {
  Q_OBJECT
 public:
  PurchaseWarehousePicker();  // "Form32"
};

class StockOutWarehousePicker : public WarehousePicker {
  Q_OBJECT
 public:
  StockOutWarehousePicker();  // "Form29"
};

}  // namespace wv
