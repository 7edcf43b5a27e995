// The places where the windows read and write the settings file and start the
// update check, each behind one call. For now they keep the start-up
// defaults in force and write nothing.
#pragma once

#include <string>

namespace settings_bridge {

// The settings file's full path, for a file of that name beside the program.
std::string IniPath(const std::string& programFolder, const std::string& fileName);

// Start-up: read the settings file into the state (creating it when missing
// or older), place the results window and set the update check box.
void Load();
// Closing the results window: write every key.
void Save();
// Start: the upper-case HomeLocator and DXLocator.
void StoreLocators();
// The own shower's RAText and Declination (Start, the shower fields' Change,
// closing the results window).
void StoreOwnShower();
// Click of the input window's update check box.
void AutoUpdateClicked();
// Click of the input window's "&Check for Updates".
void CheckForUpdatesPressed();

}  // namespace settings_bridge
