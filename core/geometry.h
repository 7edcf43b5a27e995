// SPDX-License-Identifier: GPL-3.0-or-later
// Maidenhead locators and the path between two stations.
//
// State read: none (the angle constants are kPi, kDegToRad, kRadToDeg, right
// before the first run too). State written: none.
#pragma once

#include <string_view>

// Longitude of the centre of a 6-character locator's sub-square.
// Given: locator, either case; characters after the sixth are ignored.
// Returns: degrees east, -179.958333... (AA00AA) to 179.958333... (RR99XX).
double LocatorLongitude(std::string_view locator);

// Latitude of the centre of the sub-square.
// Returns: degrees north, -89.979166... to 89.979166....
double LocatorLatitude(std::string_view locator);

// Great-circle distance.
// Given: lon1, lat1, lon2, lat2 in degrees.
// Returns: km. Coincident points give 0.99999999; antipodal points (cosine
// at or below -1) give half the circumference, 6371·π (about 20015 km).
double PathDistance(double lon1, double lat1, double lon2, double lat2);

// Initial great-circle bearing from point 1 to point 2.
// Given: lon1, lat1, lon2, lat2 in degrees (east and north positive).
// Returns: radians clockwise from north, in [0, 2π). Due east or west of the
// start (zero denominator) gives π/2 or 3π/2; coincident points give 0.
double PathBearing(double lon1, double lat1, double lon2, double lat2);

// Elevation of a point `height` km above the middle of a straight path of
// `distance` km, less (0.001·distance)² degrees for the Earth's curvature.
// Returns: degrees, never negative (0 from about 2252.5 km at 100 km).
double ReflectionElevation(double height, double distance);
