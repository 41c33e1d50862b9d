#pragma once
// The fixture of the label program's window tests: the label window open as
// at program start on a system with a default printer, and every sheet
// handed to the printer seen as laid out.
#include <QKeyEvent>

#include "support/fixture.h"
#include "tools/barcode/labelpreview.h"
#include "tools/barcode/labelprint.h"
#include "tools/barcode/labelwindow.h"

namespace wv::testing {

class LabelTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    desk_.setPrinters({Q("办公室打印机")});  // the system's default printer
    barcode::SetPageObserver([this](const barcode::LabelPage& page) { printed_.push_back(page); });
    form_ = &forms::Get<barcode::LabelWindow>();
    form_->showModeless();
  }
  void TearDown() override {
    forms::UnloadAll();
    barcode::SetPageObserver({});
    barcode::SetCurrentPrinter({});
    WindowTest::TearDown();
  }

  // Chooses a list entry with the arrow keys, as the user would.
  void pick(ComboBox* list, const QString& entry) {
    const int target = list->findText(entry);
    ASSERT_GE(target, 0) << entry.toStdString();
    list->setFocus();
    while (list->currentIndex() < target) Press(list, Qt::Key_Down);
    while (list->currentIndex() > target) Press(list, Qt::Key_Up);
    ASSERT_EQ(list->currentText(), entry);
  }
  // Replaces a text box's text by typing.
  void retype(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    Press(box, Qt::Key_Delete);
    Type(box, text);
  }
  // Chooses Code 128 and a line weight, fills the numbers and prints.
  void print(const QString& start, const QString& end) {
    if (form().Combo1->currentText().isEmpty()) pick(form().Combo1, "7-Code-128");
    if (form().Combo5->currentText().isEmpty()) pick(form().Combo5, Q("3-普通"));
    retype(form().text9, start);
    retype(form().Text11, end);
    Click(form().Command2);
  }

  barcode::LabelWindow& form() { return *form_; }
  barcode::LabelPreview* preview() const {
    return forms::Loaded<barcode::LabelPreview>() ? &forms::Get<barcode::LabelPreview>() : nullptr;
  }
  // The values of the labels of a printed sheet, in their order.
  static QStringList values(const barcode::LabelPage& page) {
    QStringList out;
    for (const auto& label : page.labels) out << label.settings.value;
    return out;
  }

  barcode::LabelWindow* form_ = nullptr;
  std::vector<barcode::LabelPage> printed_;  // every sheet handed to the printer
};

}  // namespace wv::testing
