// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in meteor shower catalogue: 13 showers and the user's own entry
// as the last row, loaded into the catalogue tables of the calculation state
// and into the input window's shower list.
#pragma once

#include <string>
#include <string_view>

// What the catalogue needs of the input window: its shower list and the
// month shown by its calendar. Tests use a fake.
class ShowerListHost {
 public:
  virtual ~ShowerListHost() = default;
  // Empties the shower list (the start-up does this before the load).
  virtual void ClearShowers() = 0;
  virtual void AppendShower(const std::string& text) = 0;
  // Selects a list entry; like a user's choice, it raises the list's Click.
  virtual void SetShowerIndex(int index) = 0;
  // The calendar's month, 1 to 12.
  virtual int CalendarMonth() = 0;
};

// Writes catalogue rows 1 to 14 into ShowerText, ShowerRA, ShowerDec,
// ShowerFirstDay and ShowerLastDay, appends every ShowerText row to the list
// (which the caller has emptied) and preselects the month's shower. Row 14,
// the own shower, takes RAText and Declination as they are now.
void LoadCatalogue(ShowerListHost& list);

// Selects the shower of the calendar's month (list index month - 1) and
// stores the month in SelMonth. Never selects the Ursids or the own shower.
void PreselectShower(ShowerListHost& list);

// Puts the own shower's texts, already checked with ValidRightAscension and
// ValidDeclination, into catalogue row 14 and into RAText and Declination.
// The declination is read with the strict number conversion, the locale's
// decimal separator included, so "32,2" under a decimal comma stays 32.2.
void TakeOwnShower(std::string_view raText, std::string_view decText);
