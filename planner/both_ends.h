// SPDX-License-Identifier: GPL-3.0-or-later
// Both ends of a path: the DX station's view of the same day is the same run
// with the two locators swapped.
#pragma once

#include <optional>
#include <string_view>

#include "planner/season.h"

// Runs the DX station's view of the day, then the home station's, so that
// the calculation state is left as the home run leaves it (for the
// best-direction line and the season graph's row). A check that fails is
// named as for the home run: a bad DX locator is the DX locator's fault.
std::optional<std::string_view> RunDayBothEnds(const DayInput& input, RunHost::Date date, DayRun& run);

// The planner's both-ends fields of a day run with both ends: the hour
// where the smaller of the two path-line efficiencies is highest (the first
// such hour), the two efficiencies and antenna axes then, and the hours
// where both are at 50 % or more.
PlanLine::BothEnds BothEndsOfDay(const DayNumbers& day);
