#pragma once
// The desktop a report benchmark scripts, and the time from the click on a
// report window's start button to its filled preview, or from a user's
// action to the window it opens.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QString>
#include <chrono>
#include <string>
#include <type_traits>

#include "benchapp.h"
#include "datafiles/datafolder.h"
#include "desktop/application.h"
#include "desktop/desktop.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"

namespace wv::bench {

// The application and the scripted desktop set up on the data folder
// `folder` as the program sets up its own.  The desktop is kept to the end
// of the program, as an installed desktop is.
inline ScriptedDesktop* StartDesktop(const std::string& folder) {
  EnsureApplication();
  auto* desk = new ScriptedDesktop;
  SetUpApplication(desk, QString::fromStdString(folder));
  return desk;
}

// The processor time of the calling thread, in seconds.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Handles what showing a window has posted and paints it, as the user sees
// it appear: the time to a shown window ends here.
inline void UntilDrawn(QWidget& window) {
  QApplication::processEvents();
  window.repaint();
}

struct PreviewTiming {
  double seconds = 0;  // from the click to the shown preview, on the clock
  double cpu = 0;      // the same in processor time of this thread
  int lines = 0;       // the lines of the preview's portrait copy
};

// Shows the report window `w`; in its modal step `prepare(w)` sets its boxes
// and gives its start button, whose click starts the clock; the preview's
// step stops it and closes the preview.
template <class W, class Prepare>
PreviewTiming ClickToPreview(ScriptedDesktop& desk, W& w, Prepare prepare) {
  using Clock = std::chrono::steady_clock;
  PreviewTiming out;
  Clock::time_point start;
  double cpuStart = 0;
  desk.onModal(w.objectName(), [&](Window&) {
    auto* button = prepare(w);
    start = Clock::now();
    cpuStart = ThreadSeconds();
    button->click();
  });
  desk.onModal("Form35", [&](Window& p) {
    out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    out.cpu = ThreadSeconds() - cpuStart;
    out.lines = static_cast<ReportPreview&>(p).List1->listCount();
    p.close();
  });
  w.showModal();
  return out;
}

// Where a report benchmark runs and what its counters are given as.
struct ReportBench {
  std::string folder;                      // the data folder of its files
  ScriptedDesktop* desk = nullptr;         // the desktop set up on it
  double readSeconds = 0;                  // a plain read of the report's files
  const char* openingCounter = "opening_ms";
  bool linesCounter = false;               // preview_lines
  bool cpuCounter = false;                 // click_cpu_ms
};

// Each run of `state` opens the report window with `open()` (which reads
// its file), timed apart and outside the benchmark's own time, with the
// shared state loaded as the program keeps it; then times
// the click from `prepare(w)` to the filled preview (ClickToPreview), and
// unloads every window outside the time.  Sets click_to_preview_ms, x_read
// (beside bench.readSeconds), the opening's counter and those asked for;
// gives the lines of the last preview.
template <class Open, class Prepare>
int TimeReportRuns(benchmark::State& state, const ReportBench& bench, Open open, Prepare prepare) {
  using Clock = std::chrono::steady_clock;
  using W = std::remove_reference_t<decltype(open())>;
  const std::string before = DataFolder();
  InstallDesktop(bench.desk);
  SetDataFolder(bench.folder);
  int lines = 0;
  double seconds = 0, opening = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto opened = Clock::now();
    W& w = open();
    opening += std::chrono::duration<double>(Clock::now() - opened).count();
    Shared();  // loaded, as the program has it from the sign-in on
    state.ResumeTiming();
    const PreviewTiming t = ClickToPreview(*bench.desk, w, prepare);
    state.PauseTiming();
    seconds += t.seconds;
    cpu += t.cpu;
    lines = t.lines;
    forms::UnloadAll();
    forms::FlushClosed();
    state.ResumeTiming();
  }
  SetDataFolder(before);
  const auto n = static_cast<double>(state.iterations());
  if (bench.linesCounter) state.counters["preview_lines"] = lines;
  state.counters["click_to_preview_ms"] = seconds / n * 1e3;
  if (bench.cpuCounter) state.counters["click_cpu_ms"] = cpu / n * 1e3;
  state.counters[bench.openingCounter] = opening / n * 1e3;
  state.counters["x_read"] = seconds / n / bench.readSeconds;
  return lines;
}

// Each run of `state` times an opening at scale, from the user's action to
// the window `name` shown and drawn: prepare() sets the run up outside the
// time (windows are unloaded between runs, the shared state with them);
// act(clock) sets the clock going (clock = Clock::now()) where the user
// acts and leads to the window shown modally, whose step draws it
// (UntilDrawn), stops the clock and hands it to shown(w) to read and close.
// Sets bench.openingCounter (ms) and x_read beside bench.readSeconds; a run
// in which the window did not show fails the benchmark.
template <class Prepare, class Act, class Shown>
void TimeOpeningRuns(benchmark::State& state, const ReportBench& bench, const char* name, Prepare prepare, Act act,
                     Shown shown) {
  using Clock = std::chrono::steady_clock;
  const std::string before = DataFolder();
  InstallDesktop(bench.desk);
  SetDataFolder(bench.folder);
  double seconds = 0;
  benchmark::IterationCount shownRuns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    Clock::time_point start;
    bench.desk->onModal(name, [&](Window& w) {
      UntilDrawn(w);
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      ++shownRuns;
      shown(w);
    });
    act(start);
    state.PauseTiming();
    forms::UnloadAll();
    forms::FlushClosed();
    state.ResumeTiming();
  }
  SetDataFolder(before);
  if (shownRuns != state.iterations()) state.SkipWithError("the window did not show in every run");
  const auto n = static_cast<double>(state.iterations());
  state.counters[bench.openingCounter] = seconds / n * 1e3;
  state.counters["x_read"] = seconds / n / bench.readSeconds;
}

}  // namespace wv::bench
