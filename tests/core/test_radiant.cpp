// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/convert.h"
#include "core/geometry.h"
#include "core/radiant.h"
#include "core/state.h"
#include "tests/common/worked_case.h"

namespace {

class Radiant : public ::testing::Test {
 protected:
  // JN58KH, own shower 07:36 / 32.2, 14 December 1986.
  void SetUp() override { worked_case::PlaceRadiantAtHome(); }
  static double Percent(double e) { return Nearest(e * 200); }
};

TEST_F(Radiant, WorkedHours) {
  const struct {
    double hour;
    const char* sidereal;
    double ha_deg, el_deg, az_deg;
  } cases[] = {
      {0, "6.216496", -20.75256, 67.5488402, 128.2682186},
      {23, "5.279469", -34.807965, 59.3189552, 108.8018286},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    State.Hour = c.hour;
    PlaceRadiant();
    EXPECT_EQ(State.SiderealText, c.sidereal);
    EXPECT_NEAR(State.HourAngleRad * State.RadToDeg, c.ha_deg, 1e-6);
    EXPECT_NEAR(State.RadiantEl * State.RadToDeg, c.el_deg, 1e-7);
    EXPECT_NEAR(State.RadiantAz * State.RadToDeg, c.az_deg, 1e-7);
  }
}

TEST_F(Radiant, ReportEfficienciesAndBestDirection) {
  const double mid_lon = 10.875 + (LocatorLongitude("JN41IW") - 10.875) / 2;
  const double mid_lat = 48.3125 + (41.9375 - 48.3125) / 2;
  EXPECT_NEAR(mid_lon, 9.791667, 1e-6);
  EXPECT_NEAR(mid_lat, 45.125, 1e-12);
  const double mid_dir = PathBearing(10.875, 48.3125, mid_lon, mid_lat);
  EXPECT_NEAR(mid_dir * State.RadToDeg, 193.513, 0.0005);

  const struct {
    double hour;
    int p[5];
    int best;
  } cases[] = {
      {0, {55, 70, 44, 8, 64}, 38},
      {23, {83, 79, 28, 39, 87}, 19},
      {17, {10, 0, 11, 15, 8}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    State.Hour = c.hour;
    PlaceRadiant();
    const double dirs[5] = {0, 45 * State.DegToRad, 90 * State.DegToRad, 135 * State.DegToRad, mid_dir};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Percent(ScatterEfficiency(State.RadiantEl, State.RadiantAz, dirs[i])), c.p[i]) << "column " << i;
    if (c.best >= 0) {
      EXPECT_EQ(BestDirection(State.RadiantAz), c.best);
    }
  }
}

TEST_F(Radiant, BelowTheHorizonFrom11To16) {
  for (int h = 11; h <= 16; ++h) {
    State.Hour = h;
    PlaceRadiant();
    // The report shows whole degrees: -2 to -9.
    const double el = Nearest(State.RadiantEl * State.RadToDeg);
    EXPECT_LE(el, -2) << h;
    EXPECT_GE(el, -9) << h;
    EXPECT_LT(std::sin(State.RadiantEl) * std::cos(State.RadiantEl), 0) << h;
  }
}

TEST_F(Radiant, BestDirectionFolding) {
  const struct {
    double az_deg;
    int best;
  } cases[] = {{128.268, 38}, {90, 0},   {0, 90},   {359.6, 90}, {270, 0},   {89.5, 0}, {89.49, 179}, {45, 135},
               {89.4, 179},   {89.6, 0}, {135, 45}, {180, 90},   {269.5, 0}, {300, 30}, {359.4, 89}};
  for (const auto& c : cases) EXPECT_EQ(BestDirection(c.az_deg * State.DegToRad), c.best) << c.az_deg;
}

TEST_F(Radiant, EfficiencyZeros) {
  // On the horizon, and along or against the radiant's azimuth.
  EXPECT_EQ(ScatterEfficiency(0, 1.0, 2.0), 0.0);
  EXPECT_NEAR(ScatterEfficiency(0.7, 1.0, 1.0), 0.0, 1e-16);
  EXPECT_NEAR(ScatterEfficiency(0.7, 1.0, 1.0 + State.Pi), 0.0, 1e-15);
  EXPECT_NEAR(ScatterEfficiency(State.Pi / 4, 0, State.Pi / 2), 0.5, 1e-15);
}

TEST_F(Radiant, ZenithNadirAndDueEastAreFinite) {
  // Declination equal to the latitude on the meridian: the zenith.
  const double el = RadiantElevation(48.3125, 48.3125, 0);
  EXPECT_NEAR(el, State.Pi / 2, 1e-7);
  EXPECT_TRUE(std::isfinite(RadiantAzimuth(48.3125, 48.3125, 0, el)));
  EXPECT_EQ(RadiantElevation(90, 90, 0.3), State.Pi / 2);
  EXPECT_EQ(RadiantElevation(90, -90, 0.3), -State.Pi / 2);
  const double az = RadiantAzimuth(90, 90, 0.3, State.Pi / 2);
  EXPECT_TRUE(std::isfinite(az));
  // On the equator with declination 0 and hour angle 90°: due west, c = 0.
  const double ha = State.Pi / 2;
  const double el2 = RadiantElevation(0, 0, ha);
  const double az2 = RadiantAzimuth(0, 0, ha, el2);
  EXPECT_TRUE(std::isfinite(az2));
  EXPECT_GE(az2, 0);
  EXPECT_LT(az2, 2 * State.Pi);
  // On the meridian (s = 0) the azimuth is 0 both north and south of the zenith.
  EXPECT_EQ(RadiantAzimuth(48.3125, 10, 0, RadiantElevation(48.3125, 10, 0)), 0.0);
  EXPECT_EQ(RadiantAzimuth(48.3125, 80, 0, RadiantElevation(48.3125, 80, 0)), 0.0);
}

}  // namespace
