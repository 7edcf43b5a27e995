// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report itself: no Qt, so the text report starts at once. A picture
// request goes to radeff-report-graph.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/graph_picture.h"
#include "cli/platform.h"

// Where the helper lies relative to this program's folder once installed
// (bin/ to libexec/radeff/); set by the build.
#ifndef RADEFF_HELPER_FROM_BIN
#define RADEFF_HELPER_FROM_BIN "../libexec/radeff"
#endif

std::string HandOverPictureRequest(char** argv) {
  const std::string folder = ToolFolder();
  if (folder.empty()) return "cannot find the folder of this program";
  // Beside this program in the build tree, in libexec once installed. Only a
  // helper that is not there sends the search on; any other failure to start
  // it is the answer.
  const std::string beside = folder + "radeff-report-graph";
  const std::string installed = folder + RADEFF_HELPER_FROM_BIN "/radeff-report-graph";
  for (const std::string& tool : {beside, installed}) {
    execv(tool.c_str(), argv);
    if (errno != ENOENT) return "cannot start " + tool + " for the picture: " + std::strerror(errno);
  }
  return "cannot start " + beside + " or " + installed + " for the picture: " + std::strerror(ENOENT);
}

bool WriteGraphPicture(const std::string&, bool, std::string& error) {
  error = "this build draws no pictures";
  return false;
}
