// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "core/convert.h"
#include "core/state.h"

namespace {

class Convert : public ::testing::Test {
 protected:
  void TearDown() override { ResetCoreSettings(); }
};

TEST_F(Convert, StrictNumber) {
  const struct {
    const char* text;
    char sep;
    bool ok;
    double value;
  } cases[] = {
      {"32", '.', true, 32},     {" -58 ", '.', true, -58}, {"+90", '.', true, 90},  {"32.2", '.', true, 32.2},
      {"32,2", ',', true, 32.2}, {"32,2", '.', false, 0},   {"32.2", ',', false, 0}, {".5", '.', true, 0.5},
      {"5.", '.', true, 5},      {"", '.', false, 0},       {"  ", '.', false, 0},   {"abc", '.', false, 0},
      {"32\xB0", '.', false, 0}, {"1e3", '.', false, 0},    {"-", '.', false, 0},    {"1.2.3", '.', false, 0},
      {"3 2", '.', false, 0},    {".", '.', false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetDecimalSeparator(c.sep);
    double v = -12345;
    EXPECT_EQ(StrictNumber(c.text, v), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -12345);
  }
}

TEST_F(Convert, LeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"07", 7},       {"36", 36},     {"348", 348}, {"  12abc", 12}, {"abc", 0},   {"", 0},
               {"-3.5x", -3.5}, {"1 2 3", 123}, {"2,5", 2},   {"1E3", 1000},   {"07:36", 7}, {".5", 0.5}};
  for (const auto& c : cases) {
    SetDecimalSeparator(',');  // the point, whatever the locale
    EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
  }
}

// ASCII letters only: a UTF-8 letter's bytes and the neighbours of 'a' and
// 'z' stay as they are, whatever the locale.
TEST(AsciiCase, UpperAndSameIgnoringCase) {
  EXPECT_EQ(AsciiUpper("jn58kh"), "JN58KH");
  EXPECT_EQ(AsciiUpper("`az{@AZ["), "`AZ{@AZ[");
  EXPECT_EQ(AsciiUpper("\xC3\x9F\xC3\xA4\xE4"), "\xC3\x9F\xC3\xA4\xE4");  // "ßä" in UTF-8, Latin-1 'ä'
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"gem", "GEM", true}, {"Geminids", "gEMINIDS", true},  {"gem", "gems", false}, {"", "", true}, {"@", "`", false},
      {"[", "{", false},    {"\xC3\xA4", "\xC3\x84", false},  // 'ä' and 'Ä' in UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same);
  }
}

