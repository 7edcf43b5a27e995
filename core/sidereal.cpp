// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sidereal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/convert.h"

namespace {

std::string g_pattern = "yyyy-MM-dd";

// Days from 1 January of year 1 (proleptic Gregorian) to the date.
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Field order of the pattern: 'y', 'M', 'd' in the order they appear.
std::vector<char> FieldOrder(std::string_view pattern) {
  std::vector<char> order;
  char last = 0;
  for (char c : pattern) {
    if ((c == 'y' || c == 'M' || c == 'd') && c != last) order.push_back(c);
    last = c;
  }
  return order;
}

bool UsablePattern(std::string_view pattern) {
  const auto order = FieldOrder(pattern);
  if (order.size() != 3) return false;
  int y = 0, m = 0, d = 0;
  for (char c : order) (c == 'y' ? y : c == 'M' ? m : d)++;
  if (y != 1 || m != 1 || d != 1) return false;
  // Numbers only: "MMM" and "ddd" would need month and day names.
  return pattern.find("MMM") == std::string_view::npos && pattern.find("ddd") == std::string_view::npos;
}

}  // namespace

void SetShortDatePattern(std::string_view pattern) {
  if (!UsablePattern(pattern)) {
    g_pattern = "yyyy-MM-dd";
    return;
  }
  // Every run of y becomes "yyyy".
  std::string widened;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == 'y') {
      while (i < pattern.size() && pattern[i] == 'y') ++i;
      widened += "yyyy";
    } else {
      widened.push_back(pattern[i++]);
    }
  }
  g_pattern = widened;
}

const std::string& ShortDatePattern() { return g_pattern; }

std::string FormatShortDate(int year, int month, int day) {
  std::string out;
  const std::string& p = g_pattern;
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    std::size_t n = 0;
    while (i + n < p.size() && p[i + n] == c) ++n;
    char buf[16];
    if (c == 'y') {
      std::snprintf(buf, sizeof buf, "%04d", year);
      out += buf;
    } else if (c == 'M' || c == 'd') {
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", c == 'M' ? month : day);
      out += buf;
    } else {
      out.append(n, c);
    }
    i += n;
  }
  return out;
}

bool ParseShortDate(std::string_view text, int& year, int& month, int& day) {
  std::vector<long> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] >= '0' && text[i] <= '9') {
      long v = 0;
      std::size_t n = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (++n > 6) return false;
        v = v * 10 + (text[i++] - '0');
      }
      numbers.push_back(v);
    } else {
      ++i;
    }
  }
  const auto order = FieldOrder(g_pattern);
  if (numbers.size() != 3 || order.size() != 3) return false;
  long y = 0, m = 0, d = 0;
  for (std::size_t k = 0; k < 3; ++k) (order[k] == 'y' ? y : order[k] == 'M' ? m : d) = numbers[k];
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  if (d > DaysInMonth(static_cast<int>(y), static_cast<int>(m))) return false;
  year = static_cast<int>(y);
  month = static_cast<int>(m);
  day = static_cast<int>(d);
  return true;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 400 == 0 || year % 100 != 0); }

Integer DayOfYear(const std::string& dateText) {
  int y = 0, m = 0, d = 0;
  if (!ParseShortDate(dateText, y, m, d)) return 0;
  return static_cast<Integer>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1) + 1);
}

double SiderealTime(Integer year, Integer month, Integer day, double hour, double longitude) {
  // 1. Calendar facts of the chosen date, whatever date this call is about.
  State.LeapYear = kFalse;
  const int run_month = static_cast<int>(State.RunMonth);
  long day_number = 0;
  if (run_month >= 1 && run_month <= 12) day_number = static_cast<long>(State.TimeTable(run_month) + State.RunDay);
  const double ry = State.RunYear;
  const bool leap = (ry / 4 == Int(ry / 4)) && ((ry / 400 == Int(ry / 400)) || (ry / 100 != Int(ry / 100)));
  if (leap) {
    State.LeapYear = kTrue;
    if (State.RunMonth >= 3) ++day_number;
  }
  // Written on every call; skip the string work when it already holds it.
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, day_number).ptr;
  if (State.DayNumber.compare(0, std::string::npos, text, static_cast<std::size_t>(end - text)) != 0)
    State.DayNumber.assign(text, end);

  // 2. Modified Julian Date of 0 h.
  double y = year, m = month;
  const double D = day;
  if (!(m > 2)) {
    y = y - 1;
    m = m + 12;
  }
  const double B = Int(y / 400) - Int(y / 100) + Int(y / 4);
  const double mjd = (365 * y - 679004) + B + Int(30.6001 * (m + 1)) + D;

  // 3. The hour as far as the rounding of t allows.
  const double t = mjd + hour / 24;
  const double ut = 24 * (t - Int(t));

  // 4-5. Greenwich sidereal time, reduced into [0, 24).
  const double jd0 = mjd + 2400000.5;
  const double g0 = 6.656306 + 0.0657098242 * (jd0 - 2445700.5);
  double s = g0 + 1.0027379093 * ut;
  s = 24 * (s / 24 - Int(s / 24));

  // 6. Longitude in hours, by way of radians; sum in single precision.
  const double l = ((longitude * kDegToRad) * 180 / kPi) / 15;
  float local = static_cast<float>(s + l);
  // 7. One correction above 24 h; negative values stay.
  if (local > 24.0f) local = local - 24.0f;
  // 8. Seven significant digits.
  return RoundTo7Digits(local);
}
