// SPDX-License-Identifier: GPL-3.0-or-later
// The report tool's Windows calls: environment text in UTF-8, no colour on a
// redirected output, the settings file's places as the window program uses
// them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "settings/platform.h"

namespace {

TEST(PlatformWindows, EnvironmentInUtf8) {
  ASSERT_EQ(_wputenv_s(L"RADEFF_TEST_VALUE", L"J\u00fcrgen \u03bb\u2609"), 0);
  EXPECT_EQ(platform::Environment("RADEFF_TEST_VALUE"), "J\u00fcrgen \u03bb\u2609");
  ASSERT_EQ(_wputenv_s(L"RADEFF_TEST_VALUE", L""), 0);  // removes it, as Windows does
  EXPECT_EQ(platform::Environment("RADEFF_TEST_VALUE"), std::nullopt);
}

// ctest reads the test's output through a pipe: no console, so no colour.
TEST(PlatformWindows, RedirectedOutputIsNoTerminal) { EXPECT_FALSE(platform::OutputIsTerminal()); }

TEST(PlatformWindows, SettingsFilePlaces) {
  const std::string folder = platform::ToolFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  const std::string appdata = settings_fs::UserSettingsFolder();
  ASSERT_FALSE(appdata.empty());
  EXPECT_EQ(platform::SettingsFilePlaces(),
            (std::vector<std::string>{folder + "radeff.ini", appdata + "\\RADEFF\\radeff.ini"}));
  // The roaming application data, as %APPDATA% names it.
  EXPECT_EQ(platform::Environment("APPDATA"), appdata);
}

}  // namespace
