// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state.h"

#include <cmath>

#include "core/convert.h"
#include "core/sidereal.h"

CalculationState State;

void ResetState() { State = CalculationState{}; }

void InitTables() {
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    State.TimeTable(m) = kDaysBefore[m - 1];
    State.MonthName(m) = kMonths[m - 1];
  }
  // Azimuths in degrees of the report's four fixed antenna lines.
  State.TimeTable(17) = 0;
  State.TimeTable(18) = 45;
  State.TimeTable(19) = 90;
  State.TimeTable(20) = 135;
}

void ResetCoreSettings() {
  SetDecimalSeparator('.');
  SetShortDatePattern("yyyy-MM-dd");
}

void SetRunConstants() {
  State.MeteorHeight = 100;
  State.RadiantUpFlag = 0;
  State.Pi = 4 * std::atan(1.0);
  State.RadToDeg = 180 / State.Pi;
  State.DegToRad = State.Pi / 180;
  InitTables();
}
