#include "ui/settings_bridge.h"

namespace settings_bridge {

std::string IniPath(const std::string& programFolder, const std::string& fileName) {
  return programFolder + '/' + fileName;
}

void Load() {}
void Save() {}
void StoreLocators() {}
void StoreOwnShower() {}
void AutoUpdateClicked() {}
void CheckForUpdatesPressed() {}

}  // namespace settings_bridge
