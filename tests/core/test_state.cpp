// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/geometry.h"
#include "core/radiant.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

TEST(State, TablesHaveTheirBounds) {
  ResetState();
  EXPECT_EQ(State.ShowerText.LBound(), 1);
  EXPECT_EQ(State.ShowerText.UBound(), 14);
  EXPECT_EQ(State.ShowerDec.UBound(), 20);
  EXPECT_EQ(State.TimeTable.UBound(), 40);
  EXPECT_EQ(State.RainbowColor.UBound(), 15);
  EXPECT_THROW(State.ShowerText(0), std::out_of_range);
  EXPECT_THROW(State.ShowerText(15), std::out_of_range);
  EXPECT_THROW(State.MonthName(13), std::out_of_range);
  EXPECT_NO_THROW(State.ShowerRA(0));
}

TEST(State, NothingSetBeforeTheFirstRun) {
  ResetState();
  EXPECT_EQ(State.Pi, 0);
  EXPECT_EQ(State.TimeTable(12), 0);
  EXPECT_EQ(State.MonthName(1), "");
}

TEST(State, RunConstantsAndTables) {
  ResetState();
  State.RadiantUpFlag = kTrue;
  SetRunConstants();
  EXPECT_EQ(State.MeteorHeight, 100);
  EXPECT_EQ(State.RadiantUpFlag, 0);
  EXPECT_DOUBLE_EQ(State.Pi, 3.141592653589793);
  EXPECT_DOUBLE_EQ(State.RadToDeg * State.DegToRad, 1);
  const double before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(State.TimeTable(m), before[m - 1]);
  EXPECT_EQ(State.TimeTable(17), 0);
  EXPECT_EQ(State.TimeTable(18), 45);
  EXPECT_EQ(State.TimeTable(19), 90);
  EXPECT_EQ(State.TimeTable(20), 135);
  for (int r : {0, 13, 14, 15, 16, 21, 40}) EXPECT_EQ(State.TimeTable(r), 0) << r;
  EXPECT_EQ(State.MonthName(12), "Dec");
  EXPECT_EQ(State.MonthName(0), "");
}

TEST(State, AngleConstantsHaveTheRunsBits) {
  ResetState();
  SetRunConstants();
  EXPECT_EQ(kPi, 4 * std::atan(1.0));
  EXPECT_EQ(State.Pi, kPi);
  EXPECT_EQ(State.RadToDeg, kRadToDeg);
  EXPECT_EQ(State.DegToRad, kDegToRad);
}

// The core's functions give before the first run (Pi, DegToRad and RadToDeg
// of the state still 0) exactly what they give after it.
TEST(State, CoreFunctionsNeedNoRunFirst) {
  const struct {
    const char* name;
    std::function<double()> f;
  } cases[] = {
      {"PathDistance JN58KH to JN41IW", [] { return PathDistance(10.875, 48.3125, 8.708333, 41.9375); }},
      {"PathDistance antipodal", [] { return PathDistance(0, 0, 180, 0); }},
      {"PathBearing JN58KH to JN41IW", [] { return PathBearing(10.875, 48.3125, 8.708333, 41.9375); }},
      {"PathBearing due west", [] { return PathBearing(0, 0, -10, 0); }},
      {"ReflectionElevation 100 km over 500 km", [] { return ReflectionElevation(100, 500); }},
      {"HourAngle", [] { return HourAngle(6.216496, 114); }},
      {"RadiantElevation", [] { return RadiantElevation(48.3125, 32.2, -0.3622); }},
      {"RadiantElevation zenith", [] { return RadiantElevation(90, 90, 0); }},
      {"RadiantAzimuth", [] { return RadiantAzimuth(48.3125, 32.2, -0.3622, 1.1789); }},
      {"RadiantAzimuth due east", [] { return RadiantAzimuth(0, 0, -1.5707963267948966, 0); }},
      {"BestDirection", [] { return static_cast<double>(BestDirection(2.2387)); }},
      {"SiderealTime", [] { return SiderealTime(1986, 12, 14, 0, 10.875); }},
  };
  for (const auto& c : cases) {
    ResetState();
    const double before = c.f();
    SetRunConstants();
    EXPECT_EQ(before, c.f()) << c.name;
  }
}

}  // namespace
