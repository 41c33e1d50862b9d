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
  const std::string& folder = Folder();
  int blocks = 0;
  wv::bench::TimeOpeningRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = readSeconds, .openingCounter = "start_to_shown_ms"},
      "Form79",
      [] {
        wv::Shared().Label10->setText("A");  // level A, not a trainee: the reader's right
        wv::Shared().Label12->setText("N");
      },
      [](std::chrono::steady_clock::time_point& start) {
        start = std::chrono::steady_clock::now();
        if (wv::Window* reader = wv::StartProposalReader()) reader->showModal();
      },
      [&](wv::Window& w) {
        auto& reader = static_cast<wv::ProposalReader&>(w);
        blocks = (reader.Text1->listCount() - 1) / 6;
        reader.Command2->click();
      });
  if (blocks != kNotes) state.SkipWithError("not every note's block was shown");
}

BENCHMARK(BM_ProposalReader200000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
