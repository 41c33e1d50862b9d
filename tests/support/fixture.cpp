/*
 * Gives each test a fresh data folder, reads and writes files there as bytes or as code page 936
 * text, and drives widgets with synthetic input. DataFolderTest points the data-file layer at the
 * folder and gathers the problems it reports. WindowTest builds on that with the scripted desktop
 * and a settings file, and on the way out takes windows and desktop down before the folder's
 * notices. The free functions keep no state of their own: they act on the widget they are given or
 * measure it.
 */
#include "support/fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/passwords.h"
#include "desktop/application.h"
#include "desktop/linelist.h"
#include "desktop/settings.h"
#include "support/messagetexts.h"

namespace wv::testing {

namespace {
QString MemoryFolderTemplate() {
  const QString base = QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath();
  // QTemporaryDir replaces the XXXXXX with letters that make the name unique, so tests running
  // side by side do not share a folder.
  return base + "/warevane-test-XXXXXX";
}
}  // namespace

std::map<std::string, std::string> FolderFiles(const QString& folder) {
  std::map<std::string, std::string> files;
  // Subfolders and hidden files are not listed.
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    if (name == kLockFileName) continue;
    QFile file(folder + "/" + name);
    // A file that cannot be opened is left out of the map, so to the caller it looks the same as a
    // missing one.
    if (file.open(QIODevice::ReadOnly)) files[name.toStdString()] = file.readAll().toStdString();
  }
  return files;
}

DataFolderTest::DataFolderTest(InMemory) : dir_(MemoryFolderTemplate()) {}

void DataFolderTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  SetDataFolder(dir_.path().toStdString());
  DataNotices notices;
  // The callback holds this fixture's address, which is why TearDown puts empty notices in its
  // place before the fixture is destroyed.
  notices.problem = [this](const std::string& text) { problems_.push_back(text); };
  SetDataNotices(notices);
}

void DataFolderTest::TearDown() { SetDataNotices({}); }

std::string DataFolderTest::path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

std::string DataFolderTest::readBytes(const std::string& name) const {
  // A missing file reads as an empty string; exists() tells the two apart.
  std::ifstream in(path(name), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void DataFolderTest::writeBytes(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Tested by opening for reading, so a file without read permission counts as absent.
bool DataFolderTest::exists(const std::string& name) const { return std::ifstream(path(name)).good(); }

std::string DataFolderTest::readText(const std::string& name) const {
  auto text = FromCp936(readBytes(name));
  EXPECT_TRUE(text.has_value()) << name << " is not code page 936";
  // A failed conversion is recorded as a test failure, and the test goes on with empty text.
  return text.value_or("");
}

std::vector<std::string> DataFolderTest::readLines(const std::string& name) const {
  std::vector<std::string> lines;
  std::string text = readText(name);
  size_t pos = 0;
  // "a\r\n\r\nb\r\n" gives "a", "" and "b"; an empty file gives no lines. The line end closes a
  // line, so nothing is added after the last one.
  while (pos < text.size()) {
    size_t nl = text.find("\r\n", pos);
    EXPECT_NE(nl, std::string::npos) << name << ": last line without CR LF";
    // The unfinished last line is still returned, and pos then lands past the end, which stops the
    // loop.
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(pos, nl - pos));
    pos = nl + 2;
  }
  return lines;
}

void DataFolderTest::writeLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const auto& l : lines) {
    auto raw = ToCp936(l);
    EXPECT_TRUE(raw.has_value());
    // A line that cannot be converted is written empty, so the lines after it keep their
    // positions.
    bytes += raw.value_or("") + "\r\n";
  }
  writeBytes(name, bytes);
}

void WindowTest::SetUp() {
  // The folder has to exist first: the application setup and the settings file below both use its
  // path.
  DataFolderTest::SetUp();
  desk_.setFaultReporter([](const QString& fault) { ADD_FAILURE() << "scripted desktop: " << fault.toStdString(); });
  // Message boxes are checked against the registered texts as they are shown, without the test
  // asking for it.
  desk_.setMessageObserver(ExpectRegisteredForm);
  SetUpApplication(&desk_, dir_.path());
  // Keep the data-file layer's notices visible to the test as message boxes.
  writeSettings();
}

void WindowTest::TearDown() {
  // Windows are unloaded while the desktop is still installed. After that, whatever the test
  // queued and the program never used counts as a failure.
  forms::UnloadAll();
  EXPECT_TRUE(desk_.leftOver().isEmpty()) << "queued and never used: " << desk_.leftOver().join(", ").toStdString();
  // desk_ is destroyed with the fixture, so it is uninstalled before then.
  InstallDesktop(nullptr);
  DataFolderTest::TearDown();
}

