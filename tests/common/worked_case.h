// SPDX-License-Identifier: GPL-3.0-or-later
// The worked case that the tests of every folder share: JN58KH to JN41IW on
// 14 December 1986, the own shower (catalogue row 14) at 07:36, +32.2°.
// Plain C++: the core's tests, the window tests, the command-line tests and
// the benchmarks all include it.
#pragma once

#include "core/radiant.h"
#include "core/state.h"

namespace worked_case {

inline constexpr const char* kHome = "JN58KH";
inline constexpr const char* kDX = "JN41IW";
inline constexpr int kYear = 1986, kMonth = 12, kDay = 14;
inline constexpr const char* kDate = "1986-12-14";  // as radeff-report takes it
inline constexpr int kOwnShowerRow = 14;            // the list index is one less
inline constexpr const char* kRA = "07:36";
inline constexpr double kDec = 32.2;

// What a run makes of them: the home station's centre in degrees (east and
// north positive) and the right ascension in degrees.
inline constexpr double kHomeLon = 10.875, kHomeLat = 48.3125;
inline constexpr double kRightAscension = 114;

// radeff-report's options for the worked case.
inline constexpr const char* kReportOptions[] = {"--home",   kHome, "--dx", kDX, "--date", kDate,
                                                 "--shower", "14",  "--ra", kRA, "--dec",  "32.2"};

// The state a run of the worked case leaves behind for the radiant step,
// without a run: run constants, date, home position and shower; then the
// radiant placed for `hour` (GMT hours).
inline void PlaceRadiantAtHome(double hour = 0) {
  ResetState();
  SetRunConstants();
  State.RunYear = kYear;
  State.RunMonth = kMonth;
  State.RunDay = kDay;
  State.HomeLon = kHomeLon;
  State.HomeLat = kHomeLat;
  State.RightAscension = kRightAscension;
  State.Declination = kDec;
  State.Hour = hour;
  PlaceRadiant();
}

}  // namespace worked_case
