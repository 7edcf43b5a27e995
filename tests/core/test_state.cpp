#include <gtest/gtest.h>

#include <stdexcept>

#include "core/state.h"

namespace {

TEST(State, TablesHaveTheirBounds) {
  ResetState();
  EXPECT_EQ(State.ShowerText.LBound(), 1);
  EXPECT_EQ(State.ShowerText.UBound(), 14);
  EXPECT_EQ(State.ShowerDec.UBound(), 20);
  EXPECT_EQ(State.TimeTable.UBound(), 40);
  EXPECT_EQ(State.RainbowColor.UBound(), 15);
  EXPECT_THROW(State.ShowerText(0), std::out_of_range);
  EXPECT_THROW(State.ShowerText(15), std::out_of_range);
  EXPECT_THROW(State.MonthName(13), std::out_of_range);
  EXPECT_NO_THROW(State.ShowerRA(0));
}

TEST(State, NothingSetBeforeTheFirstRun) {
  ResetState();
  EXPECT_EQ(State.Pi, 0);
  EXPECT_EQ(State.TimeTable(12), 0);
  EXPECT_EQ(State.MonthName(1), "");
}

TEST(State, RunConstantsAndTables) {
  ResetState();
  State.RadiantUpFlag = kTrue;
  SetRunConstants();
  EXPECT_EQ(State.MeteorHeight, 100);
  EXPECT_EQ(State.RadiantUpFlag, 0);
  EXPECT_DOUBLE_EQ(State.Pi, 3.141592653589793);
  EXPECT_DOUBLE_EQ(State.RadToDeg * State.DegToRad, 1);
  const double before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(State.TimeTable(m), before[m - 1]);
  EXPECT_EQ(State.TimeTable(17), 0);
  EXPECT_EQ(State.TimeTable(18), 45);
  EXPECT_EQ(State.TimeTable(19), 90);
  EXPECT_EQ(State.TimeTable(20), 135);
  for (int r : {0, 13, 14, 15, 16, 21, 40}) EXPECT_EQ(State.TimeTable(r), 0) << r;
  EXPECT_EQ(State.MonthName(12), "Dec");
  EXPECT_EQ(State.MonthName(0), "");
}

}  // namespace
