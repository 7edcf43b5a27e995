#include "core/radiant.h"

#include <cmath>

#include "core/convert.h"
#include "core/sidereal.h"
#include "core/state.h"

double HourAngle(double siderealHours, double raDegrees) {
  const double h = siderealHours * 15 - raDegrees;
  return h * State.DegToRad;
}

double RadiantElevation(double latitude, double declination, double hourAngle) {
  const double phi = latitude * State.DegToRad;
  const double delta = declination * State.DegToRad;
  const double x = (std::sin(phi) * std::sin(delta)) + ((std::cos(phi) * std::cos(delta)) * std::cos(hourAngle));
  // Arc sine by way of the arc tangent; at |x| >= 1 (zenith, nadir, or a hair
  // beyond by rounding) the quotient has no finite value.
  if (x >= 1) return State.Pi / 2;
  if (x <= -1) return -State.Pi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

double RadiantAzimuth(double latitude, double declination, double hourAngle, double elevation) {
  const double phi = latitude * State.DegToRad;
  const double delta = declination * State.DegToRad;
  const double ce = std::cos(elevation);
  const double sn = std::cos(delta) * std::sin(hourAngle);
  const double cn = (std::sin(phi) * std::cos(delta)) * std::cos(hourAngle) - std::cos(phi) * std::sin(delta);
  // cos e is positive for every elevation in (-π/2, π/2), so dividing by it
  // changes no sign; in the zenith or nadir it vanishes and any azimuth will
  // do, since the efficiency there is 0 in every direction.
  if (ce == 0) return 0;
  const double s = sn / ce;
  const double c = cn / ce;
  double a;
  if (c == 0) {
    // Exactly east or west: the limit of the arc tangent, ±π/2.
    a = s > 0 ? State.Pi / 2 : (s < 0 ? -State.Pi / 2 : 0);
  } else {
    a = std::atan(s / c);
  }
  if (a < 0) a += State.Pi;
  if (s > 0) a += State.Pi;
  if (a == 0) a = 0;  // no "-0"
  // A tiny negative quotient can round a + 2π up to exactly 2π.
  if (a >= 2 * State.Pi) a = 0;
  return a;
}

double ScatterEfficiency(double elevation, double azimuth, double direction) {
  const double q = std::sin(elevation) * std::cos(elevation);
  return q * std::fabs(std::sin(direction - azimuth));
}

int BestDirection(double azimuth) {
  int d = static_cast<int>(Int(azimuth * State.RadToDeg + 0.5)) + 90;
  if (d >= 360) d -= 180;
  if (d >= 180) d -= 180;
  return d;
}

void PlaceRadiantFromSiderealText() {
  const double sidereal = SystemNumberValue(State.SiderealText);
  State.HourAngleRad = HourAngle(sidereal, State.RightAscension);
  State.RadiantEl = RadiantElevation(State.HomeLat, State.Declination, State.HourAngleRad);
  State.RadiantAz = RadiantAzimuth(State.HomeLat, State.Declination, State.HourAngleRad, State.RadiantEl);
}

void PlaceRadiant() {
  State.SiderealText = SystemNumber(SiderealTime(static_cast<Integer>(State.RunYear), static_cast<Integer>(State.RunMonth),
                                                 static_cast<Integer>(State.RunDay), State.Hour, State.HomeLon));
  PlaceRadiantFromSiderealText();
}
