// SPDX-License-Identifier: GPL-3.0-or-later
// Random inputs over the whole domain: every core result finite and in range.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/geometry.h"
#include "core/radiant.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

std::string RandomLocator(std::mt19937& rng) {
  std::uniform_int_distribution<int> field(0, 17), digit(0, 9), sub(0, 23);
  std::string s;
  s += static_cast<char>('A' + field(rng));
  s += static_cast<char>('A' + field(rng));
  s += static_cast<char>('0' + digit(rng));
  s += static_cast<char>('0' + digit(rng));
  s += static_cast<char>('A' + sub(rng));
  s += static_cast<char>('A' + sub(rng));
  return s;
}

TEST(CoreProperties, FiniteAndInRange) {
  ResetState();
  SetRunConstants();
  std::mt19937 rng(20261212);
  std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), hour(0, 24 - 1e-9), dec(-90, 90), ra(0, 360),
      angle(-10, 10);
  std::uniform_int_distribution<int> year(1583, 9999), month(1, 12), day(1, 28);
  const double two_pi = 2 * State.Pi;
  for (int i = 0; i < 200000; ++i) {
    const std::string a = RandomLocator(rng), b = RandomLocator(rng);
    const double lon1 = LocatorLongitude(a), lat1 = LocatorLatitude(a);
    const double lon2 = (i % 7 == 0) ? lon1 : LocatorLongitude(b);
    const double lat2 = (i % 11 == 0) ? -lat1 : LocatorLatitude(b);
    const double d = PathDistance(lon1, lat1, lon2, lat2);
    ASSERT_TRUE(std::isfinite(d)) << a << " " << b;
    ASSERT_GT(d, 0);
    ASSERT_LE(d, 20015.1);
    const double br = PathBearing(lon1, lat1, lon2, lat2);
    ASSERT_TRUE(std::isfinite(br));
    ASSERT_GE(br, 0);
    ASSERT_LT(br, two_pi);
    const double el = ReflectionElevation(100, d);
    ASSERT_TRUE(std::isfinite(el));
    ASSERT_GE(el, 0);

    // Arbitrary points, including the poles and the antimeridian.
    const double plon1 = lon(rng), plat1 = (i % 13 == 0) ? 90 : lat(rng);
    const double plon2 = (i % 17 == 0) ? plon1 + 180 : lon(rng);
    const double plat2 = (i % 17 == 0) ? -plat1 : lat(rng);
    ASSERT_TRUE(std::isfinite(PathDistance(plon1, plat1, plon2, plat2)));
    const double pb = PathBearing(plon1, plat1, plon2, plat2);
    ASSERT_TRUE(std::isfinite(pb));
    ASSERT_GE(pb, 0);
    ASSERT_LT(pb, two_pi);

    State.RunYear = year(rng);
    State.RunMonth = month(rng);
    State.RunDay = day(rng);
    const double st = SiderealTime(static_cast<Integer>(State.RunYear), static_cast<Integer>(State.RunMonth),
                                   static_cast<Integer>(State.RunDay), hour(rng), lon(rng));
    ASSERT_TRUE(std::isfinite(st));
    ASSERT_GT(st, -12.0001);
    ASSERT_LE(st, 24);

    const double phi = (i % 19 == 0) ? 90 : lat(rng);
    const double delta = (i % 19 == 0) ? 90 : dec(rng);
    const double ha = (i % 23 == 0) ? 0 : HourAngle(st, ra(rng));
    const double e = RadiantElevation(phi, delta, ha);
    ASSERT_TRUE(std::isfinite(e));
    ASSERT_LE(std::fabs(e), State.Pi / 2);
    const double az = RadiantAzimuth(phi, delta, ha, e);
    ASSERT_TRUE(std::isfinite(az));
    ASSERT_GE(az, 0);
    ASSERT_LT(az, two_pi);
    const double eff = ScatterEfficiency(e, az, angle(rng));
    ASSERT_TRUE(std::isfinite(eff));
    ASSERT_GE(eff, -0.5);
    ASSERT_LE(eff, 0.5);
    const int best = BestDirection(az);
    ASSERT_GE(best, 0);
    ASSERT_LE(best, 179);
  }
}

}  // namespace
