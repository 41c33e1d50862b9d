// Every test program runs with the program's application object on the
// offscreen platform, its CUPS client apart from the account's printer
// options.
#include <gtest/gtest.h>

#include "desktop/application.h"
#include "support/cupsscheduler.h"

int main(int argc, char** argv) {
  wv::testing::GiveCupsClientAHomeOfItsOwn();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  wv::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