std::vector<QString> WindowTest::messageTexts() const {
  std::vector<QString> out;
  for (const auto& m : desk_.messages()) out.push_back(m.text);
  return out;
}

void WindowTest::writeSettings(const QString& extra) const {
  std::ofstream out(path("Warevane.ini"), std::ios::binary | std::ios::trunc);
  // The file is replaced as a whole. extra comes after the [signin] lines, so a key in it belongs
  // to that section unless extra opens one of its own.
  out << "[signin]\nInitialPassword=\"" << MakeStoredPassword("8") << "\"\n" << extra.toStdString();
}

void Type(QWidget* widget, const QString& text) {
  // ASCII goes in as key presses; other text (Chinese) arrives as it does
  // from an input method, as committed text.
  qsizetype i = 0;
  while (i < text.size()) {
    // Splits the text into stretches of one kind: "ab中文c" becomes the keys a and b, one commit of
    // "中文", then the key c. Both halves of a surrogate pair are above 0x80, so a pair is not
    // split.
    const bool ascii = text[i].unicode() < 0x80;
    qsizetype j = i;
    while (j < text.size() && (text[j].unicode() < 0x80) == ascii) ++j;
    const QString chunk = text.mid(i, j - i);
    if (ascii) {
      QTest::keyClicks(widget, chunk);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(chunk);
      // sendEvent delivers before it returns, so the event may live on the stack and the chunks
      // arrive in order.
      QApplication::sendEvent(widget, &commit);
    }
    i = j;
  }
}

void TypeKeys(QWidget* widget, const QString& text) {
  // Going by code points keeps a character outside the basic plane in one key event instead of two
  // halves.
  for (char32_t c : text.toUcs4()) {
    QString ch = QString::fromUcs4(&c, 1);
    if (c < 0x80)
      QTest::keyClicks(widget, ch);
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, ch, Qt::NoModifier);
  }
}

void Paste(QWidget* widget, const QString& text) {
  // The text stays on the clipboard afterwards, in place of what was there.
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

QStringList Rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QStringList LinesOf(const LineList* list) { return QStringList(list->lines().begin(), list->lines().end()); }

// The point lies just inside the viewport's corner; with no row there, as in an empty list, the
// result is -1.
int TopRow(const QAbstractItemView* list) { return list->indexAt(QPoint(1, 1)).row(); }

bool ShowsRow(const QAbstractItemView* list, int row) {
  // A row that is partly in view counts as shown.
  return list->viewport()->rect().intersects(list->visualRect(list->model()->index(row, 0)));
}

void ExpectCentred(QWidget& w) {
  ASSERT_TRUE(w.isVisible()) << w.objectName().toStdString();
  const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
  // The frame geometry is used so that the title bar and borders, where there are any, count
  // towards the middle.
  const QPoint middle = w.frameGeometry().center();
  // Halving odd sizes moves the middle by a pixel.
  EXPECT_TRUE(std::abs(middle.x() - screen.x()) <= 2 && std::abs(middle.y() - screen.y()) <= 2)
      << w.objectName().toStdString() << " middle " << middle.x() << "," << middle.y() << " screen " << screen.x()
      << "," << screen.y();
}

void ExpectWholeMenuBar(QWidget& window) {
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr) << window.objectName().toStdString();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_GE(bar->height(), bar->sizeHint().height()) << window.objectName().toStdString();
  EXPECT_EQ(bar->width(), window.width());
  const QList<QAction*> entries = bar->actions();
  ASSERT_FALSE(entries.isEmpty());
  for (QAction* entry : entries) {
    const QRect shown = bar->actionGeometry(entry);
    EXPECT_FALSE(shown.isEmpty()) << entry->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(shown)) << entry->text().toStdString();
  }
  // Qt's own object name for the chevron button. A menu bar without one passes.
  if (auto* chevron = bar->findChild<QToolButton*>("qt_menubar_ext_button")) {
    EXPECT_FALSE(chevron->isVisible()) << window.objectName().toStdString();
  }
  // Direct children only, so that a deeper widget of the same name is not measured by mistake;
  // windows without a client area skip the check.
  if (auto* client = window.findChild<QWidget*>("client", Qt::FindDirectChildrenOnly)) {
    EXPECT_GE(client->y(), bar->y() + bar->height());
  }
}

void Press(QWidget* widget, int key, Qt::KeyboardModifiers mods) {
  QTest::keyClick(widget, static_cast<Qt::Key>(key), mods);
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

void DblClick(QWidget* widget) {
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

}  // namespace wv::testing
