// The system desktop's printer set-up and PDF printer, and Qt's own dialogs
// speaking the program's language: the set-up lists the printers the
// program prints to ("PDF" among them when a PDF folder is set) and names
// its button for choosing; a print on "PDF" is a file whose text copies as
// printed, flushed before it takes its name; the colour dialog and the
// standard buttons are in Chinese.
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "desktop/printersetup.h"
#include "desktop/qtdesktop.h"
#include "support/fixture.h"
#include "support/flushwatch.h"
#include "support/pdftext.h"

namespace wv::testing {
namespace {

TEST(PrinterSetup, ListsThePrintersWithTheCurrentOneChosenAndTakesTheOneChosen) {
  PrinterSetupDialog dialog({"Office", "Labels", "PDF"}, "Labels");
  EXPECT_EQ(dialog.windowTitle(), Q("打印机设置"));
  EXPECT_EQ(Rows(dialog.List1), (QStringList{"Office", "Labels", "PDF"}));
  EXPECT_EQ(dialog.chosen(), "Labels");
  EXPECT_EQ(dialog.Command1->text(), Q("选择(&S)"));
  EXPECT_EQ(dialog.Command2->text(), Q("取消(&C)"));
  dialog.show();
  Press(dialog.List1, Qt::Key_Down);
  EXPECT_EQ(dialog.chosen(), "PDF");
  Press(dialog.List1, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  PrinterSetupDialog unknown({"Office"}, "Gone");
  EXPECT_EQ(unknown.chosen(), "Office") << "a printer no longer installed: the first is offered";
  PrinterSetupDialog none({}, "");
  EXPECT_FALSE(none.Command1->isEnabled());
  EXPECT_EQ(none.chosen(), "");
}

class SystemPrintersTest : public WindowTest {
 protected:
  // Runs step on the set-up dialog once the desktop has opened it (looked
  // for every few milliseconds: the set-up handles events before its dialog
  // opens, as the busy pointer shows).
  void whenDialogOpens(std::function<void(PrinterSetupDialog&)> step) {
    QObject::disconnect(&poll_, nullptr, nullptr, nullptr);
    QObject::connect(&poll_, &QTimer::timeout, [this, step] {
      QWidget* open = QApplication::activeModalWidget();
      if (!open) return;
      poll_.stop();
      auto* dialog = dynamic_cast<PrinterSetupDialog*>(open);
      EXPECT_NE(dialog, nullptr) << "the set-up opened is not the program's";
      if (dialog) step(*dialog);
      else if (auto* other = qobject_cast<QDialog*>(open)) other->reject();
    });
    poll_.start(10);
  }
  // The one PDF file the PDF printer wrote in its folder, and its bytes;
  // no name unless there is exactly one and it can be read.
  struct Pdf {
    QString name;
    QByteArray bytes;
  };
  Pdf onlyPdf() const {
    const QStringList files = QDir(pdfs_.path()).entryList({"Warevane-*.pdf"}, QDir::Files);
    QFile file(QDir(pdfs_.path()).filePath(files.value(0)));
    if (files.size() != 1 || !file.open(QIODevice::ReadOnly)) return {};
    return {files[0], file.readAll()};
  }
  QTemporaryDir pdfs_;
  QtDesktop system_;
  QTimer poll_;
};

TEST_F(SystemPrintersTest, ThePdfPrinterIsListedInTheSetUpAndChosenThere) {
  writeSettings("[printing]\nPdfFolder=" + pdfs_.path() + "\n");
  ASSERT_TRUE(system_.printers().contains("PDF"));
  whenDialogOpens([&](PrinterSetupDialog& d) {
    EXPECT_EQ(Rows(d.List1), system_.printers());
    d.List1->setCurrentRow(static_cast<int>(system_.printers().indexOf("PDF")));
    Click(d.Command1);
  });
  EXPECT_EQ(system_.setUpPrinter(""), std::optional<QString>("PDF"));
  whenDialogOpens([](PrinterSetupDialog& d) {
    EXPECT_EQ(d.chosen(), "PDF");
    Press(d.List1, Qt::Key_Escape);
  });
  EXPECT_EQ(system_.setUpPrinter("PDF"), std::nullopt);
}

// The set-up asks the system for its printers under the busy pointer (a
// scheduler may be slow to answer, and Barcode's button calls it straight),
// and its dialog has the normal pointer over it.
TEST_F(SystemPrintersTest, TheSetUpAsksForThePrintersUnderTheBusyPointerAndItsDialogHasTheNormalOne) {
  class Watched : public QtDesktop {
   public:
    void busy(bool on) override {
      seen << (on ? "pointer on" : "pointer off");
      QtDesktop::busy(on);
    }
    QStringList seen;
  } system;
  writeSettings("[printing]\nPdfFolder=" + pdfs_.path() + "\n");
  whenDialogOpens([&](PrinterSetupDialog& d) {
    system.seen << "dialog";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal pointer over the dialog";
    Press(d.List1, Qt::Key_Escape);
  });
  EXPECT_EQ(system.setUpPrinter(""), std::nullopt);
  EXPECT_EQ(system.seen, QStringList({"pointer on", "pointer off", "dialog"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SystemPrintersTest, APrintOnThePdfPrinterIsAFileInTheFolderThatCopiesAsPrinted) {
  writeSettings("[printing]\nPdfFolder=" + pdfs_.path() + "\n");
  PrintJobSettings settings;
  settings.printer = "PDF";
  settings.orientation = PageOrientation::Landscape;
  auto job = system_.startPrint(settings);
  job->setFontSize(14);
  job->printLine(Q("     2001\tA100\t入日手至金\t\t01"));
  job->printLine(Q("【共打印:1条记录!】"), 83);
  ASSERT_TRUE(job->end()) << job->failure().toStdString();
  const Pdf pdf = onlyPdf();
  ASSERT_FALSE(pdf.name.isEmpty()) << "one PDF file in the folder, readable";
  EXPECT_EQ(PdfLines(pdf.bytes), (QStringList{Q("2001 A100 入日手至金 01"), Q("【共打印:1条记录!】")}));
  EXPECT_NEAR(PdfPageSizeMm(pdf.bytes).width(), 297, 0.5);

  // A folder that cannot be written: the job is not taken for printed.
  writeSettings("[printing]\nPdfFolder=" + pdfs_.path() + "/missing\n");
  auto lost = system_.startPrint(settings);
  lost->printLine("x");
  EXPECT_FALSE(lost->end());
  EXPECT_TRUE(lost->failure().startsWith(Q("无法写入文件 ") + pdfs_.path() + "/missing/Warevane-"))
      << lost->failure().toStdString();
  EXPECT_TRUE(lost->failure().endsWith(Q(".pdf：文件或文件夹不存在"))) << lost->failure().toStdString();
}

// The printed file is on the disk before it takes its name in the folder,
// and the name with it.
TEST_F(SystemPrintersTest, APrintOnThePdfPrinterIsFlushedBeforeItTakesItsNameAndItsFolderAfter) {
  writeSettings("[printing]\nPdfFolder=" + pdfs_.path() + "\n");
  PrintJobSettings settings;
  settings.printer = "PDF";
  const FlushWatch watch(pdfs_.path().toStdString());
  auto job = system_.startPrint(settings);
  job->printLine(Q("     2001\tA100\t入日手至金"));
  ASSERT_TRUE(job->end()) << job->failure().toStdString();
  const Pdf pdf = onlyPdf();
  ASSERT_FALSE(pdf.name.isEmpty()) << "one PDF file in the folder, readable";
  EXPECT_EQ(PdfLines(pdf.bytes), QStringList{Q("2001 A100 入日手至金")});
  ExpectFlushedBeforeItsName(watch, pdf.name.toStdString(), pdf.bytes.toStdString(), std::nullopt);
}

TEST_F(SystemPrintersTest, QtsOwnDialogsSpeakChinese) {
  QColorDialog colours;
  EXPECT_EQ(colours.windowTitle(), Q("选择颜色"));
  const auto* buttons = colours.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), Q("确定"));
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), Q("取消"));
}

}  // namespace
}  // namespace wv::testing
