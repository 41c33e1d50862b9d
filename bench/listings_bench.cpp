// The product listing over a product file of 100,000 products: the click
// on its confirm button to the filled preview (every product listed, as the
// window opens), beside a plain read() of the same file (x_read); and the
// window's opening, which reads the file (opening_ms, and on its own).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "benchapp.h"
#include "benchfiles.h"
#include "benchpreview.h"
#include "datafiles/datafolder.h"
#include "desktop/application.h"
#include "desktop/desktop.h"
#include "desktop/scripteddesktop.h"
#include "reports/listings/productlisting.h"

namespace {

constexpr int kProducts = 100'000;
const char* const kNames[] = {"螺丝", "垫片", "扳手", "电钻", "胶带", "手套", "灯泡", "插座"};
const char* const kWarehouses[] = {"A", "B", "C", "D"};

double readSeconds = 0;

std::vector<std::string> ProductFields(int i) {
  const std::string code = std::to_string(100000 + i);
  return {code, std::string(kNames[i % 8]) + std::to_string(i % 1000), "69" + code, "0" + std::to_string(1 + i % 5),
          std::to_string(1 + i % 90) + ".50", "02", "3", "01", "1", std::string(1, static_cast<char>('A' + i % 3)),
          "S", "D1", "5", "50", "C" + std::to_string(10 + i % 50), "S01", kWarehouses[i % 4],
          i % 3 ? "" : kWarehouses[(i + 1) % 4], "", "", "4.00"};
}

// The data folder with its product file, and the scripted desktop the
// listing shows its preview on, made on first use.
struct ListingFolder {
  ListingFolder() : folder("listings") {
    wv::bench::EnsureApplication();
    wv::Desktop* before = &wv::TheDesktop();
    wv::SetUpApplication(desk, QString::fromStdString(folder.path()));
    wv::InstallDesktop(before);
    wv::bench::BenchFolder::Enter in(folder);
    wv::bench::WriteRecords("Stockpile.lgr", kProducts, ProductFields);
    readSeconds = wv::bench::BestOf(5, [] { wv::bench::PlainRead("Stockpile.lgr"); });
    std::printf("Product file: %d products; a plain read() takes %.2f ms.\n"
                "x_read = the listing's time divided by that.\n",
                kProducts, readSeconds * 1e3);
  }
  wv::bench::BenchFolder folder;
  wv::ScriptedDesktop* desk = new wv::ScriptedDesktop;  // kept, as an installed desktop is
};

ListingFolder& Folder() {
  static ListingFolder folder;
  return folder;
}

// Works on the listing's folder and desktop while it lives.
struct InListing {
  InListing() : in(Folder().folder), before(&wv::TheDesktop()) { wv::InstallDesktop(Folder().desk); }
  ~InListing() {
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    wv::InstallDesktop(before);
  }
  wv::bench::BenchFolder::Enter in;
  wv::Desktop* before;
};

void BM_ProductListingOpen100k(benchmark::State& state) {
  InListing listing;
  double seconds = 0;
  for (auto _ : state) {
    seconds += wv::bench::Seconds([] { wv::forms::Get<wv::ProductListing>(); });
    state.PauseTiming();
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
}

void BM_ProductListing100k(benchmark::State& state) {
  ListingFolder& f = Folder();
  const int lines = wv::bench::TimeReportRuns(
      state, {.folder = f.folder.path(), .desk = f.desk, .readSeconds = readSeconds, .linesCounter = true},
      []() -> wv::ProductListing& { return wv::forms::Get<wv::ProductListing>(); },
      [](wv::ProductListing& w) { return w.Command1; });
  if (lines != kProducts + 8) state.SkipWithError("not every product was listed");
}

BENCHMARK(BM_ProductListingOpen100k)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProductListing100k)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
