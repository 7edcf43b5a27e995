// One whole day of the graph's work with the core alone: 480 radiant steps
// with 361 efficiencies each, plus the 12001 radiant steps of the
// best-direction line.
#include <benchmark/benchmark.h>

#include "core/geometry.h"
#include "core/radiant.h"
#include "core/state.h"

namespace {

void SetUpDay() {
  ResetState();
  SetRunConstants();
  State.HomeLon = LocatorLongitude("JN58KH");
  State.HomeLat = LocatorLatitude("JN58KH");
  State.RightAscension = 114;
  State.Declination = 32.2;
  State.RunYear = 1986;
  State.RunMonth = 12;
  State.RunDay = 14;
}

void GraphDay(benchmark::State& st) {
  SetUpDay();
  for (auto _ : st) {
    double sum = 0;
    State.Hour = 0;
    for (int column = 0; column < 480; ++column) {
      PlaceRadiant();
      for (int a = 0; a <= 360; ++a) {
        State.Efficiency = ScatterEfficiency(State.RadiantEl, State.RadiantAz, a * 0.5 * State.DegToRad);
        sum += State.Efficiency;
      }
      State.Hour += 0.05;
    }
    State.Hour = 0;
    for (int step = 0; step < 12001; ++step) {
      PlaceRadiant();
      sum += BestDirection(State.RadiantAz);
      State.Hour += 0.002;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(GraphDay)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
