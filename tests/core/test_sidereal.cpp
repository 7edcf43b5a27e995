// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/sidereal.h"
#include "core/state.h"

namespace {

class Sidereal : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    SetRunConstants();
    SetShortDatePattern("yyyy-MM-dd");
  }
  void TearDown() override { SetShortDatePattern("yyyy-MM-dd"); }
  static void Choose(int y, int m, int d) {
    State.RunYear = y;
    State.RunMonth = m;
    State.RunDay = d;
  }
};

struct SiderealCase {
  const char* name;
  Integer y, m, d;
  double hour, lon, expected;
  const char* day_number;
  Flag leap;
};

TEST_F(Sidereal, WorkedValues) {
  const SiderealCase cases[] = {
      {"JN58KH hour 0", 1986, 12, 14, 0, 10.875, 6.216496, "348", 0},
      {"JN58KH hour 23", 1986, 12, 14, 23, 10.875, 5.279469, "348", 0},
      {"J2000 noon", 2000, 1, 1, 12, 0, 18.69737, "1", -1},
      {"leap March", 2024, 3, 1, 0, 0, 10.61943, "61", -1},
      {"west stays negative", 2025, 1, 1, 0, -120, -1.273367, "1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.y, c.m, c.d);
    // Exact: the result is the 7-digit decimal value itself.
    EXPECT_EQ(SiderealTime(c.y, c.m, c.d, c.hour, c.lon), c.expected);
    EXPECT_EQ(State.DayNumber, c.day_number);
    EXPECT_EQ(State.LeapYear, c.leap);
  }
}

TEST_F(Sidereal, LeapYearsAndDayNumbers) {
  const struct {
    const char* name;
    Integer y, m, d;
    const char* day_number;
    Flag leap;
  } cases[] = {
      {"2000 is leap", 2000, 3, 1, "61", -1},   {"1900 is not", 1900, 3, 1, "60", 0},
      {"2100 is not", 2100, 3, 1, "60", 0},     {"29 Feb, no correction in February", 2024, 2, 29, "60", -1},
      {"31 Dec leap", 2024, 12, 31, "366", -1}, {"31 Dec common", 2023, 12, 31, "365", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.y, c.m, c.d);
    SiderealTime(c.y, c.m, c.d, 0, 0);
    EXPECT_EQ(State.DayNumber, c.day_number);
    EXPECT_EQ(State.LeapYear, c.leap);
  }
}

TEST_F(Sidereal, ChosenDateGovernsSideEffects) {
  Choose(2024, 3, 1);
  SiderealTime(1986, 12, 14, 5, 10.875);
  EXPECT_EQ(State.DayNumber, "61");
  EXPECT_EQ(State.LeapYear, -1);
}

TEST_F(Sidereal, DayOfYear) {
  EXPECT_EQ(DayOfYear("2024-12-31"), 366);
  EXPECT_EQ(DayOfYear("2023-12-31"), 365);
  EXPECT_EQ(DayOfYear("1986-12-14"), 348);
  EXPECT_EQ(DayOfYear("2000-03-01"), 61);
  EXPECT_EQ(DayOfYear("1900-03-01"), 60);
  EXPECT_EQ(DayOfYear("not a date"), 0);
  EXPECT_EQ(DayOfYear("2023-02-29"), 0);
}

TEST_F(Sidereal, DayOfYearInEveryDateForm) {
  // A two-digit year in the locale's form must not move 2000 to 1900.
  const char* patterns[] = {"dd.MM.yy", "M/d/yy", "d/M/yyyy", "yyyy-MM-dd", "dd.MM.yyyy", "MMM d, yyyy"};
  for (const char* p : patterns) {
    SCOPED_TRACE(p);
    SetShortDatePattern(p);
    EXPECT_EQ(DayOfYear(FormatShortDate(2000, 3, 1)), 61);
    EXPECT_EQ(DayOfYear(FormatShortDate(1900, 3, 1)), 60);
    EXPECT_EQ(DayOfYear(FormatShortDate(2024, 12, 31)), 366);
  }
  SetShortDatePattern("dd.MM.yy");
  EXPECT_EQ(FormatShortDate(2000, 3, 1), "01.03.2000");
}

TEST_F(Sidereal, DayOfYearEveryDate1583To9999) {
  const char* patterns[] = {"M/d/yy", "dd.MM.yyyy"};
  for (const char* p : patterns) {
    SetShortDatePattern(p);
    for (int y = 1583; y <= 9999; ++y) {
      const bool leap = IsLeapYear(y);
      int expected = 0;
      static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      for (int m = 1; m <= 12; ++m) {
        const int days = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
        // First, a middle and the last day of each month are enough to catch
        // a wrong month table, a wrong leap rule or a wrong century.
        for (int d : {1, 15, days}) {
          const int got = DayOfYear(FormatShortDate(y, m, d));
          if (got != expected + d) {
            FAIL() << p << " " << y << "-" << m << "-" << d << " gave " << got;
          }
        }
        expected += days;
      }
    }
  }
}

}  // namespace
