// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/location.h"
#include "temp_folder.h"

namespace {

TEST(Location, ProgramFolderOrUserConfiguration) {
  TempFolder folder;
  // The user's configuration folder, inside the test's folder.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved_xdg = xdg ? xdg : "";
  setenv("XDG_CONFIG_HOME", folder.Path("config").c_str(), 1);
  const std::string config = folder.Path("config/RADEFF");
  WriteBytes(folder.Path("file"), "");
  std::filesystem::create_directory(folder.Path("locked"));
  // A folder name in Latin-1, as an older system or a copied archive leaves it.
  const std::string latin1 = folder.Path("Funkger\xE4te");
  std::filesystem::create_directory(latin1);
  std::filesystem::permissions(folder.Path("locked"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool root = geteuid() == 0;  // root writes into the locked folder too
  const struct {
    const char* name;
    std::string program_folder;
    bool beside_program;
  } cases[] = {
      {"writable program folder", folder.Root().string(), true},
      {"program folder missing", folder.Path("missing"), false},
      {"program folder is a file", folder.Path("file"), false},
      {"read-only program folder", folder.Path("locked"), root},
      {"folder name not valid UTF-8", latin1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = SettingsFilePath(c.program_folder, "radeff.ini");
    EXPECT_EQ(path, (c.beside_program ? c.program_folder : config) + "/radeff.ini");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
  }
  // The test for writability leaves nothing behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Funkger\xE4te", "config", "file", "locked"}));
  EXPECT_TRUE(std::filesystem::is_empty(latin1));
  if (xdg)
    setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// The folder as the file system names it: the test program is in it.
TEST(Location, ProgramFolder) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "radeff_settings_tests"));
}

}  // namespace