TEST_F(Convert, SystemNumberAndSignPlace) {
  const struct {
    double value;
    const char* system_point;
    const char* system_comma;
    const char* sign_place;
  } cases[] = {
      {32, "32", "32", " 32"},
      {32.2, "32.2", "32,2", " 32.2"},
      {-0.5, "-0.5", "-0,5", "-.5"},
      {0.25, "0.25", "0,25", " .25"},
      {0, "0", "0", " 0"},
      {6.216496, "6.216496", "6,216496", " 6.216496"},
      {1.0 / 3, "0.333333333333333", "0,333333333333333", " .333333333333333"},
      {1e15, "1E+15", "1E+15", " 1E+15"},
      {123456789012345, "123456789012345", "123456789012345", " 123456789012345"},
      {0.00001, "1E-05", "1E-05", " 1E-05"},
      {0.0001, "0.0001", "0,0001", " .0001"},
      {-1.25e-7, "-1.25E-07", "-1,25E-07", "-1.25E-07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system_point);
    SetDecimalSeparator('.');
    EXPECT_EQ(SystemNumber(c.value), c.system_point);
    EXPECT_EQ(SignPlace(c.value), c.sign_place);
    SetDecimalSeparator(',');
    EXPECT_EQ(SystemNumber(c.value), c.system_comma);
    EXPECT_EQ(SignPlace(c.value), c.sign_place);
    EXPECT_EQ(SystemNumberValue(SystemNumber(c.value)), c.value == 1.0 / 3 ? 0.333333333333333 : c.value);
  }
  SetDecimalSeparator('.');
  EXPECT_EQ(SystemNumber(32.2f), "32.2");
  EXPECT_EQ(SystemNumber(1.0f / 3), "0.3333333");
  EXPECT_EQ(SystemNumber(12345678.0f), "1.234568E+07");
  EXPECT_EQ(SignPlace(-32.2f), "-32.2");
}

// Against the C library's %.15g (%.7g for a float), which writes the same
// fixed form from 1e-4 to below 1e15: short decimals such as sidereal times
// (7 significant digits, each side of 1, 10 and 1e5, both signs), values
// that only look short, and values of full length.
TEST_F(Convert, SystemNumberAgreesWithPrintf) {
  SetDecimalSeparator('.');
  auto printf_text = [](const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return std::string(buf);
  };
  std::uint64_t seed = 12345;
  auto next = [&] {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(seed >> 11) / 9007199254740992.0;  // [0, 1)
  };
  for (int i = 0; i < 200000; ++i) {
    const double magnitude = std::pow(10.0, -4 + 10 * next());  // 1e-4 to 1e6
    const double sign = next() < 0.5 ? -1 : 1;
    const float single = static_cast<float>(sign * magnitude);
    const double seven = RoundTo7Digits(single);
    const double nearly = std::nextafter(seven, 1e9);  // one bit off a short decimal
    const double any = sign * magnitude;
    for (const double v : {seven, nearly, any}) ASSERT_EQ(SystemNumber(v), printf_text("%.15g", v)) << v;
    ASSERT_EQ(SystemNumber(single), printf_text("%.7g", single)) << single;
  }
  for (const double v : {1e-4, 0.000123, 0.1, 1.0, 9.999999, 10.0, 99999.99, 100000.0, 999999.9})
    EXPECT_EQ(SystemNumber(v), printf_text("%.15g", v)) << v;
}

TEST_F(Convert, IntAndNearest) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.2), -3);
  EXPECT_EQ(Nearest(2.5), 3);
  EXPECT_EQ(Nearest(-2.5), -2);
  EXPECT_EQ(Nearest(-0.4), 0);
  EXPECT_EQ(Nearest(49.5), 50);
}

TEST_F(Convert, Patterns) {
  const struct {
    double value;
    const char* p00_0;
  } cases[] = {{32, "32.0"},   {-16, "-16.0"}, {5, "05.0"},    {-0.5, "-00.5"},  {32.2, "32.2"},
               {0.05, "00.1"}, {0.15, "00.2"}, {9.96, "10.0"}, {99.95, "100.0"}, {-58, "-58.0"}};
  for (const auto& c : cases) {
    SetDecimalSeparator('.');
    EXPECT_EQ(Format00_0(c.value), c.p00_0) << c.value;
    SetDecimalSeparator(',');
    std::string comma = c.p00_0;
    comma[comma.find('.')] = ',';
    EXPECT_EQ(Format00_0(c.value), comma) << c.value;
  }
  EXPECT_EQ(Format00(1986), "1986");
  EXPECT_EQ(Format00(7), "07");
  EXPECT_EQ(Format00(0), "00");
  EXPECT_EQ(Format00(2.5), "03");
}

}  // namespace

namespace {

// The fast rounding must agree with the decimal conversion for every float.
TEST(ConvertRounding, SevenDigitsMatchDecimalConversion) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> hours(-12.0f, 24.0f);
  std::uniform_int_distribution<std::uint32_t> bits;
  auto reference = [](float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific, 6);
    double out = 0;
    std::from_chars(buf, r.ptr, out);
    return out;
  };
  for (int i = 0; i < 2000000; ++i) {
    float v = hours(rng);
    if (i % 2) {
      v = std::bit_cast<float>(bits(rng));
      if (!std::isfinite(v)) continue;
    }
    ASSERT_EQ(RoundTo7Digits(v), reference(v)) << v;
  }
  EXPECT_EQ(RoundTo7Digits(6.2164958f), 6.216496);
  EXPECT_EQ(RoundTo7Digits(-1.2733670f), -1.273367);
}

}  // namespace
