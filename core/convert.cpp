// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/float_chars.h"

namespace {

char g_decimal_separator = '.';

// Powers of ten that a double holds exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Exact fast path for short decimals: an integer mantissa below 2^53 scaled
// by a power of ten up to 10^22 is one correctly rounded operation on exact
// operands. Returns false when the text needs the general reader.
bool ParseFast(const char* first, const char* last, double& value) {
  bool negative = false;
  if (first != last && (*first == '-' || *first == '+')) negative = *first++ == '-';
  std::uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false, point = false;
  for (; first != last; ++first) {
    const char c = *first;
    if (c >= '0' && c <= '9') {
      any = true;
      if (mantissa == 0 && c == '0') {
        if (point) --scale;
        continue;
      }
      if (++digits > 15) return false;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) --scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  if (first != last) {
    if (*first != 'e' && *first != 'E') return false;
    ++first;
    bool exp_negative = false;
    if (first != last && (*first == '-' || *first == '+')) exp_negative = *first++ == '-';
    int exp = 0, exp_digits = 0;
    for (; first != last && *first >= '0' && *first <= '9'; ++first) {
      if (++exp_digits > 4) return false;
      exp = exp * 10 + (*first - '0');
    }
    if (exp_digits == 0 || first != last) return false;
    scale += exp_negative ? -exp : exp;
  }
  double v = static_cast<double>(mantissa);
  if (mantissa == 0) {
    v = 0;
  } else if (scale < 0 && scale >= -22) {
    v /= kPow10[-scale];
  } else if (scale >= 0 && scale <= 22 && digits + scale <= 15) {
    v *= kPow10[scale];
  } else if (scale != 0) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}

// The whole text as one number in C notation ("-12.5e3"), read without
// regard to the C locale; false when it is not one, or not finite.
bool ParseC(std::string_view text, double& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (ParseFast(first, last, value)) return true;
  if (first != last && *first == '+') ++first;
  double v = 0;
  const auto r = float_chars::FromChars(first, last, v);
  if (r.ec != std::errc{} || r.ptr != last || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits and exponent of |value| at `digits` significant digits:
// value = 0.d1d2d3... * 10^(exp10 + 1), trailing zeros removed.
struct Decimal {
  std::string digits;  // at least one digit
  int exp10 = 0;       // exponent of the first digit
};

Decimal ToDecimal(double value, int significant) {
  Decimal d{std::string(1, '0'), 0};
  if (value == 0 || !std::isfinite(value)) return d;
  d.digits.clear();
  // Locale-independent: "d.ddddde[+-]xx" whatever the C locale says. The
  // shortest form that reads back exactly is, when it has no more digits
  // than asked for, also the nearest decimal of that many digits (a double's
  // spacing is far finer), and it is much cheaper to find.
  char buf[64];
  auto r = float_chars::ToChars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  int shortest_digits = 0;
  for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) ++shortest_digits;
  if (shortest_digits > significant)
    r = float_chars::ToChars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  const char* p = buf;
  char digits[24];
  std::size_t n = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p) && n < sizeof digits) digits[n++] = *p;
  // Exponent: 'e', a sign, then digits.
  int exp = 0;
  const bool negative = p + 1 < r.ptr && p[1] == '-';
  for (p += 2; p < r.ptr; ++p) exp = exp * 10 + (*p - '0');
  d.exp10 = negative ? -exp : exp;
  while (n > 1 && digits[n - 1] == '0') --n;
  d.digits.assign(digits, n);
  return d;
}

// |value| in fixed form when it is the double nearest to a decimal of at
// most 7 significant digits from 1e-4 to below 1e6, as every sidereal time
// is: M / 10^k for a whole M below 10^7. Such a decimal is also what
// rounding to 7 or 15 digits gives, so the text is the one ToDecimal leads
// to, found without a general conversion. False for any other value.
bool RenderSevenDigits(double value, char separator, bool leading_zero, std::string& out) {
  const double a = std::fabs(value);
  if (!(a >= 1e-4 && a < 1e6)) return false;
  int k = 10;  // decimals: a * 10^k lies in [10^6, 10^7) or below
  while (k > 1 && a * kPow10[k] >= 1e7) --k;
  const double m = std::nearbyint(a * kPow10[k]);
  if (m >= 1e7 || m / kPow10[k] != a) return false;
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(m)).ptr;
  int n = static_cast<int>(end - digits);
  // Trailing zeros of the fraction go.
  while (k > 0 && digits[n - 1] == '0') {
    --n;
    --k;
  }
  out.clear();
  if (n > k) {
    out.append(digits, static_cast<std::size_t>(n - k));
  } else if (leading_zero) {
    out.push_back('0');
  }
  if (k > 0) {
    out.push_back(separator);
    if (k > n) out.append(static_cast<std::size_t>(k - n), '0');
    out.append(digits + std::max(n - k, 0), static_cast<std::size_t>(std::min(n, k)));
  }
  return true;
}

// Renders |value| the way the program shows numbers: fixed between 1e-4 and
// 10^significant, scientific outside. leading_zero controls "0.5" vs ".5".
std::string Render(double value, int significant, char separator, bool leading_zero) {
  if (std::string fast; significant >= 7 && RenderSevenDigits(value, separator, leading_zero, fast)) return fast;
  const Decimal d = ToDecimal(value, significant);
  if (d.digits == "0") return "0";
  std::string out;
  if (d.exp10 >= significant || d.exp10 < -4) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back(separator);
      out.append(d.digits, 1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exp10 < 0 ? '-' : '+', std::abs(d.exp10));
    out += exp;
    return out;
  }
  if (d.exp10 < 0) {
    if (leading_zero) out.push_back('0');
    out.push_back(separator);
    out.append(static_cast<std::size_t>(-d.exp10 - 1), '0');
    out += d.digits;
    return out;
  }
  const auto int_len = static_cast<std::size_t>(d.exp10 + 1);
  if (d.digits.size() <= int_len) {
    out = d.digits;
    out.append(int_len - d.digits.size(), '0');
  } else {
    out = d.digits.substr(0, int_len);
    out.push_back(separator);
    out.append(d.digits, int_len);
  }
  return out;
}

