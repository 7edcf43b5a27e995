// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar facts of the chosen date and the local sidereal time at home.
//
// State read: SiderealTime reads RunYear, RunMonth, RunDay and TimeTable
// rows 1-12. State written: SiderealTime writes LeapYear and DayNumber.
// The other functions neither read nor write it; the short date pattern is
// a setting of its own (see ResetCoreSettings in state.h).
#pragma once

#include <string>
#include <string_view>

#include "core/state.h"

// The system's short date form, as a pattern of d, M and y fields with literal
// separators ("dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd"). A two-digit year field
// is widened to four digits so that no date is ever read back in the wrong
// century; a pattern without all three numeric fields (month names, say)
// falls back to "yyyy-MM-dd". The default is "yyyy-MM-dd".
void SetShortDatePattern(std::string_view pattern);
const std::string& ShortDatePattern();

// A date as text in the short date form, and back. ParseShortDate accepts
// only dates of the Gregorian calendar, years 1 to 9999.
std::string FormatShortDate(int year, int month, int day);
bool ParseShortDate(std::string_view text, int& year, int& month, int& day);

// Gregorian leap year rule.
bool IsLeapYear(int year);

// Day of the year of a date given in the short date form.
// Returns: 1 (1 January) to 365, or 366 on 31 December of a leap year;
// 0 when the text is not a date.
Integer DayOfYear(const std::string& dateText);

// Local sidereal time at a longitude for a GMT moment of a day.
// Given: year, month, day; hour in GMT hours, 0 <= hour < 24; longitude in
// degrees east.
// Returns: hours, the single-precision sum rounded to 7 significant digits,
// in (-12, 24]: western longitudes may give a negative value, unchanged.
// Side effect: LeapYear and DayNumber describe RunYear, RunMonth, RunDay of
// the calculation state, whatever date the call asks about.
double SiderealTime(Integer year, Integer month, Integer day, double hour, double longitude);
