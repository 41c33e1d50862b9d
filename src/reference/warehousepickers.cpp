/*
 * Offers the warehouses as buttons and writes the chosen code into a box named by the opener.
 * prepare builds the buttons and a parallel list of codes, and command1Click uses the button's
 * number to find the code. The two derived pickers differ only in their form names.
 */
#include "reference/warehousepickers.h"

#include "reference/warehouselookup.h"

namespace wv {

namespace {
constexpr int kButtonLeft = 360, kButtonWidth = 3600, kButtonHeight = 500;
constexpr int kTemplateTop = -300;   // above the window's top edge
constexpr int kFirstTop = 240, kGap = 40;
constexpr int kWindowWidth = 4320;
constexpr int kBelowLastButton = 840;  // client height below the last button's top
}  // namespace

WarehousePicker::WarehousePicker(const QString& formName) : Window(formName) {
  setWindowTitle(QString::fromUtf8("选择仓库"));
  setClientTwips(kWindowWidth, kFirstTop + kBelowLastButton);
  Command1_0 = add<CommandButton>("Command1(0)", kButtonLeft, kTemplateTop, kButtonWidth, kButtonHeight);
  Command1_0->setText("Master");
  Command1_0->hide();
}

void WarehousePicker::prepare(TextBox* warehouseBox, const ProductPlaces& places) {
  target_ = warehouseBox;
  // prepare can run again on the same window, so the buttons and codes of the previous call go
  // first; otherwise old buttons would stay and numbers would no longer match codes_.
  for (CommandButton* b : buttons) delete b;
  buttons.clear();
  codes_.clear();
  std::vector<QString> captions;
  for (const QString* place : {&places.text17, &places.text19, &places.text18, &places.text20}) {
    if (place->isEmpty()) continue;
    captions.push_back(*place);
    codes_.push_back(*place);
  }
  // Only when all four places are empty does the whole warehouse table supply the choices.
  if (codes_.empty()) {
    const WarehouseLookup& lookup = forms::Get<WarehouseLookup>();
    for (const CodeRecord& w : lookup.warehouses()) {
      captions.push_back(lookup.rowOf(w));
      codes_.push_back(QString::fromStdString(w.code));
    }
  }
  int top = kFirstTop;
  for (size_t k = 0; k < captions.size(); ++k) {
    // Numbers start at 1 because "Command1(0)" is the hidden template; button 1 stands for
    // codes_[0].
    int index = static_cast<int>(k) + 1;
    CommandButton* b =
        add<CommandButton>(QString("Command1(%1)").arg(index), kButtonLeft, top, kButtonWidth, kButtonHeight);
    b->setText(captions[k]);
    b->show();
    b->onClick = [this, index] { command1Click(index); };
    buttons.push_back(b);
    // The window grows with each button: tops run 240, 780, 1320, so three buttons give a height
    // of 1320 + 840 = 2160.
    setClientTwips(kWindowWidth, top + kBelowLastButton);
    top += kButtonHeight + kGap;
  }
  if (!buttons.empty()) buttons.front()->setFocus();
}

void WarehousePicker::command1Click(int index) {
  if (index < 1 || index > static_cast<int>(codes_.size())) return;
  // target_ is a QPointer and turns null when the box is destroyed, so a choice made after that
  // writes nothing.
  if (target_) target_->setText(codes_[static_cast<size_t>(index) - 1]);
  closeWindow();
}

PurchaseWarehousePicker::PurchaseWarehousePicker() : WarehousePicker("Form32") {}

StockOutWarehousePicker::StockOutWarehousePicker() : WarehousePicker("Form29") {}

}  // namespace wv
