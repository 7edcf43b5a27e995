// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/convert.h"
#include "core/state.h"

namespace {

// The input window's shower list and calendar month. Selecting an entry
// raises the list's Click, which takes over the index.
class FakeShowerList : public ShowerListHost {
 public:
  int month = 1;
  std::vector<std::string> calls;
  std::vector<std::string> entries;
  void ClearShowers() override {
    calls.push_back("clear");
    entries.clear();
  }
  void AppendShower(const std::string& text) override {
    calls.push_back("append");
    entries.push_back(text);
  }
  void SetShowerIndex(int index) override {
    calls.push_back("select " + std::to_string(index));
    State.ShowerIndex = static_cast<Integer>(index);
  }
  int CalendarMonth() override { return month; }
};

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    InitTables();
    State.RAText = "07:36";
    State.Declination = 32;
  }
  void TearDown() override { SetDecimalSeparator('.'); }
  FakeShowerList list;
};

// Day of a common year of a display date such as "Dez 28"; a December date
// before the window's January end counts back from 1 January.
int DayOfDisplayDate(const std::string& text) {
  static const std::map<std::string, int> months = {{"Jan", 1}, {"Feb", 2},  {"Mar", 3},  {"Apr", 4},
                                                    {"May", 5}, {"Jun", 6},  {"Jul", 7},  {"Aug", 8},
                                                    {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dez", 12}};
  const int month = months.at(text.substr(0, 3));
  return static_cast<int>(State.TimeTable(month)) + std::stoi(text.substr(4, 2));
}

TEST_F(Catalogue, DisplayTextsHoldTheirLayoutAndMatchTheActivityDays) {
  LoadCatalogue(list);
  for (int i = 1; i <= 13; ++i) {
    SCOPED_TRACE(i);
    const std::string& t = State.ShowerText(i);
    ASSERT_EQ(t.size(), 46u);
    EXPECT_NE(t[0], ' ');
    EXPECT_EQ(t[24], ' ') << "name within 25 characters";
    EXPECT_EQ(t.substr(31, 1), "-");
    EXPECT_EQ(t.substr(38, 5), " ZHR ");
    EXPECT_GT(std::stoi(t.substr(43)), 0);
    int first = DayOfDisplayDate(t.substr(25, 6));
    const int last = DayOfDisplayDate(t.substr(32, 6));
    if (first > last) first -= 365;  // the window starts in the previous December
    EXPECT_EQ(State.ShowerFirstDay(i), first);
    EXPECT_EQ(State.ShowerLastDay(i), last);
  }
}

TEST_F(Catalogue, RowsAsPublished) {
  LoadCatalogue(list);
  const struct {
    int row;
    const char* text;
    const char* ra;
    double dec;
  } rows[] = {
      {1, "Quadrantids              Dez 28-Jan 12 ZHR  80", "15:20", 49},
      {2, "Alpha-Centaurids         Jan 31-Feb 20 ZHR   6", "14:04", -58},
      {3, "Gamma-Normids            Feb 25-Mar 28 ZHR   6", "15:56", -50},
      {4, "Lyrids                   Apr 14-Apr 30 ZHR  18", "18:04", 34},
      {5, "Eta Aquariids            Apr 19-May 28 ZHR  50", "22:32", -1},
      {6, "Daytime Arietids         May 14-Jun 24 ZHR  30", "02:52", 24},
      {7, "South Delta Aquariids    Jul 12-Aug 23 ZHR  25", "22:40", -16},
      {8, "Perseids                 Jul 17-Aug 24 ZHR 100", "03:12", 58},
      {9, "Sept. Epsilon-Perseids   Sep 05-Sep 21 ZHR   8", "03:12", 40},
      {10, "Orionids                 Oct 02-Nov 07 ZHR  20", "06:20", 16},
      {11, "Leonids                  Nov 06-Nov 30 ZHR  10", "10:08", 22},
      {12, "Geminids                 Dez 04-Dez 20 ZHR 150", "07:28", 33},
      {13, "Ursids                   Dez 17-Dez 26 ZHR  10", "14:28", 76},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(State.ShowerText(r.row), r.text);
    EXPECT_EQ(State.ShowerRA(r.row), r.ra);
    EXPECT_EQ(State.ShowerDec(r.row), r.dec);
  }
}

TEST_F(Catalogue, OwnShowerIsTheLastRowWithTheCurrentRadiant) {
  State.RAText = "12:34";
  State.Declination = -45.5;
  LoadCatalogue(list);
  const int own = State.ShowerText.UBound();
  EXPECT_EQ(own, 14);
  EXPECT_EQ(State.ShowerText(own), "MyShower                 Enter shower data");
  EXPECT_EQ(State.ShowerRA(own), "12:34");
  EXPECT_EQ(State.ShowerDec(own), -45.5);
  EXPECT_EQ(State.ShowerFirstDay(own), 1);
  EXPECT_EQ(State.ShowerLastDay(own), 366);
  // Rows outside the catalogue stay untouched.
  EXPECT_EQ(State.ShowerRA(0), "");
  EXPECT_EQ(State.ShowerRA(15), "");
}

TEST_F(Catalogue, LoadAppendsEveryRowInOrderThenPreselects) {
  list.month = 8;
  LoadCatalogue(list);
  ASSERT_EQ(list.entries.size(), 14u);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(list.entries[static_cast<std::size_t>(i - 1)], State.ShowerText(i));
  // The caller empties the list; the load only appends, and selects last.
  ASSERT_EQ(list.calls.size(), 15u);
  EXPECT_EQ(list.calls.front(), "append");
  EXPECT_EQ(list.calls.back(), "select 7");
  EXPECT_EQ(State.ShowerIndex, 7);
  EXPECT_EQ(State.SelMonth, 8);
}

TEST_F(Catalogue, PreselectionByMonth) {
  LoadCatalogue(list);
  const char* names[12] = {"Quadrantids",   "Alpha-Centaurids", "Gamma-Normids",    "Lyrids",
                           "Eta Aquariids", "Daytime Arietids", "South Delta Aqua", "Perseids",
                           "Sept. Epsilon", "Orionids",         "Leonids",          "Geminids"};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    list.month = month;
    list.calls.clear();
    State.SelMonth = 0;
    PreselectShower(list);
    ASSERT_EQ(list.calls, std::vector<std::string>{"select " + std::to_string(month - 1)});
    EXPECT_EQ(State.SelMonth, month);
    EXPECT_EQ(State.ShowerText(State.ShowerIndex + 1).rfind(names[month - 1], 0), 0u);
    EXPECT_FALSE(OwnShowerSelected());
  }
}

TEST_F(Catalogue, OwnShowerSelectedOnlyForTheLastRow) {
  State.ShowerIndex = 13;
  EXPECT_TRUE(OwnShowerSelected());
  State.ShowerIndex = 12;
  EXPECT_FALSE(OwnShowerSelected());
}

TEST_F(Catalogue, TakeOwnShowerKeepsTheFractionUnderADecimalComma) {
  LoadCatalogue(list);
  const struct {
    char separator;
    const char* dec;
    double value;
  } cases[] = {{'.', "32.2", 32.2}, {',', "32,2", 32.2}, {'.', " -58 ", -58}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dec);
    SetDecimalSeparator(c.separator);
    TakeOwnShower("12:34", c.dec);
    EXPECT_EQ(State.ShowerRA(14), "12:34");
    EXPECT_EQ(State.RAText, "12:34");
    EXPECT_DOUBLE_EQ(State.ShowerDec(14), c.value);
    EXPECT_DOUBLE_EQ(State.Declination, c.value);
  }
}

}  // namespace
