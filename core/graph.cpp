// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/graph.h"

#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/run.h"

std::string PrepareGraphTitle() {
  std::string name;
  if (State.ShowerName == "MyShower") {
    name = "MyShower";
    State.ShowerInactive = kFalse;
  } else {
    const std::size_t p = State.ShowerName.find("  ") + 1;  // 1-based; 0 when there is none
    name = State.ShowerName.substr(0, p + 1);
  }
  return "Efficiency  " + name + "  (R.A. = " + State.RAText + " DEC = " + SystemNumber(State.Declination) +
         ")  for location  " + State.HomeLocator + "  on  " + SelectedDateText();
}

void FillRainbowColors() {
  for (int i = 0; i < 16; ++i) State.RainbowColor(i) = static_cast<Long>(kRainbowPalette[static_cast<std::size_t>(i)]);
}

int EfficiencyBand(double e) {
  if (!(e > 0)) return kNoBand;
  return std::min(static_cast<int>(Int(e * 200 / 6.25)), 15);
}

std::uint32_t BandColour(int band) {
  return band == kNoBand ? 0 : static_cast<std::uint32_t>(State.RainbowColor(band));
}

int ScaleBand(double x) { return static_cast<int>(Int(x / 6.25)); }

namespace {

// Each antenna direction of a column in radians, with its sine and cosine.
struct DirectionTable {
  std::array<double, kGraphDirections> direction{}, sin{}, cos{};
  DirectionTable() {
    for (std::size_t i = 0; i < direction.size(); ++i) {
      direction[i] = GraphDirection(static_cast<int>(i)) * kDegToRad;
      sin[i] = std::sin(direction[i]);
      cos[i] = std::cos(direction[i]);
    }
  }
};

// How far the band value e · 32 from the angle-sum form below may lie from
// the one of ScatterEfficiency. Both sines are within some 1e-15 of the true
// sine, so the band values differ by far less than 1e-13; the margin is
// generous.
constexpr double kBandMargin = 1e-9;

}  // namespace

// The band of every direction is the band of ScatterEfficiency(el, az, d).
// Calling the sine 361 times a column is most of the graph's arithmetic, so
// sin(d - az) is first formed as sin d · cos az - cos d · sin az from a table
// of the directions; only where that value lies within kBandMargin of a band
// edge (or of 0) is the efficiency formed exactly as ScatterEfficiency does.
// A radiant below the horizon (sin e · cos e <= 0) colours nothing.
void ComputeGraphColumn(GraphColumnBands& bands) {
  const double el = State.RadiantEl;
  const double az = State.RadiantAz;
  static const DirectionTable table;
  const double q = std::sin(el) * std::cos(el);
  if (!(q > 0)) {
    bands.fill(static_cast<std::int8_t>(kNoBand));
  } else {
    const double q32 = q * 32;  // 200 / 6.25
    const double sin_az = std::sin(az), cos_az = std::cos(az);
    std::array<double, kGraphDirections> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = q32 * std::fabs(table.sin[i] * cos_az - table.cos[i] * sin_az);
    for (std::size_t i = 0; i < t.size(); ++i) {
      const double low = t[i] - kBandMargin, high = t[i] + kBandMargin;
      if (low > 0) {  // and at most 16: whole parts are floors
        const int band = static_cast<int>(low);
        if (band >= 15 || band == static_cast<int>(high)) {
          bands[i] = static_cast<std::int8_t>(std::min(band, 15));
          continue;
        }
      }
      bands[i] = static_cast<std::int8_t>(EfficiencyBand(ScatterEfficiency(el, az, table.direction[i])));
    }
  }
  // The last efficiency formed, at 180°.
  State.Efficiency = ScatterEfficiency(el, az, table.direction[kGraphDirections - 1]);
}

BestDirectionStep BestDirectionStepAt(long long minute) {
  // The steps' hours carry the rounding of their sum: a step a hair short of
  // a whole minute counts as on it.
  State.Hour = 0;
  while (State.Hour * 60 < static_cast<double>(minute) - 1e-6 && State.Hour + kBestDirectionStep <= 24)
    State.Hour += kBestDirectionStep;
  PlaceRadiant();
  return {State.Hour, BestDirection(State.RadiantAz)};
}
