// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped shower file (RADEFF_SHOWER_FILE, set by the build), read once
// for a benchmark; a file that does not parse stops the benchmark.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/showers.h"

inline std::vector<Shower> ShippedShowers() {
  std::ifstream in(RADEFF_SHOWER_FILE);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Shower> showers;
  std::string error;
  if (!ParseShowerFile(text.str(), "showers.csv", showers, error)) throw std::runtime_error(error);
  return showers;
}
