// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solar.h"

#include <cmath>

#include "core/state.h"

namespace {

constexpr double kJ2000 = 2451545.0;  // 2000 January 1, 12h

}  // namespace

double JulianDay(int year, int month, int day, double hours) {
  // Meeus chapter 7: January and February count as months 13 and 14 of the
  // year before; B is the Gregorian correction.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = static_cast<int>(std::floor(year / 100.0));
  const int b = 2 - a + static_cast<int>(std::floor(a / 4.0));
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 + hours / 24;
}

CalendarMoment CalendarFromJulianDay(double jd) {
  // Meeus chapter 7, the inverse; Gregorian dates only.
  const double shifted = jd + 0.5;
  const double z = std::floor(shifted);
  const double f = shifted - z;
  const double alpha = std::floor((z - 1867216.25) / 36524.25);
  const double a = z + 1 + alpha - std::floor(alpha / 4);
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  CalendarMoment m{};
  m.day = static_cast<int>(b - d - std::floor(30.6001 * e));
  m.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  m.year = static_cast<int>(m.month > 2 ? c - 4716 : c - 4715);
  m.hours = f * 24;
  return m;
}

double SolarLongitude(double jd) {
  const double t = (jd - kJ2000) / 36525;  // Julian centuries from J2000.0
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kDegToRad;
  const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                   (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  // Precession in longitude from the equinox of date back to J2000.0; the
  // years are counted from J2000.0 as 100 t.
  const double to_j2000 = -0.01397 * (100 * t);
  return Reduce360(l0 + c + to_j2000);
}

double LongitudeDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return d;
}

namespace {

// Newton's steps on the true longitude from a first guess `jd`; the rate
// stays within 3.5 % of the mean motion, so a handful of steps reach a
// microsecond.
double SolveFrom(double jd, double lambda) {
  for (int i = 0; i < 20; ++i) {
    const double step = LongitudeDifference(lambda, SolarLongitude(jd)) / kSunDegreesPerDay;
    jd += step;
    if (std::fabs(step) < 1e-9) break;
  }
  return jd;
}

}  // namespace

double JulianDayOfSolarLongitude(int year, double lambda) {
  const double start = JulianDay(year, 1, 1, 0);
  // First guess: the days after January 1, 0h at the mean motion.
  const double ahead = Reduce360(lambda - SolarLongitude(start));
  const double jd = SolveFrom(start + ahead / kSunDegreesPerDay, lambda);
  // A guess close to January 1 may settle a hair before it: the moment then
  // belongs to the year before, and this year's comes at its end.
  return jd < start ? SolveFrom(jd + 365.2422, lambda) : jd;
}

double LongitudeAhead(double a, double b) {
  const double d = LongitudeDifference(a, b);
  return d < 0 ? d + 360 : d;
}

double Reduce360(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360;
  return r >= 360 ? 0 : r;
}
