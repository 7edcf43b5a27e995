// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "tests/common/recording_run_host.h"
#include "tests/common/worked_case.h"

namespace {

using FakeHost = test::RecordingRunHost;

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    ResetCoreSettings();
    // A small catalogue: the Quadrantids, the Gamma-Normids and the own row.
    SetRow(1, "Quadrantids              Dez 28-Jan 12 ZHR  80", "15:20", 49, -3, 12);
    SetRow(3, "Gamma-Normids            Feb 25-Mar 28 ZHR   6", "15:56", -50, 56, 87);
    SetRow(worked_case::kOwnShowerRow, "MyShower                 Enter shower data", worked_case::kRA,
           worked_case::kDec, 1, 366);
    State.HomeLocator = worked_case::kHome;
    State.DXLocator = worked_case::kDX;
    State.ShowerIndex = worked_case::kOwnShowerRow - 1;
  }
  static void SetRow(int i, const char* text, const char* ra, double dec, Integer first, Integer last) {
    State.ShowerText(i) = text;
    State.ShowerRA(i) = ra;
    State.ShowerDec(i) = dec;
    State.ShowerFirstDay(i) = first;
    State.ShowerLastDay(i) = last;
  }
  FakeHost host;
};

TEST_F(Run, WorkedCaseStepsInOrder) {
  StartCalculation(host);
  const std::vector<std::string> expected = {"calendar", "calendar", "show",           "heading",
                                             "rows",     "active",   "new calculation"};
  EXPECT_EQ(host.calls, expected);
  // The window shows before the path is measured, with the date already read.
  EXPECT_EQ(host.qrb_when_shown, 0);
  EXPECT_EQ(host.day_number_when_shown, "348");

  EXPECT_EQ(State.DateText, "1986-12-14");
  EXPECT_EQ(State.SelYear, 1986);
  EXPECT_EQ(State.SelMonth, 12);
  EXPECT_EQ(State.SelDay, 14);
  EXPECT_EQ(State.RunYear, 1986);
  EXPECT_EQ(State.ShowerName, "MyShower                 Enter shower data");
  EXPECT_EQ(State.RAText, "07:36");
  EXPECT_EQ(State.Declination, 32.2);
  EXPECT_EQ(State.RightAscension, 114);
  EXPECT_NEAR(State.QRB, 728.880, 5e-4);
  EXPECT_NEAR(State.QTF * State.RadToDeg, 194.262, 5e-4);
  EXPECT_NEAR(State.PathElevation, 14.8127, 5e-5);
  EXPECT_EQ(State.MeteorHeight, 100);

  ASSERT_EQ(host.rows.size(), 24u);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(host.rows[static_cast<std::size_t>(h)].hour, h);
  EXPECT_NEAR(host.rows[0].az * State.RadToDeg, 128.2682186, 1e-7);
  EXPECT_NEAR(host.rows[0].el * State.RadToDeg, 67.5488402, 1e-7);
  EXPECT_NEAR(host.rows[23].az * State.RadToDeg, 108.8018286, 1e-7);
  EXPECT_NEAR(host.rows[23].el * State.RadToDeg, 59.3189552, 1e-7);
  // The hour variables are left as of hour 23.
  EXPECT_EQ(State.Hour, 23);
  EXPECT_EQ(State.SiderealText, "5.279469");
  EXPECT_EQ(State.RadiantAz, host.rows[23].az);
  EXPECT_EQ(State.ShowerInactive, kFalse);
  EXPECT_EQ(State.YearWrap, 0);
}

TEST_F(Run, RunsWithTheCatalogueRowNotTheTypedValues) {
  State.RAText = "12:34";
  State.Declination = 10;
  State.ShowerIndex = 0;
  StartCalculation(host);
  EXPECT_EQ(State.RAText, "15:20");
  EXPECT_EQ(State.Declination, 49);
  EXPECT_EQ(State.RightAscension, 230);
}

TEST_F(Run, ActivityOfTheQuadrantidsAndALeapYearShift) {
  const struct {
    const char* name;
    int row;
    RunHost::Date date;
    const char* day_number;
    Integer year_wrap;
    bool active;
    Integer first, last;  // the row's window after the run
  } cases[] = {
      {"28 December, common year", 1, {1986, 12, 28}, "362", 365, true, -3, 12},
      {"27 December, common year", 1, {1986, 12, 27}, "361", 0, false, -3, 12},
      {"28 December, leap year", 1, {2024, 12, 28}, "363", 365, true, -2, 13},
      {"31 December, leap year", 1, {2024, 12, 31}, "366", 365, true, -2, 13},
      {"12 January", 1, {2024, 1, 12}, "12", 0, true, -3, 12},
      {"13 January", 1, {1986, 1, 13}, "13", 0, false, -3, 12},
      {"28 March, common year", 3, {1986, 3, 28}, "87", 0, true, 56, 87},
      {"29 March, common year", 3, {1986, 3, 29}, "88", 0, false, 56, 87},
      {"28 March, leap year", 3, {2024, 3, 28}, "88", 0, true, 57, 88},
      {"25 February, leap year", 3, {2024, 2, 25}, "56", 0, true, 56, 87},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    State.ShowerIndex = static_cast<Integer>(c.row - 1);
    host = FakeHost{};
    host.date = c.date;
    StartCalculation(host);
    EXPECT_EQ(State.DayNumber, c.day_number);
    EXPECT_EQ(State.YearWrap, c.year_wrap);
    EXPECT_EQ(State.ShowerInactive, c.active ? kFalse : kTrue);
    EXPECT_EQ(host.calls.at(host.calls.size() - 2), c.active ? "active" : "not active");
    EXPECT_EQ(host.calls.back(), "new calculation");
    EXPECT_EQ(host.rows.size(), 24u) << "the full report either way";
    EXPECT_EQ(State.ShowerFirstDay(c.row), c.first);
    EXPECT_EQ(State.ShowerLastDay(c.row), c.last);
  }
}

TEST_F(Run, OwnShowerIsNeverInactive) {
  const RunHost::Date dates[] = {{1986, 1, 1}, {1986, 12, 31}, {2024, 2, 29}, {2024, 3, 1}, {2024, 12, 31}};
  for (const auto& d : dates) {
    SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day));
    host = FakeHost{};
    host.date = d;
    StartCalculation(host);
    EXPECT_EQ(State.ShowerInactive, kFalse);
    EXPECT_EQ(State.YearWrap, 0);
  }
}

TEST_F(Run, TheLeapYearShiftStaysUntilTheCatalogueIsLoadedAgain) {
  State.ShowerIndex = 2;
  host.date = {2024, 3, 28};
  StartCalculation(host);
  EXPECT_EQ(State.ShowerFirstDay(3), 57);
  // Another run without a fresh catalogue shifts once more: once per run.
  host = FakeHost{};
  host.date = {2024, 3, 28};
  StartCalculation(host);
  EXPECT_EQ(State.ShowerFirstDay(3), 58);
  EXPECT_EQ(State.ShowerLastDay(3), 89);
}

TEST_F(Run, NotActiveCaption) {
  State.ShowerIndex = 0;
  StartCalculation(host);
  EXPECT_EQ(host.caption, "Shower is not active on  Dec 14 1986");
  EXPECT_EQ(NotActiveCaption(), host.caption);
  host = FakeHost{};
  host.date = {2009, 1, 13};
  StartCalculation(host);
  EXPECT_EQ(host.caption, "Shower is not active on  Jan 13 2009");
}

}  // namespace
