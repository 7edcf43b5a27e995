// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fixed values and the defaults its start-up puts in force
// before the settings file is read. The window program and the report tool
// share them.
#pragma once

#include <string>

#include "core/state.h"

namespace program {

inline constexpr const char* kVersion = "1.61";
inline constexpr const char* kDate = "21.04.2025";  // release date
inline constexpr const char* kHomeLocator = "JN58KH";
inline constexpr const char* kDXLocator = "IP62OA";
inline constexpr const char* kOwnShowerRA = "07:36";
inline constexpr double kOwnShowerDeclination = 32;  // degrees
inline constexpr const char* kUpdateCheck = "on";
inline constexpr const char* kIniFileName = "radeff.ini";
// The author's call sign, in the captions, the about window and the graph.
inline constexpr const char* kAuthorCall = "XY0ABC";
// The tone before every error message: Hz and ms.
inline constexpr int kBeepHertz = 800;
inline constexpr int kBeepMilliseconds = 200;

// The caption of every window: "RADEFF V1.61    MS Efficiency Calculator by
// XY0ABC" for version "1.61".
inline std::string Caption(const std::string& version) {
  return "RADEFF V" + version + "    MS Efficiency Calculator by " + kAuthorCall;
}

// Puts the fixed values and the defaults in force, as the start-up does
// before it reads the settings file: version and date, the two locators, the
// own shower's radiant, the update check and the settings file's name.
// IniPath, which depends on where the program runs, is the caller's.
inline void PutDefaults() {
  State.AppVersion = kVersion;
  State.AppDate = kDate;
  State.HomeLocator = kHomeLocator;
  State.DXLocator = kDXLocator;
  State.RAText = kOwnShowerRA;
  State.Declination = kOwnShowerDeclination;
  State.UpdateCheck = kUpdateCheck;
  State.IniFileName = kIniFileName;
}

}  // namespace program
