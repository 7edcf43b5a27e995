// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/validation.h"

namespace {

// Gives fixed texts and writes down what the checks ask for, in order.
class Recorder : public InputSource {
 public:
  bool day = true;
  std::string home = "JN58KH", dx = "JN41IW", ra = "07:36", dec = "32";
  std::vector<std::string> log;

  bool DaySelected() override { return log.push_back("day"), day; }
  std::string HomeLocator() override { return log.push_back("home"), home; }
  std::string DXLocator() override { return log.push_back("dx"), dx; }
  std::string RightAscension() override { return log.push_back("ra"), ra; }
  std::string Declination() override { return log.push_back("dec"), dec; }
  void Passed(CheckedInput f) override { log.push_back("passed " + std::to_string(static_cast<int>(f))); }
};

TEST(InputOrder, EachTextIsReadOnlyWhenItsCheckIsReached) {
  const struct {
    const char* name;
    void (*spoil)(Recorder&);
    std::optional<CheckedInput> fault;
    std::vector<std::string> log;
  } cases[] = {
      {"all pass",
       [](Recorder&) {},
       std::nullopt,
       {"day", "passed 0", "home", "passed 1", "dx", "passed 2", "ra", "passed 3", "dec", "passed 4"}},
      {"no day: nothing else is read",
       [](Recorder& r) {
         r.day = false;
         r.home = "XX";
       },
       CheckedInput::kDay,
       {"day"}},
      {"home and DX bad: home reported",
       [](Recorder& r) {
         r.home = "JN58";
         r.dx = "JN58YA";
       },
       CheckedInput::kHomeLocator,
       {"day", "passed 0", "home"}},
      {"DX",
       [](Recorder& r) { r.dx = "JN58YA"; },
       CheckedInput::kDXLocator,
       {"day", "passed 0", "home", "passed 1", "dx"}},
      {"right ascension before declination",
       [](Recorder& r) {
         r.ra = "24:00";
         r.dec = "abc";
       },
       CheckedInput::kRightAscension,
       {"day", "passed 0", "home", "passed 1", "dx", "passed 2", "ra"}},
      {"declination",
       [](Recorder& r) { r.dec = "90.5"; },
       CheckedInput::kDeclination,
       {"day", "passed 0", "home", "passed 1", "dx", "passed 2", "ra", "passed 3", "dec"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    c.spoil(r);
    EXPECT_EQ(FirstFailedInput(r), c.fault);
    EXPECT_EQ(r.log, c.log);
  }
}

TEST(InputOrder, TextsAtHandGiveTheWindowsMessage) {
  EXPECT_EQ(FirstInputFault({true, "JN58KH", "JN41IW", "07:36", "32"}), std::nullopt);
  EXPECT_EQ(FirstInputFault({false, "JN58", "JN41IW", "07:36", "32"}), InputMessage::kSelectDay);
  EXPECT_EQ(FirstInputFault({true, "JN58", "x", "07:36", "32"}), InputMessage::kHomeLocator);
  EXPECT_EQ(FirstInputFault({true, "JN58KH", "x", "7:36", "32"}), InputMessage::kDXLocator);
  EXPECT_EQ(FirstInputFault({true, "JN58KH", "JN41IW", "7:36", "x"}), InputMessage::kRightAscension);
  EXPECT_EQ(FirstInputFault({true, "JN58KH", "JN41IW", "07:36", "x"}), InputMessage::kDeclination);
}

}  // namespace
