// SPDX-License-Identifier: GPL-3.0-or-later
// The report tool's season work with its own engine: a year's plan (366 full
// day runs, report text and numbers included) for one path and shower, and
// the year's peaks of the shipped shower file with and without a path.
#include <benchmark/benchmark.h>

#include "bench/shipped_showers.h"
#include "planner/season.h"
#include "core/showers.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

void YearPlan(benchmark::State& st) {
  SetShortDatePattern("yyyy-MM-dd");
  const auto showers = ShippedShowers();
  DayInput input{"JN58KH", "JN41IW", 0, std::nullopt, std::nullopt, FindShower(showers, "GEM")};
  const auto days = DaysBetween({2024, 1, 1}, {2024, 12, 31});  // 366
  for (auto _ : st) {
    std::vector<PlanLine> lines;
    for (const auto& d : days) {
      DayRun run;
      RunDay(input, d, run);
      lines.push_back(PlanFromDay(run.numbers));
    }
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(YearPlan)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void Peaks(benchmark::State& st) {
  SetShortDatePattern("yyyy-MM-dd");
  const auto showers = ShippedShowers();
  for (auto _ : st) benchmark::DoNotOptimize(YearPeaks(showers, 2025, nullptr).data());
}
BENCHMARK(Peaks)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void PeaksWithPath(benchmark::State& st) {
  SetShortDatePattern("yyyy-MM-dd");
  const auto showers = ShippedShowers();
  DayInput path{"JN58KH", "JN41IW", 0, std::nullopt, std::nullopt, nullptr};
  for (auto _ : st) benchmark::DoNotOptimize(YearPeaks(showers, 2025, &path).data());
}
BENCHMARK(PeaksWithPath)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
