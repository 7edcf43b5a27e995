// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-checks against ERFA (the IAU's SOFA routines), an implementation
// independent of ours, and against the haversine and atan2 forms of the
// path: sidereal time, the radiant's place in the sky, the path.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/geometry.h"
#include "core/radiant.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

constexpr double kTwoPi = 2 * kPi;

// Difference of two angles in radians, folded into [-π, π].
double AngleDifference(double a, double b) { return std::remainder(a - b, kTwoPi); }

class Erfa : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    SetRunConstants();
  }
};

// Local sidereal time against ERFA's Greenwich mean sidereal time of the
// 1982 model plus the longitude, on days from 1950 to 2099, at hours across
// the day and longitudes east and west. UT1 is taken as the GMT hour. The
// linear formula keeps within 0.12 s of the model over these 150 years; the
// result is then a single-precision sum rounded to 7 significant digits
// (half a unit of 1e-5 h, 0.018 s, from 10 h up), which comes on top.
TEST_F(Erfa, SiderealTimeAgainstGmst82) {
  constexpr double kModelHours = 0.12 / 3600;
  double worst = 0;
  for (int year = 1950; year <= 2099; ++year) {
    for (int month = 1; month <= 12; month += 1 + year % 3) {
      const int day = 1 + (year * 7 + month * 3) % 28;
      for (const double hour : {0.0, 5.5, 12.25, 23.95}) {
        for (const double longitude : {0.0, 10.875, -75.5, 179.95, -179.95}) {
          State.RunYear = year;
          State.RunMonth = month;
          State.RunDay = day;
          const double ours = SiderealTime(static_cast<Integer>(year), static_cast<Integer>(month),
                                           static_cast<Integer>(day), hour, longitude);
          double djm0 = 0, djm = 0;
          ASSERT_EQ(eraCal2jd(year, month, day, &djm0, &djm), 0);
          const double gmst = eraGmst82(djm0, djm + hour / 24);  // radians
          const double expected = gmst + longitude * kDegToRad;
          const double off = std::fabs(AngleDifference(ours / 24 * kTwoPi, expected)) / kTwoPi * 24;
          const double last_digit = std::pow(10.0, std::floor(std::log10(std::max(std::fabs(ours), 1e-3))) - 6);
          const double single = 24.0 * std::numeric_limits<float>::epsilon();
          worst = std::max(worst, off);
          ASSERT_LE(off, kModelHours + last_digit / 2 + single)
              << year << "-" << month << "-" << day << " " << hour << " h, " << longitude << "°: " << ours;
        }
      }
    }
  }
  RecordProperty("worst_seconds", std::to_string(worst * 3600));
}

// Elevation and azimuth against eraHd2ae over latitudes, declinations and
// hour angles of the whole sphere. The elevation is an arc sine formed as
// an arc tangent, which loses half the digits next to the zenith and nadir;
// the azimuth there has no meaning and is not compared.
TEST_F(Erfa, RadiantPlaceAgainstHd2ae) {
  const struct {
    const char* name;
    double latitude_from, latitude_to;
  } bands[] = {
      {"northern mid-latitudes", 30, 70},
      {"tropics", -23, 23},
      {"southern", -70, -30},
      {"polar", 70, 89.5},
  };
  for (const auto& band : bands) {
    for (int i = 0; i <= 8; ++i) {
      const double latitude = band.latitude_from + (band.latitude_to - band.latitude_from) * i / 8;
      for (double declination = -85; declination <= 85; declination += 8.5) {
        for (double hour_angle_deg = -540; hour_angle_deg < 360; hour_angle_deg += 7.3) {
          const double h = hour_angle_deg * kDegToRad;
          double az = 0, el = 0;
          eraHd2ae(h, declination * kDegToRad, latitude * kDegToRad, &az, &el);
          const double ours_el = RadiantElevation(latitude, declination, h);
          // d(asin x) = dx / cos e: rounding of x (some 1e-16) grows by 1 / cos e.
          const double el_tolerance = 1e-15 / std::max(std::cos(el), 1e-8) + 1e-14;
          ASSERT_NEAR(ours_el, el, el_tolerance)
              << band.name << " " << latitude << " " << declination << " " << hour_angle_deg;
          if (std::fabs(el) > 89.9 * kDegToRad) continue;
          const double ours_az = RadiantAzimuth(latitude, declination, h, ours_el);
          ASSERT_GE(ours_az, 0);
          ASSERT_LT(ours_az, kTwoPi);
          // The azimuth's sine and cosine are divided by cos e.
          ASSERT_NEAR(AngleDifference(ours_az, az), 0, 1e-13 / std::cos(el))
              << band.name << " " << latitude << " " << declination << " " << hour_angle_deg;
        }
      }
    }
  }
}

// Great-circle distance (haversine form, km on a sphere of 6371 km) and
// initial bearing (atan2 form, radians in [0, 2π)).
double Haversine(double lon1, double lat1, double lon2, double lat2) {
  const double dlat = (lat2 - lat1) * kDegToRad, dlon = (lon2 - lon1) * kDegToRad;
  const double a = std::pow(std::sin(dlat / 2), 2) +
                   std::cos(lat1 * kDegToRad) * std::cos(lat2 * kDegToRad) * std::pow(std::sin(dlon / 2), 2);
  return 2 * 6371 * std::asin(std::min(1.0, std::sqrt(a)));
}

double Atan2Bearing(double lon1, double lat1, double lon2, double lat2) {
  const double p1 = lat1 * kDegToRad, p2 = lat2 * kDegToRad, dl = (lon2 - lon1) * kDegToRad;
  const double b =
      std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  return b < 0 ? b + kTwoPi : b;
}

// The distance is an arc cosine formed as an arc tangent: for an angle θ
// between the stations the rounding of its cosine (some 2e-16) grows by
// 1 / sin θ, and near coincidence to about 1.5e-8 rad (0.1 m). The bearing
// divides by the tangent of the second latitude, good away from the poles.
TEST_F(Erfa, PathAgainstHaversineAndAtan2) {
  const struct {
    const char* name;
    double lon1, lat1, lon2, lat2;
  } paths[] = {
      {"JN58KH to JN41IW", 10.875, 48.3125, 8.708333333333334, 41.9375},
      {"JN58KH to IP62OA", 10.875, 48.3125, -23.95833333333333, 62.02083333333334},
      {"across the date line", 179.5, 10, -179.5, -10},
      {"along the equator", 0, 0, 100, 0},
      {"due north", 10, 40, 10, 60},
      {"due south", 10, 60, 10, 40},
      {"a short hop", 10.875, 48.3125, 10.958333, 48.354167},
      {"nearly antipodal", 0, 45, 179, -44.5},
      {"southern hemisphere", 151.2, -33.9, 18.4, -33.9},
      {"from the far north", -20, 80, 60, 75},
  };
  for (const auto& p : paths) {
    const double ours = PathDistance(p.lon1, p.lat1, p.lon2, p.lat2);
    const double reference = Haversine(p.lon1, p.lat1, p.lon2, p.lat2);
    const double theta = reference / 6371;
    const double tolerance_km = 6371 * (2e-15 / std::max(std::sin(theta), 1e-7) + 1e-14);
    EXPECT_NEAR(ours, reference, std::max(tolerance_km, 1e-9)) << p.name;
    const double bearing = PathBearing(p.lon1, p.lat1, p.lon2, p.lat2);
    EXPECT_NEAR(AngleDifference(bearing, Atan2Bearing(p.lon1, p.lat1, p.lon2, p.lat2)), 0, 1e-12) << p.name;
  }
}

}  // namespace
