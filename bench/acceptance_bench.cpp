// The acceptance list over 100,000 pending lines: from Enter in the empty
// command box, through the loader's question and its ticks, to the filled
// list with every amount, beside a plain read() of the same file (x_read).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchapp.h"
#include "benchfiles.h"
#include "benchpreview.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/record.h"
#include "desktop/application.h"
#include "desktop/scripteddesktop.h"
#include "purchasing/acceptanceloader.h"
#include "purchasing/acceptancewindow.h"

namespace {

// Times the filling of the acceptance window's list from a generated file of pending lines. The
// first call of Folder() makes the file, the desktop and the read time that the benchmark then
// depends on. Each run scripts both modal windows before the first is shown, and the second script
// runs inside the key press that the first one times.
constexpr int kLines = 100'000;
using Clock = std::chrono::steady_clock;
double readSeconds = 0;
wv::ScriptedDesktop* desk = nullptr;

// Three neighbouring lines share the first field and differ in the second, so that pair is unique:
// i = 7 gives "100002", "02", quantity "8" and price "7.5".
std::vector<std::string> LineFields(int i) {
  return {std::to_string(100000 + i / 3), "0" + std::to_string(1 + i % 3), "04-03-01", std::to_string(2000 + i / 20),
          "螺丝" + std::to_string(i), "101", std::to_string(1 + i % 50), "01", std::to_string(i % 90) + ".5", "操作员",
          std::to_string(1000 + i), "09:05", "S" + std::to_string(i % 300), std::to_string(1 + i % 20)};
}

const std::string& Folder() {
  // Runs once; the inner static keeps the folder on disk until the program ends.
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("acceptance");
    desk = wv::bench::StartDesktop(made.path());
    readSeconds = wv::bench::WriteTimedRecords("Pending-line file", "Stodata.lgr", kLines, LineFields);
    return made.path();
  }();
  return folder;
}

// sendEvent returns only after the key is handled, so a clock around this call covers all the work
// the key sets off.
void Key(QWidget* to, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
}

void BM_AcceptanceList100000(benchmark::State& state) {
  const std::string before = wv::DataFolder();  // the other benchmarks' files stay where they were
  wv::SetDataFolder(Folder());
  int listed = 0;
  double seconds = 0;
  for (auto _ : state) {
    wv::AcceptanceWindow& w = wv::forms::Get<wv::AcceptanceWindow>();
    desk->onModal("Form17", [&](wv::Window&) {
      const auto start = Clock::now();
      Key(w.Text1, Qt::Key_Return, "\r");
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      listed = w.List1->listCount();
      Key(w.Text1, Qt::Key_Escape, "\x1b");
    });
    desk->onModal("Form18", [](wv::Window& win) {
      auto& loader = static_cast<wv::AcceptanceLoader&>(win);
      // Ticking by hand keeps the timer's waiting time out of the figure.
      loader.Command1->click();
      while (!loader.isClosed()) loader.timer1Tick();
    });
    w.showModal();
    wv::forms::FlushClosed();
  }
  if (listed != kLines) state.SkipWithError("not every line was listed");
  state.counters["listed"] = listed;
  // Only the key press counts here, not the window's opening: 1.5 s over 3 runs beside a 0.005 s
  // read gives 100.
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
  wv::SetDataFolder(before);
}

BENCHMARK(BM_AcceptanceList100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
