// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/validation.h"
#include "core/convert.h"

namespace {

class Validation : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBeepHook([this](int hz, int ms) { beeps.push_back(std::to_string(hz) + "/" + std::to_string(ms)); });
  }
  void TearDown() override {
    SetBeepHook(nullptr);
    SetDecimalSeparator('.');
  }
  std::vector<std::string> beeps;
};

TEST_F(Validation, Locator) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"JN58KH", true},    {"AA00AA", true},         {"RR99XX", true},   {"jn58kh", true},   {"JN58", false},
      {"JN58KH12", false}, {"SN58KH", false},        {"JS58KH", false},  {"JN5AKH", false},  {"JN58YA", false},
      {"JN58KY", false},   {"JN58K1", false},        {" JN58KH", false}, {"JN58KH ", false}, {"", false},
      {"JN 8KH", false},   {"JN58K\xC3\x84", false},  // an accented letter, 6 characters in 7 bytes
  };
  for (const auto& c : cases) EXPECT_EQ(ValidLocator(std::string(c.text)), c.valid) << '"' << c.text << '"';
  EXPECT_TRUE(beeps.empty()) << "only a missing text beeps";
}

TEST_F(Validation, LocatorCheckLeavesItsArgumentAlone) {
  const std::string text = "jn58kh";
  EXPECT_TRUE(ValidLocator(text));
  EXPECT_EQ(text, "jn58kh");
}

TEST_F(Validation, MissingLocatorTextBeeps) {
  EXPECT_FALSE(ValidLocator(std::nullopt));
  EXPECT_EQ(beeps, std::vector<std::string>{"800/200"});
  SetBeepHook(nullptr);
  EXPECT_FALSE(ValidLocator(std::nullopt)) << "silent without a hook";
}

TEST_F(Validation, RightAscension) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"12:34", true},  {"00:00", true},   {"23:59", true},  {"07:36", true},  {"24:00", false},
      {"12:60", false}, {"ab:cd", false},  {"12-34", false}, {"7:36", false},  {"", false},
      {"7:36 ", false}, {"12:345", false}, {"12/04", false}, {"+1:30", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidRightAscension(c.text), c.valid) << '"' << c.text << '"';
}

TEST_F(Validation, Declination) {
  const struct {
    const char* text;
    char separator;
    bool valid;
  } cases[] = {
      {"32", '.', true},          {"-58", '.', true},   {"0", '.', true},       {"90", '.', true},
      {"-90", '.', true},         {"90.5", '.', false}, {"-90.01", '.', false}, {"32.2", '.', true},
      {"32,2", ',', true},        {"32.2", ',', false}, {"", '.', false},       {"abc", '.', false},
      {"32\xC2\xB0", '.', false}, {" 32 ", '.', true},  {"-", '.', false},
  };
  for (const auto& c : cases) {
    SetDecimalSeparator(c.separator);
    EXPECT_EQ(ValidDeclination(c.text), c.valid) << '"' << c.text << "\" with '" << c.separator << "'";
  }
}

}  // namespace
