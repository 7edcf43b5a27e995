// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation run: the path, the radiant hour by hour, the report and
// the activity test of the selected shower, on the calculation state.
//
// State read: StartCalculation reads ShowerIndex, HomeLocator, DXLocator and
// the catalogue row's ShowerText, ShowerDec and ShowerRA; ShowerActive reads
// LeapYear, DayNumber, RunMonth, RunDay and the row's ShowerFirstDay and
// ShowerLastDay; NotActiveCaption and SelectedDateText read SelYear,
// SelMonth, SelDay and MonthName. State written: see each function.
#pragma once

#include <string>

// What a run needs of the windows: the input window's calendar and the
// results window with its report, not-active label and New Calculation
// button. The results window implements it; so does the command-line tool.
class RunHost {
 public:
  struct Date {
    int year, month, day;  // month 1-12, day 1-31
  };
  virtual ~RunHost() = default;
  // The calendar's selected date.
  virtual Date ReadCalendar() = 0;
  // Shows the results window, not modal, and lets pending events run.
  virtual void ShowResults() = 0;
  // The report's heading: path, shower and table heading, in that order.
  virtual void WriteHeading() = 0;
  // One report row; azimuth and elevation of the radiant in radians.
  virtual void WriteHourRow(double hour, double azimuth, double elevation) = 0;
  // Shows the not-active label with this caption, or hides it.
  virtual void ShowNotActive(const std::string& caption) = 0;
  virtual void HideNotActive() = 0;
  // Makes "&New Calculation" visible and lets pending events run.
  virtual void ShowNewCalculation() = 0;
};

// The calculation run for the selected catalogue row (ShowerIndex + 1),
// HomeLocator and DXLocator, all valid by now.
// Leaves: every path, date, shower and hour variable of the state (the hour
// variables as of hour 23), YearWrap and ShowerInactive. In a leap year from
// March on the selected row's ShowerFirstDay and ShowerLastDay are one higher
// until the catalogue is loaded again.
void StartCalculation(RunHost& host);

// Activity test of catalogue row `row` for the run's date, from LeapYear
// and DayNumber as the last SiderealTime call left them. Sets YearWrap,
// applies the leap-year shift to the row and returns true when active.
bool ShowerActive(int row);

// "Shower is not active on  " (two blanks), then e.g. "Dec 14 1986" from
// SelMonth, SelDay and SelYear.
std::string NotActiveCaption();

// The chosen day as the report, the notices and the graph title show it:
// month abbreviation, day without leading zero, year with at least two
// digits ("Dec 14 1986").
std::string SelectedDateText();