std::string SystemText(double value, int significant) {
  const std::string body = Render(value, significant, g_decimal_separator, true);
  return (value < 0 && body != "0") ? "-" + body : body;
}

std::string SignPlaceText(double value, int significant) {
  const std::string body = Render(value, significant, '.', false);
  return ((value < 0 && body != "0") ? "-" : " ") + body;
}

// Rounds a non-negative decimal string "iii.fff" half away from zero to
// `places` decimals; returns integer part and fraction digits.
void RoundDecimal(double magnitude, int places, std::string& int_part, std::string& frac_part) {
  const Decimal d = ToDecimal(magnitude, 15);
  // Lay the digits out with a fixed point: units digit at index `point - 1`.
  std::string digits = d.digits;
  int point = d.exp10 + 1;  // number of integer digits
  if (point <= 0) {
    digits = std::string(static_cast<std::size_t>(-point + 1), '0') + digits;
    point = 1;
  }
  const auto keep = static_cast<std::size_t>(point + places);
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
  const bool round_up = digits[keep] >= '5';
  digits.resize(keep);
  if (round_up) {
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
      } else {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      digits = "1" + digits;
      ++point;
    }
  }
  int_part = digits.substr(0, static_cast<std::size_t>(point));
  frac_part = digits.substr(static_cast<std::size_t>(point));
  const auto first = int_part.find_first_not_of('0');
  int_part = first == std::string::npos ? "0" : int_part.substr(first);
}

}  // namespace

void SetDecimalSeparator(char separator) { g_decimal_separator = separator; }
char DecimalSeparator() { return g_decimal_separator; }

bool StrictNumber(std::string_view text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string normal;
  std::size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
  bool any_digit = false, seen_separator = false;
  for (; i < e; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      normal.push_back(c);
      any_digit = true;
    } else if (c == g_decimal_separator && !seen_separator) {
      normal.push_back('.');
      seen_separator = true;
    } else {
      return false;
    }
  }
  if (!any_digit) return false;
  return ParseC(normal, value);
}

double LeadingNumber(std::string_view text) {
  std::string normal;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == '\n')) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
  bool any_digit = false, seen_point = false;
  for (skip(); i < text.size(); ++i, skip()) {
    const char c = text[i];
    if (IsDigit(c)) {
      normal.push_back(c);
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      normal.push_back('.');
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 0;
  if (i < text.size() && (AsciiUpper(text[i]) == 'E' || AsciiUpper(text[i]) == 'D')) {
    std::string exp = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp.push_back(text[j++]);
    std::size_t digits = 0;
    while (j < text.size() && IsDigit(text[j]) && digits < 6) {
      exp.push_back(text[j++]);
      ++digits;
    }
    if (digits > 0) normal += exp;
  }
  double v = 0;
  return ParseC(normal, v) ? v : 0;
}

std::string SystemNumber(double value) { return SystemText(value, 15); }
std::string SystemNumber(float value) { return SystemText(value, 7); }
double SystemNumberValue(std::string_view text) {
  std::string normal(text);
  for (char& c : normal)
    if (c == g_decimal_separator) c = '.';
  double v = 0;
  return ParseC(normal, v) ? v : 0;
}

std::string SignPlace(double value) { return SignPlaceText(value, 15); }
std::string SignPlace(float value) { return SignPlaceText(value, 7); }

std::string Format00(double value) {
  std::string int_part, frac_part;
  RoundDecimal(std::fabs(value), 0, int_part, frac_part);
  if (int_part.size() < 2) int_part = std::string(2 - int_part.size(), '0') + int_part;
  return (value < 0 ? "-" : "") + int_part;
}

std::string Format00_0(double value) {
  std::string int_part, frac_part;
  RoundDecimal(std::fabs(value), 1, int_part, frac_part);
  if (int_part.size() < 2) int_part = std::string(2 - int_part.size(), '0') + int_part;
  return (value < 0 ? "-" : "") + int_part + g_decimal_separator + frac_part;
}

// The double nearest to `value` rounded to 7 significant decimal digits
// (halves to even on the exact binary value). For |value| from 1e-5 up the
// scaled value is exact in a double (24-bit mantissa times 10^k, k <= 11), so
// the rounding and the division by an exact power of ten are each correctly
// rounded; smaller values take the decimal conversion.
double RoundTo7Digits(float value) {
  const double v = value;
  const double a = std::fabs(v);
  if (a >= 1e-5 && a < 1e7) {
    int e = -5;  // a in [10^e, 10^(e+1))
    while (e < 6 && a >= (e + 1 >= 0 ? kPow10[e + 1] : 1 / kPow10[-(e + 1)])) ++e;
    const int k = 6 - e;  // 0 to 11
    const double mantissa = std::nearbyint(v * kPow10[k]);
    return mantissa / kPow10[k];
  }
  if (v == 0) return 0;
  char buf[32];
  const auto r = float_chars::ToChars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
  double rounded = 0;
  ParseC(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), rounded);
  return rounded;
}
