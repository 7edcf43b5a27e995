// One whole day of the graph's work with the core alone, as the graph window
// and the picture tool ask for it: 480 radiant steps with the colour bands
// of 361 antenna directions each, plus the 12001 radiant steps of the
// best-direction line. Target: 2.5 ms or less.
#include <benchmark/benchmark.h>

#include "core/geometry.h"
#include "core/graph.h"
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
  GraphColumnBands bands{};
  for (auto _ : st) {
    long sum = 0;
    ForEachGraphColumn([&](double) {
      ComputeGraphColumn(bands);
      for (const std::int8_t band : bands) sum += band;
      return true;
    });
    ForEachBestDirectionStep([&](double, int direction) { sum += direction; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(GraphDay)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
