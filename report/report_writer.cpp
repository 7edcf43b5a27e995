#include "report/report_writer.h"

#include <cmath>
#include <string>

#include "core/convert.h"
#include "core/geometry.h"
#include "core/radiant.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Nearest whole number of x (halves up), right-aligned in `width` characters.
std::string Field(double x, std::size_t width) {
  const std::string digits = std::to_string(static_cast<long long>(Nearest(x)));
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

void Blue(ReportSink& r, std::string_view text) { AppendReport(r, text, kReportBlue); }
void Black(ReportSink& r, std::string_view text) { AppendReport(r, text, kReportBlack); }

// The efficiency column for one antenna direction (radians), if the radiant
// is above the horizon.
void WriteEfficiency(ReportSink& r, double elevation, double azimuth, double direction) {
  if (std::sin(elevation) * std::cos(elevation) < 0) return;
  State.Efficiency = ScatterEfficiency(elevation, azimuth, direction);
  const double p = Nearest(200 * State.Efficiency);
  AppendReport(r, Field(p, 9), p >= 50 ? kReportMagenta : kReportBlack);
}

}  // namespace

void AppendReport(ReportSink& control, std::string_view text, Long colour) {
  control.Insert(text, colour);
}

void WritePathHeader(ReportSink& r) {
  Black(r, kLineEnd);
  if (State.HomeLocator == State.DXLocator) State.QRB = 0;
  Blue(r, State.HomeLocator + " - " + State.DXLocator);
  Blue(r, Spaces(6));
  Blue(r, "QRB =" + Field(State.QRB, 5) + "km");
  Blue(r, Spaces(7));
  Blue(r, "QTF =" + Field(State.QTF * State.RadToDeg, 4) + "°");
  Blue(r, Spaces(3));
  Blue(r, "EL =" + Field(State.PathElevation, 3) + "°");
  Black(r, "\r\n\r\n");
}

void WriteShowerHeader(ReportSink& r) {
  if (State.ShowerName.compare(0, 8, "MyShower") == 0) State.ShowerName = "MyShower";
  Blue(r, "Meteorshower = " + State.ShowerName + Spaces(2));
  if (State.ShowerName != "MyShower") {
    // The coordinates of a catalogue shower start at column 40, under the
    // activity dates of the line above.
    Blue(r, kLineEnd);
    Blue(r, Spaces(40));
  }
  Blue(r, "R.A.= " + State.RAText + " ");
  const std::string dec = Format00_0(State.Declination);
  Blue(r, State.Declination >= 0 ? "DEC= " + dec : "DEC=" + dec);
  Black(r, kLineEnd);
}

void WriteTableHeader(ReportSink& r) {
  Black(r, kLineEnd);
  Blue(r, Spaces(19) + "Calculation for " + SelectedDateText());
  Black(r, "\r\n\r\n");
  Black(r, "     |Radiant|");
  Black(r, "    |--------------Efficiency(%)--------------|" + Spaces(5));
  Black(r, "\r\n\r\n");
  Black(r, " GMT" + Spaces(2) + "AZ" + Spaces(3) + "EL");
  Black(r, Spaces(6) + "N/S     NE/SW     E/W     SE/NW" + Spaces(4) + State.DXLocator);
  Black(r, kLineEnd);
}

void WriteHourRow(ReportSink& r, double hour, double azimuth, double elevation) {
  Black(r, Field(hour, 3));
  Black(r, Field(azimuth * State.RadToDeg, 5));
  Black(r, Field(elevation * State.RadToDeg, 5));
  for (int row = 17; row <= 20; ++row)
    WriteEfficiency(r, elevation, azimuth, State.TimeTable(row) * State.DegToRad);
  // Fifth column: towards the plain mean of the two stations' coordinates,
  // with the radiant placed again from the hour's sidereal time.
  State.MidLon = State.HomeLon + (State.DXLon - State.HomeLon) / 2;
  State.MidLat = State.HomeLat + (State.DXLat - State.HomeLat) / 2;
  const double direction = PathBearing(State.HomeLon, State.HomeLat, State.MidLon, State.MidLat);
  PlaceRadiantFromSiderealText();
  WriteEfficiency(r, State.RadiantEl, State.RadiantAz, direction);
  Black(r, kLineEnd);
}

void ReportingRunHost::WriteHeading() {
  WritePathHeader(report_);
  WriteShowerHeader(report_);
  WriteTableHeader(report_);
}

void ReportingRunHost::WriteHourRow(double hour, double azimuth, double elevation) {
  ::WriteHourRow(report_, hour, azimuth, elevation);
}
