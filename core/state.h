// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation state shared by every part of RADEFF: one global record of
// named variables and eight fixed-bound tables. It lives for the whole program
// run and is never passed as an argument; engine functions take plain values
// and the callers store the results here.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

using Integer = std::int16_t;  // signed 16 bit
using Long = std::int32_t;     // signed 32 bit
using Single = float;
using Flag = std::int16_t;  // -1 true, 0 false; always tested against -1

constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// A table indexed by the program's own index, Lo..Hi inclusive. Every element
// starts 0 or empty. An index outside the bounds throws std::out_of_range
// rather than touching memory that is not the table's.
template <typename T, int Lo, int Hi>
class Table {
 public:
  static_assert(Lo <= Hi);
  static constexpr int LBound() { return Lo; }
  static constexpr int UBound() { return Hi; }

  T& operator()(int i) { return v_.at(Offset(i)); }
  const T& operator()(int i) const { return v_.at(Offset(i)); }
  void Clear() { v_.fill(T{}); }

 private:
  static std::size_t Offset(int i) {
    if (i < Lo || i > Hi) throw std::out_of_range("table index out of bounds");
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, Hi - Lo + 1> v_{};
};

struct CalculationState {
  // Run constants, set first in every run.
  double Pi = 0;
  double RadToDeg = 0;
  double DegToRad = 0;
  Integer MeteorHeight = 0;  // km
  Flag RadiantUpFlag = 0;

  // Path.
  std::string HomeLocator;
  std::string DXLocator;
  double HomeLon = 0, HomeLat = 0;  // degrees, east and north positive
  double DXLon = 0, DXLat = 0;
  double MidLon = 0, MidLat = 0;  // arithmetic midpoint, degrees
  double QRB = 0;                 // km
  double QTF = 0;                 // radians
  double PathElevation = 0;       // degrees

  // Date.
  std::string DateText;  // calendar value in the short date form
  Single SelYear = 0, SelMonth = 0, SelDay = 0;
  double RunYear = 0, RunMonth = 0, RunDay = 0;
  std::string DayNumber;  // day of the year as text
  Flag LeapYear = 0;

  // Shower.
  Integer ShowerIndex = 0;  // 0-based list index; catalogue row is +1
  std::string ShowerName;
  std::string RAText;         // "hh:mm"
  double Declination = 0;     // degrees
  double RightAscension = 0;  // degrees
  Integer YearWrap = 0;       // 365 or 0
  Flag ShowerInactive = 0;

  // The moment being processed.
  double Hour = 0;           // GMT hours
  std::string SiderealText;  // local sidereal time, hours, as text
  double HourAngleRad = 0;
  double RadiantEl = 0;   // radians
  double RadiantAz = 0;   // radians, [0, 2π)
  double Efficiency = 0;  // fraction

  // Program.
  std::string AppVersion;
  std::string AppDate;
  std::string IniFileName;
  std::string IniPath;
  std::string SavedLeft, SavedTop;
  std::string UpdateCheck;  // "on" or "off"
  double BackColor = 0;     // 0x00BBGGRR

  // Tables.
  Table<std::string, 1, 14> ShowerText;
  Table<Integer, 1, 14> ShowerFirstDay;  // day of a common year
  Table<Integer, 1, 14> ShowerLastDay;
  Table<double, 0, 20> ShowerDec;      // degrees
  Table<std::string, 0, 20> ShowerRA;  // "hh:mm"
  Table<double, 0, 40> TimeTable;
  Table<std::string, 0, 12> MonthName;
  Table<Long, 0, 15> RainbowColor;  // 0x00BBGGRR
};

// The one record. ResetState() puts it back to its program-start state (all
// 0 or empty), which tests use between cases.
extern CalculationState State;
void ResetState();

// The catalogue row of the selected shower list entry: rows count from 1,
// the list from 0, so the row is ShowerIndex + 1 (no selection, -1, gives 0).
inline int SelectedShowerRow() { return State.ShowerIndex + 1; }
// The list index that selects catalogue row `row`.
inline Integer ShowerListIndex(int row) { return static_cast<Integer>(row - 1); }
// The own shower's catalogue row: the last one.
inline int OwnShowerRow() { return State.ShowerText.UBound(); }
// True when the selected list entry is the own shower.
inline bool OwnShowerSelected() { return SelectedShowerRow() == OwnShowerRow(); }

// The angle constants with the very bits the run gives Pi (4 · arctan 1),
// RadToDeg (180 / Pi) and DegToRad (Pi / 180). The core computes with these,
// so that a function called before the first run, while the state members
// are still 0, gives the same value as after it; the members keep their
// run-start values for the report and the windows.
inline constexpr double kPi = 3.141592653589793;  // 0x1.921fb54442d18p+1
inline constexpr double kRadToDeg = 180 / kPi;
inline constexpr double kDegToRad = kPi / 180;

// Fills TimeTable rows 1-12 and 17-20 and MonthName rows 1-12.
void InitTables();

// The run-start settings: MeteorHeight, RadiantUpFlag, Pi, RadToDeg,
// DegToRad, then InitTables().
void SetRunConstants();

// The core's globals besides State, each set once by the program at start:
// - the decimal separator of the user's locale (convert.h,
//   SetDecimalSeparator; '.' until set);
// - the system's short date pattern (sidereal.h, SetShortDatePattern;
//   "yyyy-MM-dd" until set).
// The memos of radiant.cpp (sines and cosines of the last angles) and
// graph.cpp (the graph's antenna directions) never change a result.
// ResetCoreSettings puts the two settings back, for tests.
void ResetCoreSettings();
