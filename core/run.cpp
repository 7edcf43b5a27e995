// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run.h"

#include <string>

#include "core/convert.h"
#include "core/geometry.h"
#include "core/radiant.h"
#include "core/sidereal.h"
#include "core/state.h"

namespace {

// Values are read as 16-bit integers, as the calendar gives them.
void ReadSelectedDate(RunHost& host) {
  const RunHost::Date d = host.ReadCalendar();
  State.DateText = FormatShortDate(d.year, d.month, d.day);
  State.SelYear = static_cast<Integer>(d.year);
  State.SelMonth = static_cast<Integer>(d.month);
  State.SelDay = static_cast<Integer>(d.day);
}

void TakeSelectedShower(int row) {
  State.ShowerName = State.ShowerText(row);
  State.Declination = State.ShowerDec(row);
  State.RAText = State.ShowerRA(row);
  // Hours from the first two characters, minutes from the last two.
  const std::string& ra = State.RAText;
  const std::string hours = ra.substr(0, 2);
  const std::string minutes = ra.size() > 2 ? ra.substr(ra.size() - 2) : ra;
  State.RightAscension = 15 * LeadingNumber(hours) + LeadingNumber(minutes) / 4;
}

void PlaceStations() {
  State.HomeLon = LocatorLongitude(State.HomeLocator);
  State.HomeLat = LocatorLatitude(State.HomeLocator);
  State.DXLon = LocatorLongitude(State.DXLocator);
  State.DXLat = LocatorLatitude(State.DXLocator);
}

void MeasurePath() {
  State.QRB = PathDistance(State.HomeLon, State.HomeLat, State.DXLon, State.DXLat);
  State.QTF = PathBearing(State.HomeLon, State.HomeLat, State.DXLon, State.DXLat);
  State.PathElevation = ReflectionElevation(State.MeteorHeight, State.QRB);
}

}  // namespace

std::string SelectedDateText() {
  return State.MonthName(static_cast<int>(State.SelMonth)) + " " + std::to_string(static_cast<long>(State.SelDay)) +
         " " + Format00(State.SelYear);
}

std::string NotActiveCaption() { return "Shower is not active on  " + SelectedDateText(); }

bool ShowerActive(int row) {
  const bool wraps = State.ShowerFirstDay(row) <= 0 && State.RunMonth == 12 && State.RunDay >= 28;
  State.YearWrap = wraps ? 365 : 0;
  // The catalogue counts days of a common year.
  if (State.LeapYear == kTrue && State.RunMonth >= 3) {
    ++State.ShowerFirstDay(row);
    ++State.ShowerLastDay(row);
  }
  const double d = LeadingNumber(State.DayNumber);
  return d >= State.ShowerFirstDay(row) - State.YearWrap && d - State.YearWrap <= State.ShowerLastDay(row);
}

void StartCalculation(RunHost& host) {
  const int row = SelectedShowerRow();
  SetRunConstants();
  ReadSelectedDate(host);
  TakeSelectedShower(row);
  PlaceStations();
  State.DayNumber = std::to_string(DayOfYear(State.DateText));
  const RunHost::Date d = host.ReadCalendar();
  State.RunYear = d.year;
  State.RunMonth = d.month;
  State.RunDay = d.day;
  // Pending events run here, before any report text is written.
  host.ShowResults();
  MeasurePath();
  host.WriteHeading();
  for (int h = 0; h <= 23; ++h) {
    State.Hour = h;
    PlaceRadiant();
    host.WriteHourRow(State.Hour, State.RadiantAz, State.RadiantEl);
  }
  if (ShowerActive(row)) {
    State.ShowerInactive = kFalse;
    host.HideNotActive();
  } else {
    State.ShowerInactive = kTrue;
    host.ShowNotActive(NotActiveCaption());
  }
  host.ShowNewCalculation();
}
