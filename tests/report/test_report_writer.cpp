// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/convert.h"
#include "core/radiant.h"
#include "core/run.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "report/report_sink.h"
#include "report/report_writer.h"
#include "tests/common/reporting_run_host.h"
#include "tests/common/worked_case.h"

namespace {

// One report line: its text and, per character, its colour ('k' black,
// 'b' blue, 'm' magenta). Line ends carry no visible colour and are left out.
struct Line {
  std::string text;
  std::string colours;
};

char ColourCode(Long c) { return c == kReportBlue ? 'b' : c == kReportMagenta ? 'm' : c == kReportBlack ? 'k' : '?'; }

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::vector<Line> Lines(const ReportRecord& record) {
  std::vector<Line> lines(1);
  for (const auto& p : record.Pieces()) {
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      if (p.text.compare(i, 2, "\r\n") == 0) {
        lines.emplace_back();
        ++i;
        continue;
      }
      lines.back().text += p.text[i];
      if (StartsCharacter(p.text[i])) lines.back().colours += ColourCode(p.colour);
    }
  }
  return lines;
}

// "13k9m9k" style masks: counts of characters per colour.
std::string Mask(const std::vector<std::pair<int, char>>& runs) {
  std::string m;
  for (const auto& [n, c] : runs) m.append(static_cast<std::size_t>(n), c);
  return m;
}

// Characters of a UTF-8 text.
std::size_t Length(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += StartsCharacter(c);
  return n;
}

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    SetShortDatePattern("yyyy-MM-dd");
    State.RAText = worked_case::kRA;
    State.Declination = worked_case::kDec;
    test::NoShowerList list;
    LoadCatalogue(list);
    State.HomeLocator = worked_case::kHome;
    State.DXLocator = worked_case::kDX;
  }
  void TearDown() override { SetDecimalSeparator('.'); }
  std::vector<Line> RunReport(int row,
                              RunHost::Date date = {worked_case::kYear, worked_case::kMonth, worked_case::kDay}) {
    State.ShowerIndex = static_cast<Integer>(row - 1);
    test::ReportingHost host(record, date);
    StartCalculation(host);
    return Lines(record);
  }
  ReportRecord record;
};

TEST_F(Report, WorkedCaseHeading) {
  const auto lines = RunReport(14);
  ASSERT_EQ(lines.size(), 35u) << "10 heading lines, 24 rows, nothing after the last line end";
  const struct {
    std::size_t line;
    std::string text;
    char colour;
  } heading[] = {
      {0, "", 'k'}, {1, "JN58KH - JN41IW      QRB =  729km       QTF = 194°   EL = 15°", 'b'},
      {2, "", 'k'}, {3, "Meteorshower = MyShower  R.A.= 07:36 DEC= 32.2", 'b'},
      {4, "", 'k'}, {5, std::string(19, ' ') + "Calculation for Dec 14 1986", 'b'},
      {6, "", 'k'}, {7, "     |Radiant|    |--------------Efficiency(%)--------------|     ", 'k'},
      {8, "", 'k'}, {9, " GMT  AZ   EL      N/S     NE/SW     E/W     SE/NW    JN41IW", 'k'},
  };
  for (const auto& h : heading) {
    SCOPED_TRACE(h.line);
    EXPECT_EQ(lines[h.line].text, h.text);
    EXPECT_EQ(lines[h.line].colours, std::string(Length(h.text), h.colour));
  }
  // Columns as the layout gives them, counted in characters: "°" is one.
  const auto column = [&](std::size_t line, const char* what) {
    return Length(lines[line].text.substr(0, lines[line].text.find(what)));
  };
  const struct {
    std::size_t line;
    const char* what;
    std::size_t column;
  } columns[] = {
      {1, " - ", 6},   {1, "QRB =", 21}, {1, "km", 31},    {1, "QTF =", 40}, {1, "°   EL", 49}, {1, "EL =", 53},
      {5, "Calc", 19}, {5, "Dec", 35},   {7, "|Rad", 5},   {7, "|---", 18},  {9, "GMT", 1},     {9, "AZ", 6},
      {9, "EL", 11},   {9, "N/S", 19},   {9, "NE/SW", 27}, {9, "E/W", 37},   {9, "SE/NW", 45},  {9, "JN41IW", 54},
  };
  for (const auto& c : columns) EXPECT_EQ(column(c.line, c.what), c.column) << c.what;
  EXPECT_EQ(Length(lines[1].text), 61u);
  EXPECT_EQ(lines[7].text.rfind('|'), 60u);
  EXPECT_EQ(lines[35 - 1].text, "");
}

