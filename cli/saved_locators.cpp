// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/saved_locators.h"

#include <fstream>
#include <sstream>

#include "core/program.h"
#include "settings/profile.h"

namespace {

bool Exists(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

std::optional<std::string> Trimmed(std::optional<std::string> value) {
  if (!value) return value;
  const auto first = value->find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const auto last = value->find_last_not_of(" \t\r\n");
  return value->substr(first, last - first + 1);
}

}  // namespace

std::string SavedSettingsFile(const std::string& program_folder, const std::string& config_home,
                              const std::string& home) {
  if (!program_folder.empty()) {
    const std::string beside = program_folder + program::kIniFileName;
    if (Exists(beside)) return beside;
  }
  const std::string config = !config_home.empty() ? config_home : (home.empty() ? "" : home + "/.config");
  if (config.empty()) return {};
  const std::string user = config + "/RADEFF/" + program::kIniFileName;
  return Exists(user) ? user : std::string();
}

SavedLocators ReadSavedLocators(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // The windows once wrote the DX locator with a line end of its own.
  return {Trimmed(ProfileLookup(text.str(), "Locator", "Home_Locator")),
          Trimmed(ProfileLookup(text.str(), "Locator", "DX_Locator"))};
}
