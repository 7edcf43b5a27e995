// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's longitude and the calendar: when in a given year the Sun stands
// at a given ecliptic longitude, which is how meteor shower peaks and
// activity windows are published.
#pragma once

// Julian Day of a moment of the Gregorian calendar.
// Given: year, month 1-12, day 1-31, hours UT (any real, 24 is the next
// midnight).
// Returns: days, e.g. 2451545.0 for 2000 January 1, 12h UT.
double JulianDay(int year, int month, int day, double hours);

// A Julian Day as a Gregorian date and time.
// Given: jd, days (any moment after 1582).
// Returns: year, month 1-12, day 1-31 and hours UT in [0, 24).
struct CalendarMoment {
  int year, month, day;
  double hours;
};
CalendarMoment CalendarFromJulianDay(double jd);

// Geometric ecliptic longitude of the Sun, referred to the mean equinox of
// J2000.0.
// Given: jd, Julian Day; UT is taken for TT (ΔT, about a minute in this
// century, is below the theory's error).
// Returns: degrees in [0, 360).
// Notes: the low-accuracy theory of J. Meeus, "Astronomical Algorithms",
// 2nd ed. (Willmann-Bell, 1998), chapter 25: mean longitude L0 (25.2), mean
// anomaly M (25.3), the equation of centre C; true longitude L0 + C of the
// equinox of date, brought to J2000.0 by -0.01397° a year. About 0.01°
// against the full theory, a quarter of an hour of time.
double SolarLongitude(double jd);

// The moment in the calendar year `year` (from January 1, 0h UT, to the
// next January 1) at which the Sun reaches longitude `lambda`.
// Given: lambda in degrees, J2000.0, any real (reduced to [0, 360)).
// Returns: Julian Day. The year is a quarter of a day off the Sun's cycle:
// in a leap year a longitude reached in the first hours of January 1 comes
// round again late on December 31 (the first moment is returned), and in a
// common year a longitude reached in the last hours of the cycle may fall
// on the next January 1 (that moment is returned).
double JulianDayOfSolarLongitude(int year, double lambda);

// The difference a - b of two longitudes, reduced to [-180, 180) degrees.
double LongitudeDifference(double a, double b);

// Degrees from longitude b forward (eastward) to a, in [0, 360).
double LongitudeAhead(double a, double b);

// An angle in degrees reduced to [0, 360).
double Reduce360(double x);

// The Sun's mean motion, degrees a day: 360 over the tropical year of
// 365.2422 days. A day's step in longitude, for the solver's guesses and a
// radiant's daily drift.
inline constexpr double kSunDegreesPerDay = 360 / 365.2422;
