#include "core/graph.h"

#include <algorithm>

#include "core/convert.h"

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

void ComputeGraphColumn(GraphColumnBands& bands) {
  const double el = State.RadiantEl;
  const double az = State.RadiantAz;
  const double toRad = State.DegToRad;
  double e = 0;
  for (int i = 0; i < kGraphDirections; ++i) {
    e = ScatterEfficiency(el, az, GraphDirection(i) * toRad);
    bands[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(EfficiencyBand(e));
  }
  State.Efficiency = e;
}
