/*
 * Holds program-wide values as the texts of labels: the constructor creates the labels with
 * starting values, load() puts the stored initial password into Label7 and lists the printers, and
 * callers reach the one instance through Shared().
 */
#include "session/sharedstate.h"

#include "desktop/desktop.h"
#include "session/initialpassword.h"

namespace wv {

SharedState::SharedState() : Window("Form6") {
  // Each label gets the same place and size, since only its text matters.
  auto label = [this](const char* name, const QString& initial = {}) {
    Label* l = add<Label>(name, 0, 0, 1500, 255);
    l->setText(initial);
    return l;
  };
  Label9 = label("Label9", "326");
  Label4 = label("Label4", QString::fromUtf8(kPlaceholderOperator));
  Label10 = label("Label10", "A");
  Label7 = label("Label7");
  Label11 = label("Label11", "Y");
  Label12 = label("Label12", "Y");
  Label13 = label("Label13", "Y");
  Label15 = label("Label15", "Y");
  Label2 = label("Label2");
  Label6 = label("Label6");
  Label16 = label("Label16");
  Label18 = label("Label18");
  Label19 = label("Label19");
  Label20 = label("Label20");
  Label24 = label("Label24");
  Label26 = label("Label26");
  Label28 = label("Label28", "Operate.lgr");
  List1 = add<ListBox>("List1", 0, 0, 1500, 1000);
  Image1 = add<ImageBox>("Image1", 0, 0, 7080, 705);
  Image1->setPicture(":/pictures/logo.png");
}

void SharedState::load() {
  Label7->setText(QString::fromStdString(InitialPasswordStored()));
  refreshPrinters();
}

void SharedState::refreshPrinters() {
  // Emptied first, so a second call does not list a printer twice.
  List1->clearList();
  for (const QString& name : TheDesktop().printers()) List1->addItem(name);
}

SharedState& Shared() { return forms::Get<SharedState>(); }

}  // namespace wv
