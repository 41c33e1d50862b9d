// Sign-in checks a typed password against every employee's stored hash; with
// a hundred employees that stays well under a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "datafiles/passwords.h"

namespace wv {
namespace {

void BM_SignInOverAHundredHashedEmployees(benchmark::State& state) {
  std::vector<std::string> staff;
  for (int i = 0; i < 100; ++i) staff.push_back(MakeStoredPassword("pw" + std::to_string(i)));
  int hits = 0;
  for (auto _ : state)
    for (const std::string& stored : staff) hits += PasswordMatches("none of them", stored) ? 1 : 0;
  if (hits != 0) state.SkipWithError("a wrong password matched a stored hash");
  state.counters["goal_ms"] = 1000;
}

}  // namespace

BENCHMARK(BM_SignInOverAHundredHashedEmployees)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace wv
