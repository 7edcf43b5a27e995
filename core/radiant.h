// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shower's radiant stands in the home station's sky, and how well
// an antenna line is served by it.
//
// State read: only PlaceRadiant (RunYear, RunMonth, RunDay, Hour, HomeLon,
// HomeLat, RightAscension, Declination, and what SiderealTime reads) and
// PlaceRadiantFromSiderealText (SiderealText, HomeLat, RightAscension,
// Declination). State written: only those two: SiderealText (PlaceRadiant),
// HourAngleRad, RadiantEl, RadiantAz, and SiderealTime's LeapYear and
// DayNumber (PlaceRadiant). The other functions take and return values.
#pragma once

#include <cmath>

// Hour angle of the radiant.
// Given: siderealHours, local sidereal time in hours (may be negative);
// raDegrees, right ascension in degrees.
// Returns: radians, west of the meridian positive, not reduced to a range
// (about -540° to 360°); only its sine and cosine are used.
double HourAngle(double siderealHours, double raDegrees);

// Elevation of the radiant.
// Given: latitude and declination in degrees; hourAngle in radians.
// Returns: radians in [-π/2, π/2]; the zenith and nadir give ±π/2.
double RadiantElevation(double latitude, double declination, double hourAngle);

// Azimuth of the radiant, from north through east.
// Given: latitude, declination in degrees; hourAngle, elevation in radians.
// Returns: radians in [0, 2π): [0, π) when the hour-angle term s <= 0,
// [π, 2π) when s > 0. Exactly on the meridian (s = 0) gives 0. A radiant
// in the zenith or nadir (cos e = 0) and one exactly east or west (c = 0)
// give finite angles: 0 for the zenith and nadir, π/2 or 3π/2 for c = 0.
double RadiantAzimuth(double latitude, double declination, double hourAngle, double elevation);

// Scatter efficiency of an antenna line.
// Given: elevation, azimuth of the radiant and the antenna direction, radians.
// Returns: sin e · cos e · |sin(direction - azimuth)|, a fraction in
// [-0.5, 0.5]; 200 times it is the percentage. Negative below the horizon.
// Inline so that a loop over directions computes sin e · cos e once.
inline double ScatterEfficiency(double elevation, double azimuth, double direction) {
  const double q = std::sin(elevation) * std::cos(elevation);
  return q * std::fabs(std::sin(direction - azimuth));
}

// Best antenna line for a radiant azimuth: at right angles to it.
// Given: azimuth in radians.
// Returns: whole degrees, 0 to 179.
int BestDirection(double azimuth);

// The radiant step for the moment State.Hour: SiderealText, HourAngleRad,
// RadiantEl and RadiantAz of the calculation state, in that order, for the
// chosen date (RunYear, RunMonth, RunDay) at home (HomeLon, HomeLat) and the
// shower's RightAscension and Declination.
void PlaceRadiant();

// Steps 2 to 4 of the radiant step again, from the current SiderealText.
void PlaceRadiantFromSiderealText();
