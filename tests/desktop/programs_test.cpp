// Starting companion programs and the desktop tools.
#include <QFile>

#include "desktop/programs.h"
#include "desktop/settings.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using ProgramsTest = WindowTest;

// The first call is made while the program folder holds no such file: it must report failure and
// record no start. Once the file is there, the recorded start must carry its full path, no
// arguments and the program folder as working folder.
TEST_F(ProgramsTest, CompanionStartsByAbsolutePathFromTheProgramFolder) {
  EXPECT_FALSE(StartCompanion("help"));
  EXPECT_TRUE(desk_.started().empty());
  writeBytes("help", "#!/bin/sh\n");
  // Leaves the owner exactly read and execute permission, so the file stands as a runnable program
  // when the second call looks for it.
  QFile::setPermissions(QString::fromStdString(path("help")), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_TRUE(StartCompanion("help"));
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_EQ(desk_.started()[0].program.toStdString(), path("help"));
  EXPECT_TRUE(desk_.started()[0].arguments.isEmpty());
  EXPECT_EQ(desk_.started()[0].workingFolder.toStdString(), dir_.path().toStdString());
}

TEST_F(ProgramsTest, ToolStartsTheFirstInstalledCandidateWithoutAShell) {
  // The setting is a comma-separated list of whole command lines. The first names nothing
  // installed, so "sh -c true" is taken and split into the program and the arguments "-c" and
  // "true".
  WriteSetting("tools/Calculator", "no-such-calculator-here, sh -c true");
  EXPECT_TRUE(StartTool(Tool::Calculator));
  ASSERT_EQ(desk_.started().size(), 1u);
  // The bare "sh" has been resolved to an absolute path. Its folder differs between systems, so
  // only the start and the end of the path are compared.
  EXPECT_TRUE(desk_.started()[0].program.startsWith('/')) << desk_.started()[0].program.toStdString();
  EXPECT_TRUE(desk_.started()[0].program.endsWith("/sh"));
  EXPECT_EQ(desk_.started()[0].arguments, (QStringList{"-c", "true"}));
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(ProgramsTest, AListWrittenByHandWithOrWithoutQuotesIsReadWhole) {
  for (const char* line : {"Calculator=no-such-calculator-here, sh -c true\n",
                           "Calculator=\"no-such-calculator-here, sh -c true\"\n"}) {
    SCOPED_TRACE(line);
    // Without this the start recorded in the first round would still be there, and the second
    // round would count two.
    desk_.clearRecords();
    writeSettings(QString("[tools]\n") + line);
    EXPECT_EQ(ToolCommands(Tool::Calculator), (QStringList{"no-such-calculator-here", "sh -c true"}));
    EXPECT_TRUE(StartTool(Tool::Calculator));
    ASSERT_EQ(desk_.started().size(), 1u);
    EXPECT_TRUE(desk_.started()[0].program.endsWith("/sh"));
    EXPECT_TRUE(desk_.messages().empty());
  }
}

TEST_F(ProgramsTest, MissingToolSaysWhatToInstall) {
  WriteSetting("tools/TextEditor", "no-such-editor-a, no-such-editor-b");
  EXPECT_FALSE(StartTool(Tool::TextEditor));
  EXPECT_TRUE(desk_.started().empty());
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("本机没有安装可用作记事本的程序，请安装以下之一：no-such-editor-a、no-such-editor-b"));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
}

}  // namespace
}  // namespace wv::testing
