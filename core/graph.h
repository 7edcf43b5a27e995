// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency graph's steps, free of any window: the moments of its
// columns, the colour band of each antenna direction, the palette, and the
// moments of the best-direction line. The graph window, the picture tool and
// the season planner paint from these; none of them holds the arithmetic.
//
// State read: the run's date, home position and shower (through
// PlaceRadiant), RadiantEl, RadiantAz, RainbowColor.
// State written: Hour, the radiant step's members (SiderealText,
// HourAngleRad, RadiantEl, RadiantAz), RadiantUpFlag, Efficiency,
// RainbowColor (FillRainbowColors only).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/radiant.h"
#include "core/state.h"

// One colour per 6.25 % efficiency band, 0x00BBGGRR, black below the first.
inline constexpr std::array<std::uint32_t, 16> kRainbowPalette = {
    0x000000, 0xDC4400, 0xE27200, 0xE89F00, 0x4DB300, 0x1CD400, 0x00FF00, 0x00FF80,
    0x00FFC0, 0x00FFFF, 0x00DBFF, 0x00B6FF, 0x0092FF, 0x006DFF, 0x0049FF, 0x0000FF,
};

// The graph's title for the run just made: "Efficiency  <name>  (R.A. =
// hh:mm DEC = <degrees>)  for location  <home>  on  <day>", the name up to
// one character past the catalogue line's first double blank, or "MyShower"
// for the own shower, which the graph never calls inactive: for it this
// clears ShowerInactive.
// State read: ShowerName, RAText, Declination, HomeLocator and the selected
// day. State written: ShowerInactive (own shower only).
std::string PrepareGraphTitle();

// The graph's fixed notices, exactly as the window and the page show them:
// over the picture when the radiant never rises that day, and above it
// while the best-direction line is drawn.
inline constexpr const char* kRadiantNeverUpNotice = "Unfortunately the radiant is below the horizon all day long !";
inline constexpr const char* kBestDirectionNote = "The best direction is indicated by a white line";

// Puts kRainbowPalette into State.RainbowColor.
void FillRainbowColors();

// Band of an efficiency on the 16-colour scale.
// Given: e, an efficiency as a fraction (100 % is 0.5).
// Returns: 0 to 15, or kNoBand (black) for e <= 0. An efficiency of exactly
// 0.5 would be band 16: it takes the top band.
inline constexpr int kNoBand = -1;
int EfficiencyBand(double e);

// Colour of a band from State.RainbowColor; kNoBand is black.
std::uint32_t BandColour(int band);

// Band of the colour scale's position x (percent, 0 to 99.8): Int(x / 6.25).
int ScaleBand(double x);

// The antenna directions of one graph column: 0° to 180° every 0.5°.
inline constexpr int kGraphDirections = 361;
using GraphColumnBands = std::array<std::int8_t, kGraphDirections>;

// Antenna direction of entry i of a column, in degrees (exact in a Single).
inline Single GraphDirection(int i) { return static_cast<Single>(i) * 0.5f; }

// Efficiency bands of one column for the radiant at State.RadiantEl,
// State.RadiantAz: entry i is the direction GraphDirection(i). Leaves the
// last efficiency (at 180°) in State.Efficiency.
void ComputeGraphColumn(GraphColumnBands& bands);

// GMT hours between the graph's columns. 0.05 added 480 times is
// 24.000000000000206, past 24: the graph has 480 columns, 0 to 23.95 h.
inline constexpr double kGraphColumnStep = 0.05;

// Places the radiant for each of the graph's moments in turn (State.Hour
// accumulating kGraphColumnStep from 0 while it is <= 24), sets
// RadiantUpFlag when the radiant stands at or above the horizon, and calls
// visit(hour) after each placing. visit returns false to stop the walk.
// Returns: true when every column was visited.
template <typename Visit>
bool ForEachGraphColumn(Visit&& visit) {
  State.Hour = 0;
  while (State.Hour <= 24) {
    PlaceRadiant();  // for the moment Hour
    if (State.RadiantEl >= 0) State.RadiantUpFlag = kTrue;
    if (!visit(State.Hour)) return false;
    State.Hour += kGraphColumnStep;
  }
  return true;
}

// GMT hours between the best-direction line's steps. 0.002 added 12000
// times is 23.999999999997577, still <= 24: 12001 steps.
inline constexpr double kBestDirectionStep = 0.002;

// Places the radiant for each step of the best-direction line and calls
// visit(hour, direction) with the best antenna line there, whole degrees
// 0 to 179 (BestDirection, folded into one half-circle).
template <typename Visit>
void ForEachBestDirectionStep(Visit&& visit) {
  State.Hour = 0;
  while (State.Hour <= 24) {
    PlaceRadiant();
    visit(State.Hour, BestDirection(State.RadiantAz));
    State.Hour += kBestDirectionStep;
  }
}

// The best-direction line's step at or just after `minute` of the run's day,
// as the line reaches it (the same sum of kBestDirectionStep), with the
// radiant placed there.
// Given: minute, minutes UT from 0h, 0 to 1439.
// Returns: the step's hour and its antenna axis, whole degrees 0 to 179.
// Leaves: Hour and the radiant step's members of that step.
struct BestDirectionStep {
  double hour;
  int axis_deg;
};
BestDirectionStep BestDirectionStepAt(long long minute);
