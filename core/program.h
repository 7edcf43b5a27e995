// The program's fixed values and the defaults its start-up puts in force
// before the settings file is read. The window program and the report tool
// share them.
#pragma once

#include <string>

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

}  // namespace program
