#pragma once
// The desktop a report benchmark scripts, and the time from the click on a
// report window's start button to its filled preview.
#include <time.h>

#include <QString>
#include <chrono>
#include <string>

#include "benchapp.h"
#include "desktop/application.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/reportpreview.h"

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

}  // namespace wv::bench