TEST_F(Report, WorkedCaseRows) {
  const auto lines = RunReport(14);
  const auto row = [&](int hour) { return lines.at(static_cast<std::size_t>(10 + hour)); };
  EXPECT_EQ(row(0).text, "  0  128   68       55       70       44        8       64");
  EXPECT_EQ(row(0).colours, Mask({{13, 'k'}, {9, 'm'}, {9, 'm'}, {9, 'k'}, {9, 'k'}, {9, 'm'}}));
  EXPECT_EQ(row(23).text, " 23  109   59       83       79       28       39       87");
  EXPECT_EQ(row(23).colours, Mask({{13, 'k'}, {9, 'm'}, {9, 'm'}, {9, 'k'}, {9, 'k'}, {9, 'm'}}));
  EXPECT_EQ(row(17).text.substr(0, 3), " 17");
  EXPECT_EQ(row(17).text.substr(8, 5), "    4");
  EXPECT_EQ(row(17).text.substr(13), "       10        0       11       15        8");
  EXPECT_EQ(row(17).colours, std::string(58, 'k'));
  for (int h = 11; h <= 16; ++h) {
    SCOPED_TRACE(h);
    ASSERT_EQ(row(h).text.size(), 13u) << "below the horizon: no efficiency columns";
    const int el = std::stoi(row(h).text.substr(8));
    EXPECT_LE(el, -2);
    EXPECT_GE(el, -9);
  }
  for (int h = 0; h < 24; ++h) EXPECT_EQ(std::stoi(row(h).text.substr(0, 3)), h);
  // The fifth column went towards the path's midpoint.
  EXPECT_NEAR(State.MidLon, 9.791667, 1e-6);
  EXPECT_NEAR(State.MidLat, 45.125, 1e-12);
}

TEST_F(Report, CatalogueShowerPutsItsRadiantOnASecondLine) {
  const auto lines = RunReport(1);
  EXPECT_EQ(lines[3].text, "Meteorshower = Quadrantids              Dez 28-Jan 12 ZHR  80  ");
  EXPECT_EQ(lines[4].text, std::string(40, ' ') + "R.A.= 15:20 DEC= 49.0");
  EXPECT_EQ(lines[4].colours, std::string(61, 'b'));
  EXPECT_EQ(lines[5].text, "");
  EXPECT_EQ(lines[6].text, std::string(19, ' ') + "Calculation for Dec 14 1986");
  EXPECT_EQ(State.ShowerName, "Quadrantids              Dez 28-Jan 12 ZHR  80");
}

TEST_F(Report, OwnShowerNameIsShortened) {
  RunReport(14);
  EXPECT_EQ(State.ShowerName, "MyShower");
}

TEST_F(Report, EqualLocatorsShowNoDistance) {
  State.DXLocator = "JN58KH";
  const auto lines = RunReport(14);
  EXPECT_EQ(lines[1].text.substr(0, 33), "JN58KH - JN58KH      QRB =    0km");
  EXPECT_EQ(State.QRB, 0);
  EXPECT_NEAR(State.PathElevation, 89.7135, 5e-5) << "kept from the 0.99999999 km of the geometry";
}

TEST_F(Report, DeclinationPiece) {
  const struct {
    double dec;
    char separator;
    const char* piece;
  } cases[] = {
      {32, '.', "DEC= 32.0"},   {-16, '.', "DEC=-16.0"},  {5, '.', "DEC= 05.0"}, {-0.5, '.', "DEC=-00.5"},
      {-0.5, ',', "DEC=-00,5"}, {32.2, ',', "DEC= 32,2"}, {0, '.', "DEC= 00.0"}, {-90, '.', "DEC=-90.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    SetDecimalSeparator(c.separator);
    ReportRecord r;
    State.ShowerName = "MyShower";
    State.RAText = "07:36";
    State.Declination = c.dec;
    WriteShowerHeader(r);
    EXPECT_EQ(r.Text(), std::string("Meteorshower = MyShower  R.A.= 07:36 ") + c.piece + "\r\n");
  }
}

// A radiant on the equator, declination 0 and right ascension 0, seen from
// latitude 0: the sidereal time alone sets its elevation, and it stands due
// west (270°) from 6 h on.
class Row : public Report {
 protected:
  void SetUp() override {
    Report::SetUp();
    SetRunConstants();
    State.HomeLat = State.DXLat = 0;
    State.HomeLon = 0;
    State.DXLon = 10;
    State.Declination = 0;
    State.RightAscension = 0;
  }
  std::string WriteRowAt(double hour, const char* sidereal) {
    State.SiderealText = sidereal;
    PlaceRadiantFromSiderealText();
    WriteHourRow(record, hour, State.RadiantAz, State.RadiantEl);
    return record.Text();
  }
};

TEST_F(Row, OnTheHorizonEveryColumnIsZero) {
  // 6 h puts the radiant a hair above the horizon for the fifth column; the
  // other four get an elevation of exactly 0.
  State.SiderealText = "6";
  PlaceRadiantFromSiderealText();
  WriteHourRow(record, 12, State.RadiantAz, 0.0);
  EXPECT_EQ(record.Text(), " 12  270    0        0        0        0        0        0\r\n");
}

TEST_F(Row, JustBelowTheHorizonShowsZeroButNoColumns) {
  // 6.026667 h: hour angle 90.4°, elevation -0.4°.
  EXPECT_EQ(WriteRowAt(5, "6.026667"), "  5  270    0\r\n");
  EXPECT_NEAR(State.RadiantEl * State.RadToDeg, -0.4, 1e-3);
}

TEST_F(Row, MagentaFromFifty) {
  const struct {
    double sine;  // |sin| of the N/S antenna line against the radiant's azimuth
    const char* field;
    Long colour;
  } cases[] = {{0.5, "       50", kReportMagenta}, {0.49, "       49", kReportBlack}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    ReportRecord r;
    State.SiderealText = "0";
    // Elevation 45°: 200 · sin e · cos e is 100 before the direction factor.
    WriteHourRow(r, 3, std::asin(c.sine), State.Pi / 4);
    const auto& pieces = r.Pieces();
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(pieces[3], (ReportPiece{c.field, c.colour}));
  }
}

}  // namespace
