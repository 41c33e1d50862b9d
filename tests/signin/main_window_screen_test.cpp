// The main window drawn by a real X server: the test starts Xvfb, runs this
// program again on it as a second process (the disabled test below), and
// looks at the picture that process grabbed from the screen.
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include "signin/mainwindow.h"
#include "support/fixture.h"
#include "support/xserver.h"

namespace wv::testing {
namespace {

// Distinct colours in a rectangle of the image.
int Colours(const QImage& image, const QRect& area) {
  QSet<QRgb> seen;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) seen.insert(image.pixel(x, y));
  return seen.size();
}

// Characters of text that no installed font can draw.
int MissingGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0, glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (quint32 glyph : run.glyphIndexes()) {
      ++glyphs;
      missing += glyph == 0;
    }
  return glyphs == 0 ? static_cast<int>(text.size()) : missing;
}

TEST(MainWindowScreenTest, MenuBarIsDrawnWithItsChineseCaptions) {
  XServer server;
  QString whyNot;
  const QString display = server.start(&whyNot);
  if (display.isEmpty()) GTEST_SKIP() << whyNot.toStdString() << ", so the main window cannot be drawn on a real X server";

  const QString shot = QCoreApplication::applicationDirPath() + "/mainwindow-screen.png";
  QFile::remove(shot);
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("WV_SCREENSHOT", shot);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_MainWindowOnX.*"});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = QString::fromUtf8(child.readAll());
  ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
  ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();

  // The grabbed picture: a light menu bar with dark writing on it, above the
  // coloured background.
  QImage image(shot);
  ASSERT_FALSE(image.isNull()) << shot.toStdString();
  const int bar = out.section("MENUBAR:", 1).section('\n', 0, 0).trimmed().toInt();
  ASSERT_GT(bar, 10) << out.toStdString();
  EXPECT_GT(Colours(image, QRect(0, 0, image.width() / 2, bar)), 8) << "the captions are drawn";
  EXPECT_EQ(image.pixelColor(40, bar + 100), QColor(73, 107, 122)) << "the background";
}

// The part that runs on the X server.
class DISABLED_MainWindowOnX : public WindowTest {};

TEST_F(DISABLED_MainWindowOnX, GrabsTheWindow) {
  const QString shot = qEnvironmentVariable("WV_SCREENSHOT");
  ASSERT_FALSE(shot.isEmpty());
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  writeLines("Unitage.lgr", {"\"01\",\"个\""});  // no first-run notice over the window
  MainWindow& w = forms::Get<MainWindow>();
  w.showModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::qWait(500);
  QStringList captions;
  for (QAction* a : w.menuBar->actions()) {
    captions << a->text();
    const QRect r = w.menuBar->actionGeometry(a);
    EXPECT_TRUE(r.isValid() && r.width() > 20) << a->text().toStdString() << " is not laid out in the bar";
  }
  EXPECT_EQ(captions, (QStringList{Q("基本设置(&Z)"), Q("采购管理(&Q)"), Q("出库管理(&O)"), Q("入库验收(&Y)"),
                                   Q("商品编辑(&E)"), Q("报表管理(&B)"), Q("帮助工具(&H)"), Q("退出系统(&C)")}));
  // Every character of the captions has a glyph in the fonts the bar draws
  // with: no empty boxes in place of the Chinese.
  for (QAction* a : w.menuBar->actions()) {
    const QString text = QString(a->text()).remove('&');
    EXPECT_EQ(MissingGlyphs(text, w.menuBar->font()), 0) << text.toStdString();
  }
  EXPECT_GT(MissingGlyphs(QString::fromUcs4(U"\U0010FFFD"), w.menuBar->font()), 0) << "the glyph check itself";
  QImage image = w.screen()->grabWindow(w.winId()).toImage();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(image.save(shot));
  // Each caption's own rectangle holds writing, not one flat colour.
  for (QAction* a : w.menuBar->actions()) {
    const QRect r = w.menuBar->actionGeometry(a).translated(w.menuBar->pos());
    EXPECT_GT(Colours(image, r), 4) << a->text().toStdString() << " is not drawn";
  }
  printf("MENUBAR:%d\n", w.menuBar->height());
  fflush(stdout);
}

}  // namespace
}  // namespace wv::testing
