// SPDX-License-Identifier: GPL-3.0-or-later
// The locators the program's windows last saved, read from their settings
// file without Qt. Read only: the report tool never writes that file.
#pragma once

#include <optional>
#include <string>

struct SavedLocators {
  std::optional<std::string> home, dx;
};

// The settings file the windows would use: radeff.ini in `program_folder`
// when it is there, else RADEFF/radeff.ini in the user's configuration
// folder (`config_home`, or `home`/.config when that is empty). Empty when
// neither file exists.
std::string SavedSettingsFile(const std::string& program_folder, const std::string& config_home,
                              const std::string& home);

// The home and DX locators of that file, blanks and line ends around them
// removed; a missing file or key gives none.
SavedLocators ReadSavedLocators(const std::string& path);
