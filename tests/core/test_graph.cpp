// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/graph.h"
#include "core/radiant.h"
#include "core/state.h"
#include "tests/common/worked_case.h"

namespace {

struct BandCase {
  const char* name;
  double efficiency;
  int band;
};

TEST(Graph, EfficiencyBands) {
  const BandCase cases[] = {
      {"below the horizon", -0.1, kNoBand},
      {"zero", 0.0, kNoBand},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), kNoBand},
      {"a trace", 1e-12, 0},
      {"just under 6.25 %", 0.0312499, 0},
      {"6.25 %", 0.03125, 1},
      {"just under 50 %", 0.1249999, 3},
      {"50 %", 0.125 * 2, 8},
      {"just under 100 %", 0.4999999, 15},
      {"100 % takes the top band", 0.5, 15},
  };
  for (const auto& c : cases) EXPECT_EQ(EfficiencyBand(c.efficiency), c.band) << c.name;
}

TEST(Graph, PaletteAndScale) {
  ResetState();
  FillRainbowColors();
  EXPECT_EQ(BandColour(kNoBand), 0u);
  EXPECT_EQ(BandColour(0), 0u);          // black below the first band
  EXPECT_EQ(BandColour(15), 0x0000FFu);  // red, 0x00BBGGRR
  EXPECT_EQ(BandColour(6), 0x00FF00u);   // green
  // The scale's x runs 0, 0.2, ... 99.8: every band from 0 to 15 appears.
  std::vector<int> seen(16, 0);
  for (double x = 0; x <= 100; x += 0.2) ++seen[static_cast<std::size_t>(ScaleBand(x))];
  for (int band = 0; band < 16; ++band) EXPECT_GT(seen[static_cast<std::size_t>(band)], 0) << band;
}

// JN58KH on 14 Dec 1986 with the radiant at 07:36, +32.2°.
class GraphWalk : public ::testing::Test {
 protected:
  void SetUp() override { worked_case::PlaceRadiantAtHome(); }
};

TEST_F(GraphWalk, ColumnsCoverTheDayIn480Steps) {
  std::vector<double> hours;
  EXPECT_TRUE(ForEachGraphColumn([&](double hour) {
    hours.push_back(hour);
    return true;
  }));
  ASSERT_EQ(hours.size(), 480u);
  EXPECT_EQ(hours.front(), 0.0);
  EXPECT_NEAR(hours.back(), 23.95, 1e-9);
  EXPECT_EQ(State.RadiantUpFlag, kTrue);  // this radiant is up for part of the day
}

TEST_F(GraphWalk, AStoppedWalkLeavesTheHourWhereItStopped) {
  int visited = 0;
  EXPECT_FALSE(ForEachGraphColumn([&](double) { return ++visited < 3; }));
  EXPECT_EQ(visited, 3);
  EXPECT_NEAR(State.Hour, 0.1, 1e-12);
}

TEST_F(GraphWalk, ANeverRisingRadiantLeavesTheUpFlagClear) {
  State.Declination = -70;  // never above the horizon at 48° north
  ForEachGraphColumn([](double) { return true; });
  EXPECT_NE(State.RadiantUpFlag, kTrue);
}

TEST_F(GraphWalk, ColumnPeaksAtRightAnglesToTheRadiant) {
  State.Hour = 3;
  PlaceRadiant();
  ASSERT_GT(State.RadiantEl, 0);
  GraphColumnBands bands{};
  ComputeGraphColumn(bands);
  int best = 0;
  for (int i = 0; i < kGraphDirections; ++i)
    if (bands[static_cast<std::size_t>(i)] > bands[static_cast<std::size_t>(best)]) best = i;
  // Along the radiant's azimuth the efficiency vanishes; at right angles it
  // is greatest.
  const double along = std::fmod(State.RadiantAz * State.RadToDeg, 180.0);
  const double across = std::fmod(along + 90, 180.0);
  EXPECT_LE(bands[static_cast<std::size_t>(std::lround(along * 2))], 0);
  EXPECT_EQ(bands[static_cast<std::size_t>(std::lround(across * 2))], bands[static_cast<std::size_t>(best)]);
  EXPECT_GT(bands[static_cast<std::size_t>(best)], 0);
  EXPECT_EQ(State.Efficiency, ScatterEfficiency(State.RadiantEl, State.RadiantAz, 180 * State.DegToRad));
}

// Every band of a column is the band of ScatterEfficiency for that
// direction: over a grid of radiant positions, and for radiants whose
// efficiency falls on a band edge or on zero in some direction.
TEST(GraphColumn, BandsAreThoseOfScatterEfficiency) {
  ResetState();
  SetRunConstants();
  struct Radiant {
    double el, az;
  };
  std::vector<Radiant> radiants;
  for (int i = 0; i <= 64; ++i)
    for (int j = 0; j <= 72; ++j) radiants.push_back({-0.2 + i * 0.03, j * 2 * State.Pi / 72});
  // sin e · cos e = k / 32 with the radiant due north: the direction 90°
  // (sin 90° = 1) lies on band edge k; directions along the azimuth give 0.
  for (int k = 1; k <= 16; ++k) radiants.push_back({std::asin(k / 16.0) / 2, 0});
  radiants.push_back({0, 1});                      // on the horizon
  radiants.push_back({State.Pi / 4, State.Pi});    // 100 % at 90°
  radiants.push_back({0.3, 45 * State.DegToRad});  // along the 45° direction
  for (const Radiant& r : radiants) {
    State.RadiantEl = r.el;
    State.RadiantAz = r.az;
    GraphColumnBands bands{};
    ComputeGraphColumn(bands);
    for (int i = 0; i < kGraphDirections; ++i) {
      const double e = ScatterEfficiency(r.el, r.az, GraphDirection(i) * State.DegToRad);
      ASSERT_EQ(bands[static_cast<std::size_t>(i)], EfficiencyBand(e))
          << "el " << r.el << " az " << r.az << " direction " << GraphDirection(i);
    }
    EXPECT_EQ(State.Efficiency, ScatterEfficiency(r.el, r.az, 180 * State.DegToRad));
  }
}

TEST_F(GraphWalk, BestDirectionLineHas12001FoldedSteps) {
  int steps = 0;
  double last = -1;
  ForEachBestDirectionStep([&](double hour, int direction) {
    ++steps;
    last = hour;
    EXPECT_GE(direction, 0);
    EXPECT_LE(direction, 179);
    const double across = std::fmod(State.RadiantAz * State.RadToDeg + 90, 180.0);
    const double off = std::fabs(direction - across);
    EXPECT_TRUE(off <= 0.5 + 1e-9 || off >= 179.5 - 1e-9) << hour;
  });
  EXPECT_EQ(steps, 12001);
  EXPECT_LE(last, 24);
  EXPECT_GT(last, 23.99);
}

}  // namespace
