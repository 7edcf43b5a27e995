// SPDX-License-Identifier: GPL-3.0-or-later
// Number and text conversions, each under one name for the whole program.
// The decimal separator of the user's locale is a setting of the core: the
// program sets it once from the system locale; it defaults to the point.
//
// State read and written: none.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

void SetDecimalSeparator(char separator);
char DecimalSeparator();

// ASCII upper case: 'a' to 'z' become 'A' to 'Z'; every other byte, UTF-8
// included, stays as it is, whatever the user's locale.
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline std::string AsciiUpper(std::string text) {
  for (char& c : text) c = AsciiUpper(c);
  return text;
}
// Equal texts but for the ASCII letters' case.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

// Strict number conversion: the whole text, blanks around it allowed, must be
// an optional sign, digits and at most one locale decimal separator (with at
// least one digit). Returns false on a conversion error and leaves value alone.
bool StrictNumber(std::string_view text, double& value);

// Leading-number conversion: the number at the start of the text. Blanks and
// tabs are skipped (also between digits), the point is the decimal separator,
// an exponent (E or D) is taken; 0 when the text does not begin with a number.
double LeadingNumber(std::string_view text);

// System number format: no leading blank, the locale decimal separator, up to
// 15 significant digits for a double and 7 for a float, trailing zeros dropped;
// scientific form ("1E+15", "1.5E-05") from 1e15 (1e7 for a float) and below
// 1e-4.
std::string SystemNumber(double value);
std::string SystemNumber(float value);
// Reads back a text that SystemNumber wrote (locale separator, optional
// exponent); 0 when it is not such a number.
double SystemNumberValue(std::string_view text);

// A single-precision value rounded to 7 significant decimal digits, as the
// nearest double (6.216496, 10.61943, -1.273367).
double RoundTo7Digits(float value);

// Sign-place form: a blank before zero and positive numbers, '-' before
// negative ones, always the point, no zero before the point for |x| < 1
// (" .5", "-.25"), digits as SystemNumber.
std::string SignPlace(double value);
std::string SignPlace(float value);

// Int(x): the greatest whole number not above x.
inline double Int(double x) { return std::floor(x); }
// Whole-number display rounding: Int(x + 0.5), halves up (also for negatives).
inline double Nearest(double x) { return std::floor(x + 0.5); }

// Pattern "00": rounded to a whole number (halves away from zero), at least
// two digits, '-' before negative values.
std::string Format00(double value);
// Pattern "00.0": at least two integer digits and exactly one decimal digit,
// halves away from zero on the 15-digit decimal value, the locale decimal
// separator ("32.0", "05.0", "-00.5").
std::string Format00_0(double value);
