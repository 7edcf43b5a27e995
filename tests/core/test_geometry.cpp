// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry.h"
#include "core/state.h"

namespace {

class Geometry : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    SetRunConstants();
  }
  static double Deg(double rad) { return rad * State.RadToDeg; }
};

struct LocatorCase {
  const char* name;
  const char* locator;
  double lon, lat;
};

TEST_F(Geometry, LocatorCentres) {
  const LocatorCase cases[] = {
      {"home", "JN58KH", 10.875, 48.3125},
      {"lower case", "jn58kh", 10.875, 48.3125},
      {"mixed case", "Jn58kH", 10.875, 48.3125},
      {"trailing characters ignored", "JN58KH12", 10.875, 48.3125},
      {"JN41IW", "JN41IW", 8.0 + 8.0 / 12 + 1.0 / 24, 41.9375},
      {"west and north", "IP62OA", -6.7916666666666667, 62.0208333333333333},
      {"south-west corner", "AA00AA", -179.9583333333333333, -89.9791666666666667},
      {"north-east corner", "RR99XX", 179.9583333333333333, 89.9791666666666667},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(LocatorLongitude(c.locator), c.lon, 1e-12);
    EXPECT_NEAR(LocatorLatitude(c.locator), c.lat, 1e-12);
  }
}

struct PathCase {
  const char* name;
  const char* from;
  const char* to;
  double km, bearing_deg, elevation_deg;
};

TEST_F(Geometry, PathsBetweenLocators) {
  const PathCase cases[] = {
      {"JN58KH to JN41IW", "JN58KH", "JN41IW", 728.880, 194.262, 14.8127},
      {"JN58KH to IP62OA", "JN58KH", "IP62OA", 1879.505, 330.680, 2.5415},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double lon1 = LocatorLongitude(c.from), lat1 = LocatorLatitude(c.from);
    const double lon2 = LocatorLongitude(c.to), lat2 = LocatorLatitude(c.to);
    const double qrb = PathDistance(lon1, lat1, lon2, lat2);
    EXPECT_NEAR(qrb, c.km, 0.0005);
    EXPECT_NEAR(Deg(PathBearing(lon1, lat1, lon2, lat2)), c.bearing_deg, 0.0005);
    EXPECT_NEAR(ReflectionElevation(100, qrb), c.elevation_deg, 0.00005);
  }
  EXPECT_NEAR(PathBearing(10.875, 48.3125, LocatorLongitude("JN41IW"), 41.9375), 3.39051, 0.000005);
}

TEST_F(Geometry, CoincidentPoints) {
  const double qrb = PathDistance(10.875, 48.3125, 10.875, 48.3125);
  EXPECT_EQ(qrb, 0.99999999);
  EXPECT_NEAR(ReflectionElevation(100, qrb), 89.7135, 0.00005);
  EXPECT_EQ(PathBearing(10.875, 48.3125, 10.875, 48.3125), 0.0);
}

TEST_F(Geometry, AntipodesGiveHalfTheCircumference) {
  const double d = PathDistance(10, 45, -170, -45);
  ASSERT_TRUE(std::isfinite(d));
  EXPECT_NEAR(d, 20015.09, 0.01);
  EXPECT_NEAR(PathDistance(0, 0, 180, 0), 20015.09, 0.01);
}

TEST_F(Geometry, BearingLimits) {
  // Due north and south on the same meridian.
  EXPECT_EQ(PathBearing(10, 40, 10, 50), 0.0);
  EXPECT_NEAR(PathBearing(10, 50, 10, 40), State.Pi, 1e-15);
  // On the equator the denominator is exactly zero: due east and west.
  EXPECT_DOUBLE_EQ(PathBearing(0, 0, 10, 0), State.Pi / 2);
  EXPECT_DOUBLE_EQ(PathBearing(0, 0, -10, 0), 3 * State.Pi / 2);
  // A tiny step west of north must stay below 2π.
  const double b = PathBearing(10, 40, 10 - 1e-13, 50);
  EXPECT_GE(b, 0.0);
  EXPECT_LT(b, 2 * State.Pi);
}

TEST_F(Geometry, ReflectionElevationByDistance) {
  const struct {
    double km, deg;
  } cases[] = {{100, 63.4249}, {1000, 10.3099}, {2000, 1.7106}, {2200, 0.3544}, {2300, 0}, {20000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.km);
    EXPECT_NEAR(ReflectionElevation(100, c.km), c.deg, 0.00005);
  }
}

}  // namespace
