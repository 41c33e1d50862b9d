// The order proposal reader over 200,000 notes, each with a remark: from
// the start (the main window's 采购建议书) to the reader shown and drawn,
// beside a plain read() of the same notes file (x_read).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchfiles.h"
#include "benchpreview.h"
#include "reports/purchase/expensereport.h"

namespace {

constexpr int kNotes = 200'000;
const char* const kNotesFile = "Append.lgr";
double readSeconds = 0;
wv::ScriptedDesktop* desk = nullptr;

// Append layout: order, purchaser, order date, freight, vehicle, delivery, remark.
std::vector<std::string> NoteFields(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  return {std::to_string(2000 + i), "101", date, std::to_string(i % 90) + ".5", "沪A" + std::to_string(i % 1000),
          "汽运", "第" + std::to_string(i) + "单：三单合并为一单，价格高于上次"};
}

const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("proposals");
    desk = wv::bench::StartDesktop(made.path());
    readSeconds = wv::bench::WriteTimedRecords("Notes file", kNotesFile, kNotes, NoteFields);
    return made.path();
  }();
  return folder;
}

void BM_ProposalReader200000(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string before = wv::DataFolder();
  const std::string& folder = Folder();
  wv::InstallDesktop(desk);
  wv::SetDataFolder(folder);
  wv::Shared().Label10->setText("A");  // level A, not a trainee: the reader's right
  wv::Shared().Label12->setText("N");
  double seconds = 0;
  int blocks = 0;
  for (auto _ : state) {
    Clock::time_point start;
    desk->onModal("Form79", [&](wv::Window& w) {
      wv::bench::UntilDrawn(w);
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      blocks = (static_cast<wv::ProposalReader&>(w).Text1->listCount() - 1) / 6;
      static_cast<wv::ProposalReader&>(w).Command2->click();
    });
    start = Clock::now();
    if (wv::Window* reader = wv::StartProposalReader()) reader->showModal();
    state.PauseTiming();
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
  wv::SetDataFolder(before);
  if (blocks != kNotes) state.SkipWithError("not every note's block was shown");
  const auto n = static_cast<double>(state.iterations());
  state.counters["start_to_shown_ms"] = seconds / n * 1e3;
  state.counters["x_read"] = seconds / n / readSeconds;
}

BENCHMARK(BM_ProposalReader200000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
