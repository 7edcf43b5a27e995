// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/radiant.h"

#include <cmath>

#include "core/convert.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

// Sine and cosine of the last angle asked for. Latitude and declination stay
// the same for a whole day of radiant steps, and elevation and azimuth share
// the hour angle. Same input, same bits: the memo changes no result.
struct SinCos {
  double radians = std::nan("");
  double sin = 0, cos = 0;
  const SinCos& For(double angle) {
    if (angle != radians) {
      radians = angle;
      sin = std::sin(angle);
      cos = std::cos(angle);
    }
    return *this;
  }
};

SinCos g_phi, g_delta, g_hour_angle;

}  // namespace

double HourAngle(double siderealHours, double raDegrees) {
  const double h = siderealHours * 15 - raDegrees;
  return h * kDegToRad;
}

double RadiantElevation(double latitude, double declination, double hourAngle) {
  const SinCos& phi = g_phi.For(latitude * kDegToRad);
  const SinCos& delta = g_delta.For(declination * kDegToRad);
  const SinCos& h = g_hour_angle.For(hourAngle);
  const double x = (phi.sin * delta.sin) + ((phi.cos * delta.cos) * h.cos);
  // Arc sine by way of the arc tangent; at |x| >= 1 (zenith, nadir, or a hair
  // beyond by rounding) the quotient has no finite value.
  if (x >= 1) return kPi / 2;
  if (x <= -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

double RadiantAzimuth(double latitude, double declination, double hourAngle, double elevation) {
  const SinCos& phi = g_phi.For(latitude * kDegToRad);
  const SinCos& delta = g_delta.For(declination * kDegToRad);
  const SinCos& h = g_hour_angle.For(hourAngle);
  const double ce = std::cos(elevation);
  const double sn = delta.cos * h.sin;
  const double cn = (phi.sin * delta.cos) * h.cos - phi.cos * delta.sin;
  // cos e is positive for every elevation in (-π/2, π/2), so dividing by it
  // changes no sign; in the zenith or nadir it vanishes and any azimuth will
  // do, since the efficiency there is 0 in every direction.
  if (ce == 0) return 0;
  const double s = sn / ce;
  const double c = cn / ce;
  double a;
  if (c == 0) {
    // Exactly east or west: the limit of the arc tangent, ±π/2.
    a = s > 0 ? kPi / 2 : (s < 0 ? -kPi / 2 : 0);
  } else {
    a = std::atan(s / c);
  }
  if (a < 0) a += kPi;
  if (s > 0) a += kPi;
  if (a == 0) a = 0;  // no "-0"
  // A tiny negative quotient can round a + 2π up to exactly 2π.
  if (a >= 2 * kPi) a = 0;
  return a;
}

int BestDirection(double azimuth) {
  int d = static_cast<int>(Int(azimuth * kRadToDeg + 0.5)) + 90;
  if (d >= 360) d -= 180;
  if (d >= 180) d -= 180;
  return d;
}

namespace {

void PlaceFrom(double sidereal) {
  State.HourAngleRad = HourAngle(sidereal, State.RightAscension);
  State.RadiantEl = RadiantElevation(State.HomeLat, State.Declination, State.HourAngleRad);
  State.RadiantAz = RadiantAzimuth(State.HomeLat, State.Declination, State.HourAngleRad, State.RadiantEl);
}

}  // namespace

void PlaceRadiantFromSiderealText() { PlaceFrom(SystemNumberValue(State.SiderealText)); }

void PlaceRadiant() {
  const double sidereal = SiderealTime(static_cast<Integer>(State.RunYear), static_cast<Integer>(State.RunMonth),
                                       static_cast<Integer>(State.RunDay), State.Hour, State.HomeLon);
  State.SiderealText = SystemNumber(sidereal);
  // The text holds at most 7 significant digits of a value that has no more,
  // so reading it back gives these very bits; the value is used directly.
  PlaceFrom(sidereal);
}
