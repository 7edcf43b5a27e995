// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/solar.h"

namespace {

// Julian Days of the worked examples in Meeus, "Astronomical Algorithms",
// chapter 7, and of the J2000.0 epoch.
TEST(Solar, JulianDayAndBack) {
  const struct {
    const char* name;
    int year, month, day;
    double hours, jd;
  } cases[] = {
      {"J2000.0", 2000, 1, 1, 12, 2451545.0},
      {"Sputnik launch", 1957, 10, 4, 0.81 * 24, 2436116.31},
      {"January, month 13 of the year before", 1988, 1, 27, 0, 2447187.5},
      {"June", 1987, 6, 19, 12, 2446966.0},
      {"century not leap", 1900, 3, 1, 0, 2415079.5},
      {"leap day", 2024, 2, 29, 0, 2460369.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(JulianDay(c.year, c.month, c.day, c.hours), c.jd, 1e-9);
    const CalendarMoment m = CalendarFromJulianDay(c.jd);
    EXPECT_EQ(m.year, c.year);
    EXPECT_EQ(m.month, c.month);
    EXPECT_EQ(m.day, c.day);
    EXPECT_NEAR(m.hours, c.hours, 1e-6);
  }
}

// Maxima and encounter times that the IMO 2025 Meteor Shower Calendar
// (IMO INFO(3.1-24)) gives with their solar longitude (J2000): the Sun
// theory must find each within an hour.
TEST(Solar, PublishedPeakTimes) {
  const struct {
    const char* name;
    double lambda;
    int month, day;
    double hours;  // UT
  } cases[] = {
      {"Quadrantids", 283.15, 1, 3, 15.0},
      {"kappa-Cancrids outburst position", 289.315, 1, 9, 16.0},
      {"April alpha-Capricornids", 17.637, 4, 7, 13 + 35 / 60.0},
      {"April Lyrids", 32.32, 4, 22, 13.5},
      {"pi-Puppids", 33.5, 4, 23, 19.0},
      {"eta-Aquariids", 45.5, 5, 6, 3.0},
      {"June Bootids", 95.7, 6, 27, 11.0},
      {"July gamma-Draconids", 125.132, 7, 28, 7.0},
      {"Perseids, 1079 trail", 139.736, 8, 12, 13.25},
      {"epsilon-Eridanids", 169.983, 9, 12, 20 + 43 / 60.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double found = JulianDayOfSolarLongitude(2025, c.lambda);
    EXPECT_NEAR(found, JulianDay(2025, c.month, c.day, c.hours), 1.0 / 24);
  }
}

TEST(Solar, RoundTripOverTheYear) {
  for (int year : {1900, 1999, 2000, 2024, 2025, 2100}) {
    const double start = JulianDay(year, 1, 1, 0);
    const double next = JulianDay(year + 1, 1, 1, 0);
    for (double lambda = 0; lambda < 360; lambda += 7.25) {
      SCOPED_TRACE(std::to_string(year) + " at " + std::to_string(lambda));
      const double jd = JulianDayOfSolarLongitude(year, lambda);
      EXPECT_NEAR(LongitudeDifference(SolarLongitude(jd), lambda), 0, 1e-7);
      EXPECT_GE(jd, start);
      // A common year may end a few hours before the Sun's cycle does.
      EXPECT_LT(jd, next + 0.3);
    }
  }
}

TEST(Solar, LongitudeNearTheYearsStart) {
  // In a leap year the longitude of January 1, 1h comes round again late on
  // December 31: the first moment counts.
  const double early = JulianDay(2024, 1, 1, 1);
  EXPECT_NEAR(JulianDayOfSolarLongitude(2024, SolarLongitude(early)), early, 1e-6);
  // A longitude a minute before the year began belongs to its end.
  const double before = SolarLongitude(JulianDay(2024, 1, 1, 0) - 1.0 / 1440);
  const CalendarMoment m = CalendarFromJulianDay(JulianDayOfSolarLongitude(2024, before));
  EXPECT_EQ(m.year, 2024);
  EXPECT_EQ(m.month, 12);
  EXPECT_EQ(m.day, 31);
}

TEST(Solar, LongitudeDifferenceRange) {
  EXPECT_DOUBLE_EQ(LongitudeDifference(1, 359), 2);
  EXPECT_DOUBLE_EQ(LongitudeDifference(359, 1), -2);
  EXPECT_DOUBLE_EQ(LongitudeDifference(180, 0), -180);
  EXPECT_DOUBLE_EQ(LongitudeDifference(10, 10), 0);
}

}  // namespace
