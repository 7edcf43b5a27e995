// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/utc.h"

namespace {

constexpr UtcSeconds kDay = 86400;

}  // namespace

RunHost::Date UtcDate(UtcSeconds moment) {
  // Days since 1970-01-01 to the civil date (proleptic Gregorian).
  long long z = moment / kDay - (moment % kDay < 0 ? 1 : 0) + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {y, m, d};
}

UtcSeconds UtcMoment(RunHost::Date date, long long second_of_day) {
  // Days from 1970-01-01 of a civil date (proleptic Gregorian).
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = date.month > 2 ? date.month - 3 : date.month + 9;
  const long long doy = (153 * mp + 2) / 5 + date.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return (era * 146097 + doe - 719468) * kDay + second_of_day;
}
