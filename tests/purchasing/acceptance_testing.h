#pragma once
// The fixture of the acceptance tests: an employee signed in with a stored
// password, a printer, pending lines on file, and the roads through the
// acceptance windows taken with keys.
#include <QFile>

#include "datafiles/passwords.h"
#include "purchasing/acceptanceloader.h"
#include "purchasing/acceptancewindow.h"
#include "reports/framework/printingnotice.h"
#include "session/sharedstate.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {

// A pending purchase line with the fields the lists show.
inline std::string Pending(const std::string& order, const std::string& code, const std::string& name,
                           const std::string& warehouse, const std::string& quantity, const std::string& price,
                           const std::string& serial, const std::string& supplier = "S9") {
  return QuotedLine({code, warehouse, "04-02-20", order, name, "101", quantity, "01", price, "某人", serial, "08:00",
                     supplier, "C1"});
}

class AcceptanceTest : public WindowTest {
 protected:
  static constexpr const char* kPassword = "mima7";

  void SetUp() override {
    WindowTest::SetUp();
    desk_.setPrinters({"HP LaserJet"});
    SharedState& s = Shared();
    s.Label9->setText("326");
    s.Label4->setText(Q("验收员"));
    s.Label7->setText(QString::fromStdString(MakeStoredPassword(kPassword)));
    s.Label12->setText("N");
    s.Label13->setText("Y");
  }

  // A program of the program folder that writes what it was started with
  // (its folder and its argument count) into started.txt.
  void makeProgram(const std::string& name) {
    writeBytes(name, "#!/bin/sh\necho \"$PWD $#\" > started.txt.part && mv started.txt.part started.txt\n");
    QFile::setPermissions(QString::fromStdString(path(name)),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The loader, when it next opens, is confirmed by Enter on "确定(&E)" and
  // ticks until it closes itself.
  void loaderConfirms(const char* form) {
    desk_.onModal(form, [](Window& w) {
      auto& loader = static_cast<PendingLinesLoader&>(w);
      Press(loader.Command1, Qt::Key_Return);
      for (int ticks = 0; !loader.isClosed() && ticks < 100000; ++ticks) loader.timer1Tick();
    });
  }
  // The printing notice, when it next opens, closes at its timer's tick.
  void noticeTicks() {
    desk_.onModal("Form20", [](Window& w) { static_cast<PrintingNotice&>(w).timer1Tick(); });
  }
  // Types the text into the command box key by key, then one more key.
  static void typeThen(AcceptanceEntry& w, const QString& text, int key = Qt::Key_Return) {
    TypeKeys(w.Text1, text);
    Press(w.Text1, key);
  }
  // Lists the pending lines: Enter in the empty box, the loader confirmed.
  void listAll(AcceptanceEntry& w) {
    loaderConfirms(w.objectName() == "Form17" ? "Form18" : "Form83");
    Press(w.Text1, Qt::Key_Return);
  }
  // Leaves the window as a user does: Esc in the command box.
  static void leave(AcceptanceEntry& w) {
    if (!w.isClosed()) Press(w.Text1, Qt::Key_Escape);
  }
  static QStringList Listed(const AcceptanceEntry& w) { return LinesOf(w.List1); }
  // Everything the starts of programs recorded.
  QStringList startedPrograms() const {
    QStringList out;
    for (const auto& s : desk_.started()) out << s.program;
    return out;
  }
};

}  // namespace wv::testing
